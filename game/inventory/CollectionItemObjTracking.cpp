/*
 * Switches scene objects on or off by the used state of the items paired with them by index. Any
 * item notice reruns the whole list, whichever item it names. The state comes from the chapter
 * record, so the record must have taken the change in before this runs.
 */
#include "game/inventory/CollectionItemObjTracking.h"

#include "game/foundation/Log.h"

namespace game {

// With isObjActiveResuft true, a used item gives true == true and shows; with false, it gives true
// == false and hides.
bool TrackedObjectShows(bool isUsed, bool isObjActiveResuft) {
    return isUsed == isObjActiveResuft;
}

void CollectionItemObjTracking::UpdateState() {
    for (size_t i = 0; i < arrItemCollectionData.size(); ++i) {
        // Content with fewer objects than items, or an empty item entry, skips that entry instead of
        // reading past the list.
        if (i >= arrGameobject.size()) {
            Log::Info("CollectionItemObjTracking: " + gameObject()->Path() + " has fewer objects than items");
            return;
        }
        engine::GameObject* object = arrGameobject[i].get();
        CollectionItemData* item = arrItemCollectionData[i];
        if (!object || !item) continue;
        object->SetActive(TrackedObjectShows(item->IS_USED(), isObjActiveResuft));
    }
}

void CollectionItemObjTracking::Awake() {
    TheEventManager::OnCollectionItem.Subscribe<&CollectionItemObjTracking::HandleOnCollectionItem>(this);
}

void CollectionItemObjTracking::Start() {
    // Covers items already used before the scene opened, for which no notice comes.
    UpdateState();
}

void CollectionItemObjTracking::OnDestroy() {
    // The event is static and outlives this component.
    TheEventManager::OnCollectionItem.Unsubscribe<&CollectionItemObjTracking::HandleOnCollectionItem>(this);
}

void CollectionItemObjTracking::HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS,
                                                       CollectionItemData*) {
    UpdateState();
}

void CollectionItemObjTracking::VisitFields(engine::FieldVisitor& v) {
    v("isObjActiveResuft", isObjActiveResuft);
    v("arrGameobject", arrGameobject);
    v("arrItemCollectionData", arrItemCollectionData);
}

ENGINE_REGISTER_COMPONENT(CollectionItemObjTracking);

}  // namespace game
