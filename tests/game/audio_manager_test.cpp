// The audio manager: effects by id, delayed and owned clips, the mute flags at start, on write and after a
// new game, the music a scene start picks, the volumes while an ad is open, and a copy met in a later scene.
#include "audio_fixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SecureFileStore.h"
#include "game/flow/TheSceneManager.h"

namespace {
using namespace audio_test;
using engine::AudioEventKind;
// The tests act on a manager built by the fixture and read the outcome from the audio device's
// recording, the sources' own state and the saved record. Effects show up as OneShot events on the
// sound source and music as Play events on the music source, so the two are checked apart. Several
// tests clear the recording between cases so that a comparison sees just the events of its own
// step. Game events are raised directly, and their effects are checked without waiting for a
// frame.
const std::string kSound = "AudioManager/Sound";
const std::string kMusic = "AudioManager/Music";

class AudioManager : public AudioTest {};

// The fixture fills the list with fx0 to fx6 in order, so the number in a clip's name is its
// position. Clearing the recording for each id makes the comparison fail on a second clip as well
// as on a wrong one.
TEST_F(AudioManager, EachEffectIdPlaysTheClipAtItsPosition) {
    struct Case {
        SOUND id;
        const char* clip;
    };
    const Case cases[] = {
        {SOUND::ui_click, "fx0"}, {SOUND::ui_back, "fx1"},         {SOUND::sfx_active_camera, "fx2"},
        {SOUND::sfx_coin, "fx3"}, {SOUND::sfx_show_popup, "fx4"},  {SOUND::sfx_bag1, "fx5"},
        {SOUND::sfx_bag2, "fx6"}, {static_cast<SOUND>(-3), "fx0"},  // a negative id reads as the first
    };
    TheAudioManager* m = AddAudioManager();
    for (const Case& c : cases) {
        engine::AudioDevice::ClearRecording();
        m->SOUND.PlaySound(c.id);
        EXPECT_EQ(Played(kSound, AudioEventKind::OneShot), std::vector<std::string>{c.clip})
            << static_cast<int>(c.id);
    }
}

TEST_F(AudioManager, ClickAndBackAreTheirEffects) {
    TheAudioManager* m = AddAudioManager();
    m->SOUND.PlayClick();
    m->SOUND.PlayBack();
    EXPECT_EQ(Played(kSound, AudioEventKind::OneShot), (std::vector<std::string>{"fx0", "fx1"}));
}

// Cutting the list to four leaves positions 0 to 3. sfx_active_camera is position 2, now null;
// sfx_show_popup is 4, the first one past the end, and sfx_bag2 is 6.
TEST_F(AudioManager, AnIdPastTheListOrAnUnsetEntryPlaysNothing) {
    TheAudioManager* m = AddAudioManager();
    m->SOUND._list.resize(4);
    m->SOUND._list[2] = nullptr;
    m->SOUND.PlaySound(SOUND::sfx_active_camera);
    m->SOUND.PlaySound(SOUND::sfx_show_popup);
    m->SOUND.PlaySound(SOUND::sfx_bag2);
    EXPECT_TRUE(Played(kSound, AudioEventKind::OneShot).empty());
}

TEST_F(AudioManager, WithoutAnAudioManagerAnEffectPlaysNothing) {
    // The effects part of a manager whose object is gone still holds its list and source.
    TheAudioManager* m = AddAudioManager();
    // Copied by value before the object is destroyed, because m may not be used after that.
    TheAudioManager::SoundManager detached = m->SOUND;
    engine::DestroyImmediate(m->gameObject());
    // A live source is put into the copy, so the silence of PlaySound cannot be explained by a
    // missing source.
    engine::AudioSource* loose = AddSource(engine::SceneManager::CreateGameObject("Loose"), "Speaker", false);
    detached._audioSource = loose;
    detached.PlaySound(SOUND::ui_click);
    EXPECT_TRUE(Played("Loose/Speaker", AudioEventKind::OneShot).empty());
    detached.PlayOneShot(effects[3].get(), 0.5f);  // an owned clip needs only the source
    EXPECT_EQ(Played("Loose/Speaker", AudioEventKind::OneShot), std::vector<std::string>{"fx3"});
}

TEST_F(AudioManager, ADelayedEffectWaitsItsRealSeconds) {
    TheAudioManager* m = AddAudioManager();
    Step();
    engine::Time::timeScale(0);  // real seconds: a paused game still hears it
    m->SOUND.PlaySound(SOUND::sfx_coin, 0.5f);
    // At 60 frames a second, 29 frames are about 0.483 s, just short of the delay. The two further
    // frames reach about 0.517 s, so the effect has to fall between the two checks.
    Step(29);
    EXPECT_TRUE(Played(kSound, AudioEventKind::OneShot).empty());
    Step(2);
    EXPECT_EQ(Played(kSound, AudioEventKind::OneShot), std::vector<std::string>{"fx3"});
}

TEST_F(AudioManager, AnOwnedClipPlaysOnceAtItsVolumeAndAnUnsetOneIsSkipped) {
    TheAudioManager* m = AddAudioManager();
    m->SOUND.PlayOneShot(nullptr, 1);
    m->SOUND.PlayOneShot(effects[5].get(), 0.4f);
    const auto& rec = engine::AudioDevice::Recording();
    // One event for two calls: the null clip left no trace. The assertion is fatal because rec[0]
    // is read next.
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].clip, "fx5");
    EXPECT_FLOAT_EQ(rec[0].volume, 0.4f);
    EXPECT_EQ(LinesWith("PlayOneShot"), 0);  // skipped here, not refused by the source
}

