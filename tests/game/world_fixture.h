// The loaded records with the debug log on and the state Running (an audio manager on request), plus helpers
// for cameras, colliders and touches, for the world tests.
#pragma once
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/GameLoop.h"

namespace world_test {

using STATE = game::GameLoop::STATE;
inline const std::string kSound = "AudioManager/Sound";

class WorldTest : public audio_test::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        Launch();  // the records are loaded and the state is Running
        engine::Log::Clear();
    }

    // An orthographic camera of size 5 at the world origin: the 1280 x 720 screen's centre is (0, 0) and
    // one world unit is 72 pixels.
    static engine::Camera* AddCamera(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go->AddComponent<engine::Camera>();
    }
    // A 1 x 1 box collider centred on the world point.
    static engine::GameObject* AddBox(const std::string& name, engine::Vector2 at) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->transform().position(engine::Vector3{at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }
    // Finger 0 lands, travels to `to` a step later and lifts there a step after that.
    static void Stroke(engine::Vector2 from, engine::Vector2 to) {
        engine::InputDriver::TouchDown(0, from);
        Step();
        engine::InputDriver::TouchMove(0, to);
        Step();
        engine::InputDriver::TouchUp(0, to);
        Step();
    }
};

}  // namespace world_test
