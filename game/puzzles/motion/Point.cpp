/*
 * Finds a grid point's neighbours by direction and keeps them as eight stored links.
 * AutoGetNeibouthPoint runs one search per direction over the neighbour list and stores the
 * results, which Link then returns without searching. Positions come from the assigned object or,
 * failing that, from the component's own, and the searches use those positions for both ends.
 */
#include "game/puzzles/motion/Point.h"

#include "engine/content/FieldVisitor.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Point);

namespace {
using MotionRules::LINK;
}  // namespace

// The fallback lets positions be read before Awake or AutoGetThisTran has filled in thisTran.
const engine::GameObject* Point::PlacedBy() const {
    if (const engine::GameObject* own = thisTran.get()) return own;
    return gameObject();
}

engine::Vector2 Point::vPOS() const {
    const engine::GameObject* object = PlacedBy();
    return object ? engine::Vector2(object->transform().position()) : engine::Vector2{};
}

engine::Vector2 Point::vLOCAL_POS() const {
    const engine::GameObject* object = PlacedBy();
    return object ? engine::Vector2(object->transform().localPosition()) : engine::Vector2{};
}

// Only direction counts, not distance. From (2, 2), candidates at (2, 5) and (2, 3) both give (0,
// 1) and match Up, so the one listed first wins even if it is farther away. Empty references are
// skipped, and a candidate on the same spot gives (0, 0), which matches no link.
Point* Point::FindNeighbour(int link) const {
    engine::Vector2 here = vPOS();
    for (const engine::Ref<Point>& candidate : LIST_NEIGHBOR_POINT) {
        Point* c = candidate.get();
        if (!c) continue;
        engine::Vector2 d = MotionRules::DirectionBetween(here, c->vPOS());
        // The tolerances are this point's own, so a neighbour with different ones may not link
        // back.
        if (MotionRules::MatchesLink(static_cast<LINK>(link), d, fMinDis, fMaxDis)) return c;
    }
    return nullptr;
}

// Reads the stored links only, so a change to the neighbour list or to a position shows here only
// after the links are filled again. A point whose isAllow is false is still returned; the caller
// has to check it.
Point* Point::Link(LINK link) const {
    switch (link) {
        case LINK::Up:
            return thisPoint_Up.get();
        case LINK::Down:
            return thisPoint_Down.get();
        case LINK::Right:
            return thisPoint_Right.get();
        case LINK::Left:
            return thisPoint_Left.get();
        case LINK::UpLeft:
            return thisPoint_UpLeft.get();
        case LINK::UpRight:
            return thisPoint_UpRight.get();
        case LINK::DownLeft:
            return thisPoint_DownLeft.get();
        case LINK::DownRight:
            return thisPoint_DownRight.get();
    }
    return nullptr;
}

Point* Point::GetPoint_Up() const {
    return FindNeighbour(static_cast<int>(LINK::Up));
}
Point* Point::GetPoint_Down() const {
    return FindNeighbour(static_cast<int>(LINK::Down));
}
Point* Point::GetPoint_Right() const {
    return FindNeighbour(static_cast<int>(LINK::Right));
}
Point* Point::GetPoint_Left() const {
    return FindNeighbour(static_cast<int>(LINK::Left));
}
Point* Point::GetPoint_UpLeft() const {
    return FindNeighbour(static_cast<int>(LINK::UpLeft));
}
Point* Point::GetPoint_UpRight() const {
    return FindNeighbour(static_cast<int>(LINK::UpRight));
}
Point* Point::GetPoint_DownLeft() const {
    return FindNeighbour(static_cast<int>(LINK::DownLeft));
}
Point* Point::GetPoint_DownRight() const {
    return FindNeighbour(static_cast<int>(LINK::DownRight));
}

// Each link is overwritten, with null where no neighbour lies that way, so links assigned by hand
// are lost. The neighbour list itself is only read.
void Point::AutoGetNeibouthPoint() {
    thisPoint_Up = GetPoint_Up();
    thisPoint_Down = GetPoint_Down();
    thisPoint_Right = GetPoint_Right();
    thisPoint_Left = GetPoint_Left();
    thisPoint_UpLeft = GetPoint_UpLeft();
    thisPoint_UpRight = GetPoint_UpRight();
    thisPoint_DownLeft = GetPoint_DownLeft();
    thisPoint_DownRight = GetPoint_DownRight();
}

// The neighbour list stays, so the links can be filled again from it.
void Point::AutoResetNeibouthPoint() {
    thisPoint_Up.reset();
    thisPoint_Down.reset();
    thisPoint_Right.reset();
    thisPoint_Left.reset();
    thisPoint_UpLeft.reset();
    thisPoint_UpRight.reset();
    thisPoint_DownLeft.reset();
    thisPoint_DownRight.reset();
}

// Replaces a reference that is already set, whereas Awake fills in only an empty one.
void Point::AutoGetThisTran() {
    thisTran = gameObject();
}

void Point::Awake() {
    if (!thisTran) thisTran = gameObject();
}

void Point::VisitFields(engine::FieldVisitor& v) {
    // Both the neighbour list and the finished links are visited, as are the tolerances, so links
    // that were loaded work without a new search.
    v("thisTran", thisTran);
    v("isAllow", isAllow);
    v("LIST_NEIGHBOR_POINT", LIST_NEIGHBOR_POINT);
    v("thisPoint_Up", thisPoint_Up);
    v("thisPoint_Down", thisPoint_Down);
    v("thisPoint_Right", thisPoint_Right);
    v("thisPoint_Left", thisPoint_Left);
    v("thisPoint_UpLeft", thisPoint_UpLeft);
    v("thisPoint_UpRight", thisPoint_UpRight);
    v("thisPoint_DownLeft", thisPoint_DownLeft);
    v("thisPoint_DownRight", thisPoint_DownRight);
    v("fMinDis", fMinDis);
    v("fMaxDis", fMaxDis);
}

}  // namespace game
