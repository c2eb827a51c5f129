/*
 * Converts between local, parent and world space and edits the order of siblings. The hierarchy
 * itself belongs to the owning GameObject, so parent and child queries go through owner_. World
 * values are not cached here: each query walks up the parents and combines their local position, Z
 * rotation and scale. The position and rotation setters turn world values into local ones, then
 * call Touch.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Turns v around Z, leaving z unchanged: (1, 0) by 90 degrees becomes (0, 1), within float
// rounding.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    owner_->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& c = owner_->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* p = owner_->parent();
    if (!p) {
        Scene* s = owner_->scene();
        // RootIndex gives -1 for an object that is not among the scene's roots; it is reported as
        // 0.
        return s ? std::max(0, s->RootIndex(owner_)) : 0;
    }
    auto& c = p->children();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = owner_->parent();
    if (!p) {
        // Roots keep an order too: it is the scene's hierarchy order.
        if (Scene* s = owner_->scene()) s->SetRootIndex(owner_, index);
        NoteStructureChange();
        return;
    }
    auto& c = p->children_;
    int cur = GetSiblingIndex();
    // Clamped to the last slot, which is also the list's size after the erase, so inserting there
    // appends.
    index = std::clamp(index, 0, static_cast<int>(c.size()) - 1);
    auto owned = std::move(c[cur]);
    c.erase(c.begin() + cur);
    c.insert(c.begin() + index, std::move(owned));
    NoteStructureChange();
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the last slot.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this transform. At each level the first child with the name is taken, with
// no going back: if two children are called "A", a path through the second is not found.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* cur = owner_;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : cur->children())
            if (child->name() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(&cur->transform());
}

// The greatest version along the parent chain, so a change on an ancestor can show here without
// being written to its children. The cost grows with depth.
uint64_t Transform::worldVersion() const {
    uint64_t v = version_;
    for (const Transform* t = parent(); t; t = t->parent()) v = std::max(v, t->version_);
    return v;
}

// The order is scale, rotate, translate, then the same in the parent. With scale 2, rotation 90
// and position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = Rotate(scaled, localRotationZ_) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

void Transform::TransformPoints(Vector3* points, size_t count) const {
    // Works in place, one ancestor level at a time, so each pass leaves the points in the next
    // parent's space. The steps must stay in line with TransformPoint, or the two would disagree.
    for (const Transform* t = this; t; t = t->parent()) {
        const Vector3 s = t->localScale_;
        const float degrees = t->localRotationZ_;
        // Rotate's arithmetic, with the sine and cosine taken once for all the points.
        const float r = degrees * std::numbers::pi_v<float> / 180.f;
        const float c = degrees == 0 ? 1.f : std::cos(r), sn = degrees == 0 ? 0.f : std::sin(r);
        for (size_t i = 0; i < count; ++i) {
            Vector3 v{points[i].x * s.x, points[i].y * s.y, points[i].z * s.z};
            if (degrees != 0) v = {v.x * c - v.y * sn, v.x * sn + v.y * c, v.z};
            points[i] = v + t->localPosition_;
        }
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // The parents are undone first, outermost to innermost, then this level in reverse order: (5,
    // 2) goes to (0, 2), (2, 0) and (1, 0) in the example at TransformPoint.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - localPosition_, -localRotationZ_);
    // A zero scale has flattened that axis and cannot be undone, so the coordinate becomes 0
    // instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    // localPosition_ is already in the parent's space, so this transform's own scale and rotation
    // must not be applied.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::rotationZ() const {
    Transform* p = parent();
    return p ? p->rotationZ() + localRotationZ_ : localRotationZ_;
}

void Transform::rotationZ(float degrees) {
    Transform* p = parent();
    // Stores the difference from the parent: asking for 90 under a parent at 30 stores 60. Angles
    // are not wrapped to a range.
    localRotationZ_ = p ? degrees - p->rotationZ() : degrees;
    Touch();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    Vector3 ps = p->lossyScale();
    // A product per axis that ignores rotation, so under a rotated parent with uneven scale it
    // does not describe the true world shape.
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace engine
