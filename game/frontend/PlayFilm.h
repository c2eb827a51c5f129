#pragma once
#include "engine/anim/Director.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Plays one timeline film through its director: a delayed start, pause, resume, stop, seeking to either
// end, and the director's played and stopped notices turned into plain callbacks a scene controller
// listens to. It starts a film only while the game is Running.
class PlayFilm : public engine::Component {
  public:
    ENGINE_TYPE_NAME(PlayFilm)

    // A director reporting a play below this time has started from the beginning.
    static constexpr float kStartingTime = 0.1f;

    engine::Ref<engine::Director> thisTimelineFilm;
    engine::Ref<engine::GameObject> ObjFilm;  // the film's visuals, shown and hidden through IS_ACTIVE
    bool isPlaying = false;           // set by a start or Resume; a film that runs to its end leaves it set
    engine::Event<> OnFilmCompleted;  // every stop notice
    engine::Event<> OnFilmStarting;   // a play notice from the start of the film
    engine::Event<> OnFilmStop;       // raised by nothing
    engine::Event<> OnFilmPausing;    // a stop notice while isPlaying is clear
    engine::Event<> OnFilmResuming;   // a stop notice while isPlaying is set
    float fTime = 0;                  // the film's duration, read by Init

    bool IS_PLAYING() const { return isPlaying; }
    void IS_ACTIVE(bool value);

    void Init();
    // Starts IePlay when the game is Running; otherwise nothing, and nothing is remembered.
    void Play(float delayTime);
    engine::Routine IePlay(float delay);
    void Pause();
    void Resume();
    void Stop();
    void StopAtStarting();
    void StopAtEnding();
    // Sets the director's time and shows that frame at once, also while stopped.
    void SetTimelineTime(double time);
    bool IsTimelinePlaying() const;

    void HandlePlayed(engine::Director* director);
    void HandleStoped(engine::Director* director);
    void HandleStopped(engine::Director* director);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    // The director the handlers were subscribed on, so they come off the same one.
    engine::Ref<engine::Director> _subscribed;
};

}  // namespace game
