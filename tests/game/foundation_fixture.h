// A clean engine, a private data folder and the two record managers, for the foundation tests.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/storage/CrashPoint.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureFileStore.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TheDataManager.h"

namespace foundation_test {

// A test name for a crash point ("write:gameData#2" -> "write_gameData_2"; none -> "no_crash").
inline std::string CrashPointName(const char* before) {
    std::string name = *before ? before : "no crash";
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class FoundationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/foundation_test_XXXXXX";
        dir = mkdtemp(tmpl);
        engine::Application::persistentDataPath(dir);
        engine::Engine::Reset();
        engine::Settings::Reset();
        engine::PlayerPrefs::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SecureFileStore::Reset();
        engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    }

    // The save manager on its own root object.
    static game::SaveManager* AddSaveManager() {
        return engine::SceneManager::CreateGameObject("SaveManager")->AddComponent<game::SaveManager>();
    }
    // The data manager on its own root object, debug log on so the record lines can be checked.
    static game::TheDataManager* AddDataManager(bool debugLog = true) {
        engine::Settings::Override("debugLog", debugLog);
        return engine::SceneManager::CreateGameObject("DataManager")->AddComponent<game::TheDataManager>();
    }
    // Both managers, started: the records are loaded.
    game::TheDataManager* Launch(bool debugLog = true) {
        saver = AddSaveManager();
        game::TheDataManager* manager = AddDataManager(debugLog);
        Step();
        return manager;
    }

    // The plain text the store holds under `name`.
    static std::optional<std::string> Stored(const std::string& name) {
        auto bytes = engine::SecureFileStore::ReadAllBytes(name);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    static void Store(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::SecureFileStore::WriteAllBytes(
            name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    static int LinesWith(std::string_view text) {
        int n = 0;
        for (const auto& line : engine::Log::Lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    // What the next run reads from the folder after a crash point armed with CrashPoint::ArmForTests:
    // the changes the crash stopped stay undone, and nothing is remembered in memory.
    struct DiskAfterCrash {
        std::shared_ptr<game::GameData> game;
        std::shared_ptr<game::ChapterData> chapter1;
    };
    static DiskAfterCrash Restart() {
        engine::SecureFileStore::Flush();
        engine::CrashPoint::ArmForTests("");
        engine::SecureFileStore::Reset();
        engine::PlayerPrefs::Reset();
        return {game::SaveManager::LoadData<game::GameData>("gameData"),
                game::SaveManager::LoadData<game::ChapterData>("chapter1")};
    }

    std::string dir;
    game::SaveManager* saver = nullptr;
};

}  // namespace foundation_test
