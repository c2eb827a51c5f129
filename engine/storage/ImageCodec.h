#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/SpriteImage.h"

namespace engine {

// Encoding of pictures the game keeps on the device, and a look at encoded bytes before decoding them.
class ImageCodec {
  public:
    // Width and height from the header of encoded bytes, without decoding; false for unknown formats.
    static bool ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    // JPEG at `quality` (1..100); alpha is dropped. Empty when the picture is empty or cannot be encoded.
    static std::vector<uint8_t> EncodeJpeg(const SpriteImage& image, int quality);
};

}  // namespace engine
