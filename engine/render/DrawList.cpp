/*
 * Holds a frame's primitives in one array, with points and characters in shared pools addressed by
 * offset and length, and prints them as text. The draw phase hook runs Build, which refreshes the
 * sorting layers, lets the world pass write its part, notes where that ends and lets the canvas
 * pass append. Primitives enter through Add or AddCopy, which also store the name. Dump reads
 * everything back through Name, Text and Points.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawPass.h"
#include "engine/ui/CanvasDrawPass.h"

namespace engine {

namespace {
DrawList& Instance() {
    static DrawList list;
    return list;
}
// The comma expression runs the registration during static initialisation and yields true to give
// the constant a value.
const bool g_registered = (StaticReset::Register([] { DrawList::Reset(); }), true);
const bool g_hooked =
    (Engine::AddHook(Engine::Phase::Draw, 0, "render.drawList", [] { DrawList::Build(); }), true);

void Num(std::string& out, float v) {
    // Fixed two decimals; values that round to zero print as 0.00, never -0.00.
    if (std::fabs(v) < 0.005f) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    out += buf;
}
void Vec(std::string& out, Vector2 v) {
    Num(out, v.x);
    out += ',';
    Num(out, v.y);
}
void Tuple(std::string& out, std::initializer_list<float> values) {
    out += '(';
    for (const float* v = values.begin(); v != values.end(); ++v) {
        if (v != values.begin()) out += ',';
        Num(out, *v);
    }
    out += ')';
}
void RectText(std::string& out, Rect r) {
    Tuple(out, {r.x, r.y, r.width, r.height});
}
void ColorText(std::string& out, Color c) {
    Tuple(out, {c.r, c.g, c.b, c.a});
}
// Escaping newlines keeps a primitive on one dump line, and escaping quotes and backslashes keeps
// the end of the string unambiguous.
void Quoted(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\t')
            out += "\\t";
        else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else
            out += ch;
    }
    out += '"';
}
// An index outside the layer table prints as a number: layer 7 of three with order 2 gives 7/2.
void Layer(std::string& out, const DrawPrimitive& p) {
    const auto& names = SortingLayer::names();
    if (p.sortingLayer >= 0 && static_cast<size_t>(p.sortingLayer) < names.size())
        out += names[static_cast<size_t>(p.sortingLayer)];
    else
        out += std::to_string(p.sortingLayer);
    out += '/';
    out += std::to_string(p.sortingOrder);
}
const char* KindName(DrawKind k) {
    switch (k) {
        case DrawKind::Clear:
            return "clear";
        case DrawKind::Sprite:
            return "sprite";
        case DrawKind::Shape:
            return "shape";
        case DrawKind::Line:
            return "line";
        case DrawKind::Text:
            return "text";
    }
    return "?";
}
void CollectIds(const GameObject* g, std::vector<uint64_t>& out) {
    out.push_back(g->GetInstanceID());
    for (auto& c : g->children()) CollectIds(c.get(), out);
}
}  // namespace

const DrawList& DrawList::Current() {
    (void)g_registered;
    (void)g_hooked;
    return Instance();
}

void DrawList::Build() {
    DrawList& list = Instance();
    SortingLayer::Refresh();
    // The world pass starts the list: it clears it, or keeps its own part of the last one.
    WorldDrawPass::Emit(list);
    // Must be taken between the two passes: with 12 primitives from the world pass and 5 from the
    // canvases, worldSize_ is 12 and size() is 17.
    list.worldSize_ = list.prims_.size();
    CanvasDrawPass::Emit(list);
}

// The passes are reset along with the list because the world pass may keep its part of the
// previous one, which no longer exists after Clear.
void DrawList::Reset() {
    Instance().Clear();
    WorldDrawPass::Reset();
    CanvasDrawPass::Reset();
}

// The three sizes must belong to the same moment: a kept primitive whose offset lies past a
// shortened pool would read out of range. Larger values would add default entries. worldSize_ is
// left alone.
void DrawList::Truncate(size_t prims, size_t points, size_t chars) {
    prims_.resize(prims);
    points_.resize(points);
    chars_.resize(chars);
}

void DrawList::Clear() {
    worldSize_ = 0;
    prims_.clear();
    points_.clear();
    chars_.clear();
}

DrawPrimitive& DrawList::Add(DrawKind kind, const Source& src) {
    DrawPrimitive& p = prims_.emplace_back();
    p.kind = kind;
    p.objectId = src.objectId;
    p.sortingLayer = src.layer;
    p.sortingOrder = src.order;
    p.clip = src.clip;
    // Comes after objectId is set, since Name compares it with the previous primitive's to decide
    // whether the characters can be shared.
    Name(p, src.name);
    return p;
}

// Only the name's offset and length are rewritten; text and point offsets come over unchanged and
// index this list's pools from then on.
void DrawList::AddCopy(const DrawPrimitive& p, std::string_view name) {
    Name(prims_.emplace_back(p), name);
}

// Expects p to be the last primitive, which makes the one at size - 2 its predecessor. Two shapes
// in a row from object 7, both named Box, store three characters once; another object with the
// same name gets its own copy.
void DrawList::Name(DrawPrimitive& p, std::string_view name) {
    // Shapes of one object follow each other; they share the name.
    if (prims_.size() > 1) {
        const DrawPrimitive& prev = prims_[prims_.size() - 2];
        if (prev.objectId == p.objectId && Name(prev) == name) {
            p.nameOffset = prev.nameOffset;
            p.nameLength = prev.nameLength;
            return;
        }
    }
    p.nameOffset = static_cast<uint32_t>(chars_.size());
    p.nameLength = static_cast<uint32_t>(name.size());
    chars_.append(name);
}

// With 10 characters already pooled, the text Play gets offset 10 and length 4. Unlike names,
// equal texts are not shared.
void DrawList::SetText(DrawPrimitive& p, std::string_view text) {
    p.textOffset = static_cast<uint32_t>(chars_.size());
    p.textLength = static_cast<uint32_t>(text.size());
    chars_.append(text);
}

// The view points into chars_, so adding a name or text later can leave it dangling.
std::string_view DrawList::Name(const DrawPrimitive& p) const {
    return std::string_view(chars_).substr(p.nameOffset, p.nameLength);
}
std::string_view DrawList::Text(const DrawPrimitive& p) const {
    return std::string_view(chars_).substr(p.textOffset, p.textLength);
}
// Null when the primitive has no points, so callers test the pointer or loop by pointCount. A
// later AddPoint can move the array.
const Vector2* DrawList::Points(const DrawPrimitive& p) const {
    return p.pointCount ? points_.data() + p.pointOffset : nullptr;
}

std::string DrawList::DumpLine(const DrawList& list, const DrawPrimitive& p) {
    std::string out = KindName(p.kind);
    out += ' ';
    Quoted(out, list.Name(p));
    out += ' ';
    Layer(out, p);
    switch (p.kind) {
        case DrawKind::Clear:
            out += " rect=";
            RectText(out, p.rect);
            out += " color=";
            ColorText(out, p.color);
            break;
        case DrawKind::Sprite:
            out += " sprite=";
            out += p.sprite ? p.sprite->id() : std::string("none");
            out += " quad=(";
            for (int i = 0; i < 4; ++i) {
                if (i) out += ' ';
                Vec(out, p.quad[i]);
            }
            out += ") uv=";
            RectText(out, p.uv);
            out += " color=";
            ColorText(out, p.color);
            out += " fill=";
            Num(out, p.fillAmount);
            break;
        case DrawKind::Shape: {
            out += ' ';
            out += *EnumInfoOf<ShapeKind>().NameOf(static_cast<int>(p.shape));
            out += " points=" + std::to_string(p.pointCount);
            const Vector2* pts = list.Points(p);
            Rect b;
            if (pts) {
                // Starting from the first point rather than zero keeps the origin out of the
                // bounds: (1,2), (4,0), (3,5) give x 1, y 0, width 3, height 5.
                float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
                for (uint32_t i = 1; i < p.pointCount; ++i) {
                    x0 = std::min(x0, pts[i].x);
                    y0 = std::min(y0, pts[i].y);
                    x1 = std::max(x1, pts[i].x);
                    y1 = std::max(y1, pts[i].y);
                }
                b = Rect{x0, y0, x1 - x0, y1 - y0};
            }
            out += " bounds=";
            RectText(out, b);
            out += " fill=";
            ColorText(out, p.fill);
            out += " outline=";
            ColorText(out, p.outline);
            out += " width=";
            Num(out, p.outlineWidth);
            break;
        }
        case DrawKind::Line: {
            out += " points=(";
            const Vector2* pts = list.Points(p);
            for (uint32_t i = 0; i < p.pointCount; ++i) {
                if (i) out += ' ';
                Vec(out, pts[i]);
            }
            out += ") width=";
            Num(out, p.outlineWidth);
            out += " color=";
            ColorText(out, p.color);
            out += p.closed ? " loop=1" : " loop=0";
            break;
        }
        case DrawKind::Text:
            out += ' ';
            Quoted(out, list.Text(p));
            out += " size=";
            Num(out, p.fontSize);
            out += " rect=";
            RectText(out, p.rect);
            out += " align=";
            out += *EnumInfoOf<TextAnchor>().NameOf(static_cast<int>(p.alignment));
            out += " color=";
            ColorText(out, p.color);
            break;
    }
    return out;
}

std::string DrawList::Dump() const {
    std::string out;
    for (const auto& p : prims_) {
        out += DumpLine(*this, p);
        out += '\n';
    }
    return out;
}

// The output keeps draw order, not hierarchy order, because the loop runs over the primitives and
// the collected ids serve just as a filter.
std::string DrawList::Dump(const GameObject* root) const {
    if (!root) return Dump();
    std::vector<uint64_t> ids;
    CollectIds(root, ids);
    std::string out;
    for (const auto& p : prims_)
        if (std::find(ids.begin(), ids.end(), p.objectId) != ids.end()) {
            out += DumpLine(*this, p);
            out += '\n';
        }
    return out;
}

}  // namespace engine
