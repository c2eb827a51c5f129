/*
 * Supplies a fixed list of popup ids as a read-only view over static storage.
 */
#include "game/ui/RequiredPopups.h"

namespace game {

std::span<const TheUIManager::POP_UP> RequiredPopups::Ids() {
    // The span does not own its elements, so the array has to be static to outlive the call.
    static constexpr TheUIManager::POP_UP kIds[] = {
        TheUIManager::POP_UP::loading,   TheUIManager::POP_UP::note,        TheUIManager::POP_UP::rate_us,
        TheUIManager::POP_UP::about_us,  TheUIManager::POP_UP::tutorial,    TheUIManager::POP_UP::shop,
        TheUIManager::POP_UP::setting,   TheUIManager::POP_UP::no_internet, TheUIManager::POP_UP::skip_puzzle,
        TheUIManager::POP_UP::free_golds};
    return kIds;
}

}  // namespace game
