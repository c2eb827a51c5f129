#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The enabled components of one type that a frame hook advances, in the order they were enabled.
template <class T>
class LiveSet {
  public:
    void Add(T* t) {
        Remove(t);
        items_.push_back(Ref<T>(t));
    }
    void Remove(T* t) {
        std::erase_if(items_, [t](const Ref<T>& r) { return !r || r.get() == t; });
    }
    // Walks a snapshot: a component enabled during the walk waits for the next frame, one disabled during it
    // is skipped.
    // The snapshot's storage is kept from frame to frame; a walk inside a walk takes its own.
    template <class F>
    void ForEach(F&& f) {
        if (items_.empty()) return;
        std::vector<Ref<T>> own;
        std::vector<Ref<T>>& snapshot = walking_ ? own : snapshot_;
        snapshot.assign(items_.begin(), items_.end());
        struct Walk {
            bool& walking;
            std::vector<Ref<T>>& snapshot;
            bool was;
            ~Walk() {
                snapshot.clear();
                walking = was;
            }
        } walk{walking_, snapshot, walking_};
        walking_ = true;
        for (auto& r : snapshot)
            if (T* t = r.get(); t && t->isActiveAndEnabled()) f(*t);
    }
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }

  private:
    std::vector<Ref<T>> items_;
    std::vector<Ref<T>> snapshot_;
    bool walking_ = false;
};

}  // namespace engine
