/*
 * Maps a note's members to named content fields; fields left unread keep the defaults from the
 * struct.
 */
#include "engine/audio/Tone.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void Tone::VisitFields(FieldVisitor& v) {
    v("wave", wave);
    v("frequency", frequency);
    v("frequencyEnd", frequencyEnd);
    v("duration", duration);
    v("volume", volume);
    v("attack", attack);
    v("release", release);
}

}  // namespace engine
