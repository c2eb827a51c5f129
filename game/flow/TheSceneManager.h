#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// The only way the game changes scenes. One load runs at a time: the curtain comes down, the next scene
// loads in the background, it may activate once the engine reports 90% and a minimum number of frames has
// passed, the other popups go and the curtain lifts. The loader lives in the menu scene and survives every
// load (isDontDestroyMe), because its routine runs on across the switch it performs.
class TheSceneManager : public MySingleton<TheSceneManager> {
  public:
    ENGINE_TYPE_NAME(TheSceneManager)

    // Each value is loaded by the scene whose name is exactly the value's name.
    enum class SCENE : int32_t {
        Menu = 0,
        LevelSelection = 1,
        Chapter1 = 2,
        Chapter2 = 3,
        Chapter3 = 4,
        Chapter4 = 5,
        TheEnd = 6,
        Intro = 7,
        Outro = 8,
        Trailer = 9,
        FinalMovie_Chapter1 = 10,
        FinalMovie_Chapter2 = 11,
        FinalMovie_Chapter3 = 12,
    };

    // One row of the table from chapter to gameplay scene.
    class ChapterScene {
      public:
        TheEnumManager::CHAPTER eChapter = TheEnumManager::CHAPTER::chapter1;
        SCENE eScene = SCENE::Chapter1;

        // Opens the row's scene through the registered loader.
        void Open() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    // The load may activate once the engine holds it at 90% and the countdown has gone below zero.
    static constexpr float kActivationProgress = 0.9f;
    static constexpr float kMinimumSeconds = 1.0f;

    std::vector<ChapterScene> LIST_CHAPTER_SCENE;
    float fCountTime = 0;               // minimum-time countdown of the running load, in seconds
    SCENE eCurrentScene = SCENE::Menu;  // the scene whose activation was last allowed
    bool isLoadingScene = false;        // a load runs; requests are dropped meanwhile

    // Requests a scene change and returns at once. Dropped while a load runs; an unknown scene is
    // refused with a log line.
    void OpenScene(SCENE scene);
    // The scene of the first row for the chapter; nothing when no row has it.
    void OpenChapterGameplay(TheEnumManager::CHAPTER chapter);

    static const char* NameOf(SCENE scene);
    // The activation gate: progress at 0.9 or more and the countdown strictly below zero.
    static bool MayActivate(float progress, float countTime);
    // One frame of the countdown. It goes on while at or above zero, so a step that divides the minimum
    // exactly still ends below zero.
    static float CountDown(float countTime, float step);

    // The engine's load of the running request; null between loads.
    const std::shared_ptr<engine::SceneLoadOperation>& loadOperation() const { return _asyncLoad; }

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    engine::Routine IeLoadScene(SCENE scene);
    bool CurtainIsFading() const;
    bool CurtainIsShown() const;
    void RecoverFromFailedLoad(SCENE scene, SCENE previous);

    std::shared_ptr<engine::SceneLoadOperation> _asyncLoad;
};

}  // namespace game

ENGINE_ENUM(game::TheSceneManager::SCENE, {"Menu", 0}, {"LevelSelection", 1}, {"Chapter1", 2},
            {"Chapter2", 3}, {"Chapter3", 4}, {"Chapter4", 5}, {"TheEnd", 6}, {"Intro", 7}, {"Outro", 8},
            {"Trailer", 9}, {"FinalMovie_Chapter1", 10}, {"FinalMovie_Chapter2", 11},
            {"FinalMovie_Chapter3", 12})
