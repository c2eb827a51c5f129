// Remote configuration: the fetch chain, what a failed fetch leaves alone, the seven values in the global
// record with their conversions, the completion signal, and real-time updates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/services/RemoteValue.h"
#include "game/services/TheRemoteConfig.h"
#include "services_fixture.h"

using engine::RemoteFetchStatus;
using game::TheRemoteConfig;

namespace {

// Runs the remote-config component against a recording service double and reads the outcome from
// the game's record, the log lines and the double's counters. A test decides what the service will
// serve, starts the component and steps frames, because the answers are worked through over later
// frames. Tests of the applying step alone skip the fetches: they copy the served values into the
// active set by hand and call ApplyRemoteConfig directly. Each test begins from a fresh fixture,
// and some repeat that set-up for every case.
class RemoteConfigTest : public services_test::ServicesTest {
  protected:
    // The base set-up must come first, since the component is created in the scene it prepares.
    // The counter is zeroed here, not only in its initializer, because some tests call SetUp again
    // for every case on the same object.
    void SetUp() override {
        ServicesTest::SetUp();
        completions = 0;
        config = engine::SceneManager::CreateGameObject("RemoteConfig")->AddComponent<TheRemoteConfig>();
        TheRemoteConfig::OnComplete.Subscribe([this] { ++completions; });
    }

    // The key spellings must match what the component looks up, odd ones included, or the value
    // counts as undelivered. Only the skip price varies, so a test can tell its own delivery from
    // the 29 the record otherwise holds.
    void ServeAll(double price) {
        remote->Serve("enable_ads", false);
        remote->Serve("global_time_config_ads", 45.5);
        remote->Serve("gameplay_time_config_ads", 180.0);
        remote->Serve("hint_coin_price", 7.9);
        remote->Serve("free_coint_from_video_ad", 6.0);
        remote->Serve("skip_puzzle_coin_price", price);
        remote->Serve("orignal_player_coin", 12.0);
    }

    TheRemoteConfig* config = nullptr;
    int completions = 0;
};

TEST_F(RemoteConfigTest, ASuccessfulChainAppliesTheSevenValuesSavesTheRecordAndSignalsOnce) {
    ServeAll(35.8);
    config->Init();
    Step(6);

    ASSERT_EQ(remote->fetches.size(), 2u);
    // The first fetch leaves the cache age at its default; the second passes zero, so it accepts
    // no cached answer.
    EXPECT_TRUE(remote->fetches[0].defaultAge);
    EXPECT_FALSE(remote->fetches[1].defaultAge);
    EXPECT_EQ(remote->fetches[1].cacheAgeSeconds, 0);
    EXPECT_EQ(remote->activations, 1);
    EXPECT_EQ(
        LinesWithAny({"Fetch completed", "Fetch thành công!", "Đã kích hoạt cấu hình mới!"}),
        (std::vector<std::string>{"Fetch completed", "Fetch thành công!", "Đã kích hoạt cấu hình mới!"}));

    const auto& record = data->GAME_DATA();
    EXPECT_FALSE(record->IS_ENABLE_ADS());
    EXPECT_FLOAT_EQ(record->fGLOBAL_TIME_ADS_CONFIG(), 45.5f);
    EXPECT_FLOAT_EQ(record->fGAMEPLAY_TIME_ADS_CONFIG(), 180.0f);
    // The served 7.9 is cut to 7, not rounded to 8; likewise 35.8 becomes 35 below.
    EXPECT_EQ(record->iHINT_COIN_PRICE(), 7);
    EXPECT_EQ(record->iFREE_COIN_FROM_VIDEO_ADS(), 6);
    EXPECT_EQ(record->iSKIP_PUZZLE_COIN_PRICE(), 35);
    EXPECT_EQ(record->iORIGNAL_PLAYER_COIN(), 12);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Stored("gameData").has_value()) << "the record was saved";

