/*
 * Splits a text at newlines, fills lines word by word within each paragraph, and computes where a
 * given line sits in its box. Lines are stored as byte offsets into the caller's text, so they
 * mean something only alongside that same text. Widths come from the caller's measure function.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <cmath>

namespace engine {

namespace {
bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Trims blanks at the end before measuring, so they do not shift centred or right-aligned lines.
// An empty run still yields a line, with width 0 and no call to `measure`.
void Push(std::string_view text, size_t start, size_t end, const TextLayout::Measure& measure,
          std::vector<TextLayout::Line>& out) {
    while (end > start && Blank(text[end - 1])) --end;
    std::string_view run = text.substr(start, end - start);
    out.push_back(
        {static_cast<uint32_t>(start), static_cast<uint32_t>(run.size()), run.empty() ? 0.f : measure(run)});
}

void WrapParagraph(std::string_view text, size_t begin, size_t end, float maxWidth,
                   const TextLayout::Measure& measure, std::vector<TextLayout::Line>& out) {
    size_t lineStart = begin;
    while (lineStart < end && Blank(text[lineStart])) ++lineStart;
    if (maxWidth <= 0 || lineStart >= end) {
        Push(text, lineStart, end, measure, out);
        return;
    }
    size_t lineEnd = lineStart;  // end of the last word that fits
    size_t pos = lineStart;
    while (pos < end) {
        size_t wordStart = pos;
        while (wordStart < end && Blank(text[wordStart])) ++wordStart;
        if (wordStart >= end) break;
        size_t wordEnd = wordStart;
        while (wordEnd < end && !Blank(text[wordEnd])) ++wordEnd;
        // The first word is accepted unmeasured, which lets an overlong word stand alone. At 10
        // per character and a limit of 50, "aa bbb cc" becomes three lines, because "aa bbb" and
        // "bbb cc" both measure 60.
        if (lineEnd == lineStart || measure(text.substr(lineStart, wordEnd - lineStart)) <= maxWidth) {
            lineEnd = wordEnd;
        } else {
            Push(text, lineStart, lineEnd, measure, out);
            lineStart = wordStart;
            lineEnd = wordEnd;
        }
        pos = wordEnd;
    }
    Push(text, lineStart, lineEnd, measure, out);
}
}  // namespace

void TextLayout::Wrap(std::string_view text, float maxWidth, const Measure& measure, std::vector<Line>& out) {
    out.clear();
    size_t begin = 0;
    while (true) {
        size_t nl = text.find('\n', begin);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        WrapParagraph(text, begin, end, maxWidth, measure, out);
        // Checked after the paragraph is added, so an empty text gives one empty line and "a\n"
        // gives two lines.
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
}

Vector2 TextLayout::LineTopLeft(Rect box, TextAnchor anchor, float lineWidth, int index, int count,
                                float lineHeight) {
    const int a = static_cast<int>(anchor);
    // Anchor value 5 gives column 2 and row 1: right-aligned, in the middle.
    const int column = a % 3, row = a / 3;  // the anchors run upper/middle/lower, each left/centre/right
    float x = box.x;
    if (column == 1) x = box.x + (box.width - lineWidth) / 2;
    if (column == 2) x = box.x + box.width - lineWidth;
    const float total = lineHeight * static_cast<float>(count);
    float top = box.y + box.height;
    // For a box from 0 to 100 and two lines of 20, the top is (100 + 40) / 2 = 70; the lines start
    // at 70 and 50, leaving 30 free on both sides.
    if (row == 1) top = box.y + (box.height + total) / 2;
    if (row == 2) top = box.y + total;
    return {std::round(x), std::round(top - lineHeight * static_cast<float>(index))};
}

}  // namespace engine
