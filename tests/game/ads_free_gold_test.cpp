// Free gold for a watched video: the latch and the popup's two screens, the claim paid once, and the
// free-gold button and the shop tile that follow whether a rewarded video is ready.
#include <gtest/gtest.h>

#include <limits>

#include "ads_fixture.h"
#include "game/ads/ButtonFreeGold.h"
#include "game/ads/FreeGoldConfig.h"
#include "game/ads/WatchAdForGold.h"
#include "game/ads/WatchAdShopUI.h"
#include "game/foundation/TheDataManager.h"

namespace ads_test {
namespace {

using game::WatchAdForGold;
using POP_UP = game::TheUIManager::POP_UP;

// Follows a reward from the ad manager's gift latch to the popup: a step picks up the latch, opens
// or switches the popup and empties the latch, and GetGift then pays.
class AdsFreeGoldTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        AddManager();
        // The claim test finds this clip in the recording as "fx3".
        offer.auClaim = effects[3].get();
        popup = AddPopup<WatchAdForGold>(POP_UP::free_golds, "FreeGold");
        popup->thisFreeGoldsData = &offer;
        engine::GameObject& root = *popup->gameObject();
        question = root.AddChild(std::make_unique<engine::GameObject>("Question"));
        success = root.AddChild(std::make_unique<engine::GameObject>("Success"));
        popup->objScreenQuestion = question;
        popup->objScreenSuccess = success;
        popup->buWatchAd = AddButton(*question, "Watch");
        popup->buClam = AddButton(*success, "Claim");
        popup->txtValueToAdd =
            root.AddChild(std::make_unique<engine::GameObject>("Amount"))->AddComponent<engine::Text>();
        ads = StartedAds();
        Step();
    }
    int Gold() const { return game::TheDataManager::GetInstance()->iPLAYER_COIN(); }
    // Sets the latch directly, without playing a video. Callers step the engine afterwards so that
    // the popup can react.
    void Reward() { ads->thisGiftManager.eCURRENT_GIFT(GIFT::free_gem); }
    // Needs one screen on and the other off, so a half-finished switch does not count as the
    // question.
    bool OnQuestion() const { return question->activeSelf() && !success->activeSelf(); }

    // The popup and the shop tile hold its address, so it lives in the fixture.
    game::FreeGoldConfig offer;
    WatchAdForGold* popup = nullptr;
    engine::GameObject* question = nullptr;
    engine::GameObject* success = nullptr;
    TheAdsManager* ads = nullptr;
};

TEST_F(AdsFreeGoldTest, ARewardAfterThePopupClosedOpensItDirectlyOnItsSuccessScreen) {
    EXPECT_FALSE(popup->isShowing());
    Reward();
    Step();
    EXPECT_TRUE(popup->isShowing());
    EXPECT_FALSE(OnQuestion());
    EXPECT_EQ(ads->thisGiftManager.eCURRENT_GIFT(), GIFT::nothing);
}

TEST_F(AdsFreeGoldTest, TheWatchButtonAsksForAVideoAndTheRewardSwitchesToTheSuccessScreen) {
    auto video = FillRewarded();
    manager->ShowPopup(POP_UP::free_golds);
    Step();
    EXPECT_TRUE(OnQuestion());
    EXPECT_EQ(popup->txtValueToAdd->text, "+4");
    popup->buWatchAd->onClick.Post();
    ASSERT_EQ(video->shows, 1);
    video->reward();
    Step();
    EXPECT_FALSE(OnQuestion());
}

TEST_F(AdsFreeGoldTest, ClaimingPaysTheFreeGoldPerVideoOnceAndHidesThePopupAfterwards) {
    // The fifth argument, 6, is the gold per video; it differs from the default 4, so the test
    // shows that the remote value is paid.
    game::TheDataManager::GetInstance()->GAME_DATA()->InitializeFromServer(true, 60, 220, 4, 6, 29, 5);
    const int before = Gold();
    Reward();
    Step();
    engine::AudioDevice::ClearRecording();
    // Repeated claims in one showing must pay, sound and report once.
    for (int i = 0; i < 3; ++i) popup->GetGift();
    EXPECT_EQ(Gold(), before + 6);
    EXPECT_EQ(Count(GAME_EVENTS::OnGoldGranted), 1u);
    EXPECT_EQ(Effects(), std::vector<std::string>{"fx3"});
    EXPECT_FALSE(popup->buClam->interactable);
    // StepSeconds adds one step to the rounded count: 1.4 s is 84 + 1 = 85 steps and 0.2 s is 12 +
    // 1 = 13, so the popup has to hide after step 85 and no later than step 98.
    StepSeconds(1.4);
    EXPECT_TRUE(popup->isShowing());
    StepSeconds(0.2);
    EXPECT_FALSE(popup->isShowing());
    manager->ShowPopup(POP_UP::free_golds);
    EXPECT_TRUE(popup->buClam->interactable) << "the next showing may claim again";
    EXPECT_TRUE(OnQuestion());
}

