/*
 * Runs the intro story from a delayed first line to the opening of chapter 1. Start wires the
 * buttons, hides the pages and schedules ResetTextVoice by name; after that, lines advance through
 * NextTextVoice, which picks the page, stops the running sound and lets the page show its line.
 * Progress is held in two places, _iIntroVoiceIndex here and iIndex in each page, and a replay
 * must set back both.
 */
#include "game/frontend/MainCode_Intro.h"

#include "engine/content/FieldVisitor.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_Intro);

MainCode_Intro::IntroVoice* MainCode_Intro::thisCurrentIntroVoice() const {
    if (_iIntroVoiceIndex < 0 || _iIntroVoiceIndex >= static_cast<int>(LIST_INTRO_VOICE.size()))
        return nullptr;
    return const_cast<IntroVoice*>(&LIST_INTRO_VOICE[static_cast<size_t>(_iIntroVoiceIndex)]);
}

bool MainCode_Intro::isIntroVoiceCompleted() const {
    for (const IntroVoice& page : LIST_INTRO_VOICE)
        if (!page.isCompleted()) return false;
    return true;
}

void MainCode_Intro::SetButton(engine::Button* bu) {
    if (!bu) return;
    if (bu == buSetting.get()) {
        if (TheUIManager* manager = TheUIManager::GetInstance())
            manager->ShowPopup(TheUIManager::POP_UP::setting);
    } else if (bu == buNextTextVoice.get()) {
        if (isIntroVoiceCompleted()) {
            OpenChapter1();
            return;
        }
        NextTextVoice();
    } else if (bu == buReset.get()) {
        ResetTextVoice();
    } else if (bu == buSkip.get()) {
        // A story skipped before its first line is on its way out: that line must not start talking over
        // the curtain and cut off the starting sound.
        if (OpenChapter1()) CancelInvoke("ResetTextVoice");
        UiSound::PlayOneShot(auStartingGameplay, 1);
    }
    UiSound::Play(UiSound::SOUND::ui_click);
}

void MainCode_Intro::NextTextVoice() {
    if (isIntroVoiceCompleted()) {
        Log::Info("COMPLETED");
        return;
    }
    // A hide routine left from the previous line would bring Next back too soon: after a replay 1
    // second into the wait, it would reappear 1.5 seconds later instead of 2.5.
    StopAllRoutines();
    StartRoutine(IeAnimationNextIntroTextButton());
    // Pages are done in order, so the next page with a line left lies ahead; pages without lines are
    // passed over.
    while (!thisCurrentIntroVoice() || thisCurrentIntroVoice()->isCompleted()) {
        if (_iIntroVoiceIndex + 1 >= static_cast<int>(LIST_INTRO_VOICE.size())) return;
        // With pages of 2, 0 and 1 lines, the third step leaves page 0, passes page 1 and stops at
        // page 2.
        ++_iIntroVoiceIndex;
    }
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.Stop();
    thisCurrentIntroVoice()->Show();
}

void MainCode_Intro::ResetTextVoice() {
    for (IntroVoice& page : LIST_INTRO_VOICE) page.Reset();
    _iIntroVoiceIndex = -1;
    HideAllIntroVoice();
    NextTextVoice();
}

void MainCode_Intro::HideAllIntroVoice() {
    for (IntroVoice& page : LIST_INTRO_VOICE) page.Hide();
}

engine::Routine MainCode_Intro::IeAnimationNextIntroTextButton() {
    SetShown(buNextTextVoice, false);
    engine::WaitForSeconds wait{kNextHiddenTime};
    co_await wait;
    SetShown(buNextTextVoice, true);
}

void MainCode_Intro::Start() {
    // The handlers keep a pointer to the member, not to the button, so the Ref is read at click
    // time.
    for (engine::Ref<engine::Button>* field : {&buSetting, &buNextTextVoice, &buReset, &buSkip}) {
        engine::Button* button = field->get();
        if (!button) continue;
        button->onClick.Subscribe(this, button, [this, field] { SetButton(field->get()); });
    }
    for (IntroVoice& page : LIST_INTRO_VOICE) {
        // A page's own VisitFields does not load this reference, and Hide needs it to empty the
        // caption, so it is set first.
        page.txtTextVoice = txtTextVoice;
        page.Hide();
    }
    Invoke("ResetTextVoice", kFirstLineDelay);
    SetShown(buNextTextVoice, false);
}

// Maps the name given to Invoke back to a call; the string must match the ones in Start and
// SetButton.
bool MainCode_Intro::ReceiveInvoke(std::string_view method) {
    if (method != "ResetTextVoice") return false;
    ResetTextVoice();
    return true;
}

void MainCode_Intro::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

// Without a scene manager the answer is false, and Skip then leaves the scheduled first line in
// place.
bool MainCode_Intro::OpenChapter1() {
    TheSceneManager* loader = TheSceneManager::GetInstance();
    if (!loader) return false;
    loader->OpenScene(TheSceneManager::SCENE::Chapter1);
    return loader->isLoadingScene;
}

void MainCode_Intro::VisitFields(engine::FieldVisitor& v) {
    v("txtTextVoice", txtTextVoice);
    v("LIST_INTRO_VOICE", LIST_INTRO_VOICE);
    v("buReset", buReset);
    v("buSkip", buSkip);
    v("buSetting", buSetting);
    v("buNextTextVoice", buNextTextVoice);
    v("auStartingGameplay", auStartingGameplay);
}

}  // namespace game
