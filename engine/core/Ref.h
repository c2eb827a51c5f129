/*
 * Pairs a raw pointer with the target's life token, and reads go through get(), which checks the
 * token first. The handle does not keep its target alive, so operators * and -> need a live one.
 */
#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an Object: reads as null once the target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p) {   // NOLINT
        if (p) life_ = static_cast<const Object*>(p)->Life();
    }
    // Converts through get(), so a handle whose target is gone becomes an empty one.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two handles whose targets are both gone compare equal.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
