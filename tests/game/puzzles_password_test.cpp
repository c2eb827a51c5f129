// The puzzle base: the one-way unlock sequence and its order, the solved state kept in the chapter record,
// the skip and reset permissions, Skip, the base reset and the delayed finish reaching the derived puzzle.
#include <gtest/gtest.h>

#include "game/world/MainCode_Gameplay.h"
#include "puzzles_fixture.h"

namespace {
using namespace puzzles_test;

// A puzzle that counts its finish steps, as a derived chapter puzzle would show its solved look.
class CountingPuzzle : public Password {
  public:
    int finishes = 0;
    void SetFinish() override {
        // The base step runs first, so the counter adds to the normal finish and does not replace
        // it.
        Password::SetFinish();
        ++finishes;
    }
};

using PasswordBase = PuzzleTest;

TEST_F(PasswordBase, SolvingRunsTheSequenceOnceInOrderAndTheFinishFollowsOneSecondLater) {
    auto* puzzle = AddPuzzle<CountingPuzzle>("p_drawer");
    EXPECT_FALSE(puzzle->UNLOCKED());
    bool storedBeforeNotice = false;
    // 99 is a value the listener has to overwrite: if the notice never came, the comparison with 0
    // below would fail instead of passing by accident.
    size_t soundsBeforeNotice = 99;
    // The listener samples the record and the sounds at the moment of the notice, because once
    // UNLOCKED(true) has returned the order of the steps can no longer be seen.
    game::TheEventManager::OnPasswordEvent.Subscribe([&](PASSWORD_EVENTS e, Password*) {
        if (e != PASSWORD_EVENTS::unlocked) return;
        storedBeforeNotice = IsStored("p_drawer");
        soundsBeforeNotice = Effects().size();
    });

    puzzle->UNLOCKED(true);
    // Neither the repeat nor the later false may have an effect: the solved state goes one way, so
    // the sequence runs once and the puzzle stays solved.
    puzzle->UNLOCKED(true);
    puzzle->UNLOCKED(false);

    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_EQ(LinesWith("UNLOCKED"), 1);
    // This has to be an ASSERT, because the next line calls back() on the list, which is undefined
    // when it is empty.
    ASSERT_EQ(Notices(PASSWORD_EVENTS::unlocked), 1);
    EXPECT_EQ(notices.back().second, puzzle);
    EXPECT_TRUE(storedBeforeNotice) << "the record holds the id before listeners hear of it";
    EXPECT_EQ(soundsBeforeNotice, 0u) << "the unlock sound plays after the listeners";
    EXPECT_EQ(Effects(), std::vector<std::string>{"unlock"});

    // A second is 60 frames. After 55 the finish must still be pending, after 65 it must have run,
    // and the further 120 would expose a repeating timer.
    Step(55);
    EXPECT_EQ(puzzle->finishes, 0);
    Step(10);
    EXPECT_EQ(puzzle->finishes, 1);
    Step(120);
    EXPECT_EQ(puzzle->finishes, 1);
    EXPECT_NE(Stored("chapter1").value_or("").find("p_drawer"), std::string::npos)
        << "the chapter record was saved";
}

TEST_F(PasswordBase, APuzzleCreatedSolvedRunsNoUnlockSequence) {
    // The id goes into the record before the puzzle is created, so the puzzle starts out solved
    // and the later UNLOCKED(true) changes nothing.
    data->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.SetUnlock("p_safe", true);
    auto* puzzle = AddPuzzle<CountingPuzzle>("p_safe");
    EXPECT_TRUE(puzzle->UNLOCKED());
    puzzle->UNLOCKED(true);
    // 90 frames are well past the one-second delay, so a finish that had been scheduled would have
    // been counted by now.
    Step(90);
    EXPECT_EQ(puzzle->finishes, 0);
    EXPECT_EQ(Notices(PASSWORD_EVENTS::unlocked), 0);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(PasswordBase, SkipAndResetAreOfferedByModeFlagsAndSolvedState) {
    // Debug mode offers both whatever the flags say. In release the flags decide, and a solved
    // puzzle loses its reset but keeps its skip.
    struct Case {
        MODE mode;
        bool allowSkip, allowReset, solved;
        bool wantSkip, wantReset;
    } cases[] = {
        {MODE::debug, false, false, false, true, true},   {MODE::debug, false, false, true, true, true},
        {MODE::release, true, true, false, true, true},   {MODE::release, true, true, true, true, false},
        {MODE::release, false, true, false, false, true}, {MODE::release, false, false, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        data->eMode = c.mode;
        // Each case needs an id of its own, because the solved state is kept per id: with a shared
        // id, the second case would leave the third one solved. The increment has happened by the
        // time the messages print, so a failure marked 3 belongs to p_case2.
        auto* puzzle = AddPuzzle("p_case" + std::to_string(n++));
        puzzle->isAllowSkip = c.allowSkip;
        puzzle->isAllowReset = c.allowReset;
        puzzle->UNLOCKED(c.solved);
        EXPECT_EQ(puzzle->IS_ALLOW_SKIP(), c.wantSkip) << n;
        EXPECT_EQ(puzzle->IS_ALLOW_RESET(), c.wantReset) << n;
    }
}

TEST_F(PasswordBase, SkipClicksSolvesAndReportsThePuzzleId) {
    RecordingAnalytics& events = AddAnalytics();
    auto* puzzle = AddPuzzle("p_runes");
    puzzle->Skip();
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_TRUE(IsStored("p_runes"));
    EXPECT_EQ(Effects(), (std::vector<std::string>{Click(), "unlock"}));
    EXPECT_EQ(events.events, std::vector<std::string>{"puzzle_skip:skip=p_runes"});
}

TEST_F(PasswordBase, SkippingASolvedPuzzleOnlyClicksAndStillReports) {
    RecordingAnalytics& events = AddAnalytics();
    auto* puzzle = AddPuzzle("p_done");
    puzzle->UNLOCKED(true);
    // Notices and sounds from solving the puzzle are dropped here, so what is counted below comes
    // from Skip alone.
    notices.clear();
    engine::AudioDevice::ClearRecording();

    puzzle->Skip();
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
    EXPECT_EQ(Notices(PASSWORD_EVENTS::unlocked), 0);
    EXPECT_EQ(events.events, std::vector<std::string>{"puzzle_skip:skip=p_done"});
}

TEST_F(PasswordBase, OutsideASettledChapterSceneTheBaseResetIsSilentAndEnablingPostsNothing) {
    auto* puzzle = AddPuzzle("p_reset");
    puzzle->ResetPuzzle();
    puzzle->gameObject()->SetActive(false);
    puzzle->gameObject()->SetActive(true);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(Notices(PASSWORD_EVENTS::actived), 0);
    // These two direct calls do sound, which shows that the silence above comes from the reset's
    // own condition and not from missing clips.
    puzzle->PlaySoundReset();
    puzzle->PlaySoundHitToObj();
    EXPECT_EQ(Effects(), (std::vector<std::string>{"reset", "hit"}));
}

TEST_F(PasswordBase, OnceTheChapterSceneHasSettledEnablingActivatesThePuzzleAndTheBaseResetSounds) {
    auto* gameplay =
        engine::SceneManager::CreateGameObject("Gameplay")->AddComponent<game::MainCode_Gameplay>();
    Step();
    auto* early = AddPuzzle("p_early", "Early");
    EXPECT_EQ(Notices(PASSWORD_EVENTS::actived), 0) << "the first second holds activation back";
    early->ResetPuzzle();
    EXPECT_TRUE(Effects().empty());

    // Setting the flag by hand takes the place of waiting out the first second. It does not
    // activate "Early" afterwards: the single notice counted below belongs to the puzzle enabled
    // after this line.
    gameplay->thisCountTime.isInGame = true;
    auto* later = AddPuzzle("p_later", "Later");
    ASSERT_EQ(Notices(PASSWORD_EVENTS::actived), 1);
    EXPECT_EQ(notices.back().second, later);
    EXPECT_EQ(gameplay->thisGameplayUI.CURRENT_PASSWORD(), later) << "the play screen targets it";
    later->ResetPuzzle();
    EXPECT_EQ(Effects(), std::vector<std::string>{"reset"});
    later->gameObject()->SetActive(false);
    later->gameObject()->SetActive(true);
    EXPECT_EQ(Notices(PASSWORD_EVENTS::actived), 2) << "every enabling activates it again";
}

TEST_F(PasswordBase, APuzzleWithoutItsIdSaysSoAndStillSolvesForTheScene) {
    auto* puzzle = AddPuzzle<CountingPuzzle>("", "Loose");
    EXPECT_EQ(LinesWith("Loose: Password has no puzzle id"), 1);
    EXPECT_FALSE(puzzle->UNLOCKED());
    RecordingAnalytics& events = AddAnalytics();
    puzzle->Skip();
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_EQ(Notices(PASSWORD_EVENTS::unlocked), 1);
    // Nothing is written under an empty id. The puzzle still reports itself solved, so that state
    // lives in the object and would not survive the scene.
    EXPECT_TRUE(data->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.ListUnlockedPuzzleID.empty());
    EXPECT_TRUE(events.events.empty()) << "there is no id to report";
    Step(61);
    EXPECT_EQ(puzzle->finishes, 1);
}

TEST_F(PasswordBase, TheEditorPathNamesTheObject) {
    auto* puzzle = AddPuzzle("p_path", "Puzzle19");
    // The path is built from the object's name, "Puzzle19", and not from the id "p_path"; the two
    // differ here so that a mix-up shows.
    EXPECT_EQ(puzzle->GetDataPath(), "Assets/Resources/PuzzleID/Puzzle19.asset");
    engine::Camera* camera = engine::SceneManager::CreateGameObject("Cam")->AddComponent<engine::Camera>();
    puzzle->AddCamera(camera);
    EXPECT_EQ(puzzle->thisRoomCamera.get(), camera);
}

}  // namespace
