/*
 * Registers the CombiningHint asset type with the engine's content registry.
 */
#include "game/hints/CombiningHint.h"

namespace game {

ENGINE_REGISTER_ASSET(CombiningHint);

}  // namespace game
