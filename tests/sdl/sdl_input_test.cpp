// SDL events as the game sees them: the mouse and fingers as touches in bottom-left pixels, the back key,
// pause on focus loss or minimising and resume on return.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Keeps every call in order, so a pause reported twice shows up as an extra entry.
class PauseRecorder : public Component {
  public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// `which` names the mouse. 0 stands for an ordinary one here, while SDL_TOUCH_MOUSEID marks events
// SDL makes up from a touch.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Positions are fractions of the window from 0 to 1, measured from the top left, unlike the
// mouse's points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
SDL_Event KeyUp(SDL_Keycode sym) {
    SDL_Event e = Key(sym);
    e.type = SDL_KEYUP;
    return e;
}
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Tests hand events to `input` and then call Step, since the game's Input shows them from the next
// engine step on. The viewport has two pixels to a point, so a mix-up of the units changes the
// numbers.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        // A high-DPI window: 640 x 360 points, 1280 x 720 pixels.
        input.SetViewport(640, 360, 1280, 720);
    }
    void TearDown() override { Engine::Reset(); }
    static void Step() { Engine::Step(Engine::kHeadlessStep); }
    static Touch Only() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }

    SdlInput input;
};

}  // namespace

TEST_F(SdlInputTest, LeftMouseIsFingerZeroInScreenPixelsFromTheBottomLeft) {
    EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 0, 0)));
    Step();
    Touch t = Only();
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vector2{1, 719}));  // the top-left point's pixel centre
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // A step with no event in between turns Began into Stationary.
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);

    EXPECT_TRUE(input.Handle(Motion(320, 180)));
    Step();
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Two pixels to a point, plus one for the centre: x = 320 x 2 + 1 = 641. Height is counted
    // from the bottom, so y = 720 - (180 x 2 + 1) = 359.
    EXPECT_EQ(t.position, (Vector2{641, 359}));

    EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONUP, 639, 359)));
    Step();
    t = Only();
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, (Vector2{1279, 1}));
    // An ended touch is reported for one step and gone in the next.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, MouseEventsThatAreNotTheLeftButtonOrCopiesOfTouchesAreIgnored) {
    // SDL can report a touch a second time as a mouse event, and taking both would make two
    // touches of one finger. The release comes last, when none of the presses before it has been
    // accepted.
    const SDL_Event ignored[] = {
        Motion(10, 10),  // no button held
        Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
        Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Button(SDL_MOUSEBUTTONUP, 10, 10),  // a release with no press
    };
    for (const SDL_Event& e : ignored) EXPECT_FALSE(input.Handle(e)) << e.type;
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeNumbersAndScaleToThePixels) {
    input.Handle(Finger(SDL_FINGERDOWN, 70, 0.25f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // x = 0.25 x 1280 = 320 and y = 720 - 0.25 x 720 = 540. Fractions get no half-point shift, so
    // the far corner below lands exactly on (1280, 0).
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 540}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    input.Handle(Finger(SDL_FINGERUP, 70, 0.25f, 0.25f));
    // The first step reports the finger as Ended and the second drops it; after that its number is
    // free.
    Step();
    Step();
    // The freed number 0 goes to the next finger; the mouse, finding it taken, waits.
    input.Handle(Finger(SDL_FINGERDOWN, 72, 1, 1));
    EXPECT_FALSE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 5, 5)));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The new finger comes first although finger 1 has been down longer, so the list goes by
    // number, not by arrival.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1280, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERMOTION, 99, 0, 0))) << "an unknown finger";
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
    const struct {
        SDL_Keycode sym;
        Uint8 repeat;
        bool back;
    } cases[] = {
        {SDLK_ESCAPE, 0, true},
        {SDLK_AC_BACK, 0, true},
        {SDLK_ESCAPE, 1, false},  // held down: the repeats are not presses
        {SDLK_a, 0, false},       // any other key
    };
    // Press and release are handled in separate steps, so each can be checked without the other.
    // Every row ends with its key up and starts the next with nothing held.
    for (const auto& c : cases) {
        EXPECT_EQ(input.Handle(Key(c.sym, c.repeat)), c.back) << c.sym;
        Step();
        EXPECT_EQ(Input::backKeyDown(), c.back) << c.sym;
        EXPECT_FALSE(Input::backKeyUp()) << c.sym;
        input.Handle(KeyUp(c.sym));
        Step();
        EXPECT_FALSE(Input::backKeyDown()) << c.sym;
        // The release is what closes a popup; a repeat or another key releases nothing held.
        EXPECT_EQ(Input::backKeyUp(), c.back) << c.sym;
    }
}

TEST_F(SdlInputTest, SpaceGoesDownOncePerPressAndIsNoBackKey) {
    EXPECT_TRUE(input.Handle(Key(SDLK_SPACE, 0)));
    Step();
    EXPECT_TRUE(Input::spaceKeyDown());
    EXPECT_FALSE(Input::backKeyDown());
    // No release comes before this, so the key still counts as held. The step after it also shows
    // that a press lasts for one step only.
    EXPECT_FALSE(input.Handle(Key(SDLK_SPACE, 1)));  // held down: the repeats are not presses
    Step();
    EXPECT_FALSE(Input::spaceKeyDown());
}

TEST_F(SdlInputTest, LosingFocusOrMinimisingPausesOnceAndComingBackResumes) {
    auto* probe = SceneManager::CreateGameObject("Probe")->AddComponent<PauseRecorder>();
    // A button held down before the pause, for the check on cancelled touches at the end.
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 5, 5));
    Step();
    // Coming back takes both being shown and having the focus. The first RESTORED therefore
    // changes nothing, as the focus is still lost, while the last one resumes at once, since the
    // focus was not lost that time.
    const struct {
        Uint8 event;
        bool paused;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_MINIMIZED, true},  // still away
        {SDL_WINDOWEVENT_RESTORED, true},  // shown, but not focused yet
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const auto& s : steps) {
        input.Handle(Window(s.event));
        EXPECT_EQ(input.paused(), s.paused) << static_cast<int>(s.event);
        Step();
    }
    // Six events make four calls, because the second and third leave the state as it was.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));

    // The held button never sees its release once the window is gone: the touch is cancelled.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 5, 5))) << "the mouse works again";
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(input.Handle(quit));
    // Quitting is set as soon as the event is handled; no step is needed.
    EXPECT_TRUE(Application::isQuitting());
}
