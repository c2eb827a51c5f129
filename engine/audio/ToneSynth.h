#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/Tone.h"

namespace engine {

// Renders notes one after the other to 16-bit mono PCM. The same notes always give the same samples (noise
// comes from a fixed-seed generator).
class ToneSynth {
  public:
    static constexpr int kSampleRate = 44100;
    // Longer notes are cut to this; content clips are short effects.
    static constexpr float kMaxSeconds = 60.f;

    static size_t SampleCount(const Tone& tone);
    // Stops after `maxSamples`.
    static std::vector<int16_t> Render(const std::vector<Tone>& tones, size_t maxSamples);
};

}  // namespace engine
