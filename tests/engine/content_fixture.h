// A scratch content folder (scenes/, prefabs/, assets/) for the content tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/ContentMount.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

// The folder name combines process id, suite and test, so tests running in parallel processes do
// not share files. Derived fixtures that override SetUp must call this one before using dir_.
class ContentFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Assets::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = (std::filesystem::temp_directory_path() /
                ("content_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name()))
                   .string();
        std::filesystem::remove_all(dir_);
        for (const char* sub : {"scenes", "prefabs", "assets"})
            std::filesystem::create_directories(dir_ + "/" + sub);
        engine::Assets::SetRoot(dir_ + "/assets");
    }
    void TearDown() override {
        engine::Engine::Reset();
        // The content location is shared by the whole process, so the source tree's folder is
        // mounted again for tests that run later.
        engine::MountContent(std::string(ESCAPE_SOURCE_DIR) + "/content");
        engine::Assets::Reset();
        std::filesystem::remove_all(dir_);
    }

    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // The folder must already exist, as ofstream does not create one.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ + "/" + relative) << text;
    }
    std::unique_ptr<engine::Scene> Load(const std::string& text, std::string& error) {
        return engine::SceneLoader::LoadText(text, "Test.json", "Test", dir_, {}, error);
    }
    // A failed load is recorded but does not stop the test, so callers must check the result for
    // null before using it.
    std::unique_ptr<engine::Scene> LoadOk(const std::string& text) {
        std::string error;
        auto scene = Load(text, error);
        EXPECT_TRUE(scene) << error;
        return scene;
    }

    std::string dir_;
};
