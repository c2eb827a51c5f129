#include "engine/backend/headless/HeadlessBackend.h"

#include <chrono>
#include <thread>

#include "engine/backend/QuitSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
constexpr double kBuildWaitSeconds = 10;
}  // namespace

// A scene built on a worker is ready by the next step, however slow the machine: headless runs (play
// scripts above all) see every load activate on the same frame each time.
void HeadlessBackend::Step() {
    QuitSignals::Install();
    QuitSignals::Poll();
    SceneManager::WaitForPendingBuilds(kBuildWaitSeconds);
    Engine::Step(Engine::kHeadlessStep);
}

int HeadlessBackend::Run(int frames) {
    int done = 0;
    for (; done < frames && !Application::isQuitting(); ++done) Step();
    return done;
}

void HeadlessBackend::RunPaced() {
    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Engine::kHeadlessStep));
    auto next = Clock::now();
    while (!Application::isQuitting()) {
        Step();
        next += step;
        auto now = Clock::now();
        if (next < now) next = now;  // after a stall, do not race to catch up
        std::this_thread::sleep_until(next);
    }
}

}  // namespace engine
