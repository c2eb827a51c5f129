// A room camera over the inventory fixture, with hot-spots on box colliders tapped through the input driver.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "inventory_fixture.h"

namespace hotspots_test {

using namespace inventory_test;

class HotspotTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        engine::GameObject* cam = engine::SceneManager::CreateGameObject("RoomCamera");
        cam->transform().position({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
    }

    // A hot-spot of type T on its own object with a box collider at the world origin.
    template <class T>
    T* AddHotspot(const std::string& name, engine::Vector3 at = {0, 0, 0}) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->SetActive(false);
        object->transform().position(at);
        object->AddComponent<engine::BoxCollider2D>();
        T* hotspot = object->AddComponent<T>();
        return hotspot;
    }
    static void Activate(engine::Component* c) { c->gameObject()->SetActive(true); }

    engine::Vector2 ScreenOf(engine::Component* c) const {
        return camera->WorldToScreenPoint(c->gameObject()->transform().position());
    }
    // Finger down on one step, up on the next.
    void Tap(engine::Vector2 down, engine::Vector2 up) {
        engine::InputDriver::TouchDown(0, down);
        Step();
        engine::InputDriver::TouchUp(0, up);
        Step();
    }
    void Tap(engine::Component* c) { Tap(ScreenOf(c), ScreenOf(c)); }

    engine::Camera* camera = nullptr;
};

}  // namespace hotspots_test
