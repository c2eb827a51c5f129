// The sounds of the pointer-driven pieces: press and release of a drag, the touch of a drag rotation,
// each played once through the audio manager and only while the game state is Running.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/motion/DragToRotateBehaviour.h"
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"
#include "puzzles_fixture.h"

namespace {
using namespace puzzles_test;

class MotionSounds : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::GameObject* cameraObject = engine::SceneManager::CreateGameObject("Camera");
        // The camera stands 10 units back from the plane z = 0 on which AddTarget places its
        // objects.
        cameraObject->transform().position({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        down = audio_test::Effect("down");
        up = audio_test::Effect("up");
        touch = audio_test::Effect("touch");
    }
    engine::GameObject* AddTarget(const std::string& name, float x) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->transform().position({x, 0, 0});
        object->AddComponent<engine::BoxCollider2D>();
        return object;
    }
    // Presses the target at world x, drags it by 20 pixels on both axes and lets go. A frame runs
    // after each phase, so that press, move and release are seen separately and not merged into
    // one frame.
    void Stroke(float x) {
        engine::Vector3 s = camera->WorldToScreenPoint({x, 0, 0});
        engine::InputDriver::TouchDown(0, {s.x, s.y});
        Step();
        engine::InputDriver::TouchMove(0, {s.x + 20, s.y + 20});
        Step();
        engine::InputDriver::TouchUp(0, {s.x + 20, s.y + 20});
        Step();
    }
    engine::Camera* camera = nullptr;
    // The fixture owns the clips and the components get plain pointers from get(), so the clips
    // must outlive the strokes.
    std::unique_ptr<engine::AudioClip> down, up, touch;
};

TEST_F(MotionSounds, ADragSoundsAtPressAndReleaseAndARotationAtThePressOnlyWhileRunning) {
    auto* knob = AddTarget("Knob", -3)->AddComponent<game::MovingObjWithDragBehaviour>();
    knob->thisMovingObj.thisCamera = camera;
    knob->thisMovingObj.eDirction = game::MovingObjWithDrag::DIRECTION::free;
    knob->thisMovingObj.auMouseDown = down.get();
    knob->thisMovingObj.auMouseUp = up.get();
    auto* wheel = AddTarget("Wheel", 3)->AddComponent<game::DragToRotateBehaviour>();
    wheel->thisCamera = camera;
    wheel->auTouching = touch.get();
    Step();

    Stroke(-3);
    Stroke(3);
    // Comparing the whole list checks order and count together: the knob adds "down" and "up", the
    // wheel adds "touch" and nothing at its release.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"down", "up", "touch"}));

    // Without this the three names from the first strokes would still be recorded and the
    // emptiness check below would fail.
    engine::AudioDevice::ClearRecording();
    game::GameLoop::SetState(ui_test::STATE::ShowingUI);
    Stroke(-3);
    Stroke(3);
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
