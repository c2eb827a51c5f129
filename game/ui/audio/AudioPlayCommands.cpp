/*
 * Checks from a play script what the audio manager and single objects play. Some handlers read a
 * source's present clip, mute flag or volume; others search the audio device's recording for
 * one-shot events, matched by the path of the source's object. The expect-sound form without a
 * path and expect-no-sound share g_soundMark, so each sees only the effects recorded since either
 * last looked. A handler returns true on a match, otherwise false with a message in error.
 */
#include "game/ui/audio/AudioPlayCommands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/play/PlayRunner.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

// How much of the device recording the last expect-sound has already looked at.
size_t g_soundMark = 0;

// Gives the text that is compared with a script's CLIP argument: the clip's id, or its name when
// the id is empty.
std::string ClipName(const engine::AudioClip* clip) {
    if (!clip) return "no clip";
    return clip->id().empty() ? clip->name() : clip->id();
}

TheAudioManager* Manager(const std::string& command, std::string& error) {
    TheAudioManager* manager = TheAudioManager::GetInstance();
    if (!manager) error = command + ": there is no audio manager";
    return manager;
}

bool ExpectMusic(engine::PlayRunner&, Cmd c, std::string& error) {
    TheAudioManager* manager = Manager("expect-music", error);
    if (!manager) return false;
    engine::AudioSource* source = manager->MUSIC._audioSource.get();
    const bool playing = source && source->isPlaying();
    // A stopped source counts as "none" even if it still holds a clip, and so does a missing
    // source, so "expect-music none" passes in both cases.
    const std::string now = playing ? ClipName(source->clip()) : "none";
    if (now == c.args[0]) return true;
    error = "expected the music " + c.args[0] + ", it is " + now;
    return false;
}

// The effects heard since the last look; false, with the error, when there is no effects source.
bool EffectsHeard(const std::string& command, std::vector<std::string>& heard, std::string& error) {
    TheAudioManager* manager = Manager(command, error);
    if (!manager) return false;
    engine::AudioSource* source = manager->SOUND._audioSource.get();
    // The object is needed for its path below. Returning here leaves the mark where it was, so a
    // failed look passes over no effects.
    if (!source || !source->gameObject()) {
        error = command + ": the audio manager has no effects source";
        return false;
    }
    const std::string path = source->gameObject()->Path();
    const auto& recording = engine::AudioDevice::Recording();
    if (g_soundMark > recording.size()) g_soundMark = 0;  // the recording was cleared or trimmed
    // With the mark at 4 and 7 events recorded, this looks at events 4, 5 and 6, and the mark then
    // moves to 7.
    for (size_t i = g_soundMark; i < recording.size(); ++i) {
        const engine::AudioEvent& e = recording[i];
        if (e.source == path && e.kind == engine::AudioEventKind::OneShot) heard.push_back(e.clip);
    }
    // The mark moves past events of other sources too, and does so before the caller has searched
    // for its clip. A second check right afterwards therefore sees only newer effects, even if the
    // first one failed.
    g_soundMark = recording.size();
    return true;
}

std::string HeardList(const std::vector<std::string>& heard) {
    std::string list;
    // The comma is added only once the list holds text, so the clips a and b give "a, b".
    for (const std::string& clip : heard) list += (list.empty() ? "" : ", ") + clip;
    return list.empty() ? "none" : list;
}

// The audio source on the object at a path, for sounds that play on their own source (ambience, films).
engine::AudioSource* ObjectSource(const std::string& command, const std::string& path, std::string& error) {
    // FindObject gets error to fill in, so only a missing audio source is worded here.
    engine::GameObject* object = engine::PlayRunner::FindObject(path, error);
    if (!object) return nullptr;
    engine::AudioSource* source = object->GetComponent<engine::AudioSource>();
    if (!source) error = command + ": '" + path + "' has no audio source";
    return source;
}

// The one-shot clips an object's own source has played since the run began (a film's sounds play there).
std::vector<std::string> HeardOn(const engine::AudioSource& source) {
    // The source must sit on a game object; the one passed in by ExpectSound does, as ObjectSource
    // takes it from an object's components.
    std::vector<std::string> heard;
    const std::string path = source.gameObject()->Path();
    for (const engine::AudioEvent& e : engine::AudioDevice::Recording())
        if (e.source == path && e.kind == engine::AudioEventKind::OneShot) heard.push_back(e.clip);
    return heard;
}

bool ExpectSound(engine::PlayRunner&, Cmd c, std::string& error) {
    std::vector<std::string> heard;
    // With a path the whole recording is searched and the mark stays put, so such checks can be
    // repeated. Without one, only the effects after the mark count, and they are used up by the
    // look.
    if (c.args.size() == 2) {
        engine::AudioSource* source = ObjectSource("expect-sound", c.args[1], error);
        if (!source) return false;
        heard = HeardOn(*source);
    } else if (!EffectsHeard("expect-sound", heard, error)) {
        return false;
    }
    if (std::find(heard.begin(), heard.end(), c.args[0]) != heard.end()) return true;
    error = "expected the effect " + c.args[0] + ", heard " + HeardList(heard);
    return false;
}

