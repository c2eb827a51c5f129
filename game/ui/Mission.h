#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace game {

// The chapter mission panel: of one panel per chapter, in chapter order, only the current chapter's shows.
class Mission : public Popup {
  public:
    ENGINE_TYPE_NAME(Mission)

    std::vector<engine::Ref<engine::GameObject>> ListMission;

    Mission() { ePopup = TheUIManager::POP_UP::mission; }

    // Switches on the panel of the data manager's current chapter and the other chapters' panels off. A
    // chapter without a panel shows none.
    void ShowMission();

    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
