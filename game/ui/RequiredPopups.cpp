#include "game/ui/RequiredPopups.h"

namespace game {

std::span<const TheUIManager::POP_UP> RequiredPopups::Ids() {
    static constexpr TheUIManager::POP_UP kIds[] = {TheUIManager::POP_UP::loading, TheUIManager::POP_UP::note};
    return kIds;
}

}  // namespace game
