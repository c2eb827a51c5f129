/*
 * Counts each dependency check and answers through the main-thread queue with the status held when
 * the check was made.
 */
#include "engine/services/FakeAnalyticsClient.h"

#include "engine/core/MainThread.h"

namespace engine {

void FakeAnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++checks;
    const DependencyStatus answer = status;
    MainThread::Post([answer, done = std::move(done)] { done(answer); });
}

}  // namespace engine
