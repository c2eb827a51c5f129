#include "game/flow/TheSceneManager.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/Log.h"
#include "game/ui/Loading.h"
#include "game/ui/Popup.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheSceneManager);

namespace {
using POP_UP = TheUIManager::POP_UP;
}  // namespace

const char* TheSceneManager::NameOf(SCENE scene) {
    const std::string* name = engine::EnumInfoOf<SCENE>().NameOf(static_cast<int>(scene));
    return name ? name->c_str() : "";
}

bool TheSceneManager::MayActivate(float progress, float countTime) {
    return progress >= kActivationProgress && countTime < 0;
}

float TheSceneManager::CountDown(float countTime, float step) {
    return countTime >= 0 ? countTime - step : countTime;
}

void TheSceneManager::ChapterScene::Open() const {
    if (TheSceneManager* loader = TheSceneManager::GetInstance()) loader->OpenScene(eScene);
}

void TheSceneManager::ChapterScene::VisitFields(engine::FieldVisitor& v) {
    v("eChapter", eChapter);
    v("eScene", eScene);
}

void TheSceneManager::OpenScene(SCENE scene) {
    // The routine must run on the loader that survives the switch, and its flag is the one that counts.
    TheSceneManager* loader = GetInstance();
    if (loader && loader != this) {
        loader->OpenScene(scene);
        return;
    }
    if (isLoadingScene) return;
    // Refused before anything changes: a curtain brought down for a scene that cannot come would stay.
    if (!engine::SceneManager::Exists(NameOf(scene))) {
        engine::Log::Error(std::string("[TheSceneManager] the scene '") + NameOf(scene) +
                           "' is not in the build; the request is refused");
        return;
    }
    isLoadingScene = true;
    engine::Time::timeScale(1);
    StartRoutine(IeLoadScene(scene));
}

void TheSceneManager::OpenChapterGameplay(TheEnumManager::CHAPTER chapter) {
    for (const ChapterScene& row : LIST_CHAPTER_SCENE) {
        if (row.eChapter != chapter) continue;
        row.Open();
        return;
    }
}

// The curtain moves only while it is shown, so a hidden one is never waited for.
bool TheSceneManager::CurtainIsFading() const {
    Loading* curtain = Loading::Instance();
    return curtain && curtain->isActiveAndEnabled() && curtain->IS_LOADING();
}

bool TheSceneManager::CurtainIsShown() const {
    TheUIManager* manager = TheUIManager::GetInstance();
    Popup* curtain = manager ? manager->FindPopup(POP_UP::loading) : nullptr;
    return curtain && curtain->gameObject()->activeInHierarchy();
}

engine::Routine TheSceneManager::IeLoadScene(SCENE scene) {
    Log::Info("loading scene.. starting!");
    fCountTime = kMinimumSeconds;
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->ShowPopup(POP_UP::loading);
    if (Loading* curtain = Loading::Instance()) curtain->Show(true, Loading::SPEED::normal);
    engine::WaitWhile fadeIn{[this] { return CurtainIsFading(); }};
    co_await fadeIn;

    const SCENE previous = eCurrentScene;
    _asyncLoad = engine::SceneManager::LoadSceneAsync(NameOf(scene));
    if (_asyncLoad) _asyncLoad->allowSceneActivation = false;
    engine::NextFrame nextFrame;
    while (_asyncLoad && !_asyncLoad->isDone()) {
        if (MayActivate(_asyncLoad->progress(), fCountTime)) {
            _asyncLoad->allowSceneActivation = true;
            eCurrentScene = scene;
        }
        co_await nextFrame;
    }
    const bool failed = !_asyncLoad || _asyncLoad->failed;
    _asyncLoad.reset();

    if (failed) {
        RecoverFromFailedLoad(scene, previous);
    } else if (TheUIManager* manager = TheUIManager::GetInstance()) {
        manager->HideAllPopup();
    }
    if (Loading* curtain = Loading::Instance(); curtain && curtain->isActiveAndEnabled())
        curtain->Show(false, Loading::SPEED::normal);
    engine::WaitWhile fadeOut{[this] { return CurtainIsFading(); }};
    co_await fadeOut;

    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->HidePopup(POP_UP::loading, 0);
    // The hide lands on a later frame; a request accepted before it would lose its curtain to it.
    engine::WaitWhile hidden{[this] { return CurtainIsShown(); }};
    co_await hidden;
    Log::Info("loading scene.. done!");
    isLoadingScene = false;
    // Every hide during the load kept the world stopped; it may move now that the curtain is gone.
    UiState::Refresh();
}

// The old scene is still there: the player gets it back, uncovered, and may ask again.
void TheSceneManager::RecoverFromFailedLoad(SCENE scene, SCENE previous) {
    engine::Log::Error(std::string("[TheSceneManager] the scene '") + NameOf(scene) +
                       "' did not load; the current scene stays");
    eCurrentScene = previous;
}

void TheSceneManager::Awake() {
    MySingleton<TheSceneManager>::Awake();
    if (GetInstance() == this && !IsDontDestroyMe())
        engine::Log::Warning("[TheSceneManager] '" + gameObject()->Path() +
                             "' does not survive scene loads: the next load would stop half-way");
}

void TheSceneManager::Update() {
    fCountTime = CountDown(fCountTime, engine::Time::fixedDeltaTime());
}

void TheSceneManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheSceneManager>::VisitFields(v);
    v("LIST_CHAPTER_SCENE", LIST_CHAPTER_SCENE);
    v("eCurrentScene", eCurrentScene);
}

}  // namespace game
