/*
 * Drives a small state machine held in eTyle. OnEnable puts it on the first question, and the two
 * click handlers pass their button to SetButton, which compares it with buYes and buNo. A click
 * either moves eTyle to another step and redraws through ShowText, or performs the step's action
 * and closes the dialog through the UI manager.
 */
#include "game/ui/RateUs.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RateUs);

namespace {
// Does nothing when the button is unset or has no text, so a partly filled layout still shows its
// other captions.
void SetCaption(const engine::Ref<engine::Button>& button, const char* caption) {
    engine::Button* b = button.get();
    if (!b) return;
    if (engine::Text* text = b->gameObject()->GetComponentInChildren<engine::Text>(true))
        text->text = caption;
}

InfoGame* CurrentInfo() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->CURRENT() : nullptr;
}

void HideDialog() {
    if (TheUIManager* manager = TheUIManager::GetInstance())
        manager->HidePopup(TheUIManager::POP_UP::rate_us, 0);
}
}  // namespace

// The tables are static, so the returned pointer stays valid after the call and the caller must
// not free it.
const RateUs::Texts* RateUs::TextsOf(TYLE _tyle) {
    static constexpr Texts kEnjoying{"Enjoying this game?", "YES", "NO REALLY"};
    static constexpr Texts kFeedback{"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"};
    static constexpr Texts kRating{"How about a rating on store, then?", "OK, SURE", "NO, THANKS"};
    switch (_tyle) {
        case TYLE::EnjoyingThisGame:
            return &kEnjoying;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            return &kFeedback;
        case TYLE::HowAboutARating:
            return &kRating;
    }
    return nullptr;
}

void RateUs::ShowText() {
    const Texts* texts = TextsOf(eTyle);
    if (!texts) return;
    if (engine::Text* content = txtContent.get()) content->text = texts->content;
    SetCaption(buYes, texts->yes);
    SetCaption(buNo, texts->no);
}

// A click moves at most one step, because the switch reads eTyle once. From EnjoyingThisGame (0),
// yes leads to HowAboutARating (2) and no to WouldYouMindGivingUsSomeFeedback (1); from either of
// those, both answers close the dialog.
void RateUs::SetButton(engine::Button* _bu) {
    if (!_bu) return;
    if (_bu == buYes.get()) {
        switch (eTyle) {
            case TYLE::EnjoyingThisGame:
                eTyle = TYLE::HowAboutARating;
                ShowText();
                break;
            case TYLE::WouldYouMindGivingUsSomeFeedback:
                // Without a data manager or a current info the mail step is passed over, but the
                // dialog still closes.
                if (InfoGame* info = CurrentInfo()) info->SentContactMail();
                HideDialog();
                break;
            case TYLE::HowAboutARating:
                if (InfoGame* info = CurrentInfo()) info->OpenGameLink();
                HideDialog();
                break;
        }
        UiSound::Play(UiSound::SOUND::ui_click);
    } else if (_bu == buNo.get()) {
        switch (eTyle) {
            case TYLE::EnjoyingThisGame:
                eTyle = TYLE::WouldYouMindGivingUsSomeFeedback;
                ShowText();
                break;
            case TYLE::WouldYouMindGivingUsSomeFeedback:
            case TYLE::HowAboutARating:
                HideDialog();
                break;
        }
        UiSound::Play(UiSound::SOUND::ui_back);
    }
}

void RateUs::OnEnable() {
    // The step must be reset before ShowText, which picks its texts from eTyle; otherwise a dialog
    // closed on a later step would reopen there.
    eTyle = TYLE::EnjoyingThisGame;
    ShowText();
}

void RateUs::Start() {
    // The base Start subscribes the back button; without this call only yes and no would respond.
    Popup::Start();
    if (engine::Button* yes = buYes.get()) yes->onClick.Subscribe<&RateUs::HandleYesClicked>(this);
    if (engine::Button* no = buNo.get()) no->onClick.Subscribe<&RateUs::HandleNoClicked>(this);
}

void RateUs::HandleYesClicked() {
    SetButton(buYes.get());
}

void RateUs::HandleNoClicked() {
    SetButton(buNo.get());
}

void RateUs::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buYes", buYes);
    v("buNo", buNo);
    v("txtContent", txtContent);
}

}  // namespace game
