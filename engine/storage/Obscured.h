#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/storage/ObscuredKey.h"

namespace engine {

// A value kept XOR-masked in memory, so a memory scanner looking for the plain number finds nothing.
// It is a deterrent, not encryption: the mask is per process and the same for every value.
template <class T>
class Obscured {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                  "Obscured holds int, bool or std::string");

  public:
    using Masked = std::conditional_t<std::is_same_v<T, std::string>, std::string, uint32_t>;

    Obscured() : masked_(Mask(T{})) {}
    Obscured(const T& value) : masked_(Mask(value)) {}  // NOLINT: implicit by design, like the plain type
    Obscured(const char* text)  // NOLINT: so a masked text takes a literal, as std::string does
        requires std::is_same_v<T, std::string> : masked_(Mask(text)) {}
    Obscured& operator=(const T& value) {
        masked_ = Mask(value);
        return *this;
    }

    operator T() const { return value(); }  // NOLINT
    T value() const { return Unmask(masked_); }

    // The bits as held in memory, for tests and debugging.
    const Masked& masked() const { return masked_; }

    friend bool operator==(const Obscured& a, const Obscured& b) { return a.masked_ == b.masked_; }
    friend bool operator==(const Obscured& a, const T& b) { return a.value() == b; }
    friend bool operator==(const Obscured& a, const char* b) requires std::is_same_v<T, std::string> {
        return a.value() == b;
    }

  private:
    static uint32_t Key32() {
        uint32_t k;
        std::memcpy(&k, ObscuredKey::Bytes().data(), sizeof k);
        return k;
    }

    static Masked Mask(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            const auto& key = ObscuredKey::Bytes();
            std::string out(value);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ key[i % key.size()]);
            return out;
        } else {
            return static_cast<uint32_t>(value) ^ Key32();
        }
    }

    static T Unmask(const Masked& masked) {
        if constexpr (std::is_same_v<T, std::string>) {
            return Mask(masked);  // XOR is its own inverse
        } else if constexpr (std::is_same_v<T, bool>) {
            return (masked ^ Key32()) != 0;
        } else {
            return static_cast<int>(masked ^ Key32());
        }
    }

    Masked masked_;
};

using ObscuredInt = Obscured<int>;
using ObscuredBool = Obscured<bool>;
using ObscuredString = Obscured<std::string>;

}  // namespace engine
