/*
 * With no item set, the hint is never ready; a used item makes it both ready and shown, being
 * collected too.
 */
#include "game/hints/UsingHint.h"

#include "game/inventory/CollectionItemData.h"

namespace game {

ENGINE_REGISTER_ASSET(UsingHint);

bool UsingHint::IsShown() const {
    return IsInShownList() || (itemData && itemData->IS_USED());
}

bool UsingHint::IsReadyToShown() const {
    return itemData && itemData->IS_COLLECTED();
}

void UsingHint::AutoSetID() {
    if (itemData) _id = "using_" + itemData->strID();
}

}  // namespace game
