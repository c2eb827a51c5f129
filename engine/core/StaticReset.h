#pragma once
#include <functional>

namespace engine {

// Every piece of static state registers a reset here so tests can start from nothing.
class StaticReset {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
