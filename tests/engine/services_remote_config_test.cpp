// Remote-configuration stand-in: values from a file or a URL named in the settings, cache age, activation,
// and documents it must not trust.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/services/RemoteConfigClient.h"
#include "engine/services/RemoteConfigStandIn.h"
#include "tests/engine/net_test_server.h"

using engine::RemoteFetchStatus;

namespace {

class RemoteConfigStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(false);
        char tmpl[] = "/tmp/remote_config_test_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(dir);
    }

    // Reuses one path, so a later call changes the document behind a source setting that stays the
    // same.
    std::string WriteDocument(const std::string& text) {
        const std::string path = dir + "/remote.json";
        // The stream is a temporary, so it is flushed and closed before the path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    // Runs one fetch to its end through the queue.
    std::optional<RemoteFetchStatus> Fetch(engine::RemoteConfigClient& client,
                                           std::optional<double> age = {}) {
        std::optional<RemoteFetchStatus> result;
        auto done = [&](RemoteFetchStatus s) { result = s; };
        // Without an age the client applies its own default cache age, so a second fetch may be
        // answered from what it already has.
        if (age)
            client.FetchAsync(*age, done);
        else
            client.FetchAsync(done);
        EXPECT_FALSE(result) << "a fetch answers later, never inside the call";
        Drain([&] { return result.has_value(); });
        return result;
    }
    // Gives true when newly fetched values became active, false when there was nothing new, and no
    // value if the callback didn't come in time.
    std::optional<bool> Activate(engine::RemoteConfigClient& client) {
        std::optional<bool> changed;
        client.ActivateAsync([&](bool c) { changed = c; });
        Drain([&] { return changed.has_value(); });
        return changed;
    }
    // Gives up after ten seconds without failing by itself; the caller's result then stays empty
    // and its comparison fails.
    static void Drain(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThread::Drain();
            // Checks again after draining, so a finished call returns without another sleep.
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string dir;
};

TEST_F(RemoteConfigStandInTest, FetchedValuesAreReadOnlyAfterActivation) {
    engine::Settings::Override(
        "remoteConfig.source",
        WriteDocument(R"({"enable_ads": false, "hint_coin_price": 7.9, "label": "x"})"));
    engine::RemoteConfigStandIn client;
    EXPECT_EQ(Fetch(client), RemoteFetchStatus::Success);
    // The fetch has succeeded, but the value stays hidden until Activate.
    EXPECT_FALSE(client.GetValue("hint_coin_price").present);
    EXPECT_EQ(Activate(client), true);
    EXPECT_FALSE(client.GetValue("enable_ads").BooleanValue());
    EXPECT_DOUBLE_EQ(client.GetValue("hint_coin_price").DoubleValue(), 7.9);
    EXPECT_EQ(client.GetValue("label").StringValue(), "x");
    EXPECT_FALSE(client.GetValue("missing").present);
    // A missing key reads as zero, so only the present flag tells it from a stored 0.
    EXPECT_EQ(client.GetValue("missing").DoubleValue(), 0);
    EXPECT_GT(client.Info().fetchTimeMs, 0);
    EXPECT_EQ(Activate(client), false) << "nothing new was fetched";
}

TEST_F(RemoteConfigStandInTest, ADefaultFetchWithinTheCacheAgeKeepsTheValuesAZeroAgeFetchReadsAgain) {
    const std::string path = WriteDocument(R"({"skip_puzzle_coin_price": 29})");
    engine::Settings::Override("remoteConfig.source", path);
    engine::RemoteConfigStandIn client;
    ASSERT_EQ(Fetch(client), RemoteFetchStatus::Success);
    WriteDocument(R"({"skip_puzzle_coin_price": 40})");

    // Reports success although the file now says 40: the earlier fetch is still fresh, so 29 stays
    // in force until the zero-age fetch below.
    ASSERT_EQ(Fetch(client), RemoteFetchStatus::Success);
    Activate(client);
    EXPECT_EQ(client.GetValue("skip_puzzle_coin_price").DoubleValue(), 29);

    ASSERT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Success);
    Activate(client);
    EXPECT_EQ(client.GetValue("skip_puzzle_coin_price").DoubleValue(), 40);
}

TEST_F(RemoteConfigStandInTest, NoSourceAMissingFileOrABrokenDocumentFailsAndKeepsTheActiveValues) {
    engine::RemoteConfigStandIn client;
    EXPECT_EQ(Fetch(client), RemoteFetchStatus::Failure) << "no source set";

    engine::Settings::Override("remoteConfig.source", WriteDocument(R"({"iHint": 3})"));
    ASSERT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Success);
    Activate(client);

    // Includes text that is valid JSON but no object, such as [1, 2] and null; these must fail
    // like broken text.
    const std::string bad[] = {"", "not json", "[1, 2]", "null", "{\"a\": "};
    for (const std::string& text : bad) {
        WriteDocument(text);
        EXPECT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Failure) << text;
        // Activating after a failed fetch must not replace the active 3 with an empty or partial
        // set.
        Activate(client);
        EXPECT_EQ(client.GetValue("iHint").DoubleValue(), 3) << text;
    }
    engine::Settings::Override("remoteConfig.source", dir + "/no-such-file.json");
    EXPECT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Failure);
}

