/*
 * Looks the data manager up on each call, so a message sent while there is none is dropped.
 */
#include "game/foundation/Log.h"

#include "engine/core/Log.h"
#include "game/foundation/TheDataManager.h"

namespace game {

bool Log::IsOn() {
    TheDataManager* manager = TheDataManager::GetInstance();
    return manager && manager->bShowDebugLog;
}

void Log::Info(std::string_view message) {
    if (IsOn()) engine::Log::Info(message);
}

}  // namespace game
