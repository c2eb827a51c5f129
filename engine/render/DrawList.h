#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawPrimitive.h"
#include "engine/render/SameText.h"

namespace engine {

class GameObject;

// What one frame draws, back to front. Built once a frame in the draw phase: for each camera by depth, a
// Clear and its world renderers sorted by (sorting layer, order, hierarchy order); then every canvas,
// sorted by (layer, order), its UI elements in hierarchy order. Backends only read it. The storage is
// kept from frame to frame, so a steady scene allocates nothing.
class DrawList {
  public:
    // The list the last draw phase built.
    static const DrawList& Current();
    // Builds Current() from the loaded scenes now (the draw phase hook calls this).
    static void Build();
    static void Reset();

    const std::vector<DrawPrimitive>& primitives() const { return prims_; }
    size_t size() const { return prims_.size(); }
    // The primitives before this index are the cameras' (each a Clear and its world renderers); the
    // canvases' follow.
    size_t worldSize() const { return worldSize_; }
    std::string_view Name(const DrawPrimitive& p) const;
    // Name(p) == name, inline: the world pass asks it of every primitive it keeps.
    bool NameIs(const DrawPrimitive& p, std::string_view name) const {
        return p.nameLength == name.size() && CharsAre(p.nameOffset, name);
    }
    // Whether the pooled characters at `offset` begin with `text`.
    bool CharsAre(uint32_t offset, std::string_view text) const {
        return offset + text.size() <= chars_.size() && SameText({chars_.data() + offset, text.size()}, text);
    }
    std::string_view Text(const DrawPrimitive& p) const;
    const Vector2* Points(const DrawPrimitive& p) const;

    // One line per primitive, fixed formatting, for tests and the play script's dump command.
    std::string Dump() const;
    // Only primitives drawn for `root` and the objects under it.
    std::string Dump(const GameObject* root) const;
    static std::string DumpLine(const DrawList& list, const DrawPrimitive& p);

    // Building.
    struct Source {
        uint64_t objectId = 0;
        std::string_view name;
        int layer = 0;
        int order = 0;
        Rect clip;
        Rect cull;  // what is wholly outside it is left out; empty: the clip
        const Rect& cullRect() const { return cull.width > 0 && cull.height > 0 ? cull : clip; }
    };
    void Clear();
    // Keeps only the first primitives, points and characters: a pass that kept last frame's part.
    void Truncate(size_t prims, size_t points, size_t chars);
    size_t pointCount() const { return points_.size(); }
    size_t charCount() const { return chars_.size(); }
    // A primitive already added, to be rewritten in place (its name stays).
    DrawPrimitive& At(size_t index) { return prims_[index]; }
    // The reference is valid until the next Add.
    DrawPrimitive& Add(DrawKind kind, const Source& src);
    // Appends a primitive made earlier (its kind, source fields and content), named like Add names it.
    void AddCopy(const DrawPrimitive& p, std::string_view name);
    void RemoveLast() { prims_.pop_back(); }
    // Points appended here belong to the last primitive; call Begin/EndPoints around them.
    void BeginPoints(DrawPrimitive& p) { p.pointOffset = static_cast<uint32_t>(points_.size()); }
    void AddPoint(Vector2 v) { points_.push_back(v); }
    void EndPoints(DrawPrimitive& p) { p.pointCount = static_cast<uint32_t>(points_.size()) - p.pointOffset; }
    void SetText(DrawPrimitive& p, std::string_view text);

  private:
    void Name(DrawPrimitive& p, std::string_view name);
    std::vector<DrawPrimitive> prims_;
    std::vector<Vector2> points_;
    std::string chars_;  // names and texts
    size_t worldSize_ = 0;
};

}  // namespace engine
