/*
 * Looks an item's id up in the current chapter's record to tell whether it is collected or used.
 * The setters store nothing themselves: they post the item notice, then signal that the chapter
 * data changed.
 */
#include "game/inventory/CollectionItemData.h"

#include <algorithm>

#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {
using E = TheEventManager::COLLECTION_ITEM_EVENTS;

// Callers hold the shared pointer while they search, which keeps the record alive.
std::shared_ptr<ChapterData> CurrentRecord() {
    TheDataManager* manager = TheDataManager::GetInstance();
    return manager ? manager->CURRENT_CHAPTER_DATA() : nullptr;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool CollectionItemData::IS_USED() const {
    std::shared_ptr<ChapterData> record = CurrentRecord();
    return record && Holds(record->ListPlayerUsedItem, strId);
}

bool CollectionItemData::IS_COLLECTED() const {
    if (IS_USED()) return true;
    std::shared_ptr<ChapterData> record = CurrentRecord();
    return record && Holds(record->ListPlayerCollectionItem, strId);
}

void CollectionItemData::IS_COLLECTED(bool) {
    // A collect notice for a used item would take it off the used list and put it back in the bag.
    if (IS_USED()) return;
    TheEventManager::PostCollectionItemEvent(E::collect_new_item, this);
    TheDataManager::TriggerChapterDataChanged();
}

void CollectionItemData::IS_USED(bool) {
    // Only the present state decides: IS_USED(false) on an unused item still posts use_item.
    if (IS_USED()) return;
    TheEventManager::PostCollectionItemEvent(E::use_item, this);
    TheDataManager::TriggerChapterDataChanged();
}

void CollectionItemData::PlayCollectingSound() const {
    UiSound::PlayOneShot(auCollect, 1.f);
}
void CollectionItemData::PlayUsingSound() const {
    UiSound::PlayOneShot(auUse, 1.f);
}

void CollectionItemData::VisitFields(engine::FieldVisitor& v) {
    v("eChapter", eChapter);
    v("isOnlyOneTimeToUse", isOnlyOneTimeToUse);
    v("strId", strId);
    v("strName", strName);
    v("_sprIcon", _sprIcon);
    v("_sprIcon_Prefab", _sprIcon_Prefab);
    v("auCollect", auCollect);
    v("auUse", auUse);
}

ENGINE_REGISTER_ASSET(CollectionItemData);

}  // namespace game
