#pragma once
#include <string>

namespace engine {

enum class AudioEventKind { Play, OneShot, Stop, Pause, UnPause, Volume, Mute, Loop };

// One thing a source asked the device to do, as the recording keeps it: the frame, the source's object
// path, the clip's asset id and the source's settings at that moment (the one-shot's own volume for
// one-shots).
struct AudioEvent {
    int frame = 0;
    std::string source;
    std::string clip;
    AudioEventKind kind = AudioEventKind::Play;
    float volume = 1;
    bool loop = false;
    bool mute = false;
};

const char* ToString(AudioEventKind kind);

}  // namespace engine
