/*
 * Registers the asset type that holds a shared state graph.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

ENGINE_REGISTER_ASSET(AnimatorController);

}  // namespace engine
