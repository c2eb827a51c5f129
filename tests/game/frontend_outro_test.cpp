// The outro: gate stages advanced by taps on the gate with the walking sound, the film from the last
// stage, taps ignored during it, Continue once it has ended, Reset from any state, replays from the
// start, and the gate's index rule.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Director.h"
#include "engine/anim/Film.h"
#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "flow_scene_loader_fixture.h"
#include "game/frontend/MainCode_Outro.h"

namespace {
using namespace flow_test;
using game::GameLoop;
using game::MainCode_Outro;
using DirectorState = engine::Director::PlayState;

// The scene names that exist for the loader. Continue needs "TheEnd" to be among them.
const std::set<std::string> kScenes = {"Menu", "TheEnd"};

// Builds a three-stage outro and drives it with simulated touches, so a tap takes the whole way
// from screen position through camera and collider to the gate. The film lasts one second and one
// Step is a sixtieth of a second, which gives the frame counts in the tests. Checks read the gate
// as a string of digits and the sounds from the audio device's recording.
class OutroTest : public SceneLoaderTest {
  protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        engine::SceneManager::SetSource([](const std::string& name) { return kScenes.count(name) > 0; },
                                        &BuildScene);
        walking = audio_test::Effect("walking");
        film.id("outro");
        film.duration = 1.0f;
        // The film stops at its end and keeps its last time, so a replay has to rewind it.
        film.endMode = engine::Film::EndMode::Stop;
        engine::AudioCue cue;
        // The cue lies on the track the outro treats as film sound and is due 0.2 s in, about
        // frame 12. It uses the walking clip, so Walks() counts film sounds and footsteps alike.
        cue.target = MainCode_Outro::kFilmSoundTrack;
        cue.time = 0.2f;
        cue.clip = walking.get();
        film.audio.push_back(cue);
        BuildOutro(3);
        Step();  // the outro starts
        // Cleared after the start, so a test hears only what its own actions cause.
        engine::AudioDevice::ClearRecording();
    }