// Volumes outside 0 to 1 land on the nearer end: 1.7 becomes 1 and -0.2 becomes 0.
TEST_F(AudioManager, EffectVolumeIsClampedAndIsPlayingComparesTheSourceClip) {
    TheAudioManager* m = AddAudioManager();
    m->SOUND.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(m->SOUND.fCurrentVolume(), 1.f);
    m->SOUND.SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(m->SOUND.fCurrentVolume(), 0.f);
    engine::AudioSource* sound = m->SOUND._audioSource.get();
    // The clip is set on the source and started by hand, since isPlaying compares with the
    // source's own clip. After Stop the same clip answers false, so a matching clip is not enough;
    // the source must be running too.
    sound->clip(effects[2].get());
    sound->Play();
    EXPECT_TRUE(m->SOUND.isPlaying(effects[2].get()));
    EXPECT_FALSE(m->SOUND.isPlaying(effects[1].get()));
    m->SOUND.Stop();
    EXPECT_FALSE(m->SOUND.isPlaying(effects[2].get()));
}

// Saved flags reach the sources at start even when the manager is created before the data manager, and a
// new game applies the fresh record's flags again.
TEST_F(AudioManager, SavedMuteFlagsApplyAtStartAndAgainAfterANewGame) {
    {
        // The first run sits in its own block so that its data and m pointers cannot be used once
        // the engine is reset.
        game::TheDataManager* data = Launch();
        TheAudioManager* m = AddAudioManager();
        Step();
        m->SOUND.Mute(true);
        m->MUSIC.Mute(true);
        EXPECT_TRUE(data->GAME_DATA()->bSoundMuted());
        Step(3);
    }
    // The flush has to come before the resets: the second run can know the flags only from what
    // was stored.
    engine::SecureFileStore::Flush();
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::SceneManager::EmptyScene("Again");

    TheAudioManager* m = AddAudioManager();
    AddSaveManager();
    game::TheDataManager* data = AddDataManager();
    Step();
    // The source's mute is what silences it, while SOUND.Mute() and MUSIC.Mute() are the manager's
    // reading of the flag. Both are checked because they could disagree.
    EXPECT_TRUE(m->SOUND._audioSource->mute());
    EXPECT_TRUE(m->MUSIC._audioSource->mute());
    EXPECT_TRUE(m->SOUND.Mute());
    EXPECT_TRUE(m->MUSIC.Mute());

    // No frame runs between the reset and the checks, so the sources must be updated within the
    // call itself.
    data->ResetAllData();
    EXPECT_FALSE(m->SOUND._audioSource->mute());
    EXPECT_FALSE(m->MUSIC._audioSource->mute());
}

TEST_F(AudioManager, MutingSoundSavesTheFlagNotifiesAndLeavesTheMusic) {
    game::TheDataManager* data = Launch();
    TheAudioManager* m = AddAudioManager();
    Step();
    // Music is started first so that isPlaying can show, after the sound is muted, that the music
    // was not stopped.
    m->MUSIC.PlayMainMenuBG();
    int notices = 0;
    // Subscribed after the first frame, so that notices raised while the manager starts are not
    // counted.
    TheAudioManager::OnMuteSoundChanged.Subscribe([&] { ++notices; });

    m->SOUND.Mute(true);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(m->SOUND._audioSource->mute());
    EXPECT_TRUE(data->GAME_DATA()->bSoundMuted());
    // The stored text is read with no frame in between, so writing the flag must save it at once.
    // A missing entry reads as an empty text and fails the check.
    EXPECT_TRUE(Stored("gameData").value_or("").find("<bSoundMuted>true</bSoundMuted>") != std::string::npos);
    EXPECT_FALSE(m->MUSIC._audioSource->mute());
    EXPECT_TRUE(m->MUSIC.isPlaying());

    m->MUSIC.Mute(true);
    EXPECT_EQ(notices, 1);  // the music flag notifies nobody
    EXPECT_TRUE(m->MUSIC._audioSource->mute());
    EXPECT_TRUE(data->GAME_DATA()->bMusicMuted());
}

