/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, because registrations arrive during static initialization.
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void StaticReset::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::ResetAll() {
    for (auto& r : Resets()) r();
}

}  // namespace engine
