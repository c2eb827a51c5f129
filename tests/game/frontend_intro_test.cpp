// The intro story: the first line 2 s after the start, Next hidden for 2.5 s after every line, the lines in
// story order, pages without lines passed over, reset, completion, skip, voices and the settings button.
#include "engine/core/Time.h"
#include "flow_scene_loader_fixture.h"
#include "game/frontend/MainCode_Intro.h"

namespace {
using namespace flow_test;
using game::MainCode_Intro;

// Plays a code-built intro by posting button clicks and stepping frames, then reads back the
// caption, the picture flags, whether Next is on and the recorded sounds. AddIntro builds the
// story, the next Step starts it, and SecondsUntil measures the waits that follow. StartStory
// joins those steps for tests that begin at the first line. The helpers read through `intro`, so
// they need a live one: a test that destroys it has to build another before calling them.
class IntroStory : public SceneLoaderTest {
  protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        setting = AddPopup(POP_UP::setting, "Setting");
        voice = audio_test::Effect("voice");
        starting = audio_test::Effect("starting");
        // Recording starts empty here, so sounds from the set-up never count in a test.
        engine::AudioDevice::ClearRecording();
    }

    // The controller with one page per entry of `pages`, each with that many lines "p.l" (page and line
    // from 1). It starts on the next frame.
    MainCode_Intro* AddIntro(const std::vector<int>& pages) {
        // The root is active from the beginning, yet the fields can be filled after AddComponent
        // because the controller starts on the next frame. No Step may come between the two.
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Intro");
        intro = root->AddComponent<MainCode_Intro>();
        intro->txtTextVoice = AddChildObject(*root, "Caption")->AddComponent<engine::Text>();
        intro->buReset = AddButton(*root, "Reset");
        intro->buSkip = AddButton(*root, "Skip");
        intro->buSetting = AddButton(*root, "Setting");
        intro->buNextTextVoice = AddButton(*root, "Next");
        // The fixture keeps ownership of the clip and the intro gets a plain pointer, so the clip
        // has to outlive the story.
        intro->auStartingGameplay = starting.get();
        for (size_t p = 0; p < pages.size(); ++p) {
            MainCode_Intro::IntroVoice page;
            page.objImage = AddChildObject(*root, "Picture" + std::to_string(p + 1));
            // {2, 1} gives "1.1", "1.2" and "2.1". A count of 0 adds no line, but the page still
            // has its picture. Lines have no voice until a test sets auVoice.
            for (int l = 0; l < pages[p]; ++l)
                page.LIST_TEXTVOICE.push_back({std::to_string(p + 1) + "." + std::to_string(l + 1), nullptr});
            intro->LIST_INTRO_VOICE.push_back(std::move(page));
        }
        return intro;
    }

    static engine::GameObject* AddChildObject(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(std::make_unique<engine::GameObject>(name));
    }

    std::string Caption() const { return intro->txtTextVoice->text; }
    bool NextShown() const { return intro->buNextTextVoice->gameObject()->activeSelf(); }
    // One digit per page in story order, '1' for a picture that is on: "110" means the first two
    // of three pages.
    std::string Pictures() const {
        std::string out;
        for (const auto& page : intro->LIST_INTRO_VOICE) out += page.objImage->activeSelf() ? '1' : '0';
        return out;
    }

    // Steps until `done` holds; the scaled seconds that took, or -1 after 10 s.
    template <class F>
    static float SecondsUntil(F done) {
        const float start = engine::Time::time();
        // The condition is tested before each step, so one that already holds gives 0. The -1 for
        // a timeout fails both the EXPECT_NEAR checks and the "greater than 0" checks.
        for (int i = 0; i < 600; ++i) {
            if (done()) return engine::Time::time() - start;
            Step();
        }
        return -1;
    }

    // Starts the intro and steps to its first line.
    void StartStory(const std::vector<int>& pages) {
        AddIntro(pages);
        Step();
        // Fails on a timeout and also on a caption that is there too early, which would give 0. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(SecondsUntil([this] { return !Caption().empty(); }), 0);
    }
    // Posts straight to the event, so tests can move on while Next is still hidden instead of
    // waiting 2.5 s for each line.
    void PressNext() { intro->buNextTextVoice->onClick.Post(); }

    static constexpr float kFrame = engine::Engine::kHeadlessStep;

    game::Popup* setting = nullptr;
    MainCode_Intro* intro = nullptr;
    std::unique_ptr<engine::AudioClip> voice;
    std::unique_ptr<engine::AudioClip> starting;
};

