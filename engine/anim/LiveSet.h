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
    template <class F>
    void ForEach(F&& f) {
        auto snapshot = items_;
        for (auto& r : snapshot)
            if (T* t = r.get(); t && t->isActiveAndEnabled()) f(*t);
    }
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }

  private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
