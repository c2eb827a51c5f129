/*
 * Plays a film over scene objects: Advance moves time_, Evaluate writes activation and curves for
 * that moment, and Fire then runs the cues and signals passed on the way. Play, Pause, Resume,
 * Finish and time() bump generation_, which a running Advance compares after callbacks to drop
 * work that no longer applies. Play and time() also set inclusive_, so that the next Advance fires
 * items lying exactly at the start time.
 */
#include "engine/anim/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Film.h"
#include "engine/anim/LiveSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Director);

namespace {
LiveSet<Director>& Live() {
    static LiveSet<Director> live;
    return live;
}
const bool g_registered =
    (StaticReset::Register([] { Live().Clear(); }),
     Engine::AddHook(Engine::Phase::LateUpdate, 100, "anim.directors", [] { Director::AdvanceAll(); }), true);
// A short looping film on a long frame must not spin: past this many passes the rest are dropped.
constexpr int kMaxPassesPerFrame = 64;
}  // namespace

void Director::VisitFields(FieldVisitor& v) {
    v("film", film);
    v("playOnAwake", playOnAwake);
    v("updateMode", updateMode);
    v("bindings", bindings);
}

Component* Director::CloneInto(GameObject& target) const {
    auto copy = std::make_unique<Director>();
    copy->film = film;
    copy->playOnAwake = playOnAwake;
    copy->updateMode = updateMode;
    copy->bindings = bindings;
    return target.AddComponent(std::move(copy));
}

void Director::Awake() {
    (void)g_registered;
    if (playOnAwake) Play();
}

void Director::OnEnable() {
    Live().Add(this);
}
void Director::OnDisable() {
    // State and time are kept, so a director disabled while playing stands still and goes on from
    // there when enabled again.
    Live().Remove(this);
}

std::string Director::Where() const {
    return gameObject() ? gameObject()->Path() : std::string("?");
}

void Director::Warn(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) Log::Warning(line);
}

double Director::duration() const {
    return film ? film->length() : 0.0;
}

// A jump does not write the pose; the next Advance while playing does, and fires items exactly at
// the new time. Items jumped over do not fire.
void Director::time(double seconds) {
    const double len = duration();
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, len) : 0.0;
    inclusive_ = true;
    ++generation_;
}

void Director::Play() {
    if (state_ == PlayState::Playing) return;
    if (state_ == PlayState::Paused) return Resume();
    if (!film) {
        Log::Warning("Director: no film to play at '" + Where() + "'");
        return;
    }
    // Stop leaves time_ where it was: a 5 s film stopped at 2 goes on from 2, while one that ran
    // to 5 starts again at 0.
    if (duration() > 0 && time_ >= duration()) time_ = 0;
    state_ = PlayState::Playing;
    inclusive_ = true;
    startFrame_ = Time::frameCount();
    ++generation_;
    // Shows the starting pose at once; cues and signals wait for the next Advance, which moves by
    // 0 if it comes in the same frame.
    Evaluate();
    played.Post(this);
}

void Director::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    ++generation_;
    paused.Post(this);
}

// inclusive_ is left as it was, so items already fired at the pause time do not fire again.
void Director::Resume() {
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    startFrame_ = Time::frameCount();
    ++generation_;
    played.Post(this);
}

void Director::Stop() {
    if (state_ == PlayState::Stopped) return;
    Finish();
}

void Director::Finish() {
    // The state is settled before stopped is posted, so a listener sees Stopped and may call Play
    // from there.
    state_ = PlayState::Stopped;
    ++generation_;
    StopStartedSources();
    stopped.Post(this);
}

void Director::StopStartedSources() {
    auto sources = std::move(started_);
    started_.clear();
    for (auto& s : sources)
        if (s && s->isPlaying()) s->Stop();
}

GameObject* Director::Resolve(const std::string& target, const char* what, size_t index) {
    // Bindings come first, also for an empty target, and a binding without an object does not fall
    // back to a path search.
    for (auto& b : bindings)
        if (b.track == target) {
            if (b.target) return b.target.get();
            Warn(std::string("binding:") + target,
                 "Director: binding '" + target + "' has no object at '" + Where() + "'");
            return nullptr;
        }
    if (target.empty()) return gameObject();
    if (Transform* t = transform().Find(target)) return t->gameObject();
    Warn(std::string(what) + std::to_string(index), "Director: film '" + film->id() + "' " + what +
                                                        " target '" + target + "' not found from '" +
                                                        Where() + "'");
    return nullptr;
}

