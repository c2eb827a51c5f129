/*
 * Computes the rectangle a text would cover by repeating the text cache's steps without creating
 * textures. DrawnBox rounds and caps the size, breaks lines through SdlTextCache::BreakLines and
 * places them with TextLayout::LineTopLeft, so changes to those shared rules reach both. The
 * constructor starts the font library and records any failure for ok to report.
 */
#include "engine/backend/sdl/SdlTextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine {

SdlTextMeasure::SdlTextMeasure(std::string fontPath)
    : fontPath_(fontPath.empty() ? SdlTextCache::DefaultFontPath() : std::move(fontPath)) {
    if (TTF_Init() != 0) {
        error_ = std::string("the font library did not start: ") + TTF_GetError();
        return;
    }
    initialised_ = true;
    // Opening one size up front shows a bad path at construction; the font stays in the map for
    // later use.
    if (!Font(12)) error_ = "cannot open the font '" + fontPath_ + "': " + TTF_GetError();
}

SdlTextMeasure::~SdlTextMeasure() {
    // Fonts have to be closed before TTF_Quit, which is called only to balance a successful
    // TTF_Init.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

bool SdlTextMeasure::ok(std::string& error) const {
    error = error_;
    return error_.empty();
}

TTF_Font* SdlTextMeasure::Font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = initialised_ ? TTF_OpenFont(fontPath_.c_str(), size) : nullptr;
    if (font) fonts_.emplace(size, font);
    return font;
}

Rect SdlTextMeasure::DrawnBox(std::string_view text, float fontSize, Rect box, int alignment) {
    const int size = std::min(SdlTextCache::WholePixels(fontSize), SdlTextCache::kMaxFontSize);
    TTF_Font* font = size > 0 && !text.empty() ? Font(size) : nullptr;
    if (!font) return {};
    std::vector<TextLayout::Line> lines;
    SdlTextCache::BreakLines(font, text, SdlTextCache::WholePixels(box.width), lines);
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const float glyphHeight = static_cast<float>(TTF_FontHeight(font));
    const int count = static_cast<int>(lines.size());
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const auto& line = lines[static_cast<size_t>(i)];
        // An empty line adds nothing to the box, but it still counts in `i` and `count`, so the
        // lines around it keep their places.
        if (line.length == 0) continue;
        const Vector2 tl = TextLayout::LineTopLeft(box, static_cast<TextAnchor>(alignment), line.width, i,
                                                   count, lineHeight);
        // With y up, the glyphs hang below the top edge: a top of 70 and a glyph height of 18 span
        // 52 to 70.
        const float x0 = tl.x, x1 = tl.x + line.width, y0 = tl.y - glyphHeight, y1 = tl.y;
        // The first visible line sets the extremes outright; starting from 0 would stretch the box
        // to the origin.
        minX = any ? std::min(minX, x0) : x0;
        maxX = any ? std::max(maxX, x1) : x1;
        minY = any ? std::min(minY, y0) : y0;
        maxY = any ? std::max(maxY, y1) : y1;
        any = true;
    }
    return any ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
}

}  // namespace engine
