#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerHandler.h"
#include "game/world/ZoomCamera.h"
#include "game/world/hotspots/IClick.h"

namespace game {

// Base of every tappable hot-spot. Turns the press and release on the object's collider into a tap by the
// game's one rule (world running, not over screen UI, press and release on the same spot), opens the
// object's close-up camera first where it has one, and otherwise calls OnClicked.
class Item : public engine::Component, public engine::PointerHandler, public IClick {
  public:
    ENGINE_TYPE_NAME(Item)

    ZoomCamera thisZoomCamera;  // may hold no camera
    bool isNeedToZoom = true;
    engine::AudioClip* auTouching = nullptr;
    engine::Vector2 vInputDown;
    engine::Vector2 vInputUp;

    Item() { isNeedToZoom = true; }

    bool isClicked() const;

    void Awake() override {}
    virtual void Init() {}
    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
    // The base plays the touch sound.
    void OnClicked() override;
    void OnEnable() override {}
    void OnDisable() override {}

    void VisitFields(engine::FieldVisitor& v) override;

  protected:
    // The touch sound once at full volume, when the audio manager exists.
    void PlayTouching() const;
    // A close-up camera is assigned and its object is not shown.
    bool CanOpenCloseUp() const;
    void OpenCloseUp();
    void ExitCloseUp();
};

// Press and release less than 0.2 screen pixels apart make a tap.
bool IsTapDistance(engine::Vector2 down, engine::Vector2 up);

}  // namespace game
