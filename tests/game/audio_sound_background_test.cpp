// Ambient sources: their set-up at creation, playing at start, following the sound flag (not the music
// flag, not the ad volume) while enabled, and keeping within their starting volume.
#include "audio_fixture.h"
#include "game/ui/audio/SoundBackground.h"

namespace {
using namespace audio_test;
using engine::AudioEventKind;
using game::SoundBackground;

// Builds ambient objects with their own audio source and checks the source's clip, loop, mute and
// volume directly. AddAmbient keeps the object inactive until its fields are filled, since the
// component reads them when it is activated, and playback starts with the next frame. After that
// the component reacts to the manager's static notices, which the tests raise by muting the sound
// or by posting them.
class Ambient : public AudioTest {
  protected:
    SoundBackground* AddAmbient(const std::string& name, bool playOnWake, float volume = 0.5f) {
        engine::GameObject* obj = engine::SceneManager::CreateGameObject(name);
        obj->SetActive(false);
        auto* source = obj->AddComponent<engine::AudioSource>();
        source->volume(volume);
        auto* ambient = obj->AddComponent<SoundBackground>();
        ambient->auSoundBG = effects[4].get();
        ambient->isLoop = true;
        ambient->isPlayOnWake = playOnWake;
        obj->SetActive(true);
        return ambient;
    }
    static engine::AudioSource* SourceOf(SoundBackground* ambient) { return ambient->thisAudioSource.get(); }
};

TEST_F(Ambient, TakesItsSourceAtCreationAndPlaysAtStartOnlyWhenAsked) {
    SoundBackground* wind = AddAmbient("Wind", true, 0.4f);
    SoundBackground* drip = AddAmbient("Drip", false);
    ASSERT_TRUE(SourceOf(wind));
    // Read before any frame has run: clip, loop and starting volume are taken on activation, while
    // playing waits for the Step below.
    EXPECT_EQ(SourceOf(wind)->clip(), effects[4].get());
    EXPECT_TRUE(SourceOf(wind)->loop());
    EXPECT_FLOAT_EQ(wind->fInitVolume, 0.4f);
    Step();
    EXPECT_TRUE(SourceOf(wind)->isPlaying());
    EXPECT_FALSE(SourceOf(drip)->isPlaying());
    drip->Play();
    EXPECT_TRUE(SourceOf(drip)->isPlaying());
    drip->Stop();
    EXPECT_FALSE(SourceOf(drip)->isPlaying());
}

TEST_F(Ambient, FollowsTheSoundFlagWhileEnabledAndCatchesUpWhenEnabledAgain) {
    Launch();
    TheAudioManager* m = AddAudioManager();
    SoundBackground* wind = AddAmbient("Wind", true);
    SoundBackground* drip = AddAmbient("Drip", true);
    Step();
    // The music flag is written first to show that it does not reach an ambient source.
    m->MUSIC.Mute(true);
    EXPECT_FALSE(SourceOf(wind)->mute());

    // While disabled, drip misses the notice and stays unmuted. It reads the flag again when
    // enabled, so no second notice is needed.
    drip->gameObject()->SetActive(false);
    m->SOUND.Mute(true);
    EXPECT_TRUE(SourceOf(wind)->mute());
    EXPECT_FALSE(SourceOf(drip)->mute());
    drip->gameObject()->SetActive(true);
    EXPECT_TRUE(SourceOf(drip)->mute());

    m->SOUND.Mute(false);
    EXPECT_FALSE(SourceOf(wind)->mute());
    EXPECT_FALSE(SourceOf(drip)->mute());
}

TEST_F(Ambient, AnAdLeavesItsVolumeAndAVolumeNoticeKeepsItWithinItsStart) {
    Launch();
    AddAudioManager();
    SoundBackground* wind = AddAmbient("Wind", true, 0.5f);
    Step();
    game::TheEventManager::TriggerGameEvents(GAME_EVENTS::OnAdOpened);
    EXPECT_FLOAT_EQ(SourceOf(wind)->volume(), 0.5f);
    // The starting volume of 0.5 acts as a ceiling. The notice brings 0.9 down to 0.5 but leaves
    // 0.2 as it is, so it never raises the volume.
    SourceOf(wind)->volume(0.9f);
    TheAudioManager::OnVolumeSoundChanged.Post();
    EXPECT_FLOAT_EQ(SourceOf(wind)->volume(), 0.5f);
    SourceOf(wind)->volume(0.2f);
    TheAudioManager::OnVolumeSoundChanged.Post();
    EXPECT_FLOAT_EQ(SourceOf(wind)->volume(), 0.2f);
}

TEST_F(Ambient, AnObjectWithoutASourceIsReportedOnceAndStaysSilent) {
    engine::GameObject* obj = engine::SceneManager::CreateGameObject("Bare");
    obj->SetActive(false);
    auto* ambient = obj->AddComponent<SoundBackground>();
    ambient->isPlayOnWake = true;
    obj->SetActive(true);
    Step();
    // Activation, start and both notices all meet the missing source, yet the log must hold a
    // single line about it.
    TheAudioManager::OnMuteSoundChanged.Post();
    TheAudioManager::OnVolumeSoundChanged.Post();
    EXPECT_EQ(LinesWith("SoundBackground at 'Bare': no audio source"), 1);
    EXPECT_TRUE(engine::AudioDevice::Recording().empty());
}

}  // namespace
