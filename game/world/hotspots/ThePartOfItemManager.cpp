/*
 * Works out both the placed objects and completion from each item's IS_USED. AddCollectionData
 * does not set that flag itself: it posts use_item and then asks isComplete, so completion shows
 * in the same call only if a handler has marked the item by then.
 */
#include "game/world/hotspots/ThePartOfItemManager.h"

#include "game/foundation/GameLoop.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {
// The object list may be empty or shorter than the item list; an index past its end gives null,
// which callers skip.
engine::GameObject* PlacedObject(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t i) {
    return i < objects.size() ? objects[i].get() : nullptr;
}
}  // namespace

void ThePartOfItemManager::UpdateState() {
    for (size_t i = 0; i < ARRAY_COLLECTION_ITEM_DATA.size(); ++i) {
        engine::GameObject* placed = PlacedObject(ARRAY_OBJ_PART_OF_ITEM, i);
        CollectionItemData* item = ARRAY_COLLECTION_ITEM_DATA[i];
        if (placed && item) placed->SetActive(item->IS_USED());
    }
}

bool ThePartOfItemManager::isComplete() const {
    // An empty entry can never be given, so it does not hold the set open for ever.
    for (CollectionItemData* item : ARRAY_COLLECTION_ITEM_DATA)
        if (item && !item->IS_USED()) return false;
    // An empty set is complete from the start, so a hot-spot that needs no items goes straight to
    // its next step.
    return true;
}

void ThePartOfItemManager::AddCollectionData(CollectionItemData* item) {
    if (GameLoop::Current() != GameLoop::STATE::Running || ARRAY_COLLECTION_ITEM_DATA.empty()) return;
    if (item) {
        for (size_t i = 0; i < ARRAY_COLLECTION_ITEM_DATA.size(); ++i) {
            // The loop does not stop at the first match: with the items A, B, A, giving A posts
            // the event twice and shows objects 0 and 2.
            if (ARRAY_COLLECTION_ITEM_DATA[i] != item) continue;
            TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::use_item, item);
            if (engine::GameObject* placed = PlacedObject(ARRAY_OBJ_PART_OF_ITEM, i)) placed->SetActive(true);
        }
    }
    // Reached for a null or unneeded item too, so a call on a set that is already complete posts
    // OnFinished again. The hot-spots that give items test isComplete before calling.
    if (isComplete() && OnFinished.Count() > 0) OnFinished.Post();
}

void ThePartOfItemManager::VisitFields(engine::FieldVisitor& v) {
    v("ARRAY_COLLECTION_ITEM_DATA", ARRAY_COLLECTION_ITEM_DATA);
    v("ARRAY_OBJ_PART_OF_ITEM", ARRAY_OBJ_PART_OF_ITEM);
}

}  // namespace game
