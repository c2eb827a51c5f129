#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/chapter1/ExPuzzle2_Bug.h"
#include "game/puzzles/chapter1/ExPuzzle2_Point.h"

namespace game {

// One board of the line-path puzzle: the walker must visit every waypoint along straight lines and end on
// the end point. A dead end or an early tap on the end point starts the board again.
class ExPuzzle2_Level : public engine::Component {
  public:
    ENGINE_TYPE_NAME(ExPuzzle2_Level)

    std::vector<engine::Ref<ExPuzzle2_Point>> LIST_POINT;
    engine::Ref<ExPuzzle2_Point> thisStartingPoint;
    engine::Ref<ExPuzzle2_Point> EndingPoint;
    engine::Ref<ExPuzzle2_Bug> thisBug;
    float fAngleMaxOffset = 3;  // kept for the editor; the line test has its own tolerance
    engine::AudioClip* auHit = nullptr;
    engine::AudioClip* auComplete = nullptr;
    engine::AudioClip* auReset = nullptr;
    engine::AudioClip* auCannot = nullptr;
    engine::Event<> OnLevelFinished;
    bool _finished = false;

    void isActive(bool value);
    bool isFinished() const { return _finished; }
    // Setting it true logs "finish..." and raises OnLevelFinished.
    void isFinished(bool value);

    // The move rule for a tapped waypoint.
    void AddPoint(ExPuzzle2_Point& point);
    static bool isOnLine(engine::Vector2 from, engine::Vector2 to);
    void ResetLevel();
    bool isGameOver() const;
    bool isWin() const;
    engine::Routine IeCheckComplete();

    void VisitFields(engine::FieldVisitor& v) override;

  private:
    bool IsWalkerMoving() const;
};

}  // namespace game
