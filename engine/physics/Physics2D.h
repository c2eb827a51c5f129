#pragma once
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class GameObject;

// Point probes and rays against the 2D colliders of every loaded scene. Among colliders that are hit
// equally, the one drawn on top wins: the highest sorting key (sorting layer, then order), then the latest
// in hierarchy order.
class Physics2D {
  public:
    using SortingKey = std::pair<int, int>;
    using SortingKeyProvider = std::function<SortingKey(const GameObject*)>;

    // The topmost collider at the world point, or null; colliders on `ignore` (a held object) are passed by.
    static Collider2D* OverlapPoint(Vector2 world, const GameObject* ignore = nullptr);
    // Every collider at the world point, in hierarchy order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
    // A zero direction probes the origin point; otherwise the nearest collider the ray enters.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());

    // Set by the drawing layer so probes agree with what is seen on top. Wiring: it survives Engine::Reset.
    static void SetSortingKeyProvider(SortingKeyProvider provider);
    static const SortingKeyProvider& sortingKeyProvider();
    static SortingKey SortingKeyOf(const GameObject* object);
    // True when `a` wins over `b`, with `a` later in hierarchy order than `b`.
    static bool WinsOver(SortingKey a, SortingKey b) { return a >= b; }
};

}  // namespace engine
