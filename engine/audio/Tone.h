#pragma once
#include "engine/content/EnumInfo.h"

namespace engine {

class FieldVisitor;

// One note of a synthesised clip: a waveform at a frequency (sliding to `frequencyEnd` when that is above 0)
// for `duration` seconds, shaped by a linear attack and release.
struct Tone {
    enum class Wave { Sine, Square, Triangle, Saw, Noise, Silence };

    Wave wave = Wave::Sine;
    float frequency = 440;
    float frequencyEnd = 0;
    float duration = 0.1f;
    float volume = 0.5f;
    float attack = 0.005f;
    float release = 0.02f;

    void VisitFields(FieldVisitor& v);
};

}  // namespace engine

ENGINE_ENUM(engine::Tone::Wave, {"Sine", 0}, {"Square", 1}, {"Triangle", 2}, {"Saw", 3}, {"Noise", 4},
            {"Silence", 5})
