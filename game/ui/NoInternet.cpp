/*
 * Lets the player test the network again from a warning popup. A press starts IeCheck, which runs
 * an Internet probe as a second routine, waits until its status leaves checking, and then sets the
 * text and perhaps the back button. Enabling the popup puts both back to their initial state.
 */
#include "game/ui/NoInternet.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "game/ui/Internet.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NoInternet);

void NoInternet::Check() {
    UiSound::Play(UiSound::SOUND::ui_click);
    StartRoutine(IeCheck());
}

engine::Routine NoInternet::IeCheck() {
    // Each check owns its probe, so a second press while one runs starts an independent check.
    auto probe = std::make_shared<Internet>();
    SetContent(kWaitText);
    // The probe's routine uses the probe through a plain this pointer. The shared pointers in this
    // coroutine and in the wait condition keep the probe alive until it has written its result.
    StartRoutine(probe->IeChecking());
    // A new probe already has the status checking, so the wait cannot end before the first try has
    // run.
    engine::WaitWhile checking{[probe] { return probe->eSTATUS == Internet::STATUS::checking; }};
    co_await checking;
    if (probe->eSTATUS == Internet::STATUS::ready) {
        SetContent(kRestoredText);
        ShowBack(true);
    } else {
        SetContent(kRequiresText);  // the back button is left as it is
    }
}

void NoInternet::Start() {
    Popup::Start();
    if (engine::Button* check = buCheck.get()) check->onClick.Subscribe<&NoInternet::Check>(this);
}

void NoInternet::OnEnable() {
    SetContent(kRequiresText);
    ShowBack(false);
}

void NoInternet::SetContent(const char* text) {
    if (engine::Text* content = txtContent.get()) content->text = text;
}

void NoInternet::ShowBack(bool shown) {
    if (engine::Button* back = buBack.get()) back->gameObject()->SetActive(shown);
}

void NoInternet::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buCheck", buCheck);
    v("txtContent", txtContent);
}

}  // namespace game
