/*
 * Offers the chosen item to the set on each tap until the set is complete. The completing tap
 * posts OnCollectFinished, and later taps call FinishCollection instead.
 */
#include "game/world/hotspots/ItemPartManager.h"

#include "game/foundation/GameLoop.h"
#include "game/inventory/TheCollectionItemManager.h"

namespace game {

void ItemPartManager::Start() {
    thisPartManager.Start();
    Init();
}

void ItemPartManager::OnClicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    Item::OnClicked();
    if (thisPartManager.isComplete()) {
        FinishCollection();
        return;
    }
    thisPartManager.AddCollectionData(TheCollectionItemManager::ChosenItem());
    // The set was incomplete a moment ago, so this marks the change itself. The set's own
    // OnFinished has already been posted inside AddCollectionData.
    if (thisPartManager.isComplete() && OnCollectFinished.Count() > 0) OnCollectFinished.Post();
}

void ItemPartManager::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    v("thisPartManager", thisPartManager);
}

ENGINE_REGISTER_COMPONENT(ItemPartManager);

}  // namespace game
