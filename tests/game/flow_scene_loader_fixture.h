// The scene loader over the popup manager with its curtain and note, and a build of small code-made scenes
// (one of which fails to build), with the record managers kept across loads.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/flow/TheSceneManager.h"
#include "ui_fixture.h"

namespace flow_test {

using game::TheSceneManager;
using SCENE = TheSceneManager::SCENE;
using CHAPTER = game::TheEnumManager::CHAPTER;
using ui_test::POP_UP;
using ui_test::STATE;

// Scenes of the test build. "Outro" is listed but its build fails.
inline const std::set<std::string> kBuild = {"Menu", "Intro", "Chapter1", "LevelSelection", "Outro"};
inline const std::string kBrokenScene = "Outro";

class SceneLoaderTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneManager::SetSource([](const std::string& name) { return kBuild.count(name) > 0; },
                                        &BuildScene);
        // The records must outlive the switches, as the launch scene's do.
        engine::SceneManager::DontDestroyOnLoad(game::TheDataManager::GetInstance()->gameObject());
        engine::SceneManager::DontDestroyOnLoad(saver->gameObject());
        AddManager();
        curtain = AddLoading();
        note = AddNote();
        loader = AddLoader();
        Step();
    }

    // Runs on the loading worker: touches only the scene it makes.
    static std::unique_ptr<engine::Scene> BuildScene(const std::string& name,
                                                     const std::function<void(float)>&, std::string& error) {
        if (name == kBrokenScene) {
            error = "a broken test scene";
            return nullptr;
        }
        auto scene = std::make_unique<engine::Scene>(name);
        scene->AddRoot(std::make_unique<engine::GameObject>("Caption " + name));
        return scene;
    }

    static TheSceneManager* AddLoader(bool survives = true, const std::string& name = "SceneLoader") {
        engine::GameObject* root = engine::SceneManager::CreateGameObject(name);
        root->SetActive(false);
        auto* loader = root->AddComponent<TheSceneManager>();
        loader->IsDontDestroyMe(survives);
        root->SetActive(true);
        return loader;
    }

    static std::string ActiveScene() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }

    bool CurtainShown() const { return curtain->gameObject()->activeInHierarchy(); }

    // Holds the test until the worker has built the requested scene, as a headless run does.
    static void WaitUntilBuilt() { ASSERT_TRUE(engine::SceneManager::WaitForPendingBuilds(5)); }

    // Steps until the loader is idle again; the number of frames, or -1 past `limit`.
    int FramesUntilIdle(int limit = 400) {
        for (int frames = 1; frames <= limit; ++frames) {
            if (loader->loadOperation()) WaitUntilBuilt();
            Step();
            if (!loader->isLoadingScene) return frames;
        }
        return -1;
    }

    game::Loading* curtain = nullptr;
    game::Note* note = nullptr;
    TheSceneManager* loader = nullptr;
};

}  // namespace flow_test
