/*
 * Shows the mission panel of the current chapter and hides the others each time the popup is
 * enabled.
 */
#include "game/ui/Mission.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Mission);

void Mission::ShowMission() {
    TheDataManager* data = TheDataManager::GetInstance();
    // Without a data manager the panels keep their present state.
    if (!data) return;
    const TheEnumManager::CHAPTER current = data->CURRENT_CHAPTER();
    for (TheEnumManager::CHAPTER chapter : TheEnumManager::kAllChapters) {
        const auto position = static_cast<size_t>(chapter);
        // A chapter's enum value is its index in the list. With two panels, the chapter of value 2
        // ends the loop, which relies on kAllChapters running in ascending order.
        if (position >= ListMission.size()) break;
        if (engine::GameObject* panel = ListMission[position].get()) panel->SetActive(chapter == current);
    }
}

void Mission::OnEnable() {
    ShowMission();
}

void Mission::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("ListMission", ListMission);
}

}  // namespace game
