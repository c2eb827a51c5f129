/*
 * Plays one authored clip on the audio source of its own object. Awake copies the clip and the two
 * flags onto the source and records its volume, and Start then plays if the wake flag is set.
 * While enabled, the component listens to the audio manager's two static events, and it copies the
 * saved sound flag onto the source.
 */
#include "game/ui/audio/SoundBackground.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoundBackground);

void SoundBackground::Awake() {
    thisAudioSource = GetComponent<engine::AudioSource>();
    engine::AudioSource* source = thisAudioSource.get();
    if (!source) {
        engine::Log::Warning("SoundBackground at '" + gameObject()->Path() +
                             "': no audio source on the object");
        return;
    }
    source->clip(auSoundBG);
    source->loop(isLoop);
    source->playOnAwake(isPlayOnWake);
    // The source's volume at this point becomes the upper bound of the clamp in
    // HandOnVolumeSoundChanged.
    fInitVolume = source->volume();
}

void SoundBackground::Start() {
    if (isPlayOnWake) Play();
}

void SoundBackground::OnEnable() {
    TheAudioManager::OnMuteSoundChanged.Subscribe<&SoundBackground::HandMuteSoundChanged>(this);
    TheAudioManager::OnVolumeSoundChanged.Subscribe<&SoundBackground::HandOnVolumeSoundChanged>(this);
    // The flag can change while this component is disabled and unsubscribed, so it is read again
    // on enabling.
    HandMuteSoundChanged();
}

void SoundBackground::OnDisable() {
    TheAudioManager::OnMuteSoundChanged.Unsubscribe<&SoundBackground::HandMuteSoundChanged>(this);
    TheAudioManager::OnVolumeSoundChanged.Unsubscribe<&SoundBackground::HandOnVolumeSoundChanged>(this);
}

// The sound flag, not the music flag: ambient sounds are effects.
void SoundBackground::HandMuteSoundChanged() {
    engine::AudioSource* source = thisAudioSource.get();
    TheAudioManager* manager = TheAudioManager::GetInstance();
    if (source && manager) source->mute(manager->SOUND.Mute());
}

void SoundBackground::HandOnVolumeSoundChanged() {
    // With a starting volume of 0.6, a source at 0.9 drops to 0.6 and one at 0.4 stays at 0.4.
    if (engine::AudioSource* source = thisAudioSource.get())
        source->volume(std::clamp(source->volume(), 0.f, fInitVolume));
}

void SoundBackground::Play() {
    if (engine::AudioSource* source = thisAudioSource.get()) source->Play();
}

void SoundBackground::Stop() {
    if (engine::AudioSource* source = thisAudioSource.get()) source->Stop();
}

void SoundBackground::VisitFields(engine::FieldVisitor& v) {
    v("auSoundBG", auSoundBG);
    v("isLoop", isLoop);
    v("isPlayOnWake", isPlayOnWake);
}

}  // namespace game
