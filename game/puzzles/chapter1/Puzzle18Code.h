#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/puzzles/PasswordCard.h"
#include "game/world/hotspots/ItemPartManager.h"

namespace game {

// The portrait cards: a card puzzle that stays blocked until another puzzle is solved and every gem sits in
// its socket. The lock is decided each time the room is entered; solving it asks for the rating popup.
class Puzzle18Code : public PasswordCard {
  public:
    ENGINE_TYPE_NAME(Puzzle18Code)

    engine::Ref<Password> thisMachinePuzzle;                      // must be solved first
    std::vector<engine::Ref<ItemPartManager>> ListGemCollection;  // every set must be complete

    // Every gem socket is complete; a missing socket counts as incomplete.
    bool isCollectionGemDone() const;
    // The other puzzle is solved; a room that names none waits for nothing.
    bool isMachineSolved() const;

    void Clicked() override;
    void SetFinish() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
