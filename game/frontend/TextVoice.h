#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace game {

// One caption line of the intro story, with its optional voice clip.
class TextVoice {
  public:
    std::string strText;
    engine::AudioClip* auVoice = nullptr;

    // Writes the caption into `txt` and plays the voice once at full volume, when there is one.
    void Show(engine::Text* txt) const;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
