/*
 * Turns the first touch into button presses and clicks, once per run of the input hook. Dispatch
 * remembers the finger and the button at the start of a touch, and posts the click at its end if
 * the same button is still under the finger. The shared press state also lists the enabled event
 * systems; the first usable one is current, and without one no press starts and no click is
 * posted.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventSystem);

namespace {
struct PressState {
    std::vector<Ref<EventSystem>> systems;  // enabled ones, in the order they were enabled
    bool down = false;
    int finger = 0;
    Ref<Button> pressed;
    std::vector<UIRaycastResult> hits;
};
PressState& S() {
    static PressState s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { EventSystem::Reset(); }), true);
const bool g_hooked =
    (Engine::AddHook(Engine::Phase::Input, 10, "ui.events", [] { EventSystem::Dispatch(); }), true);

// Clears the button's own flag before dropping the reference to it, since the flag also drives the
// button's tint.
void Release() {
    PressState& s = S();
    if (Button* b = s.pressed.get()) b->pressed_ = false;
    s.pressed.reset();
    s.down = false;
}
}  // namespace

void EventSystem::OnEnable() {
    (void)g_registered;
    (void)g_hooked;
    S().systems.push_back(this);
}

void EventSystem::OnDisable() {
    auto& v = S().systems;
    // References to systems that no longer exist are swept out along with this one.
    std::erase_if(v, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

EventSystem* EventSystem::current() {
    for (auto& r : S().systems)
        if (EventSystem* e = r.get(); e && e->isActiveAndEnabled()) return e;
    return nullptr;
}

Vector2 EventSystem::pointerPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    Vector3 m = Input::mousePosition();
    return {m.x, m.y};
}

bool EventSystem::IsPointerOverGameObject() {
    if (!current()) return false;
    auto& hits = S().hits;
    UIRaycaster::RaycastAll(pointerPosition(), hits);
    bool over = !hits.empty();
    hits.clear();
    return over;
}

void EventSystem::Dispatch() {
    PressState& s = S();
    if (Input::touchCount() == 0) {
        if (s.down) Release();  // the finger vanished without an end
        return;
    }
    Touch t = Input::GetTouch(0);
    switch (t.phase) {
        case TouchPhase::Began: {
            Release();
            // Looked up before the check for an event system, so the warning appears only when a
            // button was really hit.
            Button* b = UIRaycaster::ButtonAt(t.position);
            if (!current()) {
                if (b)
                    Log::Warning("UI: no EventSystem in the loaded scenes; the press on '" +
                                 b->gameObject()->Path() + "' is ignored");
                return;
            }
            // Set even when no button was hit; the touch is then followed to its end and gives no
            // click.
            s.down = true;
            s.finger = t.fingerId;
            s.pressed = b;
            if (b) b->pressed_ = true;
            break;
        }
        case TouchPhase::Ended: {
            // If finger 3 began the press, the end of finger 4 is ignored.
            if (!s.down || t.fingerId != s.finger) return;
            Button* pressed = s.pressed.get();
            // The button is read out first because Release clears the reference, and the press
            // ends whether or not a click follows.
            Release();
            if (!pressed || !current()) return;
            // Moves are not tracked, so sliding off the button and back still clicks.
            // Interactability is tested here and not at the press, so a button switched off in
            // between does not fire.
            if (UIRaycaster::ButtonAt(t.position) == pressed && pressed->IsInteractable())
                pressed->onClick.Post();
            break;
        }
        case TouchPhase::Canceled:
            Release();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
    }
}

void EventSystem::Reset() {
    S() = PressState{};
}

}  // namespace engine
