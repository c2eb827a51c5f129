#include "game/world/MainCode_Gameplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_Gameplay);

int MainCode_Gameplay::iGlobalValueCamera = 0;

namespace {
// Between tests only: in a run the counter goes on across scenes.
const bool g_resetRegistered =
    (engine::StaticReset::Register([] { MainCode_Gameplay::iGlobalValueCamera = 0; }), true);
}  // namespace

void MainCode_Gameplay::Awake() {
    (void)g_resetRegistered;
    GameLoop::SetState(GameLoop::STATE::Loading);
    MySingleton::Awake();
    if (TheDataManager* data = TheDataManager::GetInstance()) {
        if (const std::shared_ptr<GameData>& record = data->GAME_DATA()) {
            // The first play is counted when its tutorial shows, so leaving before then keeps it first.
            if (record->iPlayingCountTime() == 0)
                StartRoutine(IeShowTutorial());
            else
                record->iPlayingCountTime(record->iPlayingCountTime() + 1);
        }
    }
    thisGameplayUI.Create(this);
    thisInputEffect.Create();
}

void MainCode_Gameplay::Start() {
    engine::Application::targetFrameRate(60);
    Invoke("Init", 0.5f);
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnSceneStarted);
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnGameplayStarted);
    // Under the loader's curtain the world stays stopped; the loader hands the state back once it is gone.
    if (!UiState::IsLoadingScene()) GameLoop::SetState(GameLoop::STATE::Running);
}

// Runs on this controller, not on the popup manager that outlives it: a chapter left within the delay
// takes its tutorial along, and one being left when the delay ends does not show it over the curtain.
engine::Routine MainCode_Gameplay::IeShowTutorial() {
    engine::WaitForSecondsRealtime delay{kTutorialDelay};
    co_await delay;
    if (UiState::IsLoadingScene()) {
        engine::WaitWhile arriving{[] { return UiState::IsLoadingScene(); }};
        co_await arriving;
    }
    TheUIManager* ui = TheUIManager::GetInstance();
    TheDataManager* data = TheDataManager::GetInstance();
    if (!ui || !data || !data->GAME_DATA()) co_return;
    ui->ShowPopup(TheUIManager::POP_UP::tutorial);
    data->GAME_DATA()->iPlayingCountTime(data->GAME_DATA()->iPlayingCountTime() + 1);
}

void MainCode_Gameplay::Init() {
    thisGameplayUI.Start();
    thisNoteText.Start();
}

bool MainCode_Gameplay::ReceiveInvoke(std::string_view method) {
    if (method == "Init") {
        Init();
        return true;
    }
    return MySingleton::ReceiveInvoke(method);
}

void MainCode_Gameplay::Update() {
    thisCountTime.Step(engine::Time::deltaTime());
    thisGameplayUI.UpdateHintMarker();
}

void MainCode_Gameplay::OnDestroy() {
    thisGameplayUI.Destroy();
    MySingleton::OnDestroy();
}

void MainCode_Gameplay::VisitFields(engine::FieldVisitor& v) {
    MySingleton::VisitFields(v);
    v("auStarting", auStarting);
    v("thisGameplayUI", thisGameplayUI);
    v("thisNoteText", thisNoteText);
    v("thisInputEffect", thisInputEffect);
    v("thisCountTime", thisCountTime);
}

}  // namespace game
