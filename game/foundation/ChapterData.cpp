/*
 * Keeps one chapter's progress and turns item events into list changes and saves. An event goes
 * from the bus to a handler that unpacks the item, then to ApplyItemEvent, which edits the lists,
 * marks the record and calls Save. Save passes the record to the save manager and clears the mark.
 * The puzzle and hint parts set the same mark through a back pointer and then fire a trigger on
 * the data manager instead of calling Save.
 */
#include "game/foundation/ChapterData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SecureFileStore.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TheDataManager.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// Searches before adding, so an id goes in once and the order of adding is kept.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id)) list.push_back(id);
}
// One erase is enough as long as ids go in through AddOnce; an id that is not in the list is
// ignored.
void RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}
}  // namespace

bool ChapterData::TheStatusOfPuzzles::GetUnlocked(const std::string& puzzleID) const {
    return Contains(ListUnlockedPuzzleID, puzzleID);
}

void ChapterData::TheStatusOfPuzzles::SetUnlock(const std::string& puzzleID, bool unlock) {
    if (unlock)
        AddOnce(ListUnlockedPuzzleID, puzzleID);
    else
        RemoveFirst(ListUnlockedPuzzleID, puzzleID);
    // Marked before the trigger, because a save that follows from it would skip an unmarked
    // record.
    if (thisChapterData) thisChapterData->IsModified(true);
    TheDataManager::TriggerChapterDataChanged();
}

bool ChapterData::TheShowedHint::isShown(const std::string& hintID) const {
    return Contains(LIST_SHOWN_HINT, hintID);
}

void ChapterData::TheShowedHint::Add(const std::string& hintID) {
    // A repeated hint leaves here, before the mark and the trigger, so showing it again costs no
    // write.
    if (isShown(hintID)) return;
    LIST_SHOWN_HINT.push_back(hintID);
    if (thisChapterData) thisChapterData->IsModified(true);
    TheDataManager::TriggerChapterDataChanged();
}

// The parts keep the address of this object, which stays right because a record cannot be copied.
ChapterData::ChapterData() {
    thisTheStatusOfPuzzles.Init(this);
    thisTheShowedHint.Init(this);
}

// A record that goes away must not leave listeners on the bus that point at it.
ChapterData::~ChapterData() {
    UnsubscribeEvents();
}

void ChapterData::IsFinished(bool value) {
    // Setting the value it already has causes no write. A real change is marked first, since Save
    // does nothing for an unmarked record.
    if (_isFinished == value) return;
    _isFinished = value;
    isModified = true;
    Save();
}

std::string ChapterData::strChapterDataNameFile() const {
    return TheDataManager::GetChapterDataNameFile(eChapter);
}

bool ChapterData::isUnlocked() const {
    if (eChapter == TheEnumManager::CHAPTER::chapter1) return true;
    TheDataManager* manager = TheDataManager::GetInstance();
    if (!manager) return false;
    // Subtracting one finds the chapter before, so the enum's values must follow the chapter order
    // without gaps. The first chapter has returned above and never gets here.
    auto before = static_cast<TheEnumManager::CHAPTER>(static_cast<int>(eChapter) - 1);
    std::shared_ptr<ChapterData> previous = manager->GetChapterData(before);
    return previous && previous->IsFinished();
}

void ChapterData::SubscribeEvents() {
    // A second subscription would overwrite the tokens, and the first listeners could then no
    // longer be removed.
    if (subscribed) return;
    subscribed = true;
    // A record owned by the data manager is kept alive for the length of a call; one whose owner has let go
    // (in the middle of a post) is skipped.
    std::weak_ptr<ChapterData> weak = weak_from_this();
    // Remembers whether a shared_ptr owned the record at this moment, because lock() also gives
    // null for a record that never had such an owner. That one still gets its events, while an
    // owned record that has expired is skipped.
    const bool shared = !weak.expired();
    roomToken = TheEventManager::OnRoomEvent.Subscribe(
        [this, weak, shared](TheEventManager::ROOM_EVENT e, Room* room) {
            auto keep = weak.lock();
            if (shared && !keep) return;
            HandleOnRoomEvent(e, room);
        });
    itemToken = TheEventManager::OnCollectionItem.Subscribe(
        [this, weak, shared](TheEventManager::COLLECTION_ITEM_EVENTS e, CollectionItemData* item) {
            auto keep = weak.lock();
            if (shared && !keep) return;
            HandleOnCollectionItem(e, item);
        });
}