    config->Init();  // the chain runs once per run
    Step(6);
    EXPECT_EQ(remote->fetches.size(), 2u);
    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteConfigTest, OnlyTheSecondFetchDecidesWhetherAnythingIsApplied) {
    struct Case {
        RemoteFetchStatus first, second;
        bool applied;
    } cases[] = {
        {RemoteFetchStatus::Success, RemoteFetchStatus::Failure, false},
        {RemoteFetchStatus::Failure, RemoteFetchStatus::Cancelled, false},
        {RemoteFetchStatus::Failure, RemoteFetchStatus::Success, true},
    };
    for (const Case& c : cases) {
        // Init runs its chain only once, so each case needs a new component, record and service
        // double.
        TearDown();
        SetUp();
        ServeAll(40);
        remote->fetchStatuses = {c.first, c.second};
        config->Init();
        Step(6);
        EXPECT_EQ(remote->fetches.size(), 2u);
        EXPECT_EQ(remote->activations, c.applied ? 1 : 0);
        EXPECT_EQ(completions, c.applied ? 1 : 0);
        EXPECT_EQ(data->GAME_DATA()->iSKIP_PUZZLE_COIN_PRICE(), c.applied ? 40 : 29);
        // A failed first fetch does not log this line: Failure then Success expects none, and
        // Failure then Cancelled expects one, not two.
        EXPECT_EQ(LinesWith("Fetch thất bại."), c.applied ? 0 : 1);
    }
}

TEST_F(RemoteConfigTest, ANegativeBalanceBecomesTheRemoteStartingGoldAndOthersStay) {
    // Zero is the boundary: only a balance below it is replaced, so -3 becomes the served 12 while
    // 0 and 9 stay.
    for (int balance : {-3, 0, 9}) {
        data->iPLAYER_COIN(balance);
        ServeAll(29);
        remote->active = remote->served;
        config->ApplyRemoteConfig();
        EXPECT_EQ(static_cast<int>(data->iPLAYER_COIN()), balance < 0 ? 12 : balance) << balance;
    }
}

