#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGeneric.h"

namespace game {

// The one audio manager of the run: the effects player, the music player with its gameplay playlist, the
// player's mute flags, the scene's music and the silence while a full-screen ad is open.
class TheAudioManager : public MySingleton<TheAudioManager> {
  public:
    ENGINE_TYPE_NAME(TheAudioManager)

    // The effects player. A clip's position in the list is its effect id.
    class SoundManager : public TheGeneric<engine::AudioClip*> {
      public:
        enum class SOUND : int {
            ui_click = 0,
            ui_back = 1,
            sfx_active_camera = 2,
            sfx_coin = 3,
            sfx_show_popup = 4,
            sfx_bag1 = 5,
            sfx_bag2 = 6,
        };

        engine::Ref<engine::AudioSource> _audioSource;

        // The effect of that id, once, at the source's volume; nothing for an id past the list or an
        // unset entry, or while no audio manager exists.
        void PlaySound(SOUND _sound);
        // The same after `_timeDelay` seconds of real time.
        void PlaySound(SOUND _sound, float _timeDelay);
        // A clip an object owns, once, scaled by `_volume`.
        void PlayOneShot(engine::AudioClip* _au, float _volume);
        void PlayClick() { PlaySound(SOUND::ui_click); }
        void PlayBack() { PlaySound(SOUND::ui_back); }
        void Stop();

        // The saved sound flag; writing it mutes the source, saves the flag and raises OnMuteSoundChanged.
        bool Mute() const;
        void Mute(bool value);

        bool isPlaying(const engine::AudioClip* _au) const;
        float fCurrentVolume() const;
        void SetVolume(float _volume);  // clamped to 0..1

        // The source follows the saved flag (at start and whenever the records are reloaded).
        void ApplySavedMute();

        void VisitFields(engine::FieldVisitor& v) override;
    };

    // The music player: menu track, ending track and the gameplay playlist.
    class MusicManager {
      public:
        engine::Ref<engine::AudioSource> _audioSource;
        engine::AudioClip* auMainMenuBG = nullptr;
        engine::AudioClip* auTheEndBG = nullptr;
        std::vector<engine::AudioClip*> auGameplayBG;

        bool isInGameplay = false;
        float fCurrentVolume = 1;  // the last volume set above 0.1
        float tCountTime = 0;      // scaled seconds left of the current gameplay track
        int iIndexGameplayMusic = 0;

        void PlayMainMenuBG();
        void PlayTheEndBG();  // also ends the playlist, so it does not replace the ending track
        // The track at the playlist position, from its start; the position is kept.
        void PlayGameplayBG();

        // The saved music flag; writing it mutes the source and saves the flag.
        bool Mute() const;
        void Mute(bool value);

        void SetVolume(float _volume);  // clamped to 0..1
        void Stop();
        bool isPlaying() const;

        bool IN_GAMEPLAY() const { return isInGameplay; }
        void IN_GAMEPLAY(bool value) { isInGameplay = value; }
        float CURRENT_VOLUME() const { return fCurrentVolume; }
        void CURRENT_VOLUME(float value);  // taken only above 0.1
        int iINDEX_BG() const { return iIndexGameplayMusic; }
        void iINDEX_BG(int value);  // a position outside the playlist becomes 0

        // Moves the playlist on once the current track has run its length in scaled time.
        void Update(float scaledDelta);

        void ApplySavedMute();
        // At start: the countdown of the first gameplay track.
        void ResetCountTime();

        void VisitFields(engine::FieldVisitor& v);
    };

    SoundManager SOUND;
    MusicManager MUSIC;

    // Raised when the sound flag is written and after every volume change of the game-event handler.
    static engine::Event<> OnMuteSoundChanged;
    // Ambient sources listen to it; nothing in the manager raises it.
    static engine::Event<> OnVolumeSoundChanged;

    void HandleOnGameEvents(TheEventManager::GAME_EVENTS _event);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The saved mute flags are read at start, so the records must be loaded first.
    int ExecutionOrder() const override { return kExecutionOrder; }
    static constexpr int kExecutionOrder = TheDataManager::kExecutionOrder + 10;

    void VisitFields(engine::FieldVisitor& v) override;

    static void ResetStatics();

  private:
    bool isAdOpen = false;  // between an ad's opened and closed notices

    engine::Routine IePlaySound(SoundManager::SOUND _sound, float _timeDelay);
    void HandleOnPlayerDataLoaded();
    void ApplyVolume(float volume);
    void ReportMissingContent() const;
};

}  // namespace game

ENGINE_ENUM(game::TheAudioManager::SoundManager::SOUND, {"ui_click", 0}, {"ui_back", 1},
            {"sfx_active_camera", 2}, {"sfx_coin", 3}, {"sfx_show_popup", 4}, {"sfx_bag1", 5},
            {"sfx_bag2", 6})
