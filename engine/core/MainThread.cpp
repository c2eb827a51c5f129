#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::thread::id main = std::this_thread::get_id();
};
QueueState& State() {
    static QueueState s;
    return s;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(State().mutex);
    State().pending.push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(State().mutex);
        batch.swap(State().pending);
    }
    for (auto& fn : batch) fn();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == State().main; }
void MainThread::BindToCurrentThread() { State().main = std::this_thread::get_id(); }

void MainThread::Reset() {
    std::lock_guard lock(State().mutex);
    State().pending.clear();
    State().main = std::this_thread::get_id();
}

}  // namespace engine
