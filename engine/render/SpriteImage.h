#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels of an image sprite: RGBA, 8 bits a channel, rows from the top.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
