#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace game {

// The play screen's action set, made from the description it carries: map "PlayerTouch" with the actions
// "Click" and "TouchPosition", each bound to the touch screen and the mouse. A thin wrapper that forwards to
// the engine's action set.
class InputPlayer {
  public:
    // Receivers of the map's two actions, all three phases.
    class IPlayerTouchActions {
      public:
        virtual ~IPlayerTouchActions() = default;
        virtual void OnClick(const engine::InputActionContext& context) = 0;
        virtual void OnTouchPosition(const engine::InputActionContext& context) = 0;
    };

    // A view of the map "PlayerTouch".
    class PlayerTouchActions {
      public:
        explicit PlayerTouchActions(InputPlayer* wrapper) : wrapper_(wrapper) {}
        engine::InputAction* Click() const { return wrapper_->m_PlayerTouch_Click; }
        engine::InputAction* TouchPosition() const { return wrapper_->m_PlayerTouch_TouchPosition; }
        engine::InputActionMap* Get() const { return wrapper_->m_PlayerTouch; }
        void Enable();
        void Disable();
        bool enabled() const;
        // Binds every phase of both actions to `instance`; null unbinds the one bound before.
        void SetCallbacks(IPlayerTouchActions* instance);

      private:
        InputPlayer* wrapper_;
    };

    // The description as carried; every map, action and binding has an id of its own.
    static std::string_view Json();

    InputPlayer();
    ~InputPlayer();
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    engine::InputActionAsset* asset() const { return asset_.get(); }
    void Enable();
    void Disable();
    bool enabled() const;
    engine::InputAction* FindAction(std::string_view nameOrPath) const;
    PlayerTouchActions PlayerTouch() { return PlayerTouchActions(this); }
    // Whether the map and both actions were found when the set was made.
    bool isComplete() const { return m_PlayerTouch && m_PlayerTouch_Click && m_PlayerTouch_TouchPosition; }

  private:
    void Unbind();

    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* m_PlayerTouch = nullptr;
    engine::InputAction* m_PlayerTouch_Click = nullptr;
    engine::InputAction* m_PlayerTouch_TouchPosition = nullptr;
    IPlayerTouchActions* callbacks_ = nullptr;
    std::vector<std::pair<engine::Event<const engine::InputActionContext&>*, uint64_t>> tokens_;
};

}  // namespace game