TEST_F(IntroStory, TheFirstLineComesAfterTwoSecondsAndNextAfterTwoAndAHalfMore) {
    AddIntro({2, 1});
    Step();  // the intro starts
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(Pictures(), "00");
    // Time is read only at whole frames, so the result can be about a frame off. The tolerance is
    // 1.5 frames, 25 ms at 60 frames a second.
    EXPECT_NEAR(SecondsUntil([this] { return !Caption().empty(); }), 2.0f, 1.5f * kFrame);
    EXPECT_EQ(Caption(), "1.1");
    EXPECT_EQ(Pictures(), "10");
    EXPECT_FALSE(NextShown());
    // The count begins at the frame in which the first line appeared, not at the start of the
    // intro.
    EXPECT_NEAR(SecondsUntil([this] { return NextShown(); }), 2.5f, 1.5f * kFrame);
}

TEST_F(IntroStory, EveryLineHidesNextForTwoAndAHalfSecondsFromThatLine) {
    StartStory({3});
    // If the first line's wait went on running, Next would come back 2.5 - 1 = 1.5 s after the
    // press, well outside the tolerance around 2.5 s.
    Step(60);  // one second into the first wait
    PressNext();
    EXPECT_EQ(Caption(), "1.2");
    EXPECT_FALSE(NextShown());
    EXPECT_NEAR(SecondsUntil([this] { return NextShown(); }), 2.5f, 1.5f * kFrame)
        << "the wait of the line before is dropped";
}

TEST_F(IntroStory, NextWalksTheLinesInStoryOrderKeepingEarlierPicturesOn) {
    StartStory({2, 1, 3});
    struct Expect {
        const char* caption;
        const char* pictures;
    };
    // Six lines in all: the first is already showing, so five presses reach "3.3". A picture turns
    // on with its page's first line and stays on, as "110" at "2.1" shows.
    const Expect after[] = {{"1.2", "100"}, {"2.1", "110"}, {"3.1", "111"}, {"3.2", "111"}, {"3.3", "111"}};
    for (const Expect& e : after) {
        // Checked before each press, so completion must not be reported while a line is still to
        // come.
        EXPECT_FALSE(intro->isIntroVoiceCompleted());
        PressNext();
        EXPECT_EQ(Caption(), e.caption);
        EXPECT_EQ(Pictures(), e.pictures);
    }
    EXPECT_TRUE(intro->isIntroVoiceCompleted());
    EXPECT_FALSE(loader->isLoadingScene) << "the last line is shown, the story is not left yet";
}

TEST_F(IntroStory, PagesWithoutLinesArePassedOver) {
    struct Case {
        std::vector<int> pages;
        std::vector<std::string> captions;  // after the start, then after each Next
        const char* pictures;               // at the end
    };
    // In {0, 0, 1, 0} the start itself passes over two empty pages and shows "3.1". The empty page
    // at the end does not hold back completion, and pictures of empty pages stay off.
    const Case cases[] = {
        {{1, 0, 2}, {"1.1", "3.1", "3.2"}, "101"},
        {{0, 0, 1, 0}, {"3.1"}, "0010"},
        {{2, 0}, {"1.1", "1.2"}, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions.front());
        StartStory(c.pages);
        EXPECT_EQ(Caption(), c.captions.front());
        for (size_t i = 1; i < c.captions.size(); ++i) {
            PressNext();
            EXPECT_EQ(Caption(), c.captions[i]);
        }
        EXPECT_TRUE(intro->isIntroVoiceCompleted());
        EXPECT_EQ(Pictures(), c.pictures);
        // The finished story is removed before the next case builds its own, so two intros do not
        // run side by side.
        engine::Destroy(intro->gameObject());
        Step();
    }
}

TEST_F(IntroStory, AStoryWithoutLinesIsCompleteAndNextLeavesForChapter1) {
    AddIntro({0, 0});
    // 130 frames are about 2.17 s, just past the moment when the first line is due.
    Step(130);
    EXPECT_TRUE(intro->isIntroVoiceCompleted());
    EXPECT_TRUE(Caption().empty());
    EXPECT_EQ(LinesWith("COMPLETED"), 1) << "the first line's call finds nothing to show";
    PressNext();
    EXPECT_TRUE(loader->isLoadingScene);
}

TEST_F(IntroStory, NextAfterTheLastLineOpensChapter1WithoutASound) {
    StartStory({1, 1});
    PressNext();
    ASSERT_TRUE(intro->isIntroVoiceCompleted());
    // Drops the click of the press before, so the empty list below speaks for the last press
    // alone.
    engine::AudioDevice::ClearRecording();
    PressNext();
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(Caption(), "2.1");
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter1");
}

