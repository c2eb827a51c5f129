/*
 * Describes a clip's fields to visitors and puts its curves and events in time order, which
 * length() and playback depend on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_ASSET(AnimationClip);

void AnimationClip::VisitFields(FieldVisitor& v) {
    v("duration", duration);
    v("loop", loop);
    v("curves", curves);
    v("events", events);
}

void AnimationClip::OnLoaded() {
    for (auto& c : curves) c.Sort();
    // Stable, so events at the same time keep their listed order when fired.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

float AnimationClip::length() const {
    if (duration > 0) return duration;
    float end = 0;
    for (auto& c : curves) end = std::max(end, c.endTime());
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

}  // namespace engine
