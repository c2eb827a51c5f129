/*
 * Counts each dependency check and fixes its answer at call time; later changes to the status
 * don't affect it.
 */
#include "engine/services/AnalyticsClientFake.h"

#include "engine/core/MainThread.h"

namespace engine {

void AnalyticsClientFake::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++checks;
    const DependencyStatus answer = status;
    MainThread::Post([answer, done = std::move(done)] { done(answer); });
}

}  // namespace engine
