/*
 * Keeps two live lists, the bag and the used items, which start from the chapter record and then
 * follow item notices. Both lists hear the same notice: collecting adds to the bag and takes the
 * item off the used list, while using does the reverse, except that a reusable item stays in the
 * bag. Nothing here writes to the record. The chosen item belongs to TheCollectionItemUI and is
 * only asked for here.
 */
#include "game/inventory/TheCollectionItemManager.h"

#include "engine/input/Input.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/inventory/TheCollectionItemUI.h"

namespace game {

namespace {
using E = TheEventManager::COLLECTION_ITEM_EVENTS;
constexpr float kInitDelay = 0.3f;
}  // namespace

// Null entries are skipped, and an unknown id gives null.
CollectionItemData* TheCollectionItemManager::ItemList::Get(const std::string& id) const {
    for (CollectionItemData* item : _list)
        if (item && item->strID() == id) return item;
    return nullptr;
}

void TheCollectionItemManager::ItemList::FillFrom(const std::vector<std::string>& ids,
                                                  const TheCollectionItemOnGame& onGame) {
    // Entries already in the list stay: with "key" in the bag and the ids "key" and "lamp", only
    // "lamp" is added.
    for (const std::string& id : ids) {
        CollectionItemData* item = onGame.Get(id);
        // An id the game no longer knows keeps its place as an empty entry, which the bag shows as no slot.
        if (!item || !isContains(item)) _list.push_back(item);
    }
}

void TheCollectionItemManager::NoticeList::Subscribe(const engine::Object* owner) {
    // Dropping any earlier subscription first keeps a repeated call from handling each notice
    // twice.
    Unsubscribe();
    token = TheEventManager::OnCollectionItem.Subscribe(
        owner, this, [this](E e, CollectionItemData* item) { HandleOnCollectionItem(e, item); });
}

void TheCollectionItemManager::NoticeList::Unsubscribe() {
    if (token) TheEventManager::OnCollectionItem.Unsubscribe(token);
    // Zero marks the list as unsubscribed, so calling this again does nothing.
    token = 0;
}

void TheCollectionItemManager::ThePlayerCollectionItem::HandleOnCollectionItem(E e,
                                                                               CollectionItemData* item) {
    if (!item) return;
    if (e == E::collect_new_item) {
        // Collecting an item twice adds no second entry and plays no sound, though the board is
        // still refreshed below.
        if (!isContains(item)) {
            _list.push_back(item);
            item->PlayCollectingSound();
        }
    } else if (e == E::use_item) {
        // A reusable item stays in the bag even though the used list takes it in as well.
        if (isContains(item) && item->ONLY_ONE_TIME_TO_USE()) RemoveItem(item);
    } else {
        return;
    }
    if (TheCollectionItemUI* ui = TheCollectionItemUI::GetInstance()) ui->UpdateUI();
}

void TheCollectionItemManager::TheCollectionItemUsed::HandleOnCollectionItem(E e, CollectionItemData* item) {
    if (!item) return;
    if (e == E::use_item) {
        if (!isContains(item)) {
            _list.push_back(item);
            item->PlayUsingSound();
        }
    } else if (e == E::collect_new_item) {
        RemoveItem(item);
    }
}

CollectionItemData* TheCollectionItemManager::COLLECTION_DATA_READY_TO_USE() const {
    TheCollectionItemUI* ui = TheCollectionItemUI::GetInstance();
    return ui ? ui->GetCurrentCollectionDataToChoosed() : nullptr;
}

// Null when there is no manager, no bag UI or no chosen item, so callers cannot tell these apart.
CollectionItemData* TheCollectionItemManager::ChosenItem() {
    TheCollectionItemManager* manager = GetInstance();
    return manager ? manager->COLLECTION_DATA_READY_TO_USE() : nullptr;
}

void TheCollectionItemManager::Init() {
    TheDataManager* data = TheDataManager::GetInstance();
    std::shared_ptr<ChapterData> record = data ? data->GetChapterData(data->eCurrentChapter) : nullptr;
    if (!record) {
        Log::Info("TheCollectionItemManager: no chapter record, the bag starts empty");
        return;
    }
    // Ids are turned into items through the on-game list, so an item missing there cannot come
    // back into the bag.
    thisThePlayerCollectionItem.FillFrom(record->ListPlayerCollectionItem, thisTheCollectionItemOnGame);
    thisTheCollectionItemUsed.FillFrom(record->ListPlayerUsedItem, thisTheCollectionItemOnGame);
}

// The subscriptions stay, so the emptied lists go on following notices after a reset.
void TheCollectionItemManager::ResetGame() {
    thisThePlayerCollectionItem.ClearList();
    thisTheCollectionItemUsed.ClearList();
}

void TheCollectionItemManager::Awake() {
    MySingleton::Awake();
    // The lists listen before Init has run, so an item collected during the delay is already there
    // when the record is merged in.
    thisThePlayerCollectionItem.Subscribe(this);
    thisTheCollectionItemUsed.Subscribe(this);
    Invoke("Init", kInitDelay);
}

void TheCollectionItemManager::OnEnable() {
    // This follows enabling, while the item lists listen from creation to destruction: a disabled
    // manager still tracks items but does not hear a reset.
    TheEventManager::OnGameEvents.Subscribe<&TheCollectionItemManager::HandleOnGameEvents>(this);
}

void TheCollectionItemManager::OnDisable() {
    TheEventManager::OnGameEvents.Unsubscribe<&TheCollectionItemManager::HandleOnGameEvents>(this);
}

void TheCollectionItemManager::OnDestroy() {
    MySingleton::OnDestroy();
    // The subscribed callbacks capture the lists inside this object, so they must be gone before
    // it is.
    thisThePlayerCollectionItem.Unsubscribe();
    thisTheCollectionItemUsed.Unsubscribe();
}

void TheCollectionItemManager::HandleOnGameEvents(TheEventManager::GAME_EVENTS e) {
    if (e == TheEventManager::GAME_EVENTS::OnGameReseted) ResetGame();
}

// Pressing space logs the chosen item and changes nothing.
void TheCollectionItemManager::Update() {
    if (!engine::Input::spaceKeyDown()) return;
    CollectionItemData* chosen = COLLECTION_DATA_READY_TO_USE();
    Log::Info("Choosing Collection item: " + (chosen ? chosen->strID() : std::string("none")));
}

bool TheCollectionItemManager::ReceiveInvoke(std::string_view method) {
    // The name must match the one passed to Invoke in Awake, or the bag is never filled from the
    // record.
    if (method != "Init") return false;
    Init();
    return true;
}

void TheCollectionItemManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton::VisitFields(v);
    v("thisTheCollectionItemOnGame", thisTheCollectionItemOnGame);
    v("thisThePlayerCollectionItem", thisThePlayerCollectionItem);
    v("thisTheCollectionItemUsed", thisTheCollectionItemUsed);
}

ENGINE_REGISTER_COMPONENT(TheCollectionItemManager);

}  // namespace game
