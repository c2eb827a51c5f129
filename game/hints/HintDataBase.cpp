/*
 * Decides whether a hint was given by looking up its id in the current chapter's record.
 * Subclasses override IsShown and can still use IsInShownList as part of their own rule.
 */
#include "game/hints/HintDataBase.h"

#include "game/foundation/ChapterData.h"
#include "game/foundation/TheDataManager.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

ENGINE_REGISTER_ASSET(HintDataBase);

bool HintDataBase::IsShown() const {
    return IsInShownList();
}

bool HintDataBase::IsInShownList() const {
    TheDataManager* data = TheDataManager::GetInstance();
    // Without a data manager or chapter record the hint counts as not given.
    if (!data) return false;
    std::shared_ptr<ChapterData> record = data->GetChapterData(data->eCurrentChapter);
    return record && record->thisTheShowedHint.isShown(_id);
}

void HintDataBase::VisitFields(engine::FieldVisitor& v) {
    v("_id", _id);
    v("iHintPrice", iHintPrice);
    v("eHintType", eHintType);
    v("itemData", itemData);
    v("sprHintSprite", sprHintSprite);
}

}  // namespace game
