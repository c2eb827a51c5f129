// The loading curtain: frames each fade takes in single precision, alphas that run on past the fade, the
// text colour that keeps its own running value, the idle curtain before its first Show, the fast fade-out
// of Showloading and the first curtain kept as the instance.
#include "ui_fixture.h"

namespace {
using namespace ui_test;
using SPEED = game::Loading::SPEED;

// Registers the curtain with the manager and shows it as a popup, but leaves Loading::Show to the
// cases. Each case therefore starts from an active curtain with no fade running yet.
class LoadingCurtain : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        curtain = AddLoading();
        manager->ShowPopup(POP_UP::loading);
    }

    // Frames stepped until IS_LOADING clears, at most `limit`.
    int FramesUntilDone(int limit = 200) {
        // The frame in which the flag clears is counted, so a fade that ends on the first step
        // returns 1. A curtain that never finishes returns -1 and fails the comparison instead of
        // looping for ever.
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (!curtain->IS_LOADING()) return frames;
        }
        return -1;
    }

    game::Loading* curtain = nullptr;
};

struct FadeCase {
    bool fadeIn;
    SPEED speed;
    int frames;
};

TEST_F(LoadingCurtain, EachFadeTakesItsNumberOfFrames) {
    // All six fades run on the same curtain, so each Show has to start afresh from whatever alpha
    // the previous fade left. The counts are exact: normal takes 50 frames in but 51 out, and slow
    // 100 in but 101 out.
    const FadeCase cases[] = {
        {true, SPEED::fast, 34},  {true, SPEED::normal, 50},  {true, SPEED::slow, 100},
        {false, SPEED::fast, 34}, {false, SPEED::normal, 51}, {false, SPEED::slow, 101},
    };
    for (const FadeCase& c : cases) {
        curtain->Show(c.fadeIn, c.speed);
        EXPECT_EQ(FramesUntilDone(), c.frames) << (c.fadeIn ? "in " : "out ") << static_cast<int>(c.speed);
    }
}

TEST_F(LoadingCurtain, AShowSetsTheImageAtOnceAndTheAlphaRunsOnPastTheFade) {
    curtain->Show(true, SPEED::normal);
    EXPECT_FLOAT_EQ(curtain->imaLoading->color.a, 0.001f);
    EXPECT_TRUE(curtain->IS_LOADING());
    ASSERT_EQ(FramesUntilDone(), 50);
    // The fade covers about 1 in 50 frames, roughly 0.02 a frame, so 80 frames in all bring the
    // alpha to about 1.6. It is not clamped at 1.
    Step(30);  // the scene loads behind the curtain
    EXPECT_GT(curtain->cloBlack.a, 1.5f);
    EXPECT_EQ(curtain->imaLoading->color, curtain->cloBlack);

    curtain->Show(false, SPEED::normal);
    // Without this reset the fade-out would begin near 1.6 and need about 80 frames instead of 51.
    EXPECT_FLOAT_EQ(curtain->imaLoading->color.a, 1.f) << "the fade-out starts from full black";
    EXPECT_EQ(FramesUntilDone(), 51);
    Step(5);
    EXPECT_LT(curtain->cloBlack.a, 0.f);
}

TEST_F(LoadingCurtain, TheTextStaysFullyVisibleThroughTheFadeOutAfterALoad) {
    curtain->Show(true, SPEED::normal);
    ASSERT_EQ(FramesUntilDone(), 50);
    EXPECT_GE(curtain->txtLoading->color.a, 1.f) << "the text starts at full strength";
    Step(10);
    curtain->Show(false, SPEED::normal);
    // By now the text has risen for 60 frames and Show(false) has not pulled it back to 1 as it
    // does the image. That surplus keeps it above 1 after the 51 frames of fading out.
    EXPECT_GT(curtain->txtLoading->color.a, 2.f) << "Show leaves the text's running alpha alone";
    ASSERT_EQ(FramesUntilDone(), 51);
    EXPECT_GT(curtain->txtLoading->color.a, 1.f);
}

TEST_F(LoadingCurtain, BeforeItsFirstShowNothingMovesAndItStaysLoading) {
    Step(20);
    EXPECT_TRUE(curtain->IS_LOADING());
    EXPECT_FLOAT_EQ(curtain->cloBlack.a, 1.f);
    EXPECT_FLOAT_EQ(curtain->cloWhite.a, 1.f);
}

TEST_F(LoadingCurtain, ShowloadingActivatesTheCurtainAsAFastFadeOut) {
    // SetUp left the curtain shown, so it has to be hidden first for Showloading to have something
    // to activate. Even a delay of 0 hides only on a later frame, hence the Step.
    manager->HidePopup(POP_UP::loading, 0);
    Step();
    ASSERT_FALSE(curtain->gameObject()->activeSelf());
    manager->Showloading();
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_FALSE(curtain->bFadeIn);
    EXPECT_EQ(FramesUntilDone(), 34);
}

TEST_F(LoadingCurtain, TheFirstCurtainCreatedStaysTheInstance) {
    EXPECT_EQ(game::Loading::Instance(), curtain);
    game::Loading* second = AddLoading();
    // Activating the second curtain gives it its chance to take the instance over.
    second->gameObject()->SetActive(true);
    EXPECT_EQ(game::Loading::Instance(), curtain);
    // The second curtain is still alive here, yet the instance becomes null: it is not handed on
    // to a survivor.
    engine::DestroyImmediate(curtain->gameObject());
    EXPECT_EQ(game::Loading::Instance(), nullptr);
}

}  // namespace
