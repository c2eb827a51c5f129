// A clean engine for the play-script tests, and a way to run a script written inline.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/play/PlayRunner.h"

class PlayScriptTest : public ::testing::Test {
  protected:
    // `file` is the script's name in the errors ("t.play:2: ...").
    explicit PlayScriptTest(std::string file = "t.play") : file_(std::move(file)) {}

    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    // Runs `text`; the error, or "" when it passed. What the script prints goes to `out`.
    std::string Run(const std::string& text) {
        engine::PlayScript script;
        std::string error;
        if (!engine::PlayScript::Parse(text, file_, script, error)) return error;
        engine::PlayRunner runner(std::move(script), {}, &out);
        bool ok = runner.Run();
        frames = runner.framesStepped();
        return ok ? "" : runner.error();
    }

    std::ostringstream out;
    int frames = 0;

  private:
    std::string file_;
};
