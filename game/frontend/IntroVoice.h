#pragma once
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/frontend/TextVoice.h"

namespace game {

// One page of the intro story: a picture and its caption lines, shown one at a time.
class IntroVoice {
  public:
    engine::Ref<engine::GameObject> objImage;
    engine::Ref<engine::Text> txtTextVoice;  // the shared caption text, given by the intro controller
    std::vector<TextVoice> LIST_TEXTVOICE;
    int iIndex = -1;  // the line shown last; -1 before the first

    // The last line has been shown. A page without lines has nothing to show, so it is complete from the
    // start and the story passes over it.
    bool isCompleted() const { return iIndex + 1 >= static_cast<int>(LIST_TEXTVOICE.size()); }

    // Shows the picture and the next line.
    void Show();
    // Hides the picture and empties the caption.
    void Hide();
    void Reset() { iIndex = -1; }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
