/*
 * Holds a film's serialised fields, puts its timed entries in order after loading, and works out
 * how long it runs.
 */
#include "engine/anim/Film.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_ASSET(Film);

void Film::VisitFields(FieldVisitor& v) {
    v("duration", duration);
    v("endMode", endMode);
    v("activation", activation);
    v("curves", curves);
    v("audio", audio);
    v("signals", signals);
}

void Film::OnLoaded() {
    for (auto& c : curves) c.Sort();
    // Stable, so cues sharing a time keep their listed order; signals likewise.
    std::stable_sort(audio.begin(), audio.end(),
                     [](const AudioCue& a, const AudioCue& b) { return a.time < b.time; });
    std::stable_sort(signals.begin(), signals.end(),
                     [](const FilmSignal& a, const FilmSignal& b) { return a.time < b.time; });
}

// A positive `duration` wins even over later keys. Otherwise the latest end counts: an interval
// ending at 2.5 and a signal at 4 give 4, and an empty film gives 0.
float Film::length() const {
    if (duration > 0) return duration;
    float end = 0;
    for (auto& t : activation)
        for (auto& i : t.intervals) end = std::max(end, i.end);
    for (auto& c : curves) end = std::max(end, c.endTime());
    for (auto& a : audio) end = std::max(end, a.time);
    for (auto& s : signals) end = std::max(end, s.time);
    return end;
}

}  // namespace engine
