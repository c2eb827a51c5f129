#pragma once
#include "engine/audio/AudioClip.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

// The popups' way to the effects player: every call is skipped while no audio manager exists.
class UiSound {
  public:
    using SOUND = TheAudioManager::SoundManager::SOUND;
    static void Play(SOUND _sound);
    static void PlayOneShot(engine::AudioClip* _au, float _volume);
};

}  // namespace game
