/*
 * Turns a tap into a delayed film start: OnMouseUp schedules "Play" by name, ReceiveInvoke takes
 * that name and calls Play, and Play shows the visuals and starts the PlayFilm.
 */
#include "game/frontend/PlayFilmTrigger.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameLoop.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayFilmTrigger);

void PlayFilmTrigger::Play() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    PlayFilm* film = thisPlayFilm.get();
    if (!film) return;
    film->IS_ACTIVE(true);
    // The delay has already been spent in Invoke, so the film is asked to start with none of its
    // own.
    film->Play(0);
}

void PlayFilmTrigger::Start() {
    if (PlayFilm* film = thisPlayFilm.get()) film->IS_ACTIVE(!isDisableOnAwake);
}

void PlayFilmTrigger::OnMouseUp() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    Invoke("Play", fTimeDelay);
}

bool PlayFilmTrigger::ReceiveInvoke(std::string_view method) {
    // The name must stay equal to the one OnMouseUp passes to Invoke, or the delayed start would
    // never reach Play.
    if (method != "Play") return false;
    Play();
    return true;
}

void PlayFilmTrigger::VisitFields(engine::FieldVisitor& v) {
    v("thisPlayFilm", thisPlayFilm);
    v("isDisableOnAwake", isDisableOnAwake);
    v("fTimeDelay", fTimeDelay);
}

}  // namespace game
