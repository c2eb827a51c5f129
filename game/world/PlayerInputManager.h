#pragma once
#include <cstdint>
#include <memory>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputActionContext.h"
#include "game/world/InputPlayer.h"

namespace engine {
class Camera;
}

namespace game {

// Reads the action set and sends quick swipes to the ClickableObject under the finger. This road is not
// gated by the game state; its targets only write diagnostics.
class PlayerInputManager : public engine::Component {
  public:
    ENGINE_TYPE_NAME(PlayerInputManager)

    std::unique_ptr<InputPlayer> controls;
    engine::Ref<engine::Camera> thisCamera;
    engine::Vector2 vStartPosition;
    engine::Vector2 vEndPosition;
    float fStartTime = 0;

    ~PlayerInputManager() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void HandleTouchStarted(const engine::InputActionContext& context);
    void HandleTouchCanceled(const engine::InputActionContext& context);

  private:
    void DetectSwipe();
    void Release();

    uint64_t startedToken_ = 0;
    uint64_t canceledToken_ = 0;
};

}  // namespace game
