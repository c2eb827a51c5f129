/*
 * Picks the next hint to sell in one room and tells the hint manager whether there is one. Finding
 * hints come from a working list, refilled from the items still missing; the other lists are
 * searched when it is empty. A new choice is made when the room is enabled, when its hint was
 * shown and when items are collected or used. OnEnable comes before the first Start, so the first
 * choice is made with an unfilled working list and repeated by the delayed Init.
 */
#include "game/hints/TheRoomHint.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/Log.h"
#include "game/hints/FindingHint.h"
#include "game/hints/HintDataBase.h"
#include "game/hints/TheHintManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheRoomHint);

// Finding hints are left out because the manager's history refuses them.
std::vector<HintDataBase*> TheRoomHint::AllHintsGroup() const {
    std::vector<HintDataBase*> all;
    all.insert(all.end(), LIST_USING_HINT.begin(), LIST_USING_HINT.end());
    all.insert(all.end(), LIST_COMBING_HINT.begin(), LIST_COMBING_HINT.end());
    all.insert(all.end(), LIST_PUZZLE_HINT.begin(), LIST_PUZZLE_HINT.end());
    return all;
}

void TheRoomHint::UpdateListReadyToShowFindingHint() {
    LIST_FINDING_HINT_TEMP.clear();
    for (FindingHint* hint : LIST_FINDING_HINT)
        if (hint && !hint->IsShown()) LIST_FINDING_HINT_TEMP.push_back(hint);
}

void TheRoomHint::FindNewHint(const std::function<void(bool)>& OnCompleted) {
    // The front entry is taken without asking IsShown again, so stale entries must be removed
    // before a choice.
    _currentHint = LIST_FINDING_HINT_TEMP.empty() ? nullptr : LIST_FINDING_HINT_TEMP.front();
    if (_currentHint) {
        if (OnCompleted) OnCompleted(true);
        return;
    }
    // List order is priority: a using hint that is ready goes before any combining or puzzle hint.
    for (const std::vector<HintDataBase*>* list : {&LIST_USING_HINT, &LIST_COMBING_HINT, &LIST_PUZZLE_HINT}) {
        for (HintDataBase* hint : *list) {
            if (!hint || hint->IsShown() || !hint->IsReadyToShown()) continue;
            _currentHint = hint;
            Log::Info(hint->strID() + "is shown: " + (hint->IsShown() ? "true" : "false"));
            if (OnCompleted) OnCompleted(true);
            return;
        }
    }
    Log::Info("No hint available at this room");
    // The current hint is already null here, from the assignment at the top.
    if (OnCompleted) OnCompleted(false);
}

void TheRoomHint::OnCompleted(bool complete) {
    Log::Info(complete ? "Co hint san sang!" : "Khong tim thay hint");
    if (TheHintManager* manager = TheHintManager::GetInstance()) manager->IsReadyToShow(complete);
}

void TheRoomHint::Choose() {
    FindNewHint([this](bool complete) { OnCompleted(complete); });
}

void TheRoomHint::Init() {
    Choose();
}

void TheRoomHint::UpdateShownHintList() {
    TheHintManager* manager = TheHintManager::GetInstance();
    if (!manager) return;
    // Brings hints that already count as given, such as those of unlocked puzzles, into the
    // history. The manager ignores duplicates.
    for (HintDataBase* hint : AllHintsGroup())
        if (hint && hint->IsShown()) manager->AddToShownHint(hint);
}

void TheRoomHint::HandleOnOnHintShow(HintDataBase* hint) {
    // A hint offered by another room's chooser is ignored.
    if (!hint || hint != _currentHint) return;
    _currentHint = nullptr;
    auto it = std::find(LIST_FINDING_HINT_TEMP.begin(), LIST_FINDING_HINT_TEMP.end(), hint);
    if (it != LIST_FINDING_HINT_TEMP.end()) {
        LIST_FINDING_HINT_TEMP.erase(it);
        // With A, B and C uncollected, showing A leaves B and C; once C is shown the list is
        // refilled and A is offered again.
        if (LIST_FINDING_HINT_TEMP.empty()) UpdateListReadyToShowFindingHint();
    }
    Choose();
}

void TheRoomHint::HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                         CollectionItemData* item) {
    using E = TheEventManager::COLLECTION_ITEM_EVENTS;
    // Using an item matters only if the current hint is about it, while collecting any item
    // restarts the choice.
    if (e == E::use_item && !(_currentHint && item && _currentHint->ITEM_DATA() == item)) return;
    if (e != E::use_item && e != E::collect_new_item) return;
    _currentHint = nullptr;
    // The rebuild drops the collected item's hint and starts the round again at the first one
    // still missing.
    UpdateListReadyToShowFindingHint();
    Choose();
}

// Items can be collected while this room is inactive (the player stands in a puzzle room of its own), so
// the working list may still hold a finding hint whose item is already in the bag; it must not be sold.
void TheRoomHint::DropCollectedFindingHints() {
    const size_t before = LIST_FINDING_HINT_TEMP.size();
    std::erase_if(LIST_FINDING_HINT_TEMP, [](FindingHint* hint) { return !hint || hint->IsShown(); });
    // Refilled only if this call emptied it. A list that was already empty stays so, as before
    // Start has run.
    if (before > 0 && LIST_FINDING_HINT_TEMP.empty()) UpdateListReadyToShowFindingHint();
}

void TheRoomHint::OnEnable() {
    // Must come before Choose, which takes the front entry unchecked.
    DropCollectedFindingHints();
    Choose();
    if (TheHintManager* manager = TheHintManager::GetInstance())
        manager->OnHintShown.Subscribe<&TheRoomHint::HandleOnOnHintShow>(this);
    TheEventManager::OnCollectionItem.Subscribe<&TheRoomHint::HandleOnCollectionItem>(this);
}

void TheRoomHint::OnDisable() {
    if (TheHintManager* manager = TheHintManager::GetInstance())
        manager->OnHintShown.Unsubscribe<&TheRoomHint::HandleOnOnHintShow>(this);
    TheEventManager::OnCollectionItem.Unsubscribe<&TheRoomHint::HandleOnCollectionItem>(this);
}

void TheRoomHint::Start() {
    UpdateListReadyToShowFindingHint();
    UpdateShownHintList();
    // Repeats the choice now that the working list is filled.
    Invoke("Init", 0.3f);
}

bool TheRoomHint::ReceiveInvoke(std::string_view method) {
    // The name must match the one passed to Invoke in Start.
    if (method != "Init") return false;
    Init();
    return true;
}

void TheRoomHint::VisitFields(engine::FieldVisitor& v) {
    v("LIST_FINDING_HINT", LIST_FINDING_HINT);
    v("LIST_USING_HINT", LIST_USING_HINT);
    v("LIST_COMBING_HINT", LIST_COMBING_HINT);
    v("LIST_PUZZLE_HINT", LIST_PUZZLE_HINT);
}

}  // namespace game
