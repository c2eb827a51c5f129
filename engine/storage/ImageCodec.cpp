/*
 * Wraps the stb image libraries: ReadSize asks stb_image for the dimensions in a header, and
 * EncodeJpeg has stb_image_write hand its output to Append, which collects it in a vector.
 */
#include "engine/storage/ImageCodec.h"

#include <stb/stb_image.h>

// The window backend builds its own copy for screenshots; this one stays private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool ImageCodec::ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    // stb takes the length as an int, so a larger buffer must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) !=
           0;
}

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> ImageCodec::EncodeJpeg(const SpriteImage& image, int quality) {
    std::vector<uint8_t> out;
    // The encoder reads width * height * 4 bytes unchecked, so the buffer must match exactly: 2 x
    // 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return out;
    // Append may already have stored part of the picture when encoding fails.
    if (!stbi_write_jpg_to_func(Append, &out, image.width, image.height, 4, image.rgba.data(), quality))
        out.clear();
    return out;
}

}  // namespace engine
