#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// An ambient sound on its own object's audio source. It follows the player's sound mute flag, not the
// volume changes made while an ad is open.
class SoundBackground : public engine::Component {
  public:
    ENGINE_TYPE_NAME(SoundBackground)

    engine::AudioClip* auSoundBG = nullptr;
    bool isLoop = false;
    bool isPlayOnWake = false;

    engine::Ref<engine::AudioSource> thisAudioSource;
    float fInitVolume = 1;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandMuteSoundChanged();
    void HandOnVolumeSoundChanged();  // keeps the source's volume within its starting volume

    void Play();
    void Stop();

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