    // The outro as its scene holds it: a main camera, the tap source, a gate of `stages` stages in the
    // middle of the view, another tappable object beside it, the film on its screen, the two buttons and
    // the caption.
    void BuildOutro(int stages) {
        engine::GameObject* cam = engine::SceneManager::CreateGameObject("Camera");
        // With an orthographic size of 5 the view reaches from y -5 to 5, so a tap at y 4.5 is on
        // screen yet touches no collider.
        cam->transform().position({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->isMain = true;
        engine::GameObject* input = engine::SceneManager::CreateGameObject("Input");
        auto* detector = input->AddComponent<game::SwipeDetection>();

        gate = engine::SceneManager::CreateGameObject("Gate");
        // The gate covers -1 to 1 on both axes and the lamp x 4 to 6, so a tap can hit only one of
        // them.
        gate->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        other = engine::SceneManager::CreateGameObject("Lamp");
        other->transform().position({5, 0, 0});
        other->AddComponent<engine::BoxCollider2D>()->size = {2, 2};

        engine::GameObject* filmRoot = engine::SceneManager::CreateGameObject("OutroFilm");
        filmRoot->SetActive(false);  // the player subscribes on enable, so its director is set first
        screen = filmRoot->AddChild(std::make_unique<engine::GameObject>("Screen"));
        director = screen->AddComponent<engine::Director>();
        director->film = &film;
        auto* player = filmRoot->AddComponent<game::PlayFilm>();
        player->thisTimelineFilm = director;
        player->ObjFilm = screen;
        filmRoot->SetActive(true);

        engine::GameObject* root = engine::SceneManager::CreateGameObject("OutroController");
        // Kept off while the references are filled in, so the outro is enabled with its gate, film
        // and buttons in place.
        root->SetActive(false);
        outro = root->AddComponent<MainCode_Outro>();
        outro->thisGate.objGate = gate;
        // Stages are added in the order they are shown: "Stage1" is index 0.
        for (int i = 0; i < stages; ++i)
            outro->thisGate.LIST_GATE.push_back(
                gate->AddChild(std::make_unique<engine::GameObject>("Stage" + std::to_string(i + 1))));
        outro->thisSwipeDetection = detector;
        outro->thisPlayFilm = player;
        outro->auWalking = walking.get();
        outro->buReset = AddButton(*root, "Reset");
        outro->buContinue = AddButton(*root, "Continue");
        outro->objTextGoOut = root->AddChild(std::make_unique<engine::GameObject>("GoOut"));
        root->SetActive(true);
    }

    // A finger down and up at a world point, one frame apart, as the swipe detector reads a tap.
    void TapAt(engine::Vector3 world) {
        // The input driver takes screen positions. Converting through the main camera keeps the
        // tap on the world point whatever the screen size.
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        engine::InputDriver::TouchDown(0, {s.x, s.y});
        Step();
        engine::InputDriver::TouchUp(0, {s.x, s.y});
        Step();
    }
    void TapGate() { TapAt(gate->transform().position()); }
    // Taps through every stage and into the film, then steps until it has started.
    void TapIntoFilm() {
        while (!outro->thisGate.isLastStatus()) TapGate();
        // The loop above stops with the last stage showing; this further tap leaves it and asks
        // for the film.
        TapGate();
        // The wait is capped, so a film that does not start fails the caller's checks instead of
        // hanging the test.
        for (int i = 0; i < 10 && GameLoop::Current() != STATE::Cutscene; ++i) Step();
    }
    void RunFilmToEnd() {
        // 120 frames are two seconds, twice the film's length.
        for (int i = 0; i < 120 && director->state() == DirectorState::Playing; ++i) Step();
    }

    // One digit per stage in list order, 1 for a visible one: "010" means only the second shows,
    // "000" that the gate is hidden.
    std::string Stages() const {
        std::string out;
        for (const auto& stage : outro->thisGate.LIST_GATE) out += stage->activeSelf() ? '1' : '0';
        return out;
    }
    bool ContinueShown() const { return outro->buContinue->gameObject()->activeSelf(); }
    bool CaptionShown() const { return outro->objTextGoOut->activeSelf(); }
    // Keeps only footsteps, so other effects, such as button clicks, do not change the count.
    static std::vector<std::string> Walks() {
        std::vector<std::string> out;
        for (const std::string& fx : Effects())
            if (fx == "walking") out.push_back(fx);
        return out;
    }

    // The clip and the film belong to the fixture, while the outro, the cue and the director hold
    // plain pointers to them.
    std::unique_ptr<engine::AudioClip> walking;
    engine::Film film;
    // Scene objects, set by BuildOutro and not owned here.
    engine::GameObject* gate = nullptr;
    engine::GameObject* other = nullptr;
    engine::GameObject* screen = nullptr;
    engine::Director* director = nullptr;
    MainCode_Outro* outro = nullptr;
};

TEST_F(OutroTest, StartsAtTheFirstStageWithTheCaptionAndNoFilmOrContinue) {
    EXPECT_EQ(Stages(), "100");
    EXPECT_TRUE(CaptionShown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(GameLoop::Current(), STATE::Running);
    // BuildOutro assigns no camera, so the outro must have found the main one itself.
    EXPECT_EQ(outro->thisCamera.get(), engine::Camera::main());
}

TEST_F(OutroTest, TapsWalkThroughTheStagesAndTheLastOneStartsTheFilm) {
    TapGate();
    EXPECT_EQ(Stages(), "010");
    TapGate();
    EXPECT_EQ(Stages(), "001");
    EXPECT_EQ(Walks().size(), 2u);
    // Reaching the last stage is not enough to start the film; that takes one more tap.
    EXPECT_EQ(director->state(), DirectorState::Stopped);

    TapGate();
    EXPECT_EQ(Stages(), "000");
    EXPECT_TRUE(screen->activeSelf());
    // The screen is already on right after the tap, but the director plays and the state changes
    // only with a further frame.
    Step();
    EXPECT_EQ(director->state(), DirectorState::Playing);
    EXPECT_EQ(GameLoop::Current(), STATE::Cutscene);
    EXPECT_FALSE(CaptionShown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Walks().size(), 2u) << "the tap into the film makes no step sound";
}

TEST_F(OutroTest, TheFilmsSoundsPlayOnTheEffectsSourceSoTheyFollowTheSoundSetting) {
    TapIntoFilm();
    // Drops the footsteps of the taps that led here, leaving the film's cue as the only sound to
    // count.
    engine::AudioDevice::ClearRecording();
    // 20 frames are a third of a second, past the cue at 0.2 s and well before the film's end.
    Step(20);
    EXPECT_EQ(Walks().size(), 1u);
}

TEST_F(OutroTest, TapsOffTheGateDoNothing) {
    TapAt({5, 0, 0});     // another collider
    TapAt({0, 4.5f, 0});  // nothing at all
    EXPECT_EQ(Stages(), "100");
    EXPECT_TRUE(Walks().empty());
}

TEST_F(OutroTest, TapsDuringTheFilmAreIgnoredButResetStillWorks) {
    TapIntoFilm();
    ASSERT_EQ(GameLoop::Current(), STATE::Cutscene);
    // TapGate steps two frames, so a film that runs on gains time, while one restarted by the tap
    // would fall back towards zero.
    const double before = director->time();
    TapGate();
    EXPECT_EQ(Stages(), "000");
    EXPECT_GT(director->time(), before) << "the film runs on";

    outro->buReset->onClick.Post();
    // No frame is stepped after the click: Reset restores the gate, the caption and the game state
    // before Post returns.
    EXPECT_EQ(Stages(), "100");
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(CaptionShown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(GameLoop::Current(), STATE::Running);
}

TEST_F(OutroTest, TheEndOfTheFilmShowsContinueWhichOpensTheEndScene) {
    TapIntoFilm();
    RunFilmToEnd();
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(GameLoop::Current(), STATE::Running);
    outro->buContinue->onClick.Post();
    // The click only begins the load; the new scene is active after some more frames.
    EXPECT_TRUE(loader->isLoadingScene);
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "TheEnd");
}

TEST_F(OutroTest, AfterTheFilmATapOnTheGatePlaysItAgainFromItsStart) {
    TapIntoFilm();
    RunFilmToEnd();
    // The film rests at its full second, so a time below 0.1 after the tap shows that it was
    // rewound and not merely resumed.
    ASSERT_EQ(director->time(), 1.0);
    TapGate();
    Step();
    EXPECT_EQ(director->state(), DirectorState::Playing);
    EXPECT_LT(director->time(), 0.1);
    EXPECT_EQ(GameLoop::Current(), STATE::Cutscene);
    // Index 2 with no stage visible means the gate was hidden for the film, not moved on to index
    // 3.
    EXPECT_EQ(outro->thisGate.iINDEX(), 2) << "the gate stays at its last stage";
}

// The stop that restarts a film cut off by Reset counts as a completion; Continue must not come up for
// the replay before the replay has ended.
TEST_F(OutroTest, AReplayAfterResetRunsFromTheStartAndContinueWaitsForItsEnd) {
    TapIntoFilm();
    // Leaves the film cut off about a third of a second in, so the time below 0.1 later on cannot
    // be a continuation.
    Step(20);
    outro->buReset->onClick.Post();
    TapIntoFilm();
    EXPECT_EQ(GameLoop::Current(), STATE::Cutscene);
    EXPECT_LT(director->time(), 0.1);
    EXPECT_FALSE(ContinueShown());
    RunFilmToEnd();
    EXPECT_TRUE(ContinueShown());
}

TEST_F(OutroTest, TheGateIndexIsClampedAndShowsOnlyItsStage) {
    struct Case {
        int set;
        int stored;
        const char* shown;
    };
    // The index runs from 0 to the number of stages. With three stages, -1 is raised to 0 and 7
    // lowered to 3; 3 lies one past the last stage, so none is shown.
    const Case cases[] = {{-1, 0, "100"}, {0, 0, "100"}, {2, 2, "001"}, {3, 3, "000"}, {7, 3, "000"}};
    for (const Case& c : cases) {
        outro->thisGate.iINDEX(c.set);
        EXPECT_EQ(outro->thisGate.iINDEX(), c.stored) << c.set;
        EXPECT_EQ(Stages(), c.shown) << c.set;
    }
    outro->thisGate.iINDEX(2);
    EXPECT_TRUE(outro->thisGate.isLastStatus());
    // Hide switches the stages off but keeps the index, unlike setting it to 3, which looks the
    // same on screen.
    outro->thisGate.Hide();
    EXPECT_EQ(Stages(), "000");
    EXPECT_EQ(outro->thisGate.iINDEX(), 2);
}

}  // namespace
