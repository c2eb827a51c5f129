#pragma once
#include <optional>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/Password.h"

namespace game {

class Puzzle13_Torche;

// The torches of the fountain altar: drag each torch onto a pedestal; solved when every torch stands on the
// pedestal where it belongs. No popup follows.
class Puzzle13Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle13Code)

    std::vector<engine::Ref<engine::GameObject>> LIST_STONE_PEDESTAL;
    std::vector<engine::Ref<Puzzle13_Torche>> LIST_TORCHE;

    // The position of the pedestal nearest to `fromPos`, the earlier on a tie; none without pedestals.
    std::optional<engine::Vector2> GetNearestStonePedestal(engine::Vector2 fromPos) const;

    void CheckFinish() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