// Each start begins inside the second gameplay track at half volume, so "unchanged" is visible.
TEST_F(AudioManager, TheSceneStartPicksTheMusicTheLoaderLastOpened) {
    using SCENE = game::TheSceneManager::SCENE;
    struct Case {
        SCENE scene;
        const char* starts;  // the clip the start plays; "" when the music goes on
        bool inGameplay;
    };
    // Chapter1 to Chapter3 restart the playlist's current track, here position 1, which is
    // "second". In the rows that start nothing, the old track goes on but the gameplay flag is
    // still cleared.
    const Case cases[] = {
        {SCENE::Menu, "menu", false},
        {SCENE::Chapter1, "second", true},
        {SCENE::Chapter2, "second", true},
        {SCENE::Chapter3, "second", true},
        {SCENE::TheEnd, "the_end", false},
        {SCENE::Chapter4, "", false},
        {SCENE::LevelSelection, "", false},
        {SCENE::Intro, "", false},
        {SCENE::Outro, "", false},
        {SCENE::Trailer, "", false},
        {SCENE::FinalMovie_Chapter1, "", false},
    };
    auto firstTrack = Track("first", 60);
    auto secondTrack = Track("second", 90);
    TheAudioManager* m = AddAudioManager({firstTrack.get(), secondTrack.get()});
    auto* loader =
        engine::SceneManager::CreateGameObject("SceneLoader")->AddComponent<game::TheSceneManager>();
    Step();
    for (const Case& c : cases) {
        m->MUSIC.iINDEX_BG(1);
        m->MUSIC.IN_GAMEPLAY(true);
        m->MUSIC.PlayGameplayBG();
        m->SOUND.SetVolume(0.5f);
        m->MUSIC.SetVolume(0.5f);
        // One second of play takes the countdown below 90, so finding 90 after a gameplay scene
        // start proves that it was set afresh. The recording is cleared after this, to leave out
        // the start made here.
        Step(60);
        engine::AudioDevice::ClearRecording();

        // The scene must be set before the event is raised, because the manager picks the music
        // from the loader while it handles the event.
        loader->eCurrentScene = c.scene;
        game::TheEventManager::TriggerGameEvents(GAME_EVENTS::OnSceneStarted);
        const std::string name = game::TheSceneManager::NameOf(c.scene);
        const std::vector<std::string> starts =
            *c.starts ? std::vector<std::string>{c.starts} : std::vector<std::string>{};
        EXPECT_EQ(Played(kMusic, AudioEventKind::Play), starts) << name;
        EXPECT_EQ(m->MUSIC.IN_GAMEPLAY(), c.inGameplay) << name;
        EXPECT_TRUE(m->MUSIC.isPlaying()) << name;
        // Both volumes return from 0.5 to 1 in every row, including those where the music is left
        // alone.
        EXPECT_FLOAT_EQ(m->MUSIC._audioSource->volume(), 1.f) << name;
        EXPECT_FLOAT_EQ(m->SOUND.fCurrentVolume(), 1.f) << name;
        if (c.inGameplay) {
            EXPECT_FLOAT_EQ(m->MUSIC.tCountTime, 90.f) << name;
        }
    }
}

