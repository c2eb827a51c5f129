/*
 * Runs coroutines in steps, each started routine having one entry that owns its stack of nested
 * coroutine frames. Start runs the first step at once; an awaitable then records in the entry what
 * to wait for, and Tick resumes the innermost frame when that is due. Stopping a suspended routine
 * frees its frames immediately, while a running one is only flagged and freed by ResumeEntry once
 * control returns. Finished entries stay listed until Tick compacts them.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct SchedulerState {
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    uint64_t nextId = 0;
};
// Never destroyed, like the scenes whose components host the routines.
SchedulerState& S() {
    static SchedulerState* s = new SchedulerState;
    return *s;
}
const bool g_registered = (StaticReset::Register([] { RoutineScheduler::Reset(); }), true);

// Waits compare against a clock with a little slack, so 60 steps of 1/60 s reach one second.
constexpr double kEpsilon = 1e-7;

// The running flag tells Stop and StopAll that these frames are executing and must not be
// destroyed yet. A stop requested meanwhile is carried out here, after the coroutine has suspended
// or ended.
void ResumeEntry(RoutineEntry& e) {
    e.wait = RoutineEntry::Wait::Running;
    e.running = true;
    e.stack.back().resume();
    e.running = false;
    if (e.stopRequested && !e.finished) {
        e.finished = true;
        e.DestroyFrames();
    }
}

bool IsDue(const RoutineEntry& e) {
    // A wait set in frame 10 is first tested in frame 11, so even a wait of zero seconds yields a
    // frame.
    if (Time::frameCount() <= e.setFrame) return false;
    switch (e.wait) {
        case RoutineEntry::Wait::Running:
        case RoutineEntry::Wait::Frame:
            return true;
        case RoutineEntry::Wait::Seconds:
            return Time::timeAsDouble() + kEpsilon >= e.until;
        case RoutineEntry::Wait::Realtime:
            return Time::realtimeAsDouble() + kEpsilon >= e.until;
        case RoutineEntry::Wait::Until:
            return e.condition && e.condition();
        case RoutineEntry::Wait::While:
            return !(e.condition && e.condition());
        case RoutineEntry::Wait::Operation:
            return !e.operation || e.operation->isDone();
    }
    return true;
}

void Compact() {
    auto& v = S().entries;
    // An entry still running is kept, since ResumeEntry writes to it after the coroutine returns.
    std::erase_if(v, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; });
}
}  // namespace

void RoutineEntry::Suspend(Wait w) {
    wait = w;
    setFrame = Time::frameCount();
}

void RoutineEntry::DestroyFrames() {
    // Innermost first; each handle leaves the stack before its frame's destructors run.
    while (!stack.empty()) {
        Routine::Handle h = stack.back();
        stack.pop_back();
        h.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Entry and parent are copied out first, because h.destroy() frees the promise that holds
    // them.
    RoutineEntry* e = h.promise().entry;
    std::coroutine_handle<> parent = h.promise().parent;
    if (e && !e->stack.empty() && e->stack.back() == h) e->stack.pop_back();
    h.destroy();
    // A stopped routine (StopRoutine from inside, or an exception) does not hand control back to its parent;
    // ResumeEntry frees what is left of the stack.
    if (e && e->stopRequested) return std::noop_coroutine();
    // Returning the parent's handle resumes it directly, in the same frame. Only the outermost
    // routine, which has no parent, marks the entry finished.
    if (parent) return parent;
    if (e) e->finished = true;
    return std::noop_coroutine();
}

// Rethrows to learn the exception's type, logs it and lets it go no further. The stop flag ends
// the whole stack, so a parent routine can't catch what its child threw.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine stopped by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
    if (entry) entry->stopRequested = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    // Ownership moves from the Routine object to the entry's stack; otherwise the Routine's
    // destructor would destroy the frame a second time.
    Handle child = Release();
    RoutineEntry* e = parent.promise().entry;
    // The child shares its parent's entry, so a wait inside it suspends the whole stack.
    child.promise().entry = e;
    child.promise().parent = parent;
    if (e) {
        e->stack.push_back(child);
        e->wait = RoutineEntry::Wait::Running;
    }
    return child;
}

// The awaitables use the entry unchecked, so they work only in a routine begun by Start or awaited
// from one. The deadline is fixed here: 0.5 seconds awaited at time 2.0 is due at 2.5.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->Suspend(RoutineEntry::Wait::Seconds);
    e->until = Time::timeAsDouble() + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->Suspend(RoutineEntry::Wait::Realtime);
    e->until = Time::realtimeAsDouble() + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().entry->Suspend(RoutineEntry::Wait::Frame);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    // IsDue calls the condition from Tick, outside the coroutine, so the condition may itself stop
    // this routine.
    e->Suspend(RoutineEntry::Wait::Until);
    e->condition = condition;
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->Suspend(RoutineEntry::Wait::While);
    e->condition = condition;
}
void WaitForOperation::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->Suspend(RoutineEntry::Wait::Operation);
    e->operation = operation;
}

// Takes over the routine. On refusal the parameter's destructor frees the unstarted frame and the
// handle is zero. A null host is allowed; such a routine depends on no object's state.
RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    (void)g_registered;
    AssertMainThread("StartRoutine");
    if (!routine.valid()) return {};
    if (host && !host->gameObject()) {
        Log::Warning("routine not started: its host is on no object");
        return {};
    }
    if (host && !host->gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: its host '" + host->gameObject()->name() + "' is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* e = entry.get();
    // Ids start at 1, as zero means no routine.
    e->id = ++S().nextId;
    e->host = host;
    if (host) e->hostLife = host->Life();
    Routine::Handle h = routine.Release();
    h.promise().entry = e;
    e->stack.push_back(h);
    e->setFrame = Time::frameCount();
    // Listed before its first step, so that step can already find and stop it. Growth of the
    // vector moves only the unique_ptrs, so e stays valid.
    S().entries.push_back(std::move(entry));
    ResumeEntry(*e);  // the first step runs synchronously
    RoutineHandle handle{e->id};
    return handle;
}

// Stopping destroys frames, whose locals' destructors may start routines: loops go by index.
void RoutineScheduler::Stop(RoutineHandle handle) {
    auto& v = S().entries;
    for (size_t i = 0; i < v.size(); ++i)
        if (RoutineEntry* e = v[i].get(); e->id == handle.id && !e->finished) {
            if (e->running) {
                // The routine carries on until its next suspension or its end.
                e->stopRequested = true;
                return;
            }
            // Set before the frames go, so a destructor that calls Stop again skips this entry.
            e->finished = true;
            e->DestroyFrames();
            return;
        }
}

void RoutineScheduler::StopAll(const Component* host) {
    auto& v = S().entries;
    // The size is read anew each pass, so routines that destructors start on this host are stopped
    // too. A null host matches the routines started without one.
    for (size_t i = 0; i < v.size(); ++i)
        if (RoutineEntry* e = v[i].get(); e->host == host && !e->finished) {
            if (e->running) {
                e->stopRequested = true;
                continue;
            }
            e->finished = true;
            e->DestroyFrames();
        }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    // A finished entry may still be listed until Tick compacts, so finding the id is not enough.
    for (auto& e : S().entries)
        if (e->id == handle.id) return !e->finished;
    return false;
}

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& e : S().entries)
        if (!e->finished) ++n;
    return n;
}

void RoutineScheduler::Tick() {
    auto& v = S().entries;
    const size_t n = v.size();  // routines started during this tick wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = v[i].get();
        if (e->finished) continue;
        // The token is tested before host is dereferenced, as the pointer dangles once the host is
        // deleted. An inactive host ends the routine for good; reactivating it resumes nothing.
        bool hostGone = e->host && e->hostLife.expired();
        if (hostGone || (e->host && !e->host->gameObject()->activeInHierarchy())) {
            e->finished = true;
            e->DestroyFrames();
            continue;
        }
        if (!IsDue(*e)) continue;
        if (e->finished) continue;  // its wait condition stopped it (StopAllRoutines, deactivation, destroy)
        ResumeEntry(*e);
    }
    Compact();
}

void RoutineScheduler::Reset() {
    auto& v = S().entries;
    // Destructors may start new routines while frames are freed. Those land in the emptied list,
    // and the loop repeats until none are left.
    while (!v.empty()) {
        auto taken = std::move(v);
        v.clear();
        for (auto& e : taken) e->DestroyFrames();
    }
    S().nextId = 0;
}

}  // namespace engine
