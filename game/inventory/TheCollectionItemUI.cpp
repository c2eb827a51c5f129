/*
 * Shows the scene's bag on a board of slots and lets the player pick the item to use. ShowBoard
 * opens the board and refills the slots from the manager's list; Choose marks one slot, opens the
 * chosen look and closes the board again. The marks on the slots are the shared state:
 * GetCurrentCollectionDataToChoosed reads them, while ResetChoosingItem and a use_item notice
 * clear them. Opening and closing the board also moves the game loop state.
 */
#include "game/inventory/TheCollectionItemUI.h"

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/inventory/NoteBoard.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiState.h"

namespace game {

namespace {
using E = TheEventManager::COLLECTION_ITEM_EVENTS;
using SOUND = TheAudioManager::SoundManager::SOUND;
}  // namespace

// Asks the board object itself instead of keeping a flag, so a board deactivated from elsewhere
// also reads as closed; a missing board counts as closed.
bool TheCollectionItemUI::IS_ACTIVE() const {
    engine::GameObject* board = objUI.get();
    return board && board->activeInHierarchy();
}

void TheCollectionItemUI::IS_ACTIVE(bool value) {
    // The board is switched before the listeners are told and before UiState::Refresh, because the
    // screen test registered in Awake reads IS_ACTIVE and would otherwise still find the bag open.
    if (engine::GameObject* board = objUI.get()) board->SetActive(value);
    if (OnUIStateChanged.Count() > 0) OnUIStateChanged.Post();
    // Closing hands the state back through the one rule, so a popup still up keeps the world stopped.
    if (value)
        GameLoop::SetState(GameLoop::STATE::ShowingUI);
    else
        UiState::Refresh();
}

void TheCollectionItemUI::ShowBoard(bool act) {
    if (act) {
        engine::Log::Info("sounddd 1");
        UiSound::Play(SOUND::sfx_bag1);
        IS_ACTIVE(true);
        UpdateUI();
    } else {
        engine::Log::Info("sounddd 2");
        UiSound::Play(SOUND::sfx_bag2);
        IS_ACTIVE(false);
    }
}

void TheCollectionItemUI::UpdateUI() {
    // Every slot is emptied first, since CreateNewTrackButton takes a slot without data as free.
    // With three slots and five bag items, the three are refilled and two copies are made; with
    // two items the third slot stays empty.
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* slot = ref.get()) slot->DATA(nullptr);
    TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    if (!manager) return;
    const auto& bag = manager->thisThePlayerCollectionItem.MAIN_LIST();
    for (CollectionItemData* entry : bag) {
        CollectionItemButton* slot = CreateNewTrackButton();
        if (!slot) {
            // One position that cannot be shown must not cost the player the rest of the bag.
            Log::Info("==== error:null  no free slot and no slot template to copy");
            continue;
        }
        slot->Active(true);
        slot->DATA(entry);
    }
}

void TheCollectionItemUI::Choose(CollectionItemButton* slot) {
    if (!slot) return;
    thisCurrentCollectionItemData = slot->DATA();
    // Comparing each listed slot with the tapped one marks it and unmarks the others in a single
    // pass, so at most one listed slot is marked afterwards.
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* each = ref.get()) each->IS_CHOOSING(each == slot);
    if (thisCurrentCollectionItemData) {
        NoteBoard::Show(thisCurrentCollectionItemData->strName);
        if (engine::Image* icon = imaChoosingItemIcon.get())
            icon->sprite = thisCurrentCollectionItemData->sprICON_UI();
    }
    if (Closet* look = closetBag.get()) look->Open(true, false);
    ShowBoard(false);
}

// Goes by the mark rather than by thisCurrentCollectionItemData, because ResetChoosingItem clears
// the mark and leaves that field as it was.
CollectionItemData* TheCollectionItemUI::GetCurrentCollectionDataToChoosed() const {
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* slot = ref.get(); slot && slot->IS_CHOOSING()) return slot->DATA();
    return nullptr;
}

