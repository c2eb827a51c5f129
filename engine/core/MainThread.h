#pragma once
#include <functional>

namespace engine {

// Workers hand results to the main thread through this queue; it is drained at the start of each step.
class MainThread {
public:
    static void Post(std::function<void()> fn);  // any thread
    static void Drain();                         // main thread
    static bool IsMainThread();
    static void BindToCurrentThread();
    static void Reset();
};

// Game state is touched by the main thread only. In debug builds this logs one error line naming `what`
// when it is called from another thread; release builds check nothing.
void AssertMainThread(const char* what);

}  // namespace engine
