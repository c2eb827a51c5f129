#pragma once
#include <concepts>
#include <type_traits>
#include <utility>

namespace engine {

template <class T, class Owner>
class RendererField;
template <class U>
inline constexpr bool kIsRendererField = false;
template <class T, class Owner>
inline constexpr bool kIsRendererField<RendererField<T, Owner>> = true;

// A public field of a renderer that tells its renderer when it is assigned, so that a frame visits only the
// renderers that changed instead of reading every one. It reads like the value (`r->sortingOrder > 2`,
// `Sprite* s = r->sprite`, `r->sprite->pivot`, `r->color->a`) and is set by assignment (`r->color = {...}`);
// members of the value are read through `->`, and a changed value is assigned whole.
template <class T, class Owner>
class RendererField {
  public:
    RendererField(Owner* owner, T value) : value_(std::move(value)), owner_(owner) {}
    RendererField(const RendererField&) = delete;

    RendererField& operator=(const T& v) {
        value_ = v;
        owner_->FieldChanged();
        return *this;
    }
    RendererField& operator=(T&& v) {
        value_ = std::move(v);
        owner_->FieldChanged();
        return *this;
    }
    // Copies the value, not the owner.
    RendererField& operator=(const RendererField& other) { return *this = other.value_; }
    template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, T> && !kIsRendererField<std::remove_cvref_t<U>> &&
             std::is_assignable_v<T&, U&&>) RendererField&
    operator=(U&& v) {
        value_ = std::forward<U>(v);
        owner_->FieldChanged();
        return *this;
    }

    const T& value() const { return value_; }
    operator const T&() const { return value_; }
    // A pointer field reaches what it points at; any other field its members, read-only.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return value_;
        else
            return &value_;
    }

    template <class U = T>
    requires std::is_arithmetic_v<U> RendererField& operator+=(U d) {
        return *this = static_cast<T>(value_ + d);
    }
    template <class U = T>
    requires std::is_arithmetic_v<U> RendererField& operator-=(U d) {
        return *this = static_cast<T>(value_ - d);
    }
    template <class U = T>
    requires std::is_integral_v<U> RendererField& operator++() { return *this += 1; }
    template <class U = T>
    requires std::is_integral_v<U> RendererField& operator--() { return *this -= 1; }

    template <class U>
    requires(!kIsRendererField<U>) && requires(const T& a, const U& b) { a == b; }
    friend bool operator==(const RendererField& a, const U& b) { return a.value_ == b; }
    friend bool operator==(const RendererField& a, const RendererField& b) { return a.value_ == b.value_; }

    // For the owner's field visitor, which writes in place; the owner notes the change after the visit.
    T& storage() { return value_; }

  private:
    T value_;
    Owner* owner_;
};

}  // namespace engine
