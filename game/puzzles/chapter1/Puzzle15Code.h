#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/puzzles/Password.h"

namespace game {

class Puzzle15_Arrow;

// The compass arrows of the sundial: turn each arrow with the finger until its tip points at its mark.
// Solved when every arrow points at its own; the rating popup follows a second later.
class Puzzle15Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle15Code)

    std::vector<engine::Ref<Puzzle15_Arrow>> LIST_ARROW;

    void CheckFinish() override;
    void SetFinish() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
