// The game's own content mounted over a clean engine, with a private data folder, for the tests that check
// what the shipped scenes carry.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace content_test {

class GameContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = "/tmp/game_content_XXXXXX";
        dir = mkdtemp(tmpl.data());
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        engine::Application::persistentDataPath(dir);
        engine::Settings::Load(engine::Application::contentPath(), dir);
        engine::MountContent(engine::Application::contentPath());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
};

}  // namespace content_test
