#pragma once
#include "game/hints/HintDataBase.h"

namespace game {

// Points at the spot where an item still lies; given once the item is collected or used, whatever the
// shown-hint list says.
class FindingHint : public HintDataBase {
  public:
    ENGINE_TYPE_NAME(FindingHint)
    bool IsShown() const override;
};

}  // namespace game
