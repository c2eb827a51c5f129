#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Tone.h"
#include "engine/content/Asset.h"
#include "engine/content/Registry.h"

namespace engine {

// A sound: either a WAV or OGG file under content/audio, or a short run of synthesised notes. Headless
// decodes no file: a WAV file's length comes from its header, an OGG file's from the "length" field.
// Synthesised clips render to 44.1 kHz mono PCM on first use.
class AudioClip : public Asset {
  public:
    ENGINE_TYPE_NAME(AudioClip)

    static constexpr int kSampleRate = 44100;

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    // Code-made clips (tests, tools).
    void SetFile(std::string file, float declaredLength = 0);
    void SetTones(std::vector<Tone> tones);

    // Seconds; 0 when unknown (an unreadable file).
    float length() const;
    bool isSynthesised() const { return file_.empty() && !tones_.empty(); }
    const std::string& file() const { return file_; }
    // The file's full path, empty for a synthesised clip or a refused name.
    std::string filePath() const;
    const std::vector<Tone>& tones() const { return tones_; }
    // Samples of a synthesised clip; empty for a file clip.
    const std::vector<int16_t>& pcm() const;

  private:
    void Measure() const;
    std::string Label() const;

    std::string file_;
    float declaredLength_ = 0;
    std::vector<Tone> tones_;

    mutable bool measured_ = false;
    mutable float length_ = 0;
    mutable bool rendered_ = false;
    mutable std::vector<int16_t> pcm_;
};

}  // namespace engine
