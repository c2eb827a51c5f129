/*
 * Holds callbacks with a due time in a static queue; a LateUpdate hook moves those that are due to
 * the main-thread queue.
 */
#include "engine/services/AdSchedule.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct Due {
    double at;
    std::function<void()> fn;
};
std::vector<Due>& Queue() {
    static std::vector<Due> q;
    return q;
}
// Takes all due entries out before posting them. They go in the order they were queued, not by due
// time: entries due at 0.5 and 0.2, queued in that order and found in the same frame, are posted
// in that order.
void HandOver() {
    auto& q = Queue();
    if (q.empty()) return;
    const double now = Time::realtimeAsDouble();
    std::vector<Due> due;
    for (auto it = q.begin(); it != q.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    for (Due& d : due) MainThread::Post(std::move(d.fn));
}
const bool g_registered = (StaticReset::Register([] { AdSchedule::Reset(); }), true);
const bool g_hooked =
    (Engine::AddHook(Engine::Phase::LateUpdate, 50, "services.ads.schedule", [] { HandOver(); }), true);
}  // namespace

void AdSchedule::After(double seconds, std::function<void()> fn) {
    (void)g_registered;
    (void)g_hooked;
    // These bypass the queue, so Pending() doesn't count them and Reset() doesn't drop them.
    if (seconds <= 0) {
        MainThread::Post(std::move(fn));
        return;
    }
    Queue().push_back(Due{Time::realtimeAsDouble() + seconds, std::move(fn)});
}

int AdSchedule::Pending() {
    return static_cast<int>(Queue().size());
}

void AdSchedule::Reset() {
    Queue().clear();
}

}  // namespace engine