TEST_F(AdsFreeGoldTest, TheOfferOfAnotherKindUsesItsOwnAmountAndText) {
    game::FreeGoldConfig other;
    other.strDes = "A gift";
    other.iGemToAdd = 12;
    // For the default kind the amount follows the game data, 4 here since this test loads no
    // remote values.
    EXPECT_EQ(offer.strDES(), "+4");
    EXPECT_EQ(offer.iGEM_TO_ADD(), 4);
    other.eProduct = static_cast<game::FreeGoldConfig::PRODUCT>(1);
    EXPECT_EQ(other.strDES(), "A gift");
    EXPECT_EQ(other.iGEM_TO_ADD(), 12);
}

TEST(AdsFreeGoldGrantTest, AGrantNeverWrapsTheBalanceAroundTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int balance, amount, expected;
    };
    // A sum past either end stops there: kMax - 2 + 4 would be 2 too large and gives kMax, and
    // kMin + 1 - 5 gives kMin. 0 + kMax fits exactly and must come through unchanged.
    const Case cases[] = {
        {8, 4, 12},      {8, -2, 6},         {kMax - 2, 4, kMax},
        {0, kMax, kMax}, {kMax, kMax, kMax}, {kMin + 1, -5, kMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::FreeGoldConfig::BalanceAfterGrant(c.balance, c.amount), c.expected)
            << c.balance << " + " << c.amount;
}

TEST_F(AdsFreeGoldTest, ClaimingWithAHugeRemoteAmountStopsAtTheLargestBalance) {
    game::TheDataManager* data = game::TheDataManager::GetInstance();
    data->GAME_DATA()->InitializeFromServer(true, 60, 220, 4, std::numeric_limits<int>::max(), 29, 5);
    // From a zero balance the largest int would fit without clamping; the 100 takes the sum out of
    // range.
    data->iPLAYER_COIN(100);
    Reward();
    Step();
    popup->GetGift();
    EXPECT_EQ(Gold(), std::numeric_limits<int>::max());
}

TEST_F(AdsFreeGoldTest, TheLatchEmptiesEvenWithoutAFreeGoldPopup) {
    // With no popup to show it, the reward must still leave the latch, or it would stay pending.
    engine::DestroyImmediate(popup->gameObject());
    Reward();
    Step();
    EXPECT_EQ(ads->thisGiftManager.eCURRENT_GIFT(), GIFT::nothing);
}

TEST_F(AdsFreeGoldTest, TheFreeGoldButtonIsInvisibleAndInertUntilTheFrameAVideoIsReady) {
    engine::GameObject* root = engine::SceneManager::CreateGameObject("FreeGoldButton");
    // Inactive until its references are set, so the button does not start with them null.
    root->SetActive(false);
    auto* button = root->AddComponent<game::ButtonFreeGold>();
    button->thisCanvasGroup = root->AddComponent<engine::CanvasGroup>();
    button->thisButton = root->AddComponent<engine::Button>();
    root->SetActive(true);
    Step();
    EXPECT_EQ(button->thisCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(button->thisCanvasGroup->interactable);
    FillRewarded();
    Step();
    EXPECT_EQ(button->thisCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(button->thisCanvasGroup->interactable);
    button->thisButton->onClick.Post();
    EXPECT_TRUE(popup->isShowing());
}

TEST_F(AdsFreeGoldTest, TheShopTileIsHalfOpaqueAndInertWhileNoVideoIsReadyAndOpensTheQuestion) {
    engine::GameObject* root = engine::SceneManager::CreateGameObject("WatchAd");
    root->SetActive(false);
    auto* tile = root->AddComponent<game::WatchAdShopUI>();
    // Not assigned to the tile here, yet thisCanvasGroup is read below: the tile has to find the
    // group on its own object.
    root->AddComponent<engine::CanvasGroup>();
    tile->buWatchAd = root->AddComponent<engine::Button>();
    tile->txtDes =
        root->AddChild(std::make_unique<engine::GameObject>("Amount"))->AddComponent<engine::Text>();
    tile->data = &offer;
    root->SetActive(true);
    Step();
    EXPECT_EQ(tile->txtDes->text, "+4");
    EXPECT_EQ(tile->thisCanvasGroup->alpha, 0.5f);
    EXPECT_FALSE(tile->thisCanvasGroup->interactable);
    FillRewarded();
    Step();
    EXPECT_EQ(tile->thisCanvasGroup->alpha, 1.0f);
    // Moves the popup off the question first, so that WatchAd has to switch it back.
    Reward();
    Step();  // the popup is up on its success screen
    tile->WatchAd();
    EXPECT_TRUE(OnQuestion());
    // The rewarded ad stays filled in the client, so the drop in opacity comes from the missing
    // manager alone.
    engine::DestroyImmediate(ads->gameObject());
    Step();
    EXPECT_EQ(tile->thisCanvasGroup->alpha, 0.5f) << "without an ad manager nothing is ready";
}

}  // namespace
}  // namespace ads_test
