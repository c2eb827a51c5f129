/*
 * Start requests the rating popup, wires seven buttons to SetButton, starts the ending music and
 * reports the finished game; from then on the code only reacts to clicks. SetButton quits, opens
 * the menu scene or asks the current InfoGame to open a link. Each manager is tested for null
 * where it is used, so a missing one drops its own step and leaves the others running.
 */
#include "game/frontend/MainCode_TheEnd.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/InfoGame.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/frontend/WireToSetButton.h"
#include "game/services/TheAnalyticsManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_TheEnd);

namespace {
// The game-info asset of the build's store; null (with a line) when there is no data manager or asset.
InfoGame* CurrentInfo() {
    TheDataManager* data = TheDataManager::GetInstance();
    InfoGame* info = data ? data->CURRENT() : nullptr;
    if (!info) Log::Info("[MainCode_TheEnd] no game info for the target store: no link to open");
    return info;
}
}  // namespace

void MainCode_TheEnd::Start() {
    // The delay is handed to the popup call, so Start does not wait: the wiring, the music and the
    // report follow at once.
    if (TheUIManager* manager = TheUIManager::GetInstance())
        manager->ShowPopup(TheUIManager::POP_UP::rate_us, kRateUsDelay);
    for (const auto* button : {&buExit, &buMainMenu, &buLikeUs, &buMoreGame, &buWeb, &buContact, &buPrivacy})
        WireToSetButton(this, *button);
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->MUSIC.PlayTheEndBG();
    SendFinishGame();
}

void MainCode_TheEnd::SetButton(engine::Button* bu) {
    if (!bu) return;
    if (bu == buExit.get()) {
        engine::Application::Quit();
    } else if (bu == buMainMenu.get()) {
        if (TheSceneManager* loader = TheSceneManager::GetInstance())
            loader->OpenScene(TheSceneManager::SCENE::Menu);
    } else if (bu == buLikeUs.get()) {
        // The info is looked up inside each link branch, not once at the top, so quitting or going
        // back to the menu never logs a line about missing game info.
        if (InfoGame* info = CurrentInfo()) info->OpenGameLink();
    } else if (bu == buMoreGame.get()) {
        if (InfoGame* info = CurrentInfo()) info->OpenStoreLink();
    } else if (bu == buWeb.get()) {
        if (InfoGame* info = CurrentInfo()) info->OpenTuvrekWeb();
    } else if (bu == buContact.get()) {
        if (InfoGame* info = CurrentInfo()) info->SentContactMail();
    } else if (bu == buPrivacy.get()) {
        if (InfoGame* info = CurrentInfo()) info->OpenPrivacypolicy();
    }
    UiSound::Play(UiSound::SOUND::ui_click);
}

// Called from Start alone, so the report does not depend on which button the player presses, or on
// any being pressed.
void MainCode_TheEnd::SendFinishGame() {
    if (TheAnalyticsManager* analytics = TheAnalyticsManager::GetInstance()) analytics->LogFinishGame();
}

void MainCode_TheEnd::VisitFields(engine::FieldVisitor& v) {
    v("buExit", buExit);
    v("buMainMenu", buMainMenu);
    v("buLikeUs", buLikeUs);
    v("buMoreGame", buMoreGame);
    v("buWeb", buWeb);
    v("buContact", buContact);
    v("buPrivacy", buPrivacy);
}

}  // namespace game
