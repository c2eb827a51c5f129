#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Position, z-rotation (degrees) and scale relative to the parent. Ordered children live in GameObject;
// sibling order is draw order for UI.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view path) const;  // child names joined by '/'

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    float localRotationZ() const { return localRotationZ_; }
    void localRotationZ(float degrees) {
        localRotationZ_ = degrees;
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }

    Vector3 position() const;
    void position(Vector3 world);
    float rotationZ() const;
    void rotationZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // TransformPoint of each point in place, walking the parent chain once; the results are the same.
    void TransformPoints(Vector3* points, size_t count) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { position(position() + delta); }

    // Change stamps, so that per-frame consumers can keep what they derived from the hierarchy. Both come
    // from one increasing counter: a later change always gives a larger stamp.
    // The largest stamp on the chain up to the root: it grows when this placement or any parent's
    // changes, or when the object is reparented.
    uint64_t worldVersion() const;
    // This placement's own stamp: worldVersion() is the largest of these up the chain.
    uint64_t localVersion() const { return version_; }
    void Touch() { version_ = NextStamp(); }
    // Grows whenever a walk of the loaded hierarchy could find other live components or another order:
    // parenting, sibling order, activation, components going live, away or pending destruction.
    static uint64_t structureVersion() { return structure_.load(std::memory_order_relaxed); }
    static void NoteStructureChange() {
        // The scene-loading worker notes changes too; its stamp may land after a later one: keep the largest.
        const uint64_t stamp = NextStamp();
        uint64_t seen = structure_.load(std::memory_order_relaxed);
        while (seen < stamp && !structure_.compare_exchange_weak(seen, stamp, std::memory_order_relaxed)) {
        }
    }

  private:
    // Atomic because scenes are built on a worker while the main thread moves objects: a lost or repeated
    // stamp would let a consumer keep what it derived from a placement that has changed.
    static uint64_t NextStamp() { return counter_.fetch_add(1, std::memory_order_relaxed) + 1; }
    static inline std::atomic<uint64_t> counter_{0};
    static inline std::atomic<uint64_t> structure_{0};
    uint64_t version_ = NextStamp();
    GameObject* owner_;
    Vector3 localPosition_{};
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
