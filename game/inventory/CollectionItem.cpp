#include "game/inventory/CollectionItem.h"

#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/NoteBoard.h"

namespace game {

namespace {
using E = TheEventManager::COLLECTION_ITEM_EVENTS;
}

void CollectionItem::Awake() {
    if (_data && _data->IS_COLLECTED()) engine::Destroy(gameObject());
}

void CollectionItem::OnMouseUpAsButton() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    if (!_data) {
        // A pick-up without its item would collect nothing; keep it so the content fault stays visible.
        Log::Info("CollectionItem: " + gameObject()->Path() + " has no item data");
        return;
    }
    NoteBoard::Show(_data->strName);
    Collect();
    engine::Destroy(gameObject());
}

void CollectionItem::Use() {
    TheEventManager::PostCollectionItemEvent(E::use_item, _data);
}

void CollectionItem::Collect() {
    Log::Info("collect item .................");
    WarnOfOtherChapter();
    TheEventManager::PostCollectionItemEvent(E::collect_new_item, _data);
    if (_data) NoteBoard::Show(_data->strName);
}

void CollectionItem::WarnOfOtherChapter() const {
    TheDataManager* data = TheDataManager::GetInstance();
    if (!_data || !data || _data->eChapter == data->eCurrentChapter) return;
    // Only the record of the item's own chapter keeps it, so this pick-up lasts until the scene closes.
    Log::Info("CollectionItem: " + _data->strID() +
              " belongs to another chapter; this chapter's record will not keep it");
}

void CollectionItem::VisitFields(engine::FieldVisitor& v) {
    v("_chapter", _chapter);
    v("_data", _data);
}

ENGINE_REGISTER_COMPONENT(CollectionItem);

}  // namespace game
