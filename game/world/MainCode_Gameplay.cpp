#include "game/world/MainCode_Gameplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"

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
            if (record->iPlayingCountTime() == 0) {
                if (TheUIManager* ui = TheUIManager::GetInstance())
                    ui->ShowPopup(TheUIManager::POP_UP::tutorial, 2.0f);
            }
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
    GameLoop::SetState(GameLoop::STATE::Running);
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
