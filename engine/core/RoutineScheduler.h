#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct RoutineEntry {
    enum class Wait { Running, Frame, Seconds, Realtime, Until, While, Operation };
    uint64_t id = 0;
    Component* host = nullptr;
    std::weak_ptr<const void> hostLife;
    std::vector<Routine::Handle> stack;  // root first; the last one is the frame to resume
    Wait wait = Wait::Running;
    double until = 0;
    int setFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    void Suspend(Wait w);
    void DestroyFrames();
};

// Owns every running routine. Resumes the ones that are due once a frame (step 6).
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* host);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();
    static void Tick();
    static void Reset();
};

}  // namespace engine
