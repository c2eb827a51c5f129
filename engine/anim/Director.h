#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/FilmBinding.h"
#include "engine/anim/TimeMode.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;
class Film;

// Plays a film on its object and the objects its tracks name. States Stopped, Playing, Paused:
// - Play from Stopped starts at the current time (from 0 when that is at or past the end), shows that frame
// at
//   once and raises `played`; from Paused it resumes; while Playing it does nothing.
// - Pause (Playing only) raises `paused`; Resume (Paused only) raises `played`; Stop from Playing or Paused
//   raises `stopped`, keeps the time and the frame shown; Stop from Stopped raises nothing.
// - At the end a Stop-mode film stops (raising `stopped` once) at its last frame; Hold keeps the last frame
//   and stays Playing (no notification); Loop wraps to 0.
// Time runs from the frame after Play or Resume, at the LateUpdate phase, on the scaled clock unless
// `updateMode` is Unscaled, and only while the object is active. Audio cues and signals fire while playing,
// once per pass; Evaluate and setting the time apply activation and curves only.
class Director : public Component {
  public:
    ENGINE_TYPE_NAME(Director)

    enum class PlayState { Stopped, Playing, Paused };

    Film* film = nullptr;
    bool playOnAwake = false;
    TimeMode updateMode = TimeMode::Scaled;
    std::vector<FilmBinding> bindings;

    Event<Director*> played;
    Event<Director*> paused;
    Event<Director*> stopped;
    Event<const std::string&> signal;

    void VisitFields(FieldVisitor& v) override;
    Component* CloneInto(GameObject& target) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    // Applies activation tracks and curves at the current time, without advancing or firing anything.
    void Evaluate();

    PlayState state() const { return state_; }
    double time() const { return time_; }
    void time(double seconds);  // clamped to 0..duration; cues and signals at the new time fire when played
    double duration() const;

    // Engine side: advance every live director.
    static void AdvanceAll();

  private:
    void Advance(double dt);
    bool Fire(double from, double to, bool inclusive);
    void Finish();
    void StopStartedSources();
    GameObject* Resolve(const std::string& target, const char* what, size_t index);
    void Warn(const std::string& key, const std::string& line);
    std::string Where() const;

    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    bool inclusive_ = true;  // cues and signals at exactly the current time are still due
    int startFrame_ = -1;
    uint64_t generation_ = 0;
    std::vector<Ref<AudioSource>> started_;
    std::set<std::string> warned_;
};

}  // namespace engine

ENGINE_ENUM(engine::Director::PlayState, {"Stopped", 0}, {"Playing", 1}, {"Paused", 2})