TEST_F(RemoteConfigTest, RemoteAmountsAreTruncatedTowardZeroAndKeptInsideTheIntRange) {
    struct Case {
        double in;
        int out;
    } cases[] = {
        {7.9, 7},
        {-2.5, -2},
        {0.0, 0},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(game::RemoteAmount(c.in), c.out) << c.in;
}

TEST_F(RemoteConfigTest, KeysTheServiceDoesNotDeliverKeepTheValuesTheGameHad) {
    // The six numbers all differ, so a value kept in the wrong field would show up.
    data->GAME_DATA()->InitializeFromServer(false, 30, 90, 2, 6, 40, 7);
    remote->Serve("free_coint_from_video_ad", 9.0);
    remote->active = remote->served;
    config->ApplyRemoteConfig();
    const auto& record = data->GAME_DATA();
    EXPECT_FALSE(record->IS_ENABLE_ADS());
    EXPECT_FLOAT_EQ(record->fGLOBAL_TIME_ADS_CONFIG(), 30);
    EXPECT_FLOAT_EQ(record->fGAMEPLAY_TIME_ADS_CONFIG(), 90);
    EXPECT_EQ(record->iHINT_COIN_PRICE(), 2);
    EXPECT_EQ(record->iFREE_COIN_FROM_VIDEO_ADS(), 9);
    EXPECT_EQ(record->iSKIP_PUZZLE_COIN_PRICE(), 40);
    EXPECT_EQ(record->iORIGNAL_PLAYER_COIN(), 7);
    // One line for each of the seven keys except the coin reward, the only one served.
    EXPECT_EQ(LinesWith("is not delivered; the game keeps"), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteConfigTest, NegativeOrNonFiniteNumbersAreRefusedAndTheRecordsValuesKept) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // -0.5 would truncate to an acceptable 0 and infinity would be limited to the largest int, so
    // the refusal has to look at the raw number before conversion.
    for (double hostile : {-100.0, -0.5, nan, inf, -inf}) {
        TearDown();
        SetUp();
        data->iPLAYER_COIN(-3);
        for (const char* key : {"global_time_config_ads", "gameplay_time_config_ads", "hint_coin_price",
                                "free_coint_from_video_ad", "skip_puzzle_coin_price", "orignal_player_coin"})
            remote->Serve(key, hostile);
        // Serving the flag keeps it from adding an undelivered line to the six counted below.
        remote->Serve("enable_ads", true);
        remote->active = remote->served;
        config->ApplyRemoteConfig();
        const auto& record = data->GAME_DATA();
        EXPECT_FLOAT_EQ(record->fGLOBAL_TIME_ADS_CONFIG(), 60) << hostile;
        EXPECT_FLOAT_EQ(record->fGAMEPLAY_TIME_ADS_CONFIG(), 220) << hostile;
        EXPECT_EQ(record->iHINT_COIN_PRICE(), 4) << hostile;
        EXPECT_EQ(record->iFREE_COIN_FROM_VIDEO_ADS(), 4) << hostile;
        EXPECT_EQ(record->iSKIP_PUZZLE_COIN_PRICE(), 29) << hostile;
        EXPECT_EQ(record->iORIGNAL_PLAYER_COIN(), 5) << hostile;
        // The refused -100 must not reach the balance either: -3 is replaced by the record's own
        // 5.
        EXPECT_EQ(static_cast<int>(data->iPLAYER_COIN()), 5) << "the starting gold is the record's";
        EXPECT_EQ(LinesWith("; the game keeps"), 6) << hostile;
    }
}

TEST_F(RemoteConfigTest, AnIntervalBeyondTheFloatRangeStaysFinite) {
    // 1e300 is finite and positive, so it is not refused, yet it exceeds the largest float, about
    // 3.4e38.
    remote->Serve("global_time_config_ads", 1e300);
    remote->active = remote->served;
    config->ApplyRemoteConfig();
    EXPECT_TRUE(std::isfinite(data->GAME_DATA()->fGLOBAL_TIME_ADS_CONFIG()));
}

TEST_F(RemoteConfigTest, ARealTimeUpdateIsActivatedButNotApplied) {
    config->Init();
    Step(6);
    // The chain activates too, so the update's effect is measured against this baseline.
    const int activationsAfterChain = remote->activations;
    ServeAll(55);

    // A nonzero error code is logged and causes no activation.
    remote->RaiseUpdate({3, {}});
    Step(2);
    EXPECT_EQ(LinesWith("Error occurred while listening: 3"), 1);
    EXPECT_EQ(remote->activations, activationsAfterChain);

    remote->RaiseUpdate({0, {"skip_puzzle_coin_price", "enable_ads"}});
    Step(2);
    EXPECT_EQ(
        LinesWith("Auto-fetch has received a new config. Updated keys: skip_puzzle_coin_price, enable_ads"),
        1);
    EXPECT_EQ(remote->activations, activationsAfterChain + 1);
    EXPECT_EQ(LinesWith("Remote data loaded and ready (last fetch time "), 1);
    // Activation alone leaves the record as it was; the single completion below is the chain's
    // own.
    EXPECT_NE(data->GAME_DATA()->iSKIP_PUZZLE_COIN_PRICE(), 55);
    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteConfigTest, AnswersArrivingAfterTheComponentIsGoneTouchNothing) {
    ServeAll(40);
    // Holding keeps the first fetch unanswered until ReleaseAll, so its answer arrives after the
    // component has been destroyed.
    remote->hold = true;
    config->Init();
    engine::Destroy(config->gameObject());
    Step();
    remote->ReleaseAll();
    Step(6);
    // The late answer does not start the second fetch, so nothing is applied and the price stays
    // 29.
    EXPECT_EQ(remote->fetches.size(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(remote->OnConfigUpdate.Count(), 0u) << "the real-time handler was removed";
    EXPECT_EQ(data->GAME_DATA()->iSKIP_PUZZLE_COIN_PRICE(), 29);
}

}  // namespace
