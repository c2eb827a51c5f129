#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The per-process mask behind Obscured values. It is made once and never changes: a new key would
// turn every live masked value into garbage, so it deliberately survives Engine::Reset.
class ObscuredKey {
  public:
    static constexpr std::size_t kSize = 32;
    // Random bytes, none of them zero, so no masked byte ever equals its plain byte.
    static const std::array<uint8_t, kSize>& Bytes();
};

}  // namespace engine
