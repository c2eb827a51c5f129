/*
 * Start wires eight buttons to SetButton, announces the scene and puts the menu in its opening
 * state: loading panel up, tap button shown, starting panel hidden. After that Update only feeds
 * the loading bar, while each click arrives in SetButton, which compares the pointer with the
 * button fields and runs the matching helper. The records held by TheDataManager are the shared
 * state: they decide whether Continue is usable and whether New Game asks first. Manager instances
 * are fetched at each use and tested for null, so an absent one turns its step into nothing or a
 * log line.
 */
#include "game/frontend/MainCode_Menu.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsConsentController.h"
#include "game/ads/TheAdsManager.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/frontend/WireToSetButton.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_Menu);

namespace {
using POP_UP = TheUIManager::POP_UP;

// Nothing is queued: a request made while there is no UI manager is simply lost.
void ShowPopup(POP_UP id) {
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->ShowPopup(id);
}

void OpenScene(TheSceneManager::SCENE scene) {
    if (TheSceneManager* loader = TheSceneManager::GetInstance()) loader->OpenScene(scene);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

// The count and the flag are cleared together. With _full left set, Update would return at once
// and the panel just shown would stay up.
void MainCode_Menu::LoadingBar::Start() {
    SetShown(objPopup, true);
    fCount = 0;
    _full = false;
}

// The bar stops for good in the frame it fills: its fill is never set again on this visit. A bar given no
// time to fill (zero, negative or not a number) is full in its first frame instead of staying up for good.
void MainCode_Menu::LoadingBar::Update(float scaledDelta) {
    if (_full) return;
    float fill = 1;
    // With fTime 3, a count of 1.5 gives a fill of 0.5. The frame that takes the count from 2.98
    // to 3.01 writes a fill just above 1 and goes on to hide the panel.
    if (fTime > 0) {
        fCount += scaledDelta;
        fill = fCount / fTime;
    }
    // The image is optional: without it the count still runs and the panel is still hidden on
    // time.
    if (engine::Image* bar = imaLoadingBar.get()) bar->fillAmount = fill;
    if (fTime > 0 && fCount < fTime) return;
    _full = true;
    SetShown(objPopup, false);
}

// _full is not offered to the visitor; Start sets it on each visit anyway.
void MainCode_Menu::LoadingBar::VisitFields(engine::FieldVisitor& v) {
    v("objPopup", objPopup);
    v("imaLoadingBar", imaLoadingBar);
    v("fTime", fTime);
    v("fCount", fCount);
}

// Missing records count as a first visit, so without a data manager Continue stays disabled and
// New Game starts without asking.
bool MainCode_Menu::IsFirstTime() {
    TheDataManager* data = TheDataManager::GetInstance();
    return !data || !data->GAME_DATA() || data->GAME_DATA()->isFistTime();
}

void MainCode_Menu::Start() {
    engine::Application::targetFrameRate(kTargetFrameRate);
    // Each button listed here needs its own branch in SetButton; one that is wired but not matched
    // there would only make the click sound.
    for (const auto* button : {&buSetting, &buContinue, &buNewGame, &buTutorial, &buMoreGames, &buTabToplay,
                               &buCallPrivacyForm, &buResetConsent})
        WireToSetButton(this, *button);
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnSceneStarted);
    thisLoadingBar.Start();
    // The tap button hides itself when it is used and opens the starting panel, so both are put
    // back to their opening state here.
    if (engine::Button* tap = buTabToplay.get()) tap->gameObject()->SetActive(true);
    SetShown(objStartingPopup, false);
    // Records are reported loaded only at launch and by a new game: a later visit sets the button here.
    UIStatus();
}

void MainCode_Menu::Update() {
    // The delta is scaled time, so the bar stands still while the time scale is zero.
    thisLoadingBar.Update(engine::Time::deltaTime());
}

// Paired with OnDisable: without the unsubscribe a disabled menu would still be called when
// records load, and enabling it again would subscribe it a second time.
void MainCode_Menu::OnEnable() {
    TheDataManager::OnPlayerDataLoaded.Subscribe<&MainCode_Menu::HandleOnPlayerDataLoaded>(this);
}

void MainCode_Menu::OnDisable() {
    TheDataManager::OnPlayerDataLoaded.Unsubscribe<&MainCode_Menu::HandleOnPlayerDataLoaded>(this);
}

void MainCode_Menu::HandleOnPlayerDataLoaded() {
    UIStatus();
}

void MainCode_Menu::UIStatus() {
    engine::Button* button = buContinue.get();
    if (!button) return;
    const bool firstTime = IsFirstTime();
    button->interactable = !firstTime;
    if (auto* group = button->GetComponent<engine::CanvasGroup>())
        group->alpha = firstTime ? kFirstTimeAlpha : 1;
}

// Buttons are told apart by address. An unassigned field yields null and cannot match, because a
// null argument has already returned. The click sound follows whichever branch ran, and also plays
// for a button that matches no field.
void MainCode_Menu::SetButton(engine::Button* bu) {
    if (!bu) return;
    if (bu == buSetting.get()) {
        ShowPopup(POP_UP::setting);
        RequestSettingsInterstitial();
    } else if (bu == buContinue.get()) {
        Continue();
    } else if (bu == buNewGame.get()) {
        AskNewGame();
    } else if (bu == buMoreGames.get()) {
        OpenMoreGames();
    } else if (bu == buTutorial.get()) {
        ShowPopup(POP_UP::tutorial);
    } else if (bu == buTabToplay.get()) {
        SetShown(objStartingPopup, true);
        bu->gameObject()->SetActive(false);
    } else if (bu == buCallPrivacyForm.get()) {
        ShowPrivacyOptions();
    } else if (bu == buResetConsent.get()) {
        ResetConsent();
    }
    UiSound::Play(UiSound::SOUND::ui_click);
}

// Resets without asking, so a caller that may face existing progress goes through AskNewGame. The
// reset comes before the scene request, so the intro starts on cleared records; without a data
// manager the intro is still requested.
void MainCode_Menu::NewGame() {
    if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
    OpenScene(TheSceneManager::SCENE::Intro);
}

// Continuing always means the first chapter, whichever chapter the records last named.
void MainCode_Menu::Continue() {
    // The chapter is recorded before the scene is requested, so code that reads the record once
    // the scene is up finds chapter1.
    if (TheDataManager* data = TheDataManager::GetInstance())
        data->CURRENT_CHAPTER(TheEnumManager::CHAPTER::chapter1);
    OpenScene(TheSceneManager::SCENE::Chapter1);
}

// A player with a game to lose confirms first; the note's OK does the reset and opens the intro.
void MainCode_Menu::AskNewGame() {
    if (IsFirstTime()) {
        NewGame();
        return;
    }
    // Nothing is reset on this path: the function returns with the records untouched and leaves
    // the choice to the note.
    ShowPopup(POP_UP::note);
    if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::new_game);
}

