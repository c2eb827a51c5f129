/*
 * Picks a sprite from LIST_BG by the data manager's screen class and leaves it in sprCurrentBG for
 * others to read. The choice is made at Start and stays until ChooseBG runs again.
 */
#include "game/ui/TheBGManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheBGManager);

const TheBGManager::BG* TheBGManager::GetBG(TheDataManager::PHONE _phone) const {
    // With duplicate rows for a class the earlier one wins.
    for (const BG& row : LIST_BG)
        if (row.ePhone == _phone) return &row;
    return nullptr;
}

void TheBGManager::ChooseBG() {
    if (LIST_BG.empty()) {
        engine::Log::Warning("[TheBGManager] the background list is empty: no background is shown");
        sprCurrentBG = nullptr;
        return;
    }
    // Set before the lookups below, so a missing data manager or an unlisted class still leaves
    // row 0's picture.
    sprCurrentBG = LIST_BG.front().sprBG();
    const TheDataManager* data = TheDataManager::GetInstance();
    if (!data) return;
    if (const BG* row = GetBG(data->ePhone)) sprCurrentBG = row->sprBG();
}

void TheBGManager::Start() {
    ChooseBG();
}

void TheBGManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheBGManager>::VisitFields(v);
    v("LIST_BG", LIST_BG);
}

}  // namespace game