TEST_F(IntroStory, NextCalledOnACompleteStoryOnlyLogs) {
    StartStory({1});
    // Called directly, not through the button, whose handler would leave for Chapter1 on a
    // complete story.
    intro->NextTextVoice();
    EXPECT_EQ(LinesWith("COMPLETED"), 1);
    EXPECT_EQ(Caption(), "1.1");
    EXPECT_FALSE(loader->isLoadingScene);
}

TEST_F(IntroStory, ResetReplaysFromTheFirstLineOnAnyPageAndThenCompletes) {
    // Resets from "1.1", "1.2" and "2.1" in turn, so from both lines of the first page and from
    // the second page.
    for (int presses : {0, 1, 2}) {
        SCOPED_TRACE(presses);
        StartStory({2, 1});
        for (int i = 0; i < presses; ++i) PressNext();
        engine::AudioDevice::ClearRecording();
        intro->buReset->onClick.Post();
        EXPECT_EQ(Caption(), "1.1");
        EXPECT_EQ(Pictures(), "10") << "every later picture is hidden again";
        EXPECT_FALSE(NextShown());
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
        PressNext();
        PressNext();
        EXPECT_EQ(Caption(), "2.1");
        EXPECT_TRUE(intro->isIntroVoiceCompleted());
        engine::Destroy(intro->gameObject());
        Step();
    }
}

TEST_F(IntroStory, SkipLeavesAtOnceEvenBeforeTheFirstLineWithTheStartingSoundThenAClick) {
    AddIntro({2});
    Step();
    intro->buSkip->onClick.Post();
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"starting", Click()}));
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Chapter1");
}

// The load outlasts the first line's 2 s: the skipped story must stay silent behind the curtain.
TEST_F(IntroStory, SkipJustBeforeTheFirstLineLeavesItUnsaidAndTheStartingSoundUncut) {
    AddIntro({2});
    intro->LIST_INTRO_VOICE[0].LIST_TEXTVOICE[0].auVoice = voice.get();
    // About 90 frames, which leaves some 30 before the first line is due.
    Step(static_cast<int>(1.5f / kFrame));
    ASSERT_EQ(Caption(), "");
    engine::AudioDevice::ClearRecording();
    intro->buSkip->onClick.Post();
    ASSERT_GT(FramesUntilIdle(), static_cast<int>(0.5f / kFrame)) << "the load runs past the 2 s mark";
    EXPECT_EQ(ActiveScene(), "Chapter1");
    std::vector<std::string> trace;
    // Only stops and one-shots of the sound source are kept, in order. A "stop" would mean the
    // starting sound was cut off, a "voice" that the first line was spoken after all.
    for (const auto& e : engine::AudioDevice::Recording()) {
        if (e.source != ui_test::kSound) continue;
        if (e.kind == engine::AudioEventKind::Stop) trace.push_back("stop");
        if (e.kind == engine::AudioEventKind::OneShot) trace.push_back(e.clip);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"starting", Click()}));
}

TEST_F(IntroStory, EachLineStopsTheVoiceBeforeItAndPlaysItsOwnAtFullVolume) {
    AddIntro({2, 1});
    intro->LIST_INTRO_VOICE[0].LIST_TEXTVOICE[0].auVoice = voice.get();
    intro->LIST_INTRO_VOICE[1].LIST_TEXTVOICE[0].auVoice = voice.get();
    Step();
    SecondsUntil([this] { return !Caption().empty(); });
    PressNext();  // a line without a voice
    PressNext();
    std::vector<std::string> trace;
    for (const auto& e : engine::AudioDevice::Recording()) {
        if (e.source != ui_test::kSound) continue;
        if (e.kind == engine::AudioEventKind::Stop) trace.push_back("stop");
        if (e.kind == engine::AudioEventKind::OneShot) trace.push_back(e.clip);
        if (e.kind == engine::AudioEventKind::OneShot && e.clip == "voice") {
            EXPECT_FLOAT_EQ(e.volume, 1.f);
        }
    }
    // "1.1" plays its voice. The press to "1.2" stops it and clicks; the press to "2.1" stops,
    // speaks and clicks. The click comes last in each press, so the line's own stop cannot cut it
    // off.
    EXPECT_EQ(trace, (std::vector<std::string>{"voice", "stop", Click(), "stop", "voice", Click()}))
        << "a line without a voice still cuts off the voice before it";
}

TEST_F(IntroStory, TheSettingsButtonOpensTheSettingsPopupAndClicks) {
    StartStory({2});
    engine::AudioDevice::ClearRecording();
    intro->buSetting->onClick.Post();
    EXPECT_TRUE(setting->isShowing());
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
    EXPECT_EQ(Caption(), "1.1") << "the story waits";
}

}  // namespace
