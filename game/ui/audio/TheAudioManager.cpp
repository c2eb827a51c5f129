#include "game/ui/audio/TheAudioManager.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/ui/audio/SceneMusic.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheAudioManager);

engine::Event<> TheAudioManager::OnMuteSoundChanged;
engine::Event<> TheAudioManager::OnVolumeSoundChanged;

namespace {
const bool g_registered = (engine::StaticReset::Register([] { TheAudioManager::ResetStatics(); }), true);

using GAME_EVENTS = TheEventManager::GAME_EVENTS;
}  // namespace

void TheAudioManager::ResetStatics() {
    (void)g_registered;
    OnMuteSoundChanged.Clear();
    OnVolumeSoundChanged.Clear();
}

// A copy met in a later scene is destroyed by the base step at the end of this frame; it must neither
// survive nor answer the scene-start event of that same frame.
void TheAudioManager::Awake() {
    MySingleton<TheAudioManager>::Awake();
    if (GetInstance() != this) return;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    TheEventManager::OnGameEvents.Subscribe<&TheAudioManager::HandleOnGameEvents>(this);
    TheDataManager::OnPlayerDataLoaded.Subscribe<&TheAudioManager::HandleOnPlayerDataLoaded>(this);
}

void TheAudioManager::Start() {
    ReportMissingContent();
    SOUND.ApplySavedMute();
    MUSIC.ApplySavedMute();
    MUSIC.ResetCountTime();
}

void TheAudioManager::Update() {
    MUSIC.Update(engine::Time::deltaTime());
}

void TheAudioManager::OnDestroy() {
    TheEventManager::OnGameEvents.Unsubscribe<&TheAudioManager::HandleOnGameEvents>(this);
    TheDataManager::OnPlayerDataLoaded.Unsubscribe<&TheAudioManager::HandleOnPlayerDataLoaded>(this);
    MySingleton<TheAudioManager>::OnDestroy();
}

void TheAudioManager::HandleOnGameEvents(TheEventManager::GAME_EVENTS _event) {
    switch (_event) {
        case GAME_EVENTS::OnSceneStarted:
            switch (SceneMusicFor(CurrentScene())) {
                case SceneMusic::Gameplay:
                    MUSIC.isInGameplay = true;
                    MUSIC.PlayGameplayBG();
                    break;
                case SceneMusic::TheEnd:
                    MUSIC.isInGameplay = false;
                    MUSIC.PlayTheEndBG();
                    break;
                case SceneMusic::MainMenu:
                    MUSIC.isInGameplay = false;
                    MUSIC.PlayMainMenuBG();
                    break;
                case SceneMusic::Unchanged:
                    MUSIC.isInGameplay = false;
                    break;
            }
            // A paced interstitial is often shown just before a scene change and is still open when the
            // new scene starts: its silence holds until it closes.
            ApplyVolume(isAdOpen ? 0.f : 1.f);
            break;
        case GAME_EVENTS::OnAdOpened:
            isAdOpen = true;
            ApplyVolume(0.f);
            break;
        case GAME_EVENTS::OnAdClosed:
            isAdOpen = false;
            ApplyVolume(1.f);
            break;
        default:
            break;
    }
}

// A new game replaces the global record after start: the sources follow the fresh record's flags.
void TheAudioManager::HandleOnPlayerDataLoaded() {
    SOUND.ApplySavedMute();
    MUSIC.ApplySavedMute();
}

void TheAudioManager::ApplyVolume(float volume) {
    SOUND.SetVolume(volume);
    MUSIC.SetVolume(volume);
    OnMuteSoundChanged.Post();
}

engine::Routine TheAudioManager::IePlaySound(SoundManager::SOUND _sound, float _timeDelay) {
    engine::WaitForSecondsRealtime wait{_timeDelay};
    co_await wait;
    SOUND.PlaySound(_sound);
}

// Content faults are reported once; the part that lacks its source or clip stays silent.
void TheAudioManager::ReportMissingContent() const {
    const std::string where = gameObject() ? gameObject()->Path() : std::string("?");
    if (!SOUND._audioSource) engine::Log::Warning("TheAudioManager at '" + where + "': no effects source");
    if (!MUSIC._audioSource) engine::Log::Warning("TheAudioManager at '" + where + "': no music source");
    for (size_t i = 0; i < SOUND._list.size(); ++i)
        if (!SOUND._list[i])
            engine::Log::Warning("TheAudioManager at '" + where + "': effect " + std::to_string(i) +
                                 " has no clip");
    if (MUSIC.auGameplayBG.empty())
        engine::Log::Warning("TheAudioManager at '" + where + "': no gameplay track");
}

void TheAudioManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheAudioManager>::VisitFields(v);
    v("SOUND", SOUND);
    v("MUSIC", MUSIC);
}

}  // namespace game