bool ExpectNoSound(engine::PlayRunner&, Cmd c, std::string& error) {
    std::vector<std::string> heard;
    // This look moves the shared mark as well: an effect passed over here is no longer found by a
    // following expect-sound without a path.
    if (!EffectsHeard("expect-no-sound", heard, error)) return false;
    if (std::find(heard.begin(), heard.end(), c.args[0]) == heard.end()) return true;
    error = "expected no effect " + c.args[0] + ", heard " + HeardList(heard);
    return false;
}

// The manager's "sound" or "music" source; null, with the error, when there is none.
engine::AudioSource* NamedSource(const std::string& command, const std::string& which, std::string& error) {
    TheAudioManager* manager = Manager(command, error);
    if (!manager) return nullptr;
    // Any word but "sound" picks the music source, so callers must check the word first, as
    // ExpectMuted and ExpectVolume do.
    engine::AudioSource* source =
        (which == "sound" ? manager->SOUND._audioSource : manager->MUSIC._audioSource).get();
    if (!source) error = command + ": the audio manager has no " + which + " source";
    return source;
}

bool ExpectMuted(engine::PlayRunner&, Cmd c, std::string& error) {
    bool expected = false;
    if ((c.args[0] != "sound" && c.args[0] != "music") ||
        !engine::PlayRunner::ParseBool(c.args[1], expected)) {
        error = "usage: expect-muted sound|music true|false";
        return false;
    }
    engine::AudioSource* source = NamedSource("expect-muted", c.args[0], error);
    if (!source) return false;
    // Compares the source's own flag, not the mute setting saved in the game record.
    if (source->mute() == expected) return true;
    error = "expected the " + c.args[0] + " source " + (expected ? "muted" : "not muted") + ", it is " +
            (source->mute() ? "muted" : "not muted");
    return false;
}

bool ExpectVolume(engine::PlayRunner&, Cmd c, std::string& error) {
    double expected = 0;
    if ((c.args[0] != "sound" && c.args[0] != "music") ||
        !engine::PlayRunner::ParseNumber(c.args[1], expected)) {
        error = "usage: expect-volume sound|music VOLUME";
        return false;
    }
    engine::AudioSource* source = NamedSource("expect-volume", c.args[0], error);
    if (!source) return false;
    // An exact comparison would be too strict: 0.3 held as a float is about 0.30000001, which
    // differs from the parsed double. The tolerance accepts that, while 0.31 against 0.3 still
    // fails.
    if (std::fabs(source->volume() - expected) < 1e-4) return true;
    error =
        "expected the " + c.args[0] + " volume " + c.args[1] + ", it is " + std::to_string(source->volume());
    return false;
}

// What an object's own source plays, and whether it is muted: "expect-playing PATH CLIP|none
// [muted|audible]".
bool ExpectPlaying(engine::PlayRunner&, Cmd c, std::string& error) {
    // Checked up front because the mute test below would take any word other than "muted" to mean
    // "audible".
    if (c.args.size() == 3 && c.args[2] != "muted" && c.args[2] != "audible") {
        error = "usage: expect-playing PATH CLIP|none [muted|audible]";
        return false;
    }
    engine::AudioSource* source = ObjectSource("expect-playing", c.args[0], error);
    if (!source) return false;
    const std::string now = source->isPlaying() ? ClipName(source->clip()) : "none";
    if (now != c.args[1]) {
        error = "expected '" + c.args[0] + "' to play " + c.args[1] + ", it plays " + now;
        return false;
    }
    // Without a third argument the mute flag is not tested. Only the flag counts here, so an
    // unmuted source at volume 0 still passes as "audible".
    if (c.args.size() == 3 && source->mute() != (c.args[2] == "muted")) {
        error =
            "expected '" + c.args[0] + "' " + c.args[2] + ", it is " + (source->mute() ? "muted" : "audible");
        return false;
    }
    return true;
}

// Registers the commands, then a reset that takes the mark back to 0, so that a position in an
// earlier recording is not carried over.
const bool g_registered =
    (AudioPlayCommands::Register(), engine::StaticReset::Register([] { g_soundMark = 0; }), true);
}  // namespace

void AudioPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-music", 1, 1, "expect-music CLIP|none", ExpectMusic);
    // The argument count may be 1 or 2, and the handler picks its kind of search from it.
    engine::PlayRunner::RegisterCommand("expect-sound", 1, 2, "expect-sound CLIP [PATH]", ExpectSound);
    engine::PlayRunner::RegisterCommand("expect-no-sound", 1, 1, "expect-no-sound CLIP", ExpectNoSound);
    engine::PlayRunner::RegisterCommand("expect-muted", 2, 2, "expect-muted sound|music true|false",
                                        ExpectMuted);
    engine::PlayRunner::RegisterCommand("expect-volume", 2, 2, "expect-volume sound|music VOLUME",
                                        ExpectVolume);
    engine::PlayRunner::RegisterCommand("expect-playing", 2, 3,
                                        "expect-playing PATH CLIP|none [muted|audible]", ExpectPlaying);
}

}  // namespace game
