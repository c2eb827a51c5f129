#include "engine/core/MainThread.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::thread::id main = std::this_thread::get_id();
};
// Never destroyed: a worker may still post while the process exits.
QueueState& State() {
    static QueueState* s = new QueueState;
    return *s;
}
// Made during static initialisation, so the thread that runs main() is the main thread even when a
// worker is the first to post.
const bool g_bound = (State(), true);
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(State().mutex);
    State().pending.push_back(std::move(fn));
}

void MainThread::Drain() {
    (void)g_bound;
    AssertMainThread("MainThread::Drain");
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(State().mutex);
        batch.swap(State().pending);
    }
    for (auto& fn : batch) fn();
}

bool MainThread::IsMainThread() {
    std::lock_guard lock(State().mutex);
    return std::this_thread::get_id() == State().main;
}

void MainThread::BindToCurrentThread() {
    std::lock_guard lock(State().mutex);
    State().main = std::this_thread::get_id();
}

void MainThread::Reset() {
    std::vector<std::function<void()>> dropped;  // destroyed outside the lock
    std::lock_guard lock(State().mutex);
    dropped.swap(State().pending);
    State().main = std::this_thread::get_id();
}

void AssertMainThread(const char* what) {
#ifndef NDEBUG
    if (!MainThread::IsMainThread()) Log::Error(std::string(what ? what : "?") + " called off the main thread");
#else
    (void)what;
#endif
}

}  // namespace engine