// A scene that starts while the ad is still open (one shown on the way to the menu) stays silent.
TEST_F(AudioManager, AnAdSilencesBothSourcesByVolumeUntilItClosesAndLeavesTheFlags) {
    struct Case {
        GAME_EVENTS event;
        float volume;
        int notices;  // OnMuteSoundChanged raised so far
    };
    // The rows build on each other and cannot be reordered. Opening, closing and a scene start
    // each add one notice, while granting gold and starting gameplay add none. The scene start in
    // the fifth row raises its notice yet keeps the volume at 0, because the second ad is still
    // open.
    const Case sequence[] = {
        {GAME_EVENTS::OnAdOpened, 0.f, 1},     {GAME_EVENTS::OnGoldGranted, 0.f, 1},
        {GAME_EVENTS::OnAdClosed, 1.f, 2},     {GAME_EVENTS::OnAdOpened, 0.f, 3},
        {GAME_EVENTS::OnSceneStarted, 0.f, 4}, {GAME_EVENTS::OnGameplayStarted, 0.f, 4},
        {GAME_EVENTS::OnAdClosed, 1.f, 5},     {GAME_EVENTS::OnSceneStarted, 1.f, 6},
    };
    game::TheDataManager* data = Launch();
    TheAudioManager* m = AddAudioManager();
    Step();
    // Values other than 1 show that closing the ad sets full volume and does not bring back the
    // volume from before it.
    m->SOUND.SetVolume(0.6f);
    m->MUSIC.SetVolume(0.8f);
    int notices = 0;
    TheAudioManager::OnMuteSoundChanged.Subscribe([&] { ++notices; });
    for (const Case& c : sequence) {
        game::TheEventManager::TriggerGameEvents(c.event);
        EXPECT_FLOAT_EQ(m->SOUND.fCurrentVolume(), c.volume) << static_cast<int>(c.event);
        EXPECT_FLOAT_EQ(m->MUSIC._audioSource->volume(), c.volume) << static_cast<int>(c.event);
        EXPECT_EQ(notices, c.notices) << static_cast<int>(c.event);
    }
    EXPECT_FLOAT_EQ(m->MUSIC.CURRENT_VOLUME(), 1.f);  // 0 is never kept as the music volume
    EXPECT_FALSE(data->GAME_DATA()->bSoundMuted());
    EXPECT_FALSE(data->GAME_DATA()->bMusicMuted());
    EXPECT_FALSE(m->SOUND._audioSource->mute());
}

TEST_F(AudioManager, MusicVolumeKeepsOnlyValuesAboveOneTenth) {
    struct Case {
        float set;
        float source;
        float kept;
    };
    // Each row starts from the volume the row before it kept. 0.1 reaches the source but leaves
    // 0.5 kept, as the limit itself does not count; 0.11 is kept. 3 is clamped to 1 for both, and
    // -1 puts the source at 0 while 1 stays kept.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.5f}, {0.11f, 0.11f, 0.11f},
                          {3.f, 1.f, 1.f},    {-1.f, 0.f, 1.f},   {0.f, 0.f, 1.f}};
    TheAudioManager* m = AddAudioManager();
    for (const Case& c : cases) {
        m->MUSIC.SetVolume(c.set);
        EXPECT_FLOAT_EQ(m->MUSIC._audioSource->volume(), c.source) << c.set;
        EXPECT_FLOAT_EQ(m->MUSIC.CURRENT_VOLUME(), c.kept) << c.set;
    }
    // Writing the kept volume directly follows the same limit: 0.05 is ignored and 0.3 is taken.
    m->MUSIC.CURRENT_VOLUME(0.05f);
    EXPECT_FLOAT_EQ(m->MUSIC.CURRENT_VOLUME(), 1.f);
    m->MUSIC.CURRENT_VOLUME(0.3f);
    EXPECT_FLOAT_EQ(m->MUSIC.CURRENT_VOLUME(), 0.3f);
}

TEST_F(AudioManager, ACopyInTheSameFrameNeitherStaysNorAnswersTheSceneStart) {
    TheAudioManager* first = AddAudioManager();
    TheAudioManager* copy = AddAudioManager({}, "Copy");
    // The Ref can be tested after the copy is destroyed, which a plain pointer could not.
    engine::Ref<TheAudioManager> copyRef = copy;
    int notices = 0;
    TheAudioManager::OnMuteSoundChanged.Subscribe([&] { ++notices; });
    // Raised before the next frame, while the copy may still exist. One notice and one "menu" show
    // that only one manager answered. No scene loader is added here, and the menu track is what
    // plays then.
    game::TheEventManager::TriggerGameEvents(GAME_EVENTS::OnSceneStarted);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Played(kMusic, AudioEventKind::Play), std::vector<std::string>{"menu"});
    Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(TheAudioManager::GetInstance(), first);
}

// The manager lives through the load although its IsDontDestroyMe is false, so its survival must
// not be made to depend on that flag.
TEST_F(AudioManager, TheManagerSurvivesASceneLoadWithoutItsFlag) {
    TheAudioManager* m = AddAudioManager();
    EXPECT_FALSE(m->IsDontDestroyMe());
    engine::Ref<TheAudioManager> ref = m;
    engine::SceneManager::EmptyScene("Next");
    Step();
    EXPECT_TRUE(ref);
}

}  // namespace
