/*
 * Gate taps advance a stage index, the tap at the last stage hands over to PlayFilm, and
 * PlayFilm's starting and completed events come back here to switch the caption, the Continue
 * button and the game state. Start takes the camera, wires the buttons and routes the film's sound
 * before ResetScene sets the first stage. The game state is shared with PlayFilm: both the gate
 * taps and the film's start are accepted only in Running, so the paths that prepare for them end
 * in that state.
 */
#include "game/frontend/MainCode_Outro.h"

#include <algorithm>

#include "engine/anim/Director.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"
#include "game/frontend/WireToSetButton.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_Outro);

// With three stages, 1 shows the second one alone. The upper bound is the count, not the last
// index: 3 is kept, matches no stage and hides them all, and 7 is clamped to the same 3, while -1
// becomes 0. An empty list gives index 0, and unassigned entries are skipped.
void MainCode_Outro::Gate::iINDEX(int value) {
    _index = std::clamp(value, 0, iTotal());
    for (int i = 0; i < iTotal(); ++i)
        if (engine::GameObject* stage = LIST_GATE[static_cast<size_t>(i)].get())
            stage->SetActive(i == _index);
}

// Leaves _index where it is, unlike setting the index to iTotal. After the last tap isLastStatus
// therefore still holds, and a later accepted tap on the gate plays the film again.
void MainCode_Outro::Gate::Hide() {
    for (const auto& stage : LIST_GATE)
        if (stage) stage->SetActive(false);
}

void MainCode_Outro::Gate::VisitFields(engine::FieldVisitor& v) {
    v("objGate", objGate);
    v("LIST_GATE", LIST_GATE);
    v("_index", _index);
}

void MainCode_Outro::Start() {
    GameLoop::SetState(GameLoop::STATE::Loading);
    thisCamera = engine::Camera::main();
    WireToSetButton(this, buReset);
    WireToSetButton(this, buContinue);
    RouteFilmSound();
    ResetScene();
    GameLoop::SetState(GameLoop::STATE::Running);
}

// An existing binding for the track is redirected in place, so running this again adds no second
// entry; only when there is none is one appended. If the film, its director, the audio manager or
// its effects source is absent, the bindings stay as they were.
void MainCode_Outro::RouteFilmSound() {
    PlayFilm* film = thisPlayFilm.get();
    engine::Director* director = film ? film->thisTimelineFilm.get() : nullptr;
    TheAudioManager* audio = TheAudioManager::GetInstance();
    engine::AudioSource* effects = audio ? audio->SOUND._audioSource.get() : nullptr;
    if (!director || !effects) return;
    for (engine::FilmBinding& binding : director->bindings)
        if (binding.track == kFilmSoundTrack) {
            binding.target = effects->gameObject();
            return;
        }
    director->bindings.push_back({kFilmSoundTrack, effects->gameObject()});
}

void MainCode_Outro::OnEnable() {
    if (SwipeDetection* detector = thisSwipeDetection.get()) {
        detector->OnClick.Subscribe<&MainCode_Outro::OnClicked>(this);
        _subscribedDetector = detector;
    }
    if (PlayFilm* film = thisPlayFilm.get()) {
        film->OnFilmStarting.Subscribe<&MainCode_Outro::HandleOnFilmStarting>(this);
        film->OnFilmCompleted.Subscribe<&MainCode_Outro::HandleOnFilmCompleted>(this);
        _subscribedFilm = film;
    }
}

void MainCode_Outro::OnDisable() {
    if (SwipeDetection* detector = _subscribedDetector.get())
        detector->OnClick.Unsubscribe<&MainCode_Outro::OnClicked>(this);
    if (PlayFilm* film = _subscribedFilm.get()) {
        film->OnFilmStarting.Unsubscribe<&MainCode_Outro::HandleOnFilmStarting>(this);
        film->OnFilmCompleted.Unsubscribe<&MainCode_Outro::HandleOnFilmCompleted>(this);
    }
    _subscribedDetector = nullptr;
    _subscribedFilm = nullptr;
}

