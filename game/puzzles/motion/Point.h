#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

// A point of a puzzle grid with links to its eight neighbours. Puzzles read the stored links, whether the
// point may be entered and its position; the editor command fills the links from the neighbour list.
class Point : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Point)

    engine::Ref<engine::GameObject> thisTran;  // its own object when left empty
    bool isAllow = true;                       // the point may be entered; puzzles switch it
    std::vector<engine::Ref<Point>> LIST_NEIGHBOR_POINT;
    engine::Ref<Point> thisPoint_Up;
    engine::Ref<Point> thisPoint_Down;
    engine::Ref<Point> thisPoint_Right;
    engine::Ref<Point> thisPoint_Left;
    engine::Ref<Point> thisPoint_UpLeft;
    engine::Ref<Point> thisPoint_UpRight;
    engine::Ref<Point> thisPoint_DownLeft;
    engine::Ref<Point> thisPoint_DownRight;
    float fMinDis = 0.1f;  // straight links: the most the cross axis of the direction may stray
    float fMaxDis = 0.4f;  // diagonal links: the least each axis of the direction must reach

    // World and local x and y of the point.
    engine::Vector2 vPOS() const;
    engine::Vector2 vLOCAL_POS() const;

    // Editor commands: fill the eight links from the neighbour list, clear them, take the own transform.
    void AutoGetNeibouthPoint();
    void AutoResetNeibouthPoint();
    void AutoGetThisTran();

    // The stored link in that direction, as the puzzles move along it; null when there is none.
    Point* Link(MotionRules::LINK link) const;

    // The first neighbour in list order lying in that direction, or null.
    Point* GetPoint_Up() const;
    Point* GetPoint_Down() const;
    Point* GetPoint_Right() const;
    Point* GetPoint_Left() const;
    Point* GetPoint_UpLeft() const;
    Point* GetPoint_UpRight() const;
    Point* GetPoint_DownLeft() const;
    Point* GetPoint_DownRight() const;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    Point* FindNeighbour(int link) const;
    const engine::GameObject* PlacedBy() const;
};

}  // namespace game
