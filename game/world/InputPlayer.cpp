/*
 * Builds an input action set from JSON text held in the code, looks up one map and two actions in
 * it, and passes their events to a receiver. The map and action pointers are borrowed from the
 * set, which this object owns. If the set cannot be built they stay null, and the calls here then
 * do nothing or return false or null. Subscriptions are recorded as pairs of event and token, so
 * one receiver can be taken off before the next is bound.
 */
#include "game/world/InputPlayer.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
// The map and action names must match the strings the constructor looks up, and each binding joins
// its action through the name in its "action" entry. Renaming an action means changing all of
// these together.
constexpr std::string_view kJson = R"json({
    "version": 1,
    "name": "InputPlayer",
    "maps": [
        {
            "name": "PlayerTouch",
            "id": "58e54f45-3c73-42fa-b6cb-de6c32a602aa",
            "actions": [
                {
                    "name": "Click",
                    "type": "Button",
                    "id": "b21d8621-2acf-4edb-a860-15d5d2812c62",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "TouchPosition",
                    "type": "Value",
                    "id": "2de7d38b-8598-44ab-838c-41ba3eea2c23",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "a8deeedb-95d8-47f4-9a57-657fafb46722",
                    "path": "<Touchscreen>/Press",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Click",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "bf05e3fc-299d-4121-a2ef-19e277fc4479",
                    "path": "<Mouse>/leftButton",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "",
                    "action": "Click",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "7ddc900c-0586-48cc-bb3d-8f7d8be114d0",
                    "path": "<Touchscreen>/primaryTouch/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "72d976ff-4945-4359-81b0-fb0d02730eef",
                    "path": "<Mouse>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})json";
}  // namespace

// The view refers to static text, so it stays valid for the whole run.
std::string_view InputPlayer::Json() {
    return kJson;
}

InputPlayer::InputPlayer() {
    std::string error;
    asset_ = engine::InputActionAsset::FromJson(kJson, error);
    if (!asset_) {
        engine::Log::Error("InputPlayer: the action set could not be made: " + error);
        return;
    }
    // Reached only with a set, so a failed build logs its own error and not the one about missing
    // parts as well. When just a part is missing, the object goes on with whatever was found.
    m_PlayerTouch = asset_->FindActionMap("PlayerTouch");
    if (m_PlayerTouch) {
        m_PlayerTouch_Click = m_PlayerTouch->FindAction("Click");
        m_PlayerTouch_TouchPosition = m_PlayerTouch->FindAction("TouchPosition");
    }
    if (!isComplete())
        engine::Log::Error("InputPlayer: the map PlayerTouch or one of its actions is missing");
}

// The listeners come off while the set still exists, because tokens_ points at events inside its
// actions. They also go before Disable, so no phase raised by disabling reaches the receiver.
InputPlayer::~InputPlayer() {
    Unbind();
    if (asset_) asset_->Disable();
}

void InputPlayer::Enable() {
    if (asset_) asset_->Enable();
}

void InputPlayer::Disable() {
    if (asset_) asset_->Disable();
}

bool InputPlayer::enabled() const {
    return asset_ && asset_->enabled();
}

engine::InputAction* InputPlayer::FindAction(std::string_view nameOrPath) const {
    return asset_ ? asset_->FindAction(nameOrPath) : nullptr;
}

// Emptying the list makes a second call do nothing, so the destructor can follow a SetCallbacks
// with null.
void InputPlayer::Unbind() {
    for (auto& [event, token] : tokens_) event->Unsubscribe(token);
    tokens_.clear();
    callbacks_ = nullptr;
}

// Switches this one map, whereas InputPlayer::Enable goes through the whole set.
void InputPlayer::PlayerTouchActions::Enable() {
    if (wrapper_->m_PlayerTouch) wrapper_->m_PlayerTouch->Enable();
}

void InputPlayer::PlayerTouchActions::Disable() {
    if (wrapper_->m_PlayerTouch) wrapper_->m_PlayerTouch->Disable();
}

bool InputPlayer::PlayerTouchActions::enabled() const {
    return wrapper_->m_PlayerTouch && wrapper_->m_PlayerTouch->enabled();
}

void InputPlayer::PlayerTouchActions::SetCallbacks(IPlayerTouchActions* instance) {
    // Taking the old bindings off first means a receiver that is set twice still gets each phase
    // once.
    wrapper_->Unbind();
    if (!instance) return;
    wrapper_->callbacks_ = instance;
    auto bind = [&](engine::InputAction* action,
                    void (IPlayerTouchActions::*method)(const engine::InputActionContext&)) {
        if (!action) return;
        // Two actions with three phases each give six entries in tokens_. A missing action is
        // skipped and the other one still binds.
        for (auto* event : {&action->started, &action->performed, &action->canceled}) {
            // The lambda copies the receiver pointer and the method because it outlives this call.
            // The receiver is not owned, so it must stay alive until it is unbound.
            uint64_t token = event->Subscribe(
                [instance, method](const engine::InputActionContext& c) { (instance->*method)(c); });
            wrapper_->tokens_.emplace_back(event, token);
        }
    };
    bind(wrapper_->m_PlayerTouch_Click, &IPlayerTouchActions::OnClick);
    bind(wrapper_->m_PlayerTouch_TouchPosition, &IPlayerTouchActions::OnTouchPosition);
}

}  // namespace game
