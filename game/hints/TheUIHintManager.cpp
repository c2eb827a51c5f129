/*
 * Runs the hint panel: it switches between the new-hint and history tabs, sells the current hint
 * and pages through those already shown. Clicks on the wired buttons all arrive in SetButton,
 * which compares the clicked button with the panel's references. The hint manager supplies both
 * the offer and the history, and its ready events refresh the watch button and price while this
 * component is enabled. A purchase goes through the manager's ShowHint, which records the hint,
 * and then charges the player's coins.
 */
#include "game/hints/TheUIHintManager.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/hints/HintDataBase.h"
#include "game/hints/HintHistoryText.h"
#include "game/hints/TheHintManager.h"
#include "game/services/TheAnalyticsManager.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"
#include "game/ui/UiState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheUIHintManager);

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetTabAlpha(const engine::Ref<engine::Button>& tab, float alpha) {
    engine::Button* button = tab.get();
    if (!button) return;
    // A tab without a CanvasGroup keeps its look.
    if (auto* group = button->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

// A picture put in replays the image's current animation.
void ReplayAnimation(engine::Image* image) {
    if (!image) return;
    if (auto* animator = image->gameObject()->GetComponent<engine::Animator>()) animator->Play(0);
}

// A missing manager counts as an empty history.
int HistoryCount() {
    TheHintManager* hints = TheHintManager::GetInstance();
    return hints ? hints->iShownHintsCount() : 0;
}
}  // namespace

// Any value may be passed, as the text update clamps it. The history picture is not changed here.
void TheUIHintManager::iHistoryIndex(int index) {
    _historyIndex = index;
    UpdateHintHistoryIndex();
}

void TheUIHintManager::iHintPrice(int price) {
    if (engine::Text* text = txtHintPrice.get()) text->text = std::to_string(price);
}

bool TheUIHintManager::IsActive() const {
    engine::GameObject* panel = objMainPanel.get();
    return panel && panel->activeSelf();
}

void TheUIHintManager::IsActive(bool active) {
    SetShown(objMainPanel, active);
    // Done on opening and closing alike, so a picture bought earlier is not still up when the
    // panel opens again.
    UpdateUIPanelNewHints(true);
    UpdateWatchHintButton();
    OnUIStateChanged.Post();
    // Closing hands the state back through the one rule, so a popup still up keeps the world stopped.
    if (active)
        GameLoop::SetState(GameLoop::STATE::ShowingUI);
    else
        UiState::Refresh();
}

// True shows the question that offers a hint, false the picture that was bought; the two are never
// switched on together here.
void TheUIHintManager::UpdateUIPanelNewHints(bool lock) {
    SetShown(objDoYouNeedHint, lock);
    SetShown(imaContent_NewHint.get(), !lock);
}

void TheUIHintManager::UpdateWatchHintButton() {
    TheHintManager* hints = TheHintManager::GetInstance();
    // Depends on the ready flag, while the price below depends on the current hint, so each is
    // read separately.
    SetShown(buWatchHint.get(), hints && hints->IsReadyToShow());
    HintDataBase* hint = hints ? hints->CurrentHint() : nullptr;
    if (engine::Text* text = txtHintPrice.get()) text->text = hint ? std::to_string(hint->iPRICE()) : "";
}

void TheUIHintManager::UpdateHintHistoryIndex() {
    // The index is passed by reference and comes back clamped, which makes this the place where
    // steps past either end are undone.
    const std::string text = HintHistoryText(_historyIndex, HistoryCount());
    if (engine::Text* label = txtHistoryIndex.get()) label->text = text;
}

void TheUIHintManager::UpdateUIPanelHistory() {
    TheHintManager* hints = TheHintManager::GetInstance();
    const int count = HistoryCount();
    // Zero also covers a missing manager, so hints is not null below this block.
    if (count == 0) {
        SetShown(objNothingHere, true);
        SetShown(imaContent_History.get(), false);
        return;
    }
    SetShown(objNothingHere, false);
    // The history opens at its newest entry.
    _historyIndex = count - 1;
    SetShown(imaContent_History.get(), true);
    ShowHistoryPicture(hints->GetShownHint(_historyIndex));
}

void TheUIHintManager::ShowHistoryPicture(HintDataBase* hint) {
    engine::Image* image = imaContent_History.get();
    if (!hint || !image) return;
    image->sprite = hint->GetSprite();
    ReplayAnimation(image);
}

void TheUIHintManager::ChooseTab(bool newHint) {
    SetShown(objPanel_NewHint, newHint);
    SetShown(objPanel_History, !newHint);
    SetTabAlpha(buPanelNewHint, newHint ? kChosenTabAlpha : kOtherTabAlpha);
    SetTabAlpha(buPanelHistory, newHint ? kOtherTabAlpha : kChosenTabAlpha);
}

void TheUIHintManager::SetButton(engine::Button* bu) {
    // The null test keeps a null click from matching a reference that is unset in the scene.
    if (bu && bu == buPanelNewHint.get()) {
        Log::Info("Click me!buPanelNewHint ");
        ChooseTab(true);
        UpdateUIPanelNewHints(true);
        UpdateWatchHintButton();
    } else if (bu && bu == buPanelHistory.get()) {
        Log::Info("Click me! buPanelHistory");
        ChooseTab(false);
        // Sets the index to the newest entry, so it has to run before the label is updated.
        UpdateUIPanelHistory();
        UpdateHintHistoryIndex();
    } else if (bu && bu == buBack.get()) {
        IsActive(false);
    } else if (bu && bu == buWatchHint.get()) {
        // With the ready flag clear the show is bound to fail, so nothing is sold.
        TheHintManager* hints = TheHintManager::GetInstance();
        HintDataBase* hint = hints && hints->IsReadyToShow() ? hints->CurrentHint() : nullptr;
        // This return, and the one for too few coins, skips the click sound at the end.
        if (!hint) return;
        TheDataManager* data = TheDataManager::GetInstance();
        if (!data || data->iPLAYER_COIN() < hint->iPRICE()) {
            if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::note);
            if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::not_enought_gem);
            return;
        }
        BuyCurrentHint();
    } else if (bu && (bu == buHistoryHint_Next.get() || bu == buHistory_Prev.get())) {
        // On the last of five entries, next makes the index 5; the update below brings it back to
        // 4, and the same picture is shown again.
        _historyIndex += bu == buHistoryHint_Next.get() ? 1 : -1;
        UpdateHintHistoryIndex();
        if (TheHintManager* hints = TheHintManager::GetInstance())
            ShowHistoryPicture(hints->GetShownHint(_historyIndex));
    }
    UiSound::Play(UiSound::SOUND::ui_click);
}

