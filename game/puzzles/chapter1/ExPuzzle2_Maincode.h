#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/ExPuzzle2_Level.h"

namespace game {

// The line-path puzzle: its levels are shown one at a time, in list order; solved once every level is
// finished. Nothing of the levels is saved.
class ExPuzzle2_Maincode : public Password {
  public:
    ENGINE_TYPE_NAME(ExPuzzle2_Maincode)

    std::vector<engine::Ref<ExPuzzle2_Level>> LIST_LEVEL;

    // Shows the first unfinished level and hides the others; none once all are finished.
    void NewLevel();
    void HandleOnLevelFinished();

    void CheckFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    // Every level starts again (finished levels stay finished), then the first unfinished one shows.
    void ResetPuzzle() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
