/*
 * Follows touch 0 from landing to release and tells the PointerHandler components of the object it
 * landed on. Process runs once per step on the phase InputState has settled: a landing picks a
 * collider through the deciding camera and stores its object in the shared PressState, later steps
 * send drags to that object, and a lift or cancel clears the state and sends the release.
 */
#include "engine/input/PointerEvents.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
struct PressState {
    Ref<GameObject> pressed;
    // Kept apart from pressed so that a vanished object still counts as a press until the finger
    // lifts.
    bool holding = false;  // a press is in progress (even if its object has gone since)
};
PressState& S() {
    static PressState s;
    return s;
}
const bool g_wired = [] {
    StaticReset::Register([] { PointerEvents::Reset(); });
    // Process reads the phases InputState::Apply sets, so it must run after the "input.devices"
    // hook, registered with 0 in this phase.
    Engine::AddHook(Engine::Phase::Input, 20, "input.pointerEvents", [] { PointerEvents::Process(); });
    return true;
}();

// Handlers may destroy or deactivate things while being told; gather first, then skip the ones gone.
void Send(GameObject* target, void (PointerHandler::*fn)()) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        // Checked just before each call, because an earlier handler in this loop may have
        // destroyed or disabled this one.
        if (!c || !c->live_ || c->pendingDestroy_) continue;
        (dynamic_cast<PointerHandler*>(c)->*fn)();
    }
}
}  // namespace

GameObject* PointerEvents::pressedObject() {
    (void)g_wired;
    return S().holding ? S().pressed.get() : nullptr;
}

Camera* PointerEvents::DecidingCamera(Vector2 screen) {
    std::vector<Camera*> cams = Camera::allCameras();  // depth ascending: the last one draws on top
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->ViewContainsScreenPoint(screen)) return *it;
    return nullptr;
}

Collider2D* PointerEvents::PickAtScreen(Vector2 screen) {
    Camera* cam = DecidingCamera(screen);
    if (!cam) return nullptr;
    Vector3 world = cam->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0});
    return Physics2D::OverlapPoint(Vector2{world.x, world.y});
}

void PointerEvents::Process() {
    PressState& s = S();
    const Touch* t = InputState::Get().Find(0);
    if (!t) {
        // With no touch 0 the press is forgotten and no handler is told.
        s = PressState{};
        return;
    }
    switch (t->phase) {
        case TouchPhase::Began: {
            Collider2D* hit = PickAtScreen(t->position);
            s.pressed = hit ? hit->gameObject() : nullptr;
            s.holding = hit != nullptr;
            if (hit) Send(hit->gameObject(), &PointerHandler::OnMouseDown);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Goes to the object first pressed, not to what is now under the finger; Send returns
            // if that object has gone.
            if (s.holding) Send(s.pressed.get(), &PointerHandler::OnMouseDrag);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (!s.holding) break;
            bool ended = t->phase == TouchPhase::Ended;
            // What the finger lifts over is judged before any handler can move or hide things.
            Collider2D* over = ended ? PickAtScreen(t->position) : nullptr;
            Ref<GameObject> target = s.pressed;
            bool asButton = over && target && over->gameObject() == target.get();
            // Cleared before the handlers run, so pressedObject() already returns null inside
            // OnMouseUp. The local target keeps the reference for both sends.
            s = PressState{};
            Send(target.get(), &PointerHandler::OnMouseUp);
            if (asButton) Send(target.get(), &PointerHandler::OnMouseUpAsButton);
            break;
        }
    }
}

void PointerEvents::Reset() {
    S() = PressState{};
}

}  // namespace engine