void MainCode_Menu::OpenMoreGames() {
    TheDataManager* data = TheDataManager::GetInstance();
    // The pointer is null both without a data manager and without a current info asset, so one
    // test covers the two cases.
    InfoGame* info = data ? data->CURRENT() : nullptr;
    if (!info) {
        Log::Info("[MainCode_Menu] no game info for the target store: no link to open");
        return;
    }
    info->OpenStoreLink();
}

// The ad manager and the consent controller live in this scene; a build or test without them skips the step.
void MainCode_Menu::RequestSettingsInterstitial() {
    if (TheAdsManager* ads = TheAdsManager::Instance())
        ads->ShowInterstitialAdsWithGlobalCountTime();
    else
        Log::Info("[MainCode_Menu] no ad manager: no interstitial");
}

void MainCode_Menu::ShowPrivacyOptions() {
    if (TheAdsManager* ads = TheAdsManager::Instance())
        ads->ShowPrivacyOptions();
    else
        Log::Info("[MainCode_Menu] no ad manager: no privacy options form");
}

void MainCode_Menu::ResetConsent() {
    if (AdsConsentController* consent = AdsConsentController::Instance())
        consent->ResetConsent();
    else
        Log::Info("[MainCode_Menu] no consent controller: nothing to reset");
}

// The base class is visited too; an override that skipped it would keep the fields of MySingleton
// from the visitor.
void MainCode_Menu::VisitFields(engine::FieldVisitor& v) {
    MySingleton<MainCode_Menu>::VisitFields(v);
    v("auMainMenuMusic", auMainMenuMusic);
    v("buSetting", buSetting);
    v("buContinue", buContinue);
    v("buNewGame", buNewGame);
    v("buMoreGames", buMoreGames);
    v("buTutorial", buTutorial);
    v("buTabToplay", buTabToplay);
    v("buCallPrivacyForm", buCallPrivacyForm);
    v("buResetConsent", buResetConsent);
    v("thisLoadingBar", thisLoadingBar);
    v("objStartingPopup", objStartingPopup);
}

}  // namespace game