// A token of 0 stands for no subscription. Clearing the tokens and the flag makes a second call
// harmless and lets SubscribeEvents register again.
void ChapterData::UnsubscribeEvents() {
    if (roomToken) TheEventManager::OnRoomEvent.Unsubscribe(roomToken);
    if (itemToken) TheEventManager::OnCollectionItem.Unsubscribe(itemToken);
    roomToken = itemToken = 0;
    subscribed = false;
}

void ChapterData::Init() {
    SubscribeEvents();
    thisTheStatusOfPuzzles.thisChapterData = this;
    thisTheShowedHint.thisChapterData = this;
}

void ChapterData::Init(TheEnumManager::CHAPTER chapter) {
    Init();
    eChapter = chapter;
}

void ChapterData::Open() {
    // The chapter scene reads the current chapter's record while it is built, so the chapter is named first.
    if (TheDataManager* manager = TheDataManager::GetInstance()) manager->CURRENT_CHAPTER(eChapter);
    TheSceneManager* loader = TheSceneManager::GetInstance();
    if (!loader) {
        Log::Info("ChapterData: no scene loader, the chapter scene is not opened");
        return;
    }
    loader->OpenChapterGameplay(eChapter);
}

void ChapterData::Save() {
    if (!isModified) return;
    SaveManager* saver = SaveManager::GetInstance();
    // The save manager is given a shared pointer, so a record without a shared owner cannot be
    // passed on. The mark stays set on that path, and a later call tries again.
    std::shared_ptr<ChapterData> self = weak_from_this().lock();
    if (!saver || !self) {
        Log::Info("ChapterData: no save manager, the change is not written yet");
        return;
    }
    saver->Save(self);
    isModified = false;
    const std::string* name =
        engine::EnumInfoOf<TheEnumManager::CHAPTER>().NameOf(static_cast<int>(eChapter));
    engine::Log::Info((name ? *name : std::string("chapter")) + " data: saved!");
}

void ChapterData::Delete() {
    std::string name = strChapterDataNameFile();
    if (!name.empty()) engine::SecureFileStore::Delete(name);
}

void ChapterData::HandleOnRoomEvent(TheEventManager::ROOM_EVENT, Room*) {}

void ChapterData::HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                         CollectionItemData* item) {
    if (!item) return;
    ApplyItemEvent(e, item->eChapter, item->strID(), item->ONLY_ONE_TIME_TO_USE());
}

// With "key" among the collected ids, using it as a one-time item moves it to the used list; using
// it as a reusable item adds it there and keeps it collected. Collecting it again takes it off the
// used list.
bool ChapterData::ApplyItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                 TheEnumManager::CHAPTER itemChapter, const std::string& itemId,
                                 bool isOnlyOneTimeToUse) {
    using E = TheEventManager::COLLECTION_ITEM_EVENTS;
    if (itemChapter != eChapter) return false;
    Log::Info("Save dataaaaaaa");
    if (e == E::use_item) {
        // A reusable item stays among the collected ids, as it stays in the bag.
        if (isOnlyOneTimeToUse) RemoveFirst(ListPlayerCollectionItem, itemId);
        AddOnce(ListPlayerUsedItem, itemId);
    } else if (e == E::collect_new_item) {
        AddOnce(ListPlayerCollectionItem, itemId);
        RemoveFirst(ListPlayerUsedItem, itemId);
    } else {
        // Other events leave before the mark is set, so they cause no save.
        return false;
    }
    isModified = true;
    Save();
    return true;
}

// The subscription flag, the tokens and the back pointers are left out, as they hold only for the
// running process; Init sets them up again.
void ChapterData::ArchiveMembers(engine::XmlArchive& a) {
    a("eChapter", eChapter);
    a("strChapterName", strChapterName);
    a("iCurrentRoom", iCurrentRoom);
    a("ListPlayerCollectionItem", ListPlayerCollectionItem);
    a("ListPlayerUsedItem", ListPlayerUsedItem);
    a("thisTheStatusOfPuzzles", thisTheStatusOfPuzzles);
    a("thisTheShowedHint", thisTheShowedHint);
    a("IsModified", isModified);
    a("IsFinished", _isFinished);
}

}  // namespace game
