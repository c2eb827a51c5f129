// Analytics stand-in: the availability setting, one JSON line per event in the data folder, the optional
// HTTP endpoint, and settings it refuses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/services/AnalyticsStandIn.h"
#include "tests/engine/net_test_server.h"

namespace {

class AnalyticsStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        char tmpl[] = "/tmp/analytics_test_XXXXXX";
        // mkdtemp fills in the X characters in place, so the template must be a writable array and
        // not a string literal.
        dir = mkdtemp(tmpl);
        engine::Application::persistentDataPath(dir);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(dir);
    }
    // A missing file gives an empty list. A line that isn't complete JSON makes parse throw, so
    // reading back also proves that each event stays on its own line.
    std::vector<nlohmann::json> Lines(const std::string& name = "analytics.jsonl") {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir + "/" + name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::string dir;
};

TEST_F(AnalyticsStandInTest, TheServiceIsAvailableUnlessTheSettingSwitchesItOff) {
    for (bool enabled : {true, false}) {
        engine::Settings::Override("analytics.enabled", enabled);
        engine::AnalyticsStandIn client;
        std::optional<engine::DependencyStatus> status;
        client.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) { status = s; });
        // The callback must not run inside the call; it waits for the Drain below.
        EXPECT_FALSE(status) << "answered through the queue";
        engine::MainThread::Drain();
        EXPECT_EQ(status, enabled ? engine::DependencyStatus::Available
                                  : engine::DependencyStatus::UnavailableDisabled);
    }
}

TEST_F(AnalyticsStandInTest, EachEventIsOneJsonLineWithItsParametersEvenWithAwkwardText) {
    engine::AnalyticsStandIn client;
    client.LogEvent("puzzle_skip", {{"skip", "puzzle_12"}});
    // An unescaped newline would split the record in two, and \xff is not valid UTF-8, which
    // nlohmann's dump rejects by default. Only the quoted part is checked, so the replacement for
    // the bad byte is left open.
    client.LogEvent("watch_hint", {{"hint", "line\n\"quoted\" \xff"}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "puzzle_skip");
    EXPECT_EQ(lines[0]["parameters"]["skip"], "puzzle_12");
    EXPECT_TRUE(lines[0]["time"].is_number());
    EXPECT_EQ(lines[1]["event"], "watch_hint");
    EXPECT_NE(lines[1]["parameters"]["hint"].get<std::string>().find("\"quoted\""), std::string::npos);
}

TEST_F(AnalyticsStandInTest, AFullEventsFileMovesAsideInsteadOfGrowingForEver) {
    engine::Settings::Override("analytics.maxFileBytes", 200);
    engine::AnalyticsStandIn client;
    for (int i = 0; i < 10; ++i) client.LogEvent("watch_hint", {{"hint", "hint_" + std::to_string(i)}});
    const auto current = Lines();
    const auto older = Lines("analytics.jsonl.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    // The file may pass the 200-byte limit by one event before it moves, so the bound is twice the
    // limit.
    EXPECT_LT(std::filesystem::file_size(dir + "/analytics.jsonl"), 400u);
    // The newest event is in the current file; the one with the .1 suffix holds older ones.
    EXPECT_EQ(current.back()["parameters"]["hint"], "hint_9");
}

TEST_F(AnalyticsStandInTest, AFileSettingWithAPathIsRefusedAndNothingIsWrittenOutsideTheDataFolder) {
    for (const char* name : {"../escape.jsonl", "/tmp/x.jsonl", "sub/events.jsonl", ""}) {
        engine::Settings::Override("analytics.file", name);
        EXPECT_EQ(engine::AnalyticsStandIn::FilePath(), "") << name;
        engine::AnalyticsStandIn().LogEvent("finish_game", {{"game_status", "finished"}});
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    // The first name would land in the parent of the data folder, which the emptiness check above
    // doesn't see.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "escape.jsonl"));
}

TEST_F(AnalyticsStandInTest, AnEndpointReceivesEachEventAsAPost) {
    net_test::TestServer server;
    server.Route("/collect", net_test::Reply(204));
    engine::Settings::Override("analytics.endpoint", server.Url("/collect"));
    // The client is a temporary that is gone after this statement, yet the post must still arrive.
    engine::AnalyticsStandIn().LogEvent("watch_ad", {{"ad_network", "primary_network"}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls because the request arrives on its own time. Nothing drains the main-thread queue
    // here, so sending must not depend on it. The deadline turns a lost request into a failed size
    // check instead of a hang.
    while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    auto body = nlohmann::json::parse(received[0].body);
    EXPECT_EQ(body["event"], "watch_ad");
    EXPECT_EQ(body["parameters"]["ad_network"], "primary_network");
    EXPECT_EQ(Lines().size(), 1u) << "the file gets the event too";
}

}  // namespace
