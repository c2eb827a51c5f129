/*
 * Turns a text, a font size and a wrap width into line textures that later frames reuse. A lookup
 * rounds size and width to whole pixels and builds a key from them. On a miss it opens the font,
 * breaks the text and renders the lines. Hits and misses stamp the block with the current frame
 * number, which EndFrame advances and compares against when it discards old blocks.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/Log.h"

namespace engine {

int SdlTextCache::WholePixels(float v) {
    return std::isfinite(v) ? static_cast<int>(std::lround(std::max(0.f, v))) : 0;
}

void SdlTextCache::BreakLines(TTF_Font* font, std::string_view text, int wrap,
                              std::vector<TextLayout::Line>& out) {
    std::string scratch;
    // SDL_ttf needs a terminated string and a view has no terminator, so the run is copied into a
    // buffer reused between calls. A failed measurement counts as width 0 and therefore fits.
    auto measure = [&](std::string_view run) {
        scratch.assign(run);
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, scratch.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.f;
    };
    TextLayout::Wrap(text, static_cast<float>(wrap), measure, out);
}

const char* SdlTextCache::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

SdlTextCache::~SdlTextCache() {
    Clear();
}

// Must run while the renderer still exists and before SDL_ttf shuts down, since it releases
// objects belonging to both.
void SdlTextCache::Clear() {
    for (auto& [key, block] : blocks_)
        for (auto& line : block.lines)
            if (line.texture) SDL_DestroyTexture(line.texture);
    blocks_.clear();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* SdlTextCache::Font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    // After one failed open, sizes not yet loaded return null without touching the disk again;
    // sizes already open keep working.
    if (fontFailed_) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
    if (!font) {
        fontFailed_ = true;
        Log::Error("window: cannot open the font '" + fontPath_ + "': " + TTF_GetError() +
                   "; texts are not drawn");
        return nullptr;
    }
    fonts_.emplace(size, font);
    return font;
}

const SdlTextCache::Block* SdlTextCache::Get(std::string_view text, float fontSize, float wrapWidth) {
    const int size = std::min(WholePixels(fontSize), kMaxFontSize);
    if (size <= 0 || text.empty()) return nullptr;
    const int wrap = WholePixels(wrapWidth);
    // "Hi" at size 14 and wrap 200 gives "14,200,Hi". The text goes last so that commas inside it
    // cannot make two keys collide.
    key_.assign(std::to_string(size));
    key_ += ',';
    key_ += std::to_string(wrap);
    key_ += ',';
    key_.append(text);
    auto it = blocks_.find(key_);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(size);
    if (!font) return nullptr;

    std::vector<TextLayout::Line> lines;
    BreakLines(font, text, wrap, lines);
    std::string scratch;

    Block block;
    block.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    block.lastUsed = frame_;
    for (const auto& l : lines) {
        Line line;
        if (l.length > 0) {
            scratch.assign(text.substr(l.start, l.length));
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font, scratch.c_str(), SDL_Color{255, 255, 255, 255})) {
                line.texture = SDL_CreateTextureFromSurface(renderer_, s);
                line.width = s->w;
                line.height = s->h;
                SDL_FreeSurface(s);
                if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
                ++linesRendered_;
            }
        }
        // Lines without a texture are kept too, so a line's index still gives its vertical
        // position.
        block.lines.push_back(line);
    }
    // The map's elements do not move when others are added, so the pointer holds until EndFrame
    // drops the block or Clear runs.
    return &blocks_.emplace(key_, std::move(block)).first->second;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;  // a sweep now and then is enough
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // With sweeps at multiples of 30, a block last used in frame 10 survives frame 120 (age
        // 110) and goes at 150 (age 140).
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            for (auto& line : it->second.lines)
                if (line.texture) SDL_DestroyTexture(line.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
