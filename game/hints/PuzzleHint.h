#pragma once
#include "game/hints/HintDataBase.h"

namespace game {

class PuzzleIDData;

// A hint for one puzzle: given once bought or once the puzzle is solved.
class PuzzleHint : public HintDataBase {
  public:
    ENGINE_TYPE_NAME(PuzzleHint)

    PuzzleIDData* _PuzzleData = nullptr;

    bool IsShown() const override;
    void AutoSetID() override;  // the asset's own name
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
