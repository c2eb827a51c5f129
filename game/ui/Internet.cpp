#include "game/ui/Internet.h"

#include "engine/net/Reachability.h"

namespace game {

bool Internet::isAvailable() const {
    return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

}  // namespace game
