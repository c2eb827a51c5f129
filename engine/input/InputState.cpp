#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
const bool g_wired = [] {
    StaticReset::Register([] { InputState::Get().Clear(); });
    Engine::AddHook(Engine::Phase::Input, 0, "input.devices", [] { InputState::Get().Apply(); });
    return true;
}();

bool IsOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

void CollectLive(GameObject& o, std::vector<Ref<Component>>& out) {
    for (auto& c : o.components())
        if (c->live_ && !c->pendingDestroy_) out.emplace_back(c.get());
    for (auto& child : o.children()) CollectLive(*child, out);
}
}  // namespace

InputState& InputState::Get() {
    (void)g_wired;
    static InputState s;
    return s;
}

void InputState::Clear() {
    *this = InputState{};
}

const Touch* InputState::Find(int finger) const {
    for (const Touch& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

Touch* InputState::FindMutable(int finger) {
    for (Touch& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputState::Apply() {
    backThisStep = false;
    backUpThisStep = false;
    spaceThisStep = false;
    std::erase_if(touches, [](const Touch& t) { return IsOver(t.phase); });
    std::vector<Vector2> stepStart;  // parallel to touches: where each finger was when the step began
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{};
        stepStart.push_back(t.position);
    }

    std::vector<Pending> later;
    std::vector<int> waiting;  // fingers with an event already deferred: keep their order
    bool backWaits = false;    // a back edge is deferred: the ones after it follow it, in order
    std::vector<Pending> now;
    now.swap(queue);
    for (const Pending& e : now) {
        switch (e.kind) {
            case Pending::Kind::BackDown:
                if (backWaits) {
                    later.push_back(e);
                    break;
                }
                backThisStep = !backHeld;
                backHeld = true;
                break;
            case Pending::Kind::BackUp:
                // A key that went down in this step comes up in the next, so both edges are seen.
                if (backThisStep || backWaits) {
                    backWaits = true;
                    later.push_back(e);
                } else if (backHeld) {
                    backHeld = false;
                    backUpThisStep = true;
                }
                break;
            case Pending::Kind::Pause:
                ApplyPause(e.paused);
                break;
            case Pending::Kind::SpaceDown:
                spaceThisStep = true;
                break;
            default:
                if (std::find(waiting.begin(), waiting.end(), e.finger) != waiting.end() ||
                    !ApplyTouch(e, stepStart)) {
                    waiting.push_back(e.finger);
                    later.push_back(e);
                }
        }
    }
    // Anything queued by the callbacks above runs after what was deferred.
    later.insert(later.end(), queue.begin(), queue.end());
    queue.swap(later);

    if (const Touch* t0 = Find(0)) pointer = t0->position;
}

bool InputState::ApplyTouch(const Pending& e, std::vector<Vector2>& stepStart) {
    Touch* t = FindMutable(e.finger);
    if (!t) {
        if (e.kind == Pending::Kind::Down) {
            // Listed by finger id, so the pointer's finger 0 is touch 0 whenever it is down.
            auto at = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId > e.finger; });
            size_t index = static_cast<size_t>(at - touches.begin());
            touches.insert(at, Touch{e.finger, e.position, Vector2{}, TouchPhase::Began});
            stepStart.insert(stepStart.begin() + static_cast<std::ptrdiff_t>(index), e.position);
        } else if (e.kind == Pending::Kind::Move && e.finger == 0) {
            pointer = e.position;  // a hovering mouse still moves the pointer
        }
        return true;  // moves and lifts of a finger that is not down are dropped
    }
    // One phase change per step: a finger that landed or lifted this step takes nothing more until the next.
    if (t->phase == TouchPhase::Began || IsOver(t->phase)) return false;

    size_t index = static_cast<size_t>(t - touches.data());
    switch (e.kind) {
        case Pending::Kind::Down:  // a lost lift: treat the new landing as a move of the held finger
        case Pending::Kind::Move:
            t->position = e.position;
            t->deltaPosition = t->position - stepStart[index];
            t->phase = t->deltaPosition == Vector2{} ? t->phase : TouchPhase::Moved;
            break;
        case Pending::Kind::Up:
            t->position = e.position;
            t->deltaPosition = t->position - stepStart[index];
            t->phase = TouchPhase::Ended;
            break;
        case Pending::Kind::Cancel:
            t->phase = TouchPhase::Canceled;
            break;
        default:
            break;
    }
    return true;
}

void InputState::ApplyPause(bool value) {
    if (value == paused) return;
    paused = value;
    std::vector<Ref<Component>> live;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& root : s->roots()) CollectLive(*root, live);
    // Handlers may destroy or disable others; those are skipped.
    for (auto& ref : live)
        if (Component* c = ref.get(); c && c->live_) c->OnApplicationPause(value);
}

}  // namespace engine
