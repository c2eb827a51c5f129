#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Breaking a text into lines and placing the lines in their box. Pure, so the rules are testable without a
// font: the caller passes how wide a run of text is.
class TextLayout {
  public:
    struct Line {
        uint32_t start = 0, length = 0;  // bytes of the text, without the blanks at the break
        float width = 0;
    };
    using Measure = std::function<float(std::string_view)>;

    // '\n' always breaks; otherwise lines break at blanks so none is wider than `maxWidth`. A word wider
    // than `maxWidth` stands on a line of its own. `maxWidth` <= 0 breaks only at '\n'. `out` is replaced.
    static void Wrap(std::string_view text, float maxWidth, const Measure& measure, std::vector<Line>& out);

    // The top-left corner (screen pixels, y up) of line `index` of `count`, each `lineHeight` high, placed
    // in `box` by `anchor`. Rounded to whole pixels so glyphs stay sharp.
    static Vector2 LineTopLeft(Rect box, TextAnchor anchor, float lineWidth, int index, int count,
                               float lineHeight);
};

}  // namespace engine
