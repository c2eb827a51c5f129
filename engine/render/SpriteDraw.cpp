/*
 * Turns sprites into draw list primitives in screen space. Emit adds one quad for an image or
 * hands each vector shape to EmitShape, which builds the outline in sprite pixels, mirrors it,
 * cuts it at the fill edge and only then maps it to the screen. That order matters: the fill is
 * measured from the left of the picture as flipped. Two static scratch buffers are shared by all
 * calls, so one shape must be finished before the next begins.
 */
#include "engine/render/SpriteDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/render/BitwiseEqual.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int kEllipseSegments = 32;
constexpr int kCornerSegments = 8;

// Scratch outline of the shape being emitted, reused from frame to frame.
std::vector<Vector2>& Scratch() {
    static std::vector<Vector2> s;
    return s;
}
std::vector<Vector2>& ClipScratch() {
    static std::vector<Vector2> s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { SpriteDraw::Reset(); }), true);

// Adds segments + 1 points, both ends included; angles are in radians.
void Arc(std::vector<Vector2>& out, Vector2 c, float rx, float ry, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}

void Box(const Rect& r, std::vector<Vector2>& out) {
    out.push_back({r.x, r.y});
    out.push_back({r.x + r.width, r.y});
    out.push_back({r.x + r.width, r.y + r.height});
    out.push_back({r.x, r.y + r.height});
}

// Outline of a shape in sprite pixels, counter-clockwise from the bottom-left for boxes.
void Outline(const SpriteShape& s, std::vector<Vector2>& out) {
    const float pi = std::numbers::pi_v<float>;
    const Rect& r = s.rect;
    switch (s.kind) {
        case ShapeKind::Rect:
            Box(r, out);
            break;
        case ShapeKind::RoundedRect: {
            // At most half the shorter side, so that the corners never overlap: a 100 x 20 box
            // with radius 50 gets 10.
            float rad = std::clamp(s.radius, 0.f, std::min(std::fabs(r.width), std::fabs(r.height)) / 2);
            if (rad <= 0) {
                Box(r, out);
                break;
            }
            // Each arc starts at the angle where the last one ended, and the straight sides are
            // simply the gaps between arcs. With 8 segments that makes 4 * 9 = 36 points.
            Arc(out, {r.x + r.width - rad, r.y + rad}, rad, rad, -pi / 2, 0, kCornerSegments);
            Arc(out, {r.x + r.width - rad, r.y + r.height - rad}, rad, rad, 0, pi / 2, kCornerSegments);
            Arc(out, {r.x + rad, r.y + r.height - rad}, rad, rad, pi / 2, pi, kCornerSegments);
            Arc(out, {r.x + rad, r.y + rad}, rad, rad, pi, 3 * pi / 2, kCornerSegments);
            break;
        }
        case ShapeKind::Ellipse: {
            Vector2 c = r.center();
            // Stops short of the full turn, since the shape is closed and a last point would
            // repeat the first.
            for (int i = 0; i < kEllipseSegments; ++i) {
                float a = 2 * pi * static_cast<float>(i) / kEllipseSegments;
                out.push_back({c.x + r.width / 2 * std::cos(a), c.y + r.height / 2 * std::sin(a)});
            }
            break;
        }
        case ShapeKind::Polygon:
        case ShapeKind::Line:
            out.insert(out.end(), s.points.begin(), s.points.end());
            break;
        case ShapeKind::Text:
            break;
    }
}

// Keeps the part with x <= edge (the filled part).
void ClipClosed(const std::vector<Vector2>& in, float edge, std::vector<Vector2>& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        // Takes each side from a to b, the last point joined back to the first. A kept a goes out
        // before the crossing, so the order round the shape holds.
        Vector2 a = in[i], b = in[(i + 1) % n];
        bool ina = a.x <= edge, inb = b.x <= edge;
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides of the edge, so the divisor is not zero. With edge
            // 30, (20, 0) to (40, 10) gives t 0.5 and the point (30, 5).
            float t = (edge - a.x) / (b.x - a.x);
            out.push_back({edge, a.y + (b.y - a.y) * t});
        }
    }
}
void ClipOpen(const std::vector<Vector2>& in, float edge, std::vector<Vector2>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        Vector2 a = in[i];
        if (a.x <= edge) out.push_back(a);
        if (i + 1 < in.size()) {
            Vector2 b = in[i + 1];
            if ((a.x <= edge) != (b.x <= edge)) {
                float t = (edge - a.x) / (b.x - a.x);
                out.push_back({edge, a.y + (b.y - a.y) * t});
            }
        }
    }
}

