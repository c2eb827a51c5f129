#pragma once
#include <vector>

#include "engine/anim/ActivationTrack.h"
#include "engine/anim/AudioCue.h"
#include "engine/anim/Curve.h"
#include "engine/anim/FilmSignal.h"
#include "engine/content/Asset.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"

namespace engine {

// A timeline film: activation tracks, curves (transform, sprite, alpha and any other serialised field),
// audio cues and signals over `duration` seconds (0: up to the last key, interval end, cue or signal).
// The end mode says what a director does at the end: stop there, hold the last frame while still playing,
// or loop.
class Film : public Asset {
  public:
    ENGINE_TYPE_NAME(Film)

    enum class EndMode { Stop, Hold, Loop };

    float duration = 0;
    EndMode endMode = EndMode::Stop;
    std::vector<ActivationTrack> activation;
    std::vector<Curve> curves;
    std::vector<AudioCue> audio;
    std::vector<FilmSignal> signals;

    void VisitFields(FieldVisitor& v) override;
    // Sorts keys, cues and signals by time; code that builds a film calls it too.
    void OnLoaded() override;

    float length() const;
};

}  // namespace engine

ENGINE_ENUM(engine::Film::EndMode, {"Stop", 0}, {"Hold", 1}, {"Loop", 2})
