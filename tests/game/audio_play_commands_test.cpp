// The play-script expectations on sound, the audio manager's and an object's own source: what they accept and
// the reason they give otherwise.
#include <sstream>

#include "audio_fixture.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayScript.h"

namespace {
using namespace audio_test;

// Runs short play scripts against a scene that the test has already set up and compares the error
// text exactly. Run turns a parse failure and a failed expectation into the same kind of string,
// so one table can hold both. The number after "t.play:" is the script line that failed. Each call
// makes a new runner, but the manager, the sources and the effects already heard carry over from
// one call to the next.
class AudioPlayCommands : public AudioTest {
  protected:
    // "" when the script passes, else the runner's error.
    static std::string Run(const std::string& text) {
        engine::PlayScript script;
        std::string error;
        // A text that does not parse never reaches the runner; its error comes back as the result.
        if (!engine::PlayScript::Parse(text, "t.play", script, error)) return error;
        std::ostringstream out;
        engine::PlayRunner runner(std::move(script), {}, &out);
        return runner.Run() ? "" : runner.error();
    }
};

TEST_F(AudioPlayCommands, AnswerWhatTheManagerPlays) {
    struct Case {
        const char* script;
        const char* error;  // "" when it passes
    };
    // The volume is compared as a number, so "1" and "1.0" both match. The failure message repeats
    // the wanted value as written, "0", but prints the real one with six decimals. A word that is
    // no flag or number gets the usage line instead of a mismatch.
    const Case cases[] = {
        {"expect-music none", ""},
        {"expect-music menu", "t.play:1: expected the music menu, it is none"},
        {"expect-sound fx0", "t.play:1: expected the effect fx0, heard none"},
        {"expect-muted sound false\nexpect-muted music false", ""},
        {"expect-muted sound maybe", "t.play:1: usage: expect-muted sound|music true|false"},
        {"expect-volume sound 1\nexpect-volume music 1.0", ""},
        {"expect-volume music 0", "t.play:1: expected the music volume 0, it is 1.000000"},
        {"expect-volume music loud", "t.play:1: usage: expect-volume sound|music VOLUME"},
    };
    AddAudioManager();
    for (const Case& c : cases) EXPECT_EQ(Run(c.script), c.error) << c.script;
}

TEST_F(AudioPlayCommands, AnEffectCountsOnceAndTheMusicByItsClip) {
    TheAudioManager* m = AddAudioManager();
    m->MUSIC.PlayMainMenuBG();
    m->SOUND.PlayClick();
    m->SOUND.PlayBack();
    // The click is fx0 and the back effect fx1. Finding fx1 also uses up the earlier fx0, and that
    // outlasts the runner: the next script asks for fx0 and is told that none was heard.
    EXPECT_EQ(Run("expect-music menu\nexpect-sound fx1"), "");
    EXPECT_EQ(Run("expect-sound fx0"), "t.play:1: expected the effect fx0, heard none");
    m->MUSIC._audioSource->mute(true);
    // The first line passes and the second fails, hence "t.play:2" in the error.
    EXPECT_EQ(Run("expect-muted music true\nexpect-muted sound true"),
              "t.play:2: expected the sound source muted, it is not muted");
}

TEST_F(AudioPlayCommands, AnObjectsOwnSourceAnswersForWhatItPlaysAndHasPlayedOnce) {
    TheAudioManager* m = AddAudioManager();
    engine::GameObject* room = engine::SceneManager::CreateGameObject("Room");
    engine::AudioSource* rain = AddSource(room, "Rain", true);
    engine::AudioSource* film = AddSource(room, "Film", false);
    engine::SceneManager::CreateGameObject("Silent");
    rain->clip(effects[2].get());
    rain->Play();
    // A one-shot does not make fx3 the clip that Film is playing, so the table expects "none" from
    // expect-playing and finds fx3 through expect-sound with the path.
    film->PlayOneShot(effects[3].get(), 1.f);
    m->SOUND.PlayClick();
    struct Case {
        const char* script;
        const char* error;  // "" when it passes
    };
    // Row order matters for the effects. fx3 is still reported as heard on Room/Film after an
    // earlier row has matched it, so asking by path does not use it up.
    const Case cases[] = {
        {"expect-playing Room/Rain fx2 audible\nexpect-playing Room/Film none", ""},
        {"expect-playing Room/Rain fx0", "t.play:1: expected 'Room/Rain' to play fx0, it plays fx2"},
        {"expect-playing Room/Rain fx2 muted", "t.play:1: expected 'Room/Rain' muted, it is audible"},
        {"expect-playing Room/Rain fx2 loud",
         "t.play:1: usage: expect-playing PATH CLIP|none [muted|audible]"},
        {"expect-playing Silent none", "t.play:1: expect-playing: 'Silent' has no audio source"},
        // A one-shot on an object's source is heard there, not on the effects source, and the other way
        // round.
        {"expect-sound fx3 Room/Film", ""},
        {"expect-sound fx1 Room/Film", "t.play:1: expected the effect fx1, heard fx3"},
        {"expect-sound fx0\nexpect-no-sound fx3", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.script), c.error) << c.script;
    // Muted only after the table, whose first row needs the source audible.
    rain->mute(true);
    EXPECT_EQ(Run("expect-playing Room/Rain fx2 muted"), "");
}

// No manager is added here, so the command must report that as its own error and not answer
// "none".
TEST_F(AudioPlayCommands, WithoutAnAudioManagerTheySaySo) {
    EXPECT_EQ(Run("expect-music none"), "t.play:1: expect-music: there is no audio manager");
}

}  // namespace
