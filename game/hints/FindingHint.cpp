/*
 * Ties a finding hint's shown state to its item; a hint without an item counts as not shown.
 */
#include "game/hints/FindingHint.h"

#include "game/inventory/CollectionItemData.h"

namespace game {

ENGINE_REGISTER_ASSET(FindingHint);

bool FindingHint::IsShown() const {
    return itemData && itemData->IS_COLLECTED();
}

}  // namespace game
