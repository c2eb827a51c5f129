#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"

struct _TTF_Font;

namespace engine {

// Where the window draws a text's lines, by the same font, sizes and line rules as its text cache, without
// a window or renderer: for checks of what a screen shows. Needs no display.
class SdlTextMeasure {
  public:
    // An empty path means the window's default font.
    explicit SdlTextMeasure(std::string fontPath = "");
    ~SdlTextMeasure();
    SdlTextMeasure(const SdlTextMeasure&) = delete;
    SdlTextMeasure& operator=(const SdlTextMeasure&) = delete;

    // False, with the reason, when the font cannot be opened.
    bool ok(std::string& error) const;
    // The box (screen pixels, y up) around every line of `text` placed in `box` as the window places it;
    // an empty rect for a text the window draws nothing of.
    Rect DrawnBox(std::string_view text, float fontSize, Rect box, int alignment);

  private:
    _TTF_Font* Font(int size);

    std::string fontPath_;
    std::string error_;
    bool initialised_ = false;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace engine
