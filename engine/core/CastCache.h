#pragma once
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"

namespace engine {

// dynamic_cast<T*> for the per-frame walks over every component of every object. Whether a component is
// a T depends only on its dynamic type, so the answer is worked out once per type and then found by the
// type's identity, which costs a pointer compare instead of a walk over type names. Main thread only.
template <class T>
class CastCache {
  public:
    template <class C>
    static T* Cast(C* object) {
        if (!object) return nullptr;
        const std::type_info* type = &typeid(*object);
        for (const auto& [known, is] : state_.entries)
            if (known == type) return is ? static_cast<T*>(object) : nullptr;
        T* result = dynamic_cast<T*>(object);
        Learn(type, result != nullptr);
        return result;
    }

  private:
    struct State {
        std::vector<std::pair<const std::type_info*, bool>> entries;
        bool registered = false;
    };
    static void Learn(const std::type_info* type, bool is) {
        if (!state_.registered) {
            state_.registered = true;
            StaticReset::Register([] { state_.entries.clear(); });
        }
        state_.entries.emplace_back(type, is);
    }
    // Constant-initialised, so reading it needs no guard.
    static inline State state_;
};

}  // namespace engine
