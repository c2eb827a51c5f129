// Breaking texts into lines and placing the lines in their box by the nine anchors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TextLayout.h"

using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vector2;

namespace {
// Every byte is 10 pixels wide.
float Monospace(std::string_view s) {
    return 10.f * static_cast<float>(s.size());
}

// Turns the ranges from Wrap back into strings. start and length count bytes of the original text,
// so a line is a slice of it, and the reported width must equal the measured width of exactly that
// slice.
std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<TextLayout::Line> lines;
    TextLayout::Wrap(text, width, Monospace, lines);
    std::vector<std::string> out;
    for (const auto& l : lines) {
        out.emplace_back(text.substr(l.start, l.length));
        EXPECT_FLOAT_EQ(l.width, Monospace(out.back())) << out.back();
    }
    return out;
}
using V = std::vector<std::string>;
}  // namespace

// A width of 0 means no limit. "one two" is 7 bytes, so 70 wide, and still fits in 70; at 69 it
// breaks, and so does "two three" with 90. A word wider than the limit, "unbreakable" with 110 in
// 50, stays whole on its own line. Empty text gives one empty line, and a final newline adds one.
TEST(TextLayoutWrap, BreaksAtBlanksToFitAndAlwaysAtNewlines) {
    const struct {
        const char* text;
        float width;
        V lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 1000, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 69, {"one", "two", "three"}},
        {"All data will be delete!\nAre you sure?", 1000, {"All data will be delete!", "Are you sure?"}},
        {"a\n\nb", 1000, {"a", "", "b"}},
        {"unbreakable word", 50, {"unbreakable", "word"}},
        {"  lead and trail  ", 1000, {"lead and trail"}},
        {"x    y", 30, {"x", "y"}},
        {"", 100, {""}},
        {"end\n", 100, {"end", ""}},
        {"caf\xc3\xa9 au lait", 80, {"caf\xc3\xa9 au", "lait"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

TEST(TextLayoutPlace, EachAnchorPutsTheLinesInItsCornerEdgeOrCentre) {
    const Rect box{100, 200, 300, 100};  // x 100..400, y 200..300
    const float lineHeight = 20, width = 60;
    const struct {
        TextAnchor anchor;
        Vector2 first;  // top-left of line 0 of 2
    } cases[] = {
        {TextAnchor::UpperLeft, {100, 300}},    {TextAnchor::UpperCenter, {220, 300}},
        {TextAnchor::UpperRight, {340, 300}},   {TextAnchor::MiddleLeft, {100, 270}},
        {TextAnchor::MiddleCenter, {220, 270}}, {TextAnchor::MiddleRight, {340, 270}},
        {TextAnchor::LowerLeft, {100, 240}},    {TextAnchor::LowerCenter, {220, 240}},
        {TextAnchor::LowerRight, {340, 240}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextLayout::LineTopLeft(box, c.anchor, width, 0, 2, lineHeight), c.first)
            << static_cast<int>(c.anchor);
        const Vector2 second = TextLayout::LineTopLeft(box, c.anchor, width, 1, 2, lineHeight);
        EXPECT_EQ(second, (Vector2{c.first.x, c.first.y - lineHeight})) << static_cast<int>(c.anchor);
    }
    // Half pixels are rounded, so glyph textures land on whole pixels.
    EXPECT_EQ(TextLayout::LineTopLeft({0, 0, 101, 11}, TextAnchor::MiddleCenter, 50, 0, 1, 10),
              (Vector2{26, 11}));
}
