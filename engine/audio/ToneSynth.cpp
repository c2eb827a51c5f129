/*
 * Turns a list of notes into samples, one note after another into a single buffer. SampleCount
 * fixes each note's length and is shared with AudioClip, so measuring and rendering agree. Render
 * clamps each note's settings, then per sample combines waveform, volume and envelope before
 * moving the phase on.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kNyquist = ToneSynth::kSampleRate / 2.f;

float Clamp(float x, float lo, float hi) {
    // Infinity and NaN both give the lower bound, so an infinite duration is 0 samples, not the
    // maximum.
    return std::isfinite(x) ? std::clamp(x, lo, hi) : lo;
}

// One period's shape at phase p in [0, 1).
float Shape(Tone::Wave wave, float p, uint32_t& noise) {
    switch (wave) {
        case Tone::Wave::Sine:
            return std::sin(2.f * std::numbers::pi_v<float> * p);
        case Tone::Wave::Square:
            return p < 0.5f ? 1.f : -1.f;
        case Tone::Wave::Triangle:
            // Rises from -1 at p = 0 to 1 at 0.5, then falls back; p = 0.75 gives 0.
            return p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
        case Tone::Wave::Saw:
            return 2.f * p - 1.f;
        case Tone::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves 24, which the division and shift map to the range
            // from -1 up to just below 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
        case Tone::Wave::Silence:
            return 0.f;
    }
    return 0.f;
}

}  // namespace

size_t ToneSynth::SampleCount(const Tone& tone) {
    float d = Clamp(tone.duration, 0.f, kMaxSeconds);
    return static_cast<size_t>(std::lround(d * kSampleRate));
}

std::vector<int16_t> ToneSynth::Render(const std::vector<Tone>& tones, size_t maxSamples) {
    size_t total = 0;
    for (auto& t : tones) total += SampleCount(t);
    std::vector<int16_t> out;
    out.reserve(std::min(total, maxSamples));
    // Shared by all the notes, so a second noise note continues the sequence instead of repeating
    // the first.
    uint32_t noise = 0x2545F491u;
    for (auto& t : tones) {
        const size_t n = SampleCount(t);
        const float f0 = Clamp(t.frequency, 0.f, kNyquist);
        const float f1 = t.frequencyEnd > 0 ? Clamp(t.frequencyEnd, 0.f, kNyquist) : f0;
        const float volume = Clamp(t.volume, 0.f, 1.f);
        const float duration = static_cast<float>(n) / kSampleRate;
        float attack = Clamp(t.attack, 0.f, duration);
        float release = Clamp(t.release, 0.f, duration);
        if (attack + release > duration && attack + release > 0) {
            // Too short a note for both ramps: share the note between them.
            const float k = duration / (attack + release);
            attack *= k;
            release *= k;
        }
        double phase = 0;
        for (size_t i = 0; i < n && out.size() < maxSamples; ++i) {
            const float s = static_cast<float>(i) / kSampleRate;
            float env = 1.f;
            if (attack > 0 && s < attack) env = s / attack;
            const float left = duration - s;
            if (release > 0 && left < release) env = std::min(env, left / release);
            const float x = Shape(t.wave, static_cast<float>(phase), noise) * volume * env;
            out.push_back(static_cast<int16_t>(std::lround(std::clamp(x, -1.f, 1.f) * 32767.f)));
            // Slides linearly and reaches f1 at the last index: from 400 to 800 over 5 samples, i
            // = 2 gives 600. A single sample would divide by zero, hence the test.
            const float f = n > 1 ? f0 + (f1 - f0) * static_cast<float>(i) / static_cast<float>(n - 1) : f0;
            // Accumulating the phase, rather than computing it from the time, keeps the wave
            // continuous as the frequency slides.
            phase += static_cast<double>(f) / kSampleRate;
            phase -= std::floor(phase);
        }
    }
    return out;
}

}  // namespace engine
