#pragma once
#include "game/hints/HintDataBase.h"

namespace game {

// Tells where an item goes: offered once the item is in the bag, given once bought or once the item is used.
class UsingHint : public HintDataBase {
  public:
    ENGINE_TYPE_NAME(UsingHint)
    bool IsShown() const override;
    bool IsReadyToShown() const override;
    void AutoSetID() override;  // "using_" and the item's id
};

}  // namespace game
