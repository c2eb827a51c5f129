#pragma once
#include "game/hints/HintDataBase.h"

namespace game {

// A hint about putting things together; it behaves as the base.
class CombiningHint : public HintDataBase {
  public:
    ENGINE_TYPE_NAME(CombiningHint)
};

}  // namespace game
