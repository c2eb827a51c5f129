#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/puzzles/chapter1/ExPuzzle2_Point.h"
#include "game/puzzles/motion/BasePos.h"
#include "game/puzzles/motion/MovingObj.h"

namespace game {

class ExPuzzle2_Level;

// The walker of a line-path level: walks to the waypoint it is given and turns its head along the way.
class ExPuzzle2_Bug : public BasePos {
  public:
    ENGINE_TYPE_NAME(ExPuzzle2_Bug)

    engine::Ref<ExPuzzle2_Level> thisLevel;
    MovingObj thisMoving;
    engine::Ref<ExPuzzle2_Point> _point;
    float thisQuaternion = 0;  // the z rotation, in degrees, the walker turns toward while it moves
    engine::Ref<engine::Animator> aniMoving;
    engine::AudioClip* auBug = nullptr;

    ExPuzzle2_Point* POINT() const { return _point.get(); }
    // Starts a walk to `point`; the point left is marked visited. Nothing for the current point.
    void POINT(ExPuzzle2_Point* point);
    // Back to the level's start point, with the mover bound to the walker again.
    void Init();

    void HandleOnMovingStarted();
    void HandleOnMovingFinished();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
