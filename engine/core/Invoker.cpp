/*
 * Keeps delayed calls in one list and runs the due ones once a frame through
 * Component::ReceiveInvoke. Cancelling only marks an entry and Tick erases the marked ones at its
 * end, so its indices stay valid while a called method schedules or cancels.
 */
#include "engine/core/Invoker.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct Call {
    Component* host;
    // Tells Tick that the host is gone before the raw pointer is used.
    std::weak_ptr<const void> life;
    std::string method;
    double due;
    double period;  // <= 0: once
    // Frame of scheduling or of the last run; the call waits for a later one, even with zero
    // delay.
    int setFrame;
    bool cancelled;
};
// Never destroyed, like the scenes whose components the calls name.
std::vector<Call>& Calls() {
    static auto* v = new std::vector<Call>;
    return *v;
}
const bool g_registered = (StaticReset::Register([] { Invoker::Reset(); }), true);
// Absorbs rounding: sixty steps of 1/60 may add up to just under 1, and a delay of 1 should still
// fire then.
constexpr double kEpsilon = 1e-7;
}  // namespace

void Invoker::Schedule(Component* host, std::string_view method, float delay, float period) {
    (void)g_registered;
    if (!host) return;
    Calls().push_back(Call{host, host->Life(), std::string(method), Time::timeAsDouble() + (delay < 0 ? 0 : delay),
                           period, Time::frameCount(), false});
}

void Invoker::Cancel(const Component* host, std::string_view method) {
    for (auto& c : Calls())
        if (c.host == host && c.method == method) c.cancelled = true;
}

void Invoker::CancelAll(const Component* host) {
    for (auto& c : Calls())
        if (c.host == host) c.cancelled = true;
}

bool Invoker::IsInvoking(const Component* host, std::string_view method) {
    for (auto& c : Calls())
        if (!c.cancelled && c.host == host && c.method == method && !c.life.expired()) return true;
    return false;
}

void Invoker::Tick() {
    auto& v = Calls();
    const size_t n = v.size();  // calls scheduled by a call wait for a later frame
    for (size_t i = 0; i < n; ++i) {
        if (v[i].cancelled) continue;
        if (v[i].life.expired()) {
            v[i].cancelled = true;
            continue;
        }
        if (Time::frameCount() <= v[i].setFrame || Time::timeAsDouble() + kEpsilon < v[i].due) continue;
        Component* host = v[i].host;
        // Copied because the called method may schedule, and the growing vector would move its
        // entries.
        std::string method = v[i].method;
        if (v[i].period > 0) {
            // Counted from the old due time, so late frames add no drift: due 1.0 with period 0.5,
            // run at 1.1, is next due at 1.5.
            v[i].due += v[i].period;
            v[i].setFrame = Time::frameCount();
        } else {
            v[i].cancelled = true;
        }
        if (!host->ReceiveInvoke(method))
            Log::Warning("Invoke: " + std::string(host->TypeName()) + " has no method '" + method + "'");
    }
    std::erase_if(v, [](const Call& c) { return c.cancelled; });
}

void Invoker::Reset() { Calls().clear(); }

}  // namespace engine
