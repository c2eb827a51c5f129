/*
 * Forwards popup sounds to the audio manager's effects player, looking the manager up on each call
 * and skipping null clips.
 */
#include "game/ui/UiSound.h"

namespace game {

void UiSound::Play(SOUND _sound) {
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.PlaySound(_sound);
}

void UiSound::PlayOneShot(engine::AudioClip* _au, float _volume) {
    if (!_au) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance()) audio->SOUND.PlayOneShot(_au, _volume);
}

}  // namespace game