// The hint is shown (and so recorded) before its gold is taken, so a crash between the two saves can only
// leave the hint unpaid; a show that fails keeps the gold, as nothing listens to the failure.
void TheUIHintManager::BuyCurrentHint() {
    // Neither manager nor the hint is checked here: SetButton has already made sure that all three
    // exist.
    TheHintManager* hints = TheHintManager::GetInstance();
    TheDataManager* data = TheDataManager::GetInstance();
    HintDataBase* hint = hints->CurrentHint();
    // Id and price are taken before the show. Showing makes the room choose again, so CurrentHint
    // would afterwards give the next hint and its price.
    const std::string id = hint->strID();
    const int price = hint->iPRICE();
    if (hint->eHintType != TheHintManager::HintType::finding_hint) {
        // The picture area is made visible before the show, then its animation is replayed with
        // the new sprite in place.
        UpdateUIPanelNewHints(false);
        UpdateWatchHintButton();
        // The room's next choice raises a ready event during this call, which refreshes the button
        // and price for the following hint.
        hints->ShowHint(imaContent_NewHint.get());
        ReplayAnimation(imaContent_NewHint.get());
    } else {
        // A finding hint needs no image, and the panel closes because its camera move and
        // highlight take place in the room.
        hints->ShowHint(nullptr);
        IsActive(false);
    }
    data->ChargeAfterDelivery(price);
    UiSound::Play(UiSound::SOUND::sfx_coin);
    if (TheAnalyticsManager* analytics = TheAnalyticsManager::GetInstance()) analytics->LogWatchHint(id);
}

// The panel blocks the world like a popup: a note closed over it (too little gold) must leave the world
// stopped while the panel is still open.
void TheUIHintManager::Awake() {
    MySingleton::Awake();
    // The callback holds a Ref instead of a bare pointer, so it answers false once this panel is
    // gone.
    UiState::AddScreen(this, [ref = engine::Ref<TheUIHintManager>(this)] { return ref && ref->IsActive(); });
}

void TheUIHintManager::OnEnable() {
    if (TheHintManager* hints = TheHintManager::GetInstance()) {
        // Both events can share one handler because it reads the ready flag itself.
        hints->OnLoadedHint.Subscribe<&TheUIHintManager::UpdateWatchHintButton>(this);
        hints->OnNoHintAvailable.Subscribe<&TheUIHintManager::UpdateWatchHintButton>(this);
    }
}

void TheUIHintManager::OnDisable() {
    if (TheHintManager* hints = TheHintManager::GetInstance()) {
        hints->OnLoadedHint.Unsubscribe<&TheUIHintManager::UpdateWatchHintButton>(this);
        hints->OnNoHintAvailable.Unsubscribe<&TheUIHintManager::UpdateWatchHintButton>(this);
    }
}

void TheUIHintManager::Start() {
    for (engine::Ref<engine::Button>* slot :
         {&buPanelNewHint, &buPanelHistory, &buWatchHint, &buBack, &buHistoryHint_Next, &buHistory_Prev}) {
        engine::Button* button = slot->get();
        if (!button) continue;
        // Each listener carries its own button, which is how the single handler tells them apart.
        engine::Ref<engine::Button> self = button;
        button->onClick.Subscribe(this, button, [this, self] { SetButton(self.get()); });
    }
    // Selects the new-hint tab by the same path as a click, including the sound.
    SetButton(buPanelNewHint.get());
    // An empty history gives -1; the label reads "0/0" and the index stays -1 until the history
    // has entries to clamp it to.
    _historyIndex = HistoryCount() - 1;
    UpdateHintHistoryIndex();
}

void TheUIHintManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheUIHintManager>::VisitFields(v);
    v("objMainPanel", objMainPanel);
    v("objPanel_NewHint", objPanel_NewHint);
    v("objPanel_History", objPanel_History);
    v("buPanelNewHint", buPanelNewHint);
    v("buPanelHistory", buPanelHistory);
    v("buWatchHint", buWatchHint);
    v("buBack", buBack);
    v("buHistoryHint_Next", buHistoryHint_Next);
    v("buHistory_Prev", buHistory_Prev);
    v("txtHintPrice", txtHintPrice);
    v("txtHistoryIndex", txtHistoryIndex);
    v("imaContent_NewHint", imaContent_NewHint);
    v("imaContent_History", imaContent_History);
    v("objDoYouNeedHint", objDoYouNeedHint);
    v("objNothingHere", objNothingHere);
}

}  // namespace game