void EmitShape(DrawList& list, const DrawList::Source& src, const SpriteShape& s, Vector2 px,
               const Affine2& unitToScreen, Color tint, float fill, bool flipX, bool flipY) {
    // Sprite pixels to screen, and how many screen pixels one sprite pixel is.
    Affine2 toScreen = unitToScreen.After(Affine2{{0, 0}, {1 / px.x, 0}, {0, 1 / px.y}});
    // The mean of both axes, since an outline has one width: axis lengths of 2 and 4 give a scale
    // of 3.
    float scale = (toScreen.ax.magnitude() + toScreen.ay.magnitude()) / 2;
    auto mirror = [&](Vector2 p) { return Vector2{flipX ? px.x - p.x : p.x, flipY ? px.y - p.y : p.y}; };

    if (s.kind == ShapeKind::Text) {
        Rect r = s.rect;
        if (flipX) r.x = px.x - r.x - r.width;
        if (flipY) r.y = px.y - r.y - r.height;
        // Text is not cut at the fill edge: it is dropped when its box starts at or beyond it, and
        // drawn whole otherwise.
        if (r.x >= fill * px.x) return;
        Vector2 a = toScreen({r.x, r.y}), b = toScreen({r.x + r.width, r.y + r.height});
        DrawPrimitive& p = list.Add(DrawKind::Text, src);
        p.rect = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        p.color = SpriteDraw::Clamp(SpriteDraw::Multiply(s.fill, tint));
        p.fontSize = s.fontSize * toScreen.ay.magnitude();
        p.alignment = s.alignment;
        list.SetText(p, s.text);
        return;
    }

    auto& raw = Scratch();
    const std::vector<Vector2>* pts = &raw;
    if (s.kind == ShapeKind::Ellipse || s.kind == ShapeKind::RoundedRect) {
        SpriteShape::KeptOutline& kept = s.keptOutline;
        // Curved outlines cost a sine and a cosine per point, so they are kept with the shape.
        // They are stored before flip, fill and mapping, so moving or tinting the sprite does not
        // rebuild them; a new kind, rect or radius does.
        if (kept.kind != s.kind || !BitwiseEqual(kept.rect, s.rect) || !BitwiseEqual(kept.radius, s.radius)) {
            kept.points.clear();
            Outline(s, kept.points);
            kept.kind = s.kind;
            kept.rect = s.rect;
            kept.radius = s.radius;
        }
        pts = &kept.points;
    } else {
        raw.clear();
        Outline(s, raw);
    }
    if (flipX || flipY) {
        // Copied first, as mirroring in place would spoil the kept outline for the next call.
        if (pts != &raw) raw.assign(pts->begin(), pts->end());
        for (auto& v : raw) v = mirror(v);
        pts = &raw;
    }
    bool line = s.kind == ShapeKind::Line;
    if (fill < 1) {
        // A second buffer, because the input may be Scratch itself and the clip clears its output
        // before reading.
        auto& clipped = ClipScratch();
        if (line)
            ClipOpen(*pts, fill * px.x, clipped);
        else
            ClipClosed(*pts, fill * px.x, clipped);
        pts = &clipped;
    }
    // Tested before list.Add, so that a shape with too few points, or one cut away by the fill,
    // leaves no empty primitive.
    if (pts->size() < (line ? 2u : 3u)) return;

    DrawPrimitive& p = list.Add(line ? DrawKind::Line : DrawKind::Shape, src);
    p.shape = s.kind;
    p.closed = !line;
    if (line) {
        p.color = SpriteDraw::Clamp(SpriteDraw::Multiply(s.outline, tint));
        // A line without a width still gets one sprite pixel, while a closed shape without one
        // gets no outline.
        p.outlineWidth = (s.outlineWidth > 0 ? s.outlineWidth : 1) * scale;
    } else {
        p.fill = SpriteDraw::Clamp(SpriteDraw::Multiply(s.fill, tint));
        p.outline = SpriteDraw::Clamp(SpriteDraw::Multiply(s.outline, tint));
        p.outlineWidth = s.outlineWidth > 0 ? s.outlineWidth * scale : 0;
        p.color = p.fill;
    }
    list.BeginPoints(p);
    for (Vector2 v : *pts) list.AddPoint(toScreen(v));
    list.EndPoints(p);
}
}  // namespace

void SpriteDraw::Corners(const Affine2& m, Vector2 (&out)[4]) {
    out[0] = m({0, 0});
    out[1] = m({1, 0});
    out[2] = m({1, 1});
    out[3] = m({0, 1});
}

Rect SpriteDraw::Bounds(const Affine2& m) {
    Vector2 c[4];
    Corners(m, c);
    return Bounds(c);
}

Rect SpriteDraw::Bounds(const Vector2 (&c)[4]) {
    float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
    for (auto& v : c) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SpriteDraw::Overlaps(Rect a, Rect b) {
    // Touching edges count as overlap, so the spans 0..10 and 10..20 do overlap.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

void SpriteDraw::Emit(DrawList& list, const DrawList::Source& src, const Sprite* sprite,
                      const Affine2& unitToScreen, Color tint, float fillAmount, bool flipX, bool flipY) {
    (void)g_registered;
    // clamp would let NaN through, as comparisons with it are false; here it counts as full.
    float fill = std::isnan(fillAmount) ? 1.f : std::clamp(fillAmount, 0.f, 1.f);
    if (sprite && sprite->isVector()) {
        Vector2 px = sprite->pixelSize();
        // EmitShape divides by both sides.
        if (px.x <= 0 || px.y <= 0) return;
        for (const auto& s : sprite->shapes)
            EmitShape(list, src, s, px, unitToScreen, tint, fill, flipX, flipY);
        return;
    }
    DrawPrimitive& p = list.Add(DrawKind::Sprite, src);
    p.sprite = sprite;
    p.color = Clamp(tint);
    p.fillAmount = fill;
    p.quad[0] = unitToScreen({0, 0});
    p.quad[1] = unitToScreen({fill, 0});
    p.quad[2] = unitToScreen({fill, 1});
    p.quad[3] = unitToScreen({0, 1});
    // A flip starts at the far side and runs backwards: flipX with fill 0.25 samples u from 1 to
    // 0.75, the left quarter of the flipped picture, which is the part the quad covers.
    p.uv = Rect{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, (flipX ? -1.f : 1.f) * fill, flipY ? -1.f : 1.f};
}

void SpriteDraw::FillImage(DrawPrimitive& p, const Sprite* sprite, const Vector2 (&corners)[4], Color tint,
                           bool flipX, bool flipY) {
    p.sprite = sprite;
    p.color = Clamp(tint);
    p.fillAmount = 1;
    for (int i = 0; i < 4; ++i) p.quad[i] = corners[i];
    p.uv = Rect{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
}

void SpriteDraw::Reset() {
    Scratch().clear();
    ClipScratch().clear();
}

}  // namespace engine
