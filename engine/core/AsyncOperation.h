#pragma once
#include <atomic>
#include <functional>

namespace engine {

// Something that completes over several frames (a scene load, a download). Routines can await it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_.load(); }
    float progress() const { return progress_.load(); }
    bool allowSceneActivation = true;

    void SetProgress(float p) { progress_.store(p); }
    void Complete() {
        progress_.store(1.f);
        done_.store(true);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.f};
};

}  // namespace engine
