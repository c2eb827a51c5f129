// Every scene, prefab and data asset under content/ loads, and every registered type answers to its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/content/ContentMount.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// The names of the *.json files of a content sub-folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overload a missing folder gives an empty list instead of an exception.
    for (auto& e : fs::directory_iterator(Application::contentPath() + "/" + folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified, so sorting keeps the order of checks the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a reset engine with the content mounted, and resets it afterwards so that no
// loaded scene reaches the next test.
class ContentFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        MountContent(Application::contentPath());
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(ContentFiles, EverySceneLoadsThroughTheMountedContent) {
    auto scenes = FilesIn("scenes");
    // An empty list would let the loop below pass without loading anything; asking for Menu rules
    // that out.
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Menu"), scenes.end()) << "the launch scene is missing";
    for (auto& name : scenes) {
        // Cleared for each scene, so the last log line shown on a failure was written during this
        // load. If nothing was logged, the scene's name is shown.
        Log::Clear();
        EXPECT_TRUE(SceneManager::LoadScene(name)) << (Log::Lines().empty() ? name : Log::Lines().back());
        // The same two steps as in SetUp, so every scene loads from the same start and cannot lean
        // on objects left by the one before.
        Engine::Reset();
        MountContent(Application::contentPath());
    }
}

TEST_F(ContentFiles, EveryPrefabBuildsOnItsOwn) {
    for (auto& name : FilesIn("prefabs")) {
        std::string error;
        // Wraps the prefab in a scene of one entry, so it has to build without any neighbours. For
        // a file Lamp.json the text is [{"prefab": "Lamp"}].
        auto scene = SceneLoader::LoadText(R"([{"prefab": ")" + name + R"("}])", "check.json", "Check",
                                           Application::contentPath(), {}, error);
        EXPECT_TRUE(scene) << error;
    }
}

TEST_F(ContentFiles, EveryDataAssetLoads) {
    // ADD_FAILURE does not end the test, so every problem is listed and the ids are still looked
    // up.
    for (auto& p : Assets::Problems()) ADD_FAILURE() << p;
    for (auto& id : Assets::Ids()) {
        std::string error;
        EXPECT_TRUE(Assets::Find(id, error)) << error;
    }
}

// Works on the registry alone and needs no mounted content, hence no fixture.
TEST(ContentRegistry, EveryTypeAnswersToTheNameItIsRegisteredUnder) {
    for (auto& name : Registry::DuplicateNames()) ADD_FAILURE() << "two types are registered as " << name;
    // A type that forgot ENGINE_TYPE_NAME would be written out under its base's name and fail to copy.
    for (auto& name : Registry::ComponentNames())
        EXPECT_EQ(Registry::CreateComponent(name)->TypeName(), name);
    for (auto& name : Registry::AssetNames()) EXPECT_EQ(Registry::CreateAsset(name)->TypeName(), name);
}

}  // namespace