void Director::Evaluate() {
    if (!film) return;
    const float t = static_cast<float>(time_);
    const float len = static_cast<float>(duration());
    // Activation runs before curves, so a curve on the Active channel has the last word on the
    // same object.
    for (size_t i = 0; i < film->activation.size(); ++i) {
        const auto& track = film->activation[i];
        if (GameObject* o = Resolve(track.target, "activation", i)) o->SetActive(track.ActiveAt(t, len));
    }
    for (size_t i = 0; i < film->curves.size(); ++i) {
        const Curve& c = film->curves[i];
        GameObject* o = Resolve(c.target, "curve", i);
        std::string error;
        if (o && !c.Apply(*o, t, error))
            Warn("apply" + std::to_string(i), "Director: film '" + film->id() + "' curve on '" + c.target +
                                                  "' at '" + Where() + "': " + error);
    }
}

// Fires the cues and signals in (from, to], or [from, to] when inclusive, in time order (cues first on a
// tie). False once a listener has changed the director's state or time, deactivated it or destroyed it.
bool Director::Fire(double from, double to, bool inclusive) {
    if (!film) return false;
    const uint64_t gen = generation_;
    Ref<Director> self(this);
    // For a window from 1 to 2, an item at 2 is due, and one at 1 only when inclusive, so
    // adjoining windows fire a shared boundary once.
    auto due = [&](float at) { return at <= to && (at > from || (inclusive && at >= from)); };
    size_t ci = 0, si = 0;
    const auto& cues = film->audio;
    const auto& signals = film->signals;
    while (ci < cues.size() || si < signals.size()) {
        // Merges the two lists by their front items, which gives time order only if both are
        // sorted.
        const bool cueNext = ci < cues.size() && (si >= signals.size() || cues[ci].time <= signals[si].time);
        if (cueNext) {
            const AudioCue& cue = cues[ci];
            const size_t index = ci++;
            if (!due(cue.time)) continue;
            GameObject* o = Resolve(cue.target, "audio", index);
            if (!o) continue;
            auto* source = o->GetComponent<AudioSource>();
            if (!source) {
                Warn("nosource" + std::to_string(index),
                     "Director: no AudioSource on '" + o->Path() + "' for film '" + film->id() + "'");
                continue;
            }
            if (cue.oneShot) {
                source->PlayOneShot(cue.clip, cue.volume);
            } else {
                source->clip(cue.clip);
                source->Play();
                // Remembered so that Finish can stop it; one-shots are not tracked.
                started_.emplace_back(source);
            }
        } else {
            const FilmSignal& s = signals[si++];
            if (!due(s.time)) continue;
            const std::string name = s.name;
            signal.Post(name);
            // Checked before gameObject() is used, since a listener may have destroyed this
            // director.
            if (!self || generation_ != gen) return false;
            std::vector<Ref<Component>> targets;
            for (auto& c : gameObject()->components())
                if (!c->pendingDestroy_) targets.emplace_back(c.get());
            for (auto& c : targets)
                if (c) c->ReceiveInvoke(name);
        }
        if (!self || !isActiveAndEnabled() || generation_ != gen || state_ != PlayState::Playing)
            return false;
    }
    return true;
}

void Director::Advance(double dt) {
    if (state_ != PlayState::Playing || !film) return;
    // Without this the first step would skip ahead by time that passed before Play or Resume.
    if (startFrame_ == Time::frameCount()) dt = 0;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    const double len = duration();
    const bool incl = inclusive_;
    // Cleared before callbacks run, so a listener that calls time() sets it for the next Advance.
    inclusive_ = false;
    const uint64_t gen = generation_;
    Ref<Director> self(this);
    // self is tested first because the other two read members of a director that may be gone.
    auto stillMine = [&] { return self && isActiveAndEnabled() && generation_ == gen; };
    double from = time_;
    double to = time_ + dt;

    if (film->endMode == Film::EndMode::Loop && len > 0) {
        bool windowInclusive = incl;
        int passes = 0;
        while (to >= len && passes < kMaxPassesPerFrame) {
            time_ = len;
            Evaluate();
            if (!stillMine() || !Fire(from, len, windowInclusive)) return;
            to -= len;
            from = 0;
            // Items at 0 belong to the new pass: in a 2 s film at 1.5, a dt of 1 fires (1.5, 2],
            // then [0, 0.5].
            windowInclusive = true;
            ++passes;
        }
        if (to >= len) to = std::fmod(to, len);
        time_ = to;
        Evaluate();
        if (stillMine()) Fire(from, to, windowInclusive);
        return;
    }

    // In a 5 s film at 4.9, a dt of 0.3 is cut to end at 5; items at 5 fire before Finish runs.
    // Other non-looping end modes stay Playing there, with nothing more to fire.
    const bool ends = film->endMode == Film::EndMode::Stop && to >= len;
    if (to > len) to = len;
    time_ = to;
    Evaluate();
    if (!stillMine()) return;
    if ((to > from || incl) && !Fire(from, to, incl)) return;
    if (ends) Finish();
}

void Director::AdvanceAll() {
    Live().ForEach([](Director& d) { d.Advance(DeltaFor(d.updateMode)); });
}

}  // namespace engine
