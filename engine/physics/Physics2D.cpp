/*
 * Finds colliders by point or ray and settles ties by what is drawn on top. Each probe gathers the
 * queryable colliders afresh in hierarchy order, tests them, and compares sorting keys from the
 * one shared provider. That order matters, since equal keys go to the later collider.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
Physics2D::SortingKeyProvider& Provider() {
    static Physics2D::SortingKeyProvider p;
    return p;
}

std::vector<Collider2D*> Queryable() {
    std::vector<Collider2D*> out;
    for (Collider2D* c : SceneManager::FindAll<Collider2D>(false))  // hierarchy order
        if (c->isQueryable()) out.push_back(c);
    return out;
}
}  // namespace

void Physics2D::SetSortingKeyProvider(SortingKeyProvider provider) {
    Provider() = std::move(provider);
}
const Physics2D::SortingKeyProvider& Physics2D::sortingKeyProvider() {
    return Provider();
}

Physics2D::SortingKey Physics2D::SortingKeyOf(const GameObject* object) {
    // With no provider all keys are equal, so hierarchy order alone decides.
    return Provider() ? Provider()(object) : SortingKey{0, 0};
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Queryable())
        if (c->OverlapPoint(world)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world, const GameObject* ignore) {
    Collider2D* best = nullptr;
    SortingKey bestKey{};
    for (Collider2D* c : OverlapPointAll(world)) {
        if (ignore && c->gameObject() == ignore) continue;
        SortingKey key = SortingKeyOf(c->gameObject());
        // Keys compare by first number, then second. For (0, 5), (1, 0), (1, 0) in hierarchy
        // order, the third collider wins.
        if (!best || WinsOver(key, bestKey)) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    // Unit length makes the distances world units, whatever length the caller passed.
    Vector2 dir = direction.normalized();
    if (dir == Vector2{}) {
        Collider2D* c = OverlapPoint(origin);
        // When nothing is there the collider is null, so the result tests false although its point
        // is set.
        return RaycastHit2D{c, origin, 0};
    }
    RaycastHit2D best;
    SortingKey bestKey{};
    for (Collider2D* c : Queryable()) {
        float d = 0;
        if (!c->Raycast(origin, dir, distance, d)) continue;
        SortingKey key = SortingKeyOf(c->gameObject());
        if (!best || d < best.distance || (d == best.distance && WinsOver(key, bestKey))) {
            best = RaycastHit2D{c, origin + dir * d, d};
            bestKey = key;
        }
    }
    return best;
}

}  // namespace engine
