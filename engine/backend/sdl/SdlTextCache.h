#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/TextLayout.h"

namespace engine {

// Texts rendered once and kept as textures, one per line, white so that any colour and alpha can be
// applied while drawing. A text that is not drawn for a while is dropped; one drawn every frame is never
// rendered again. Fonts are opened once per pixel size.
class SdlTextCache {
  public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line
        int width = 0, height = 0;
    };
    struct Block {
        std::vector<Line> lines;
        float lineHeight = 0;
        int lastUsed = 0;
    };

    static constexpr int kMaxFontSize = 400;
    static constexpr int kKeepFrames = 120;  // frames an unused text is kept

    // TTF_Init must have succeeded. A font that cannot be opened is logged once; texts then draw nothing.
    SdlTextCache(SDL_Renderer* renderer, std::string fontPath);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // `text` at `fontSize` pixels, broken to lines no wider than `wrapWidth` (0: only at '\n'); null when
    // there is nothing to draw or no font.
    const Block* Get(std::string_view text, float fontSize, float wrapWidth);
    // Ends a frame: forgets texts unused for kKeepFrames frames.
    void EndFrame();
    void Clear();

    size_t size() const { return blocks_.size(); }
    int linesRendered() const { return linesRendered_; }
    static const char* DefaultFontPath();
    // The lines `text` breaks into at `font`, none wider than `wrap` pixels (0: only at '\n').
    static void BreakLines(TTF_Font* font, std::string_view text, int wrap,
                           std::vector<TextLayout::Line>& out);
    // Sizes and wrap widths are whole pixels, so a box that moves by a fraction of a pixel keeps its texts.
    static int WholePixels(float v);

  private:
    TTF_Font* Font(int size);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Block> blocks_;
    std::string key_;  // reused lookup key
    int frame_ = 0;
    int linesRendered_ = 0;
};

}  // namespace engine
