#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioEvent.h"

namespace engine {

class AudioClip;

// What a source sends to its voice. A voice is one source's channel: Play replaces what it plays, one-shots
// mix on top of it and end by themselves, Stop silences both. Volume, mute and loop change the voice as it
// plays.
struct AudioCommand {
    AudioEventKind kind = AudioEventKind::Play;
    uint32_t voice = 0;
    const AudioClip* clip = nullptr;  // Play and OneShot
    float volume = 1;                 // the source's volume; for OneShot already scaled by the shot's own
    bool loop = false;
    bool mute = false;
    std::string source;  // object path, for the recording and log lines
};

}  // namespace engine