void MainCode_Outro::ResetScene() {
    thisGate.Reset();
    // Cleared here without waiting for a completed notice. Left set, it would make the gate ignore
    // taps after a reset in the middle of the film.
    _isFilmRunning = false;
    if (PlayFilm* film = thisPlayFilm.get()) {
        film->Init();
        film->IS_ACTIVE(false);
    }
    if (engine::Button* button = buContinue.get()) SetShown(button->gameObject(), false);
    SetShown(objTextGoOut.get(), true);
    // A reset during the film arrives in Cutscene, where both OnClicked and PlayFilm::Play refuse
    // to act, so the state has to be put back.
    GameLoop::SetState(GameLoop::STATE::Running);
}

void MainCode_Outro::SetButton(engine::Button* bu) {
    if (!bu) return;
    if (bu == buReset.get()) {
        ResetScene();
    } else if (bu == buContinue.get()) {
        if (TheSceneManager* loader = TheSceneManager::GetInstance())
            loader->OpenScene(TheSceneManager::SCENE::TheEnd);
    }
}

void MainCode_Outro::OnClicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    // Closing the pause screen during the film brings back Running; the gate still waits for the end.
    if (_isFilmRunning) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* hit = thisRayCastClicker.GetObjCollider(thisCamera.get(), {pointer.x, pointer.y});
    // The null test matters when objGate is unassigned: a miss would then compare equal to it and
    // count as a tap on the gate.
    if (!hit || hit != thisGate.objGate.get()) return;
    // With three stages, taps at index 0 and 1 advance the gate and the tap at index 2 starts the
    // film.
    if (thisGate.isLastStatus()) {
        thisGate.Hide();
        // The order matters. The visuals are shown first; then the rewind clears isPlaying,
        // without which a film that had run to its end would refuse to start again, and sets the
        // time to 0, so the play notice counts as a start and reaches HandleOnFilmStarting.
        if (PlayFilm* film = thisPlayFilm.get()) {
            film->IS_ACTIVE(true);
            film->StopAtStarting();
            film->Play(0);
        }
        return;
    }
    thisGate.iINDEX(thisGate.iINDEX() + 1);
    // Effects are stopped first so that quick taps do not pile up walking sounds. The gate has
    // already advanced, with or without an audio manager.
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) {
        audio->SOUND.Stop();
        audio->SOUND.PlayOneShot(auWalking, 1);
    }
}

// A film stopped by a call also counts as completed, so Continue can be up when a replay starts (Reset
// during the film, then the gate again): the start hides it until this run has ended.
void MainCode_Outro::HandleOnFilmStarting() {
    Log::Info("Starting film");
    _isFilmRunning = true;
    SetShown(objTextGoOut.get(), false);
    if (engine::Button* button = buContinue.get()) SetShown(button->gameObject(), false);
    // Cutscene keeps OnClicked and further PlayFilm::Play calls from acting until the completed
    // notice brings back Running.
    GameLoop::SetState(GameLoop::STATE::Cutscene);
}

// This may also run from the rewind just before a play. It then leaves the state at Running, which
// Play needs, and the starting notice that follows hides Continue again.
void MainCode_Outro::HandleOnFilmCompleted() {
    Log::Info("complete film");
    _isFilmRunning = false;
    if (engine::Button* button = buContinue.get()) SetShown(button->gameObject(), true);
    GameLoop::SetState(GameLoop::STATE::Running);
}

void MainCode_Outro::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The camera and the film flag are left out: Start looks the camera up, and the flag belongs to
// the current run.
void MainCode_Outro::VisitFields(engine::FieldVisitor& v) {
    v("buReset", buReset);
    v("buContinue", buContinue);
    v("thisGate", thisGate);
    v("thisSwipeDetection", thisSwipeDetection);
    v("thisPlayFilm", thisPlayFilm);
    v("auWalking", auWalking);
    v("objTextGoOut", objTextGoOut);
}

}  // namespace game