TEST_F(RemoteConfigStandInTest, NoSourceIsSaidOnceAtInfoAndIsNoFailedFetch) {
    engine::RemoteConfigStandIn client;
    // Cleared after construction, so only lines from the two fetches are counted.
    engine::Log::Clear();
    EXPECT_EQ(Fetch(client), RemoteFetchStatus::Failure);
    EXPECT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Failure);
    int told = 0;
    for (const std::string& line : engine::Log::Lines()) {
        EXPECT_EQ(line.find("fetch failed"), std::string::npos) << line;
        if (line.find("remote config: this build sets no source") != std::string::npos) ++told;
    }
    // Two fetches, one line: the client remembers that it has already told.
    EXPECT_EQ(told, 1);
}

TEST_F(RemoteConfigStandInTest, NestedValuesAreSkippedAndAnOversizedDocumentIsRefused) {
    engine::Settings::Override("remoteConfig.source",
                               WriteDocument(R"({"ok": 1, "nested": {"a": 1}, "list": [1]})"));
    engine::RemoteConfigStandIn client;
    // Nested values don't fail the document; they are left out and the plain ones beside them
    // still load.
    ASSERT_EQ(Fetch(client), RemoteFetchStatus::Success);
    Activate(client);
    EXPECT_TRUE(client.GetValue("ok").present);
    EXPECT_FALSE(client.GetValue("nested").present);
    EXPECT_FALSE(client.GetValue("list").present);

    // The value alone fills the limit and the text around it adds 11 bytes. The document is still
    // valid JSON, so only its size can be the reason for refusing it.
    WriteDocument("{\"pad\": \"" + std::string(engine::RemoteConfigStandIn::kMaxDocumentBytes, 'x') + "\"}");
    EXPECT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Failure);
}

// Parsing needs no engine state, so this runs without the fixture. Trailing text as in "7 apples",
// the named non-finite values and the overflowing 1e999 all read as 0 rather than as a partial or
// infinite number.
TEST(RemoteConfigDocumentTest, ATextValueReadsAsANumberOnlyWhenItIsWhollyAFiniteNumber) {
    const struct {
        const char* text;
        double number;
    } cases[] = {{"12.5", 12.5}, {"-3", -3},       {"7 apples", 0}, {"nan", 0},
                 {"inf", 0},     {"-infinity", 0}, {"1e999", 0},    {"", 0}};
    for (const auto& c : cases) {
        std::map<std::string, engine::RemoteConfigValue> values;
        std::string error;
        const std::string doc = std::string(R"({"v": ")") + c.text + R"("})";
        ASSERT_TRUE(engine::RemoteConfigStandIn::ParseDocument(doc, values, error)) << error;
        EXPECT_EQ(values["v"].DoubleValue(), c.number) << c.text;
        // The text stays readable as it was even when it doesn't count as a number.
        EXPECT_EQ(values["v"].StringValue(), c.text);
    }
}

TEST_F(RemoteConfigStandInTest, AUrlSourceIsFetchedOverHttp) {
    net_test::TestServer server;
    server.Route("/remote.json", net_test::Reply(200, R"({"gameplay_time_config_ads": 180})"));
    engine::Settings::Override("remoteConfig.source", server.Url("/remote.json"));
    engine::RemoteConfigStandIn client;
    ASSERT_EQ(Fetch(client), RemoteFetchStatus::Success);
    Activate(client);
    EXPECT_EQ(client.GetValue("gameplay_time_config_ads").DoubleValue(), 180);

    server.Route("/remote.json", net_test::Reply(500, "oops"));
    // Age zero makes the client ask the server again; the default age could have answered from the
    // good fetch above and hidden the 500.
    EXPECT_EQ(Fetch(client, 0.0), RemoteFetchStatus::Failure);
}

TEST_F(RemoteConfigStandInTest, TheDefaultInstanceIsTheStandInUntilAnotherIsInstalled) {
    auto first = engine::RemoteConfig::DefaultInstance();
    EXPECT_EQ(first, engine::RemoteConfig::DefaultInstance());
    EXPECT_NE(dynamic_cast<engine::RemoteConfigStandIn*>(first.get()), nullptr);
    auto other = std::make_shared<engine::RemoteConfigStandIn>();
    engine::RemoteConfig::Install(other);
    EXPECT_EQ(engine::RemoteConfig::DefaultInstance(), other);
    // The local pointer keeps the installed client alive past the reset, so a new default instance
    // can't take its address and the comparison below stays meaningful.
    engine::Engine::Reset();
    EXPECT_NE(engine::RemoteConfig::DefaultInstance(), other);
}

}  // namespace
