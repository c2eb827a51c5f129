#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/motion/BasePos.h"

namespace game {

class ExPuzzle2_Level;

// A waypoint of a line-path level. A press on it offers it to its level's move rule.
class ExPuzzle2_Point : public BasePos, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(ExPuzzle2_Point)

    engine::Ref<ExPuzzle2_Level> thisLevel;
    bool isStartingPoint = false;
    bool isEndingPoint = false;
    engine::Ref<engine::SpriteRenderer> sprRenderder;  // looked up at start
    bool _chose = false;

    bool isNomalPoint() const { return !isStartingPoint && !isEndingPoint; }
    bool isChose() const { return _chose; }
    // The visited mark; a visited point is drawn grey and half-transparent.
    void isChose(bool value);
    void ResetStatus() { isChose(false); }

    void Start() override;
    void OnMouseDown() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