void TheCollectionItemUI::ResetChoosingItem() {
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* slot = ref.get(); slot && slot->IS_CHOOSING()) {
            // Stopping at the first marked slot is enough, as Choose leaves no more than one.
            slot->IS_CHOOSING(false);
            break;
        }
    CloseChosenLook();
    UiSound::Play(SOUND::ui_back);
}

void TheCollectionItemUI::CloseChosenLook() {
    if (Closet* look = closetBag.get()) look->Open(false, false);
}

void TheCollectionItemUI::AddToListCollectionItemButton(CollectionItemButton* slot) {
    if (!slot) return;
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (ref.get() == slot) return;
    LIST_COLLECTION_ITEM_BUTTON.push_back(slot);
}

// Reuses the first slot without data before copying the template. A copy joins the list, so later
// refreshes can reuse it. Null comes back without a template, or when the copy has no
// CollectionItemButton.
CollectionItemButton* TheCollectionItemUI::CreateNewTrackButton() {
    for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
        if (CollectionItemButton* slot = ref.get(); slot && !slot->DATA()) return slot;
    engine::GameObject* sample = objTrackButtonSample.get();
    if (!sample) return nullptr;
    engine::GameObject* parent = tranTrackButtonParent.get();
    engine::GameObject* copy = engine::Instantiate(sample, parent ? &parent->transform() : nullptr);
    if (!copy) return nullptr;
    copy->transform().localScale({1, 1, 1});
    CollectionItemButton* slot = copy->GetComponent<CollectionItemButton>();
    AddToListCollectionItemButton(slot);
    return slot;
}

void TheCollectionItemUI::Awake() {
    MySingleton::Awake();
    // The bag board blocks the world like a popup; the popups' closing rule must see it.
    UiState::AddScreen(this,
                       [ref = engine::Ref<TheCollectionItemUI>(this)] { return ref && ref->IS_ACTIVE(); });
}

void TheCollectionItemUI::Start() {
    if (engine::Button* bag = buBag.get()) bag->onClick.Subscribe(this, nullptr, [this] { ShowBoard(true); });
    if (engine::Button* back = buBack.get())
        back->onClick.Subscribe(this, nullptr, [this] { ShowBoard(false); });
    if (engine::Button* chosen = buChoosingItem.get())
        chosen->onClick.Subscribe(this, nullptr, [this] { ResetChoosingItem(); });
}

void TheCollectionItemUI::OnEnable() {
    TheEventManager::OnCollectionItem.Subscribe<&TheCollectionItemUI::HandleOnCollectionItem>(this);
}

void TheCollectionItemUI::OnDisable() {
    TheEventManager::OnCollectionItem.Unsubscribe<&TheCollectionItemUI::HandleOnCollectionItem>(this);
}

// A use_item notice counts only for a non-null item, since with nothing chosen
// thisCurrentCollectionItemData is null and a null notice would match it. The look closes through
// CloseChosenLook, so ui_back is not played.
void TheCollectionItemUI::HandleOnCollectionItem(E e, CollectionItemData* item) {
    if (e == E::collect_new_item) {
        if (engine::Animator* animator = aniGetNewItem.get()) animator->Play(0);
    } else if (e == E::use_item && item && item == thisCurrentCollectionItemData) {
        for (const auto& ref : LIST_COLLECTION_ITEM_BUTTON)
            if (CollectionItemButton* slot = ref.get()) slot->IS_CHOOSING(false);
        CloseChosenLook();
    }
}

void TheCollectionItemUI::VisitFields(engine::FieldVisitor& v) {
    MySingleton::VisitFields(v);
    v("objUI", objUI);
    v("objTrackButtonSample", objTrackButtonSample);
    v("tranTrackButtonParent", tranTrackButtonParent);
    v("buBag", buBag);
    v("buChoosingItem", buChoosingItem);
    v("buBack", buBack);
    v("closetBag", closetBag);
    v("imaChoosingItemIcon", imaChoosingItemIcon);
    v("aniGetNewItem", aniGetNewItem);
    v("thisCurrentCollectionItemData", thisCurrentCollectionItemData);
    v("LIST_COLLECTION_ITEM_BUTTON", LIST_COLLECTION_ITEM_BUTTON);
}

ENGINE_REGISTER_COMPONENT(TheCollectionItemUI);

}  // namespace game
