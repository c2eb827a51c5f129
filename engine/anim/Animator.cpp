/*
 * Advances the live animators at LateUpdate: each takes a condition transition, moves its time,
 * poses the object, fires clip events and then tries exit-time transitions. State changes go
 * through Enter, which bumps generation_, so a step can tell that an event handler moved to
 * another state and drop its remaining work. With no state entered, state_ is -1 and Advance
 * returns at once.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/LiveSet.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
// A function-local static is built on first use, so static initialisers and callbacks can reach it
// in any order.
LiveSet<Animator>& Live() {
    static LiveSet<Animator> live;
    return live;
}
// The comma expression runs both registrations during static initialisation and then yields true.
const bool g_registered =
    (StaticReset::Register([] { Live().Clear(); }),
     Engine::AddHook(Engine::Phase::LateUpdate, 110, "anim.animators", [] { Animator::AdvanceAll(); }), true);
const std::string kNone;
// A clip played forever in one frame must not spin: past this many passes the rest are dropped.
constexpr int kMaxPassesPerFrame = 64;
}  // namespace

void Animator::VisitFields(FieldVisitor& v) {
    v("controller", controller);
    graph.VisitFields(v);
    v("speed", speed);
    v("updateMode", updateMode);
    v("keepStateOnDisable", keepStateOnDisable);
}

// Copies settings only; flags and state stay at their defaults, so restartPending_ makes the clone
// start over on its first enable.
Component* Animator::CloneInto(GameObject& target) const {
    auto copy = std::make_unique<Animator>();
    copy->controller = controller;
    copy->graph = graph;
    copy->speed = speed;
    copy->updateMode = updateMode;
    copy->keepStateOnDisable = keepStateOnDisable;
    return target.AddComponent(std::move(copy));
}

const AnimatorGraph& Animator::activeGraph() const {
    return controller ? controller->graph : graph;
}

void Animator::OnEnable() {
    (void)g_registered;
    Live().Add(this);
    // restartPending_ starts true, so the first enable sets up flags and state even with
    // keepStateOnDisable.
    if (restartPending_ || !keepStateOnDisable) Restart();
}

void Animator::OnDisable() {
    Live().Remove(this);
}

void Animator::Restart() {
    restartPending_ = false;
    const auto& g = activeGraph();
    flags_.clear();
    for (auto& p : g.parameters) flags_.emplace_back(p.name, p.value);
    const int def = g.DefaultStateIndex();
    if (def < 0 && !g.states.empty())
        Warn("default", "Animator: no state '" + g.defaultState + "' at '" + gameObject()->Path() + "'");
    Enter(def);
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = elapsed_ = 0;
    fresh_ = true;
    enterFrame_ = Time::frameCount();
    // Counts every entry, also into the same state, so a replay from an event handler is noticed
    // too.
    ++generation_;
}

void Animator::Play(std::string_view state) {
    const int i = activeGraph().FindState(state);
    if (i < 0) {
        Log::Warning("Animator: no state '" + std::string(state) + "' at '" +
                     (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
        return;
    }
    Enter(i);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::Play(int stateHash) {
    if (stateHash == 0) {
        if (!currentState().empty()) Play(std::string_view(currentState()));
        return;
    }
    const auto& states = activeGraph().states;
    for (size_t i = 0; i < states.size(); ++i)
        if (StringToHash(states[i].name) == stateHash) return Play(std::string_view(states[i].name));
    Log::Warning("Animator: no state with hash " + std::to_string(stateHash) + " at '" +
                 (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& [n, v] : flags_)
        if (n == name) {
            v = value;
            return;
        }
    // Before the first enable the flags are not set up yet; the graph still decides what exists.
    for (auto& p : activeGraph().parameters)
        if (p.name == name) {
            flags_.emplace_back(p.name, value);
            return;
        }
    Warn("param:" + std::string(name), "Animator: no parameter '" + std::string(name) + "' at '" +
                                           (gameObject() ? gameObject()->Path() : std::string("?")) + "'");
}

bool Animator::GetBool(std::string_view name) const {
    for (auto& [n, v] : flags_)
        if (n == name) return v;
    for (auto& p : activeGraph().parameters)
        if (p.name == name) return p.value;
    return false;
}

const std::string& Animator::currentState() const {
    const auto& g = activeGraph();
    return state_ >= 0 && state_ < static_cast<int>(g.states.size()) ? g.states[state_].name : kNone;
}

float Animator::normalizedTime() const {
    const auto& g = activeGraph();
    if (state_ < 0 || state_ >= static_cast<int>(g.states.size())) return 0;
    const AnimationClip* clip = g.states[state_].clip;
    const float len = clip ? clip->length() : 0.f;
    // elapsed_ keeps growing after a non-looping clip has stopped at its end, so values above 1
    // occur there too. Without a clip the result is 1, which meets the default exitTime at once.
    return len > 0 ? elapsed_ / len : 1.f;
}

// An undeclared parameter reads as false, so a transition that wants false passes and one that
// wants true does not.
bool Animator::Condition(const AnimatorTransition& t) const {
    return t.parameter.empty() || GetBool(t.parameter) == t.value;
}

bool Animator::TakeTransition(bool exitTimeOnly) {
    const auto& g = activeGraph();
    const std::string& current = currentState();
    for (auto& t : g.transitions) {
        if (t.hasExitTime != exitTimeOnly) continue;
        // An any-state transition is skipped while its target is current, or it would re-enter
        // that state every frame its flag holds. A named from may lead back to itself.
        if (t.fromAny() ? t.to == current : t.from != current) continue;
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!Condition(t)) continue;
        const int to = g.FindState(t.to);
        if (to < 0) {
            Warn("to:" + t.to,
                 "Animator: transition to unknown state '" + t.to + "' at '" + gameObject()->Path() + "'");
            continue;
        }
        Enter(to);
        return true;
    }
    return false;
}

void Animator::Warn(const std::string& key, const std::string& line) {
    // A lasting problem would otherwise be logged every frame; the set lets each key through once
    // per animator.
    if (warned_.insert(key).second) Log::Warning(line);
}

// Callers must make sure that state_ is in range. A curve that cannot be applied is reported and
// the others still run.
void Animator::ApplyPose() {
    const auto& g = activeGraph();
    const AnimationClip* clip = g.states[state_].clip;
    if (!clip) return;
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        const Curve& c = clip->curves[i];
        Transform* t = c.target.empty() ? &transform() : transform().Find(c.target);
        std::string error;
        if (!t) {
            error = "no object '" + c.target + "'";
        } else if (c.Apply(*t->gameObject(), time_, error)) {
            continue;
        }
        Warn("curve:" + clip->id() + ":" + std::to_string(i),
             "Animator: clip '" + clip->id() + "' at '" + gameObject()->Path() + "': " + error);
    }
}

// Calls the events in (from, to], or [from, to] when inclusive. False once a handler has changed the
// state, deactivated the object or destroyed the animator: the rest of this frame's work is dropped.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive) {
    if (!isActiveAndEnabled()) return false;  // the pose just written deactivated the object
    const uint64_t gen = generation_;
    Ref<Animator> self(this);
    for (auto& e : clip.events) {
        // Relies on events being sorted by time; in an unsorted list, due events behind this one
        // would be lost.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !inclusive)) continue;
        // Handlers may add or destroy components, so the calls run over a snapshot of references,
        // each checked before use.
        std::vector<Ref<Component>> targets;
        for (auto& c : gameObject()->components())
            if (!c->pendingDestroy_) targets.emplace_back(c.get());
        bool received = false;
        for (auto& c : targets)
            if (c && c->ReceiveInvoke(e.function)) received = true;
        if (!received)
            Warn("event:" + e.function,
                 "Animator: no receiver for event '" + e.function + "' at '" + gameObject()->Path() + "'");
        if (!self || !isActiveAndEnabled() || generation_ != gen) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    const auto& g = activeGraph();
    if (state_ < 0 || state_ >= static_cast<int>(g.states.size())) return;
    // A state entered in this very frame first shows its first frame; one taken now does so below.
    if (enterFrame_ != Time::frameCount()) TakeTransition(false);
    if (enterFrame_ == Time::frameCount()) dt = 0;
    const AnimatorState& st = g.states[state_];
    const AnimationClip* clip = st.clip;
    const float len = clip ? clip->length() : 0.f;
    float step = dt * speed * st.speed;
    // Negative or non-finite steps become 0, so a negative speed holds the pose instead of playing
    // backwards.
    if (!std::isfinite(step) || step < 0) step = 0;

    const bool inclusive = fresh_;
    // Cleared before any event runs, so that a handler calling Play can set it again for the new
    // state.
    fresh_ = false;
    const uint64_t gen = generation_;
    float from = time_;
    float to = time_ + step;
    elapsed_ += step;

    if (clip && clip->loop && len > 0) {
        bool incl = inclusive;
        int passes = 0;
        // With len 1, time_ 0.8 and a step of 0.5, the first pass fires (0.8, 1]; then from is 0,
        // to is 0.3 and the last part fires [0, 0.3].
        while (to >= len && passes < kMaxPassesPerFrame) {
            // The rest of this pass; events at the end belong to it, events at 0 to the next pass.
            time_ = len;
            ApplyPose();
            if (!FireEvents(*clip, from, len, incl)) return;
            to -= len;
            from = 0;
            incl = true;
            ++passes;
        }
        // Drops whole passes beyond the limit but keeps the position within the pass; elapsed_
        // already holds the full step.
        if (to >= len) to = std::fmod(to, len);
        time_ = to;
        ApplyPose();
        if (!FireEvents(*clip, from, to, incl)) return;
    } else {
        if (to > len) to = len;
        time_ = to;
        if (clip) {
            ApplyPose();
            // Once the clip rests at its end, from equals to, so its last events do not fire again
            // on later frames.
            if ((to > from || inclusive) && !FireEvents(*clip, from, to, inclusive)) return;
        }
    }
    // Judged after the step: 0.9 s into a 1 s clip, a step of 0.2 gives 1.1, so an exitTime of 1
    // passes now.
    if (generation_ == gen) TakeTransition(true);
}

void Animator::AdvanceAll() {
    Live().ForEach([](Animator& a) { a.Advance(DeltaFor(a.updateMode)); });
}

}  // namespace engine
