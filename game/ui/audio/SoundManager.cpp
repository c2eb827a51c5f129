/*
 * Plays effects through one audio source, finding clips by id in the inherited list. The mute flag
 * lives in the global game record: reading it asks the record, and writing it updates the source
 * and the record before the event is posted. A missing source, clip or record makes the step that
 * needs it do nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameData.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

namespace {
// Null when there is no data manager as well as when it has no record, so callers test the result.
std::shared_ptr<GameData> GlobalRecord() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->GAME_DATA() : nullptr;
}
}  // namespace

void TheAudioManager::SoundManager::PlaySound(SOUND _sound) {
    engine::AudioClip* clip = Get(static_cast<int>(_sound));
    if (!clip || !TheAudioManager::GetInstance()) return;
    if (engine::AudioSource* source = _audioSource.get()) source->PlayOneShot(clip, 1.f);
}

void TheAudioManager::SoundManager::PlaySound(SOUND _sound, float _timeDelay) {
    // The manager hosts the routine; after the wait it calls the immediate overload, so the clip
    // and source are looked up then, not now.
    if (TheAudioManager* manager = TheAudioManager::GetInstance())
        manager->StartRoutine(manager->IePlaySound(_sound, _timeDelay));
}

void TheAudioManager::SoundManager::PlayOneShot(engine::AudioClip* _au, float _volume) {
    if (!_au) return;
    if (engine::AudioSource* source = _audioSource.get()) source->PlayOneShot(_au, _volume);
}

void TheAudioManager::SoundManager::Stop() {
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

bool TheAudioManager::SoundManager::Mute() const {
    auto record = GlobalRecord();
    return record && record->bSoundMuted();
}

void TheAudioManager::SoundManager::Mute(bool value) {
    if (engine::AudioSource* source = _audioSource.get()) source->mute(value);
    if (auto record = GlobalRecord()) record->bSoundMuted(value);
    // Posted last because listeners such as SoundBackground read the flag back from the record.
    OnMuteSoundChanged.Post();
}

bool TheAudioManager::SoundManager::isPlaying(const engine::AudioClip* _au) const {
    engine::AudioSource* source = _audioSource.get();
    return source && source->isPlaying() && source->clip() == _au;
}

float TheAudioManager::SoundManager::fCurrentVolume() const {
    engine::AudioSource* source = _audioSource.get();
    return source ? source->volume() : 0.f;
}

void TheAudioManager::SoundManager::SetVolume(float _volume) {
    // A NaN would pass through clamp, since its comparisons are false, so a non-finite volume
    // becomes 0; 1.5 becomes 1.
    if (engine::AudioSource* source = _audioSource.get())
        source->volume(std::isfinite(_volume) ? std::clamp(_volume, 0.f, 1.f) : 0.f);
}

void TheAudioManager::SoundManager::ApplySavedMute() {
    // Touches the source only: nothing is saved and no event is posted.
    if (engine::AudioSource* source = _audioSource.get()) source->mute(Mute());
}

void TheAudioManager::SoundManager::VisitFields(engine::FieldVisitor& v) {
    TheGeneric<engine::AudioClip*>::VisitFields(v);
    v("_audioSource", _audioSource);
}

}  // namespace game
