// A clean engine in the Running state with one camera over a 1280x720 screen, for the motion pieces.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/GameLoop.h"

namespace motion_test {

using STATE = game::GameLoop::STATE;

class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::EmptyScene("Test");
        engine::GameObject* cameraObject = engine::SceneManager::CreateGameObject("Camera");
        cameraObject->transform().position({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->isMain = true;
        game::GameLoop::SetState(STATE::Running);
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    }

    // A root object at a world point, with a collider the finger can press when asked for.
    static engine::GameObject* AddObject(const std::string& name, engine::Vector3 position,
                                         bool withCollider = false) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->transform().position(position);
        if (withCollider) object->AddComponent<engine::BoxCollider2D>();
        return object;
    }

    engine::Vector2 ScreenOf(engine::Vector2 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(engine::Vector3(world.x, world.y, 0));
        return {s.x, s.y};
    }

    // The finger goes down, moves and lifts at world points, one step each.
    void Press(engine::Vector2 world) {
        engine::InputDriver::TouchDown(0, ScreenOf(world));
        Step();
    }
    void MoveTo(engine::Vector2 world) {
        engine::InputDriver::TouchMove(0, ScreenOf(world));
        Step();
    }
    void Lift(engine::Vector2 world) {
        engine::InputDriver::TouchUp(0, ScreenOf(world));
        Step();
    }

    engine::Camera* camera = nullptr;
};

}  // namespace motion_test
