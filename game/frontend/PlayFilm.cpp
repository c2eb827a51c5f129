/*
 * Wraps an engine director: Play starts a routine that waits and then starts the director, while
 * Pause, Resume and Stop act on it directly. The director's notices come back through handlers
 * attached in OnEnable and are posted again as this component's events. isPlaying records what was
 * last asked of the director, not what it is doing; it guards starts and chooses which event a
 * stop notice raises. A replay needs Stop or one of the rewinds first, because IePlay refuses to
 * start while the flag is set.
 */
#include "game/frontend/PlayFilm.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayFilm);

void PlayFilm::IS_ACTIVE(bool value) {
    if (engine::GameObject* film = ObjFilm.get()) film->SetActive(value);
}

// Without a director fTime keeps its old value. StopAtEnding seeks to fTime, so Init must have run
// with the director assigned for that to be the film's end.
void PlayFilm::Init() {
    engine::Director* director = thisTimelineFilm.get();
    if (!director) {
        Log::Info("[PlayFilm] no timeline director is assigned");
        return;
    }
    fTime = static_cast<float>(director->duration());
}

void PlayFilm::Play(float delayTime) {
    // The state is tested when the start is asked for, not again after the delay.
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    StartRoutine(IePlay(delayTime));
}

// The isPlaying test is made before the wait only, so two starts within the delay both reach the director.
engine::Routine PlayFilm::IePlay(float delay) {
    if (!thisTimelineFilm || isPlaying) co_return;
    engine::WaitForSeconds wait{delay};
    co_await wait;
    // The reference is read again because the director may have gone during the wait. The flag is
    // set after the call, so a play notice raised inside it still finds isPlaying clear.
    if (engine::Director* director = thisTimelineFilm.get()) director->Play();
    isPlaying = true;
}

void PlayFilm::Pause() {
    engine::Director* director = thisTimelineFilm.get();
    // The flag makes Pause and Resume take turns: a second Pause in a row does nothing, and Resume
    // does nothing until the flag has been cleared.
    if (!director || !isPlaying) return;
    director->Pause();
    isPlaying = false;
}

void PlayFilm::Resume() {
    engine::Director* director = thisTimelineFilm.get();
    if (!director || isPlaying) return;
    director->Resume();
    isPlaying = true;
}

// The flag is cleared after the director's call returns: a stop notice it raises meanwhile still finds it
// set.
void PlayFilm::Stop() {
    // Unlike Pause, this does not test isPlaying, so it also reaches the director when the flag is
    // already clear.
    engine::Director* director = thisTimelineFilm.get();
    if (!director) return;
    director->Stop();
    isPlaying = false;
}

// Stopping comes before seeking, so the frame shown is that of a director no longer advancing.
void PlayFilm::StopAtStarting() {
    Stop();
    SetTimelineTime(0);
}

void PlayFilm::StopAtEnding() {
    Stop();
    SetTimelineTime(fTime);
}

void PlayFilm::SetTimelineTime(double time) {
    engine::Director* director = thisTimelineFilm.get();
    if (!director) return;
    director->time(time);
    director->Evaluate();
}

// Asks the director itself, so the answer can differ from isPlaying, for instance after a film has
// run to its end.
bool PlayFilm::IsTimelinePlaying() const {
    engine::Director* director = thisTimelineFilm.get();
    return director && director->state() == engine::Director::PlayState::Playing;
}

// A play reported at 0.05 posts the start; one reported at 2.0, as after resuming in mid-film,
// posts nothing.
void PlayFilm::HandlePlayed(engine::Director* director) {
    if (director && director->time() < static_cast<double>(kStartingTime)) OnFilmStarting.Post();
}

void PlayFilm::HandleStoped(engine::Director*) {
    OnFilmCompleted.Post();
}

void PlayFilm::HandleStopped(engine::Director*) {
    if (isPlaying)
        OnFilmResuming.Post();
    else
        OnFilmPausing.Post();
}

void PlayFilm::Start() {
    Init();
}

void PlayFilm::OnEnable() {
    engine::Director* director = thisTimelineFilm.get();
    if (!director) return;
    director->stopped.Subscribe<&PlayFilm::HandleStoped>(this);
    director->played.Subscribe<&PlayFilm::HandlePlayed>(this);
    // The stopped notice has two handlers, so one stop raises two events: OnFilmCompleted, and
    // either OnFilmResuming or OnFilmPausing depending on isPlaying.
    director->stopped.Subscribe<&PlayFilm::HandleStopped>(this);
    _subscribed = director;
}

void PlayFilm::OnDisable() {
    engine::Director* director = _subscribed.get();
    // Cleared before the early return, so no old director is kept once the component is disabled.
    _subscribed = nullptr;
    if (!director) return;
    director->stopped.Unsubscribe<&PlayFilm::HandleStoped>(this);
    director->played.Unsubscribe<&PlayFilm::HandlePlayed>(this);
    director->stopped.Unsubscribe<&PlayFilm::HandleStopped>(this);
}

void PlayFilm::VisitFields(engine::FieldVisitor& v) {
    v("thisTimelineFilm", thisTimelineFilm);
    v("ObjFilm", ObjFilm);
    v("isPlaying", isPlaying);
    v("fTime", fTime);
}

}  // namespace game
