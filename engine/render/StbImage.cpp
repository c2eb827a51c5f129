/*
 * Decodes image files and byte buffers into RGBA pixels with stb_image, whose implementation is
 * compiled here. Both decoders pass stb's buffer to one helper that copies it out, frees it and
 * turns a null result into an error text.
 */
#include "engine/render/StbImage.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
bool Take(unsigned char* data, int w, int h, SpriteImage& out, std::string& error) {
    if (!data) {
        const char* why = stbi_failure_reason();
        error = why ? why : "unknown image format";
        return false;
    }
    out.width = w;
    out.height = h;
    // Four bytes per pixel whatever the file holds, because both callers ask stb for 4 channels: a
    // 10 by 5 image gives 200 bytes. The copy must come before the free.
    out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}
}  // namespace

bool StbImage::ReadSize(const std::string& path, int& width, int& height, std::string& error) {
    int channels = 0;
    if (stbi_info(path.c_str(), &width, &height, &channels)) return true;
    const char* why = stbi_failure_reason();
    error = why ? why : "cannot open file";
    return false;
}

bool StbImage::DecodeFile(const std::string& path, SpriteImage& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    return Take(data, w, h, out, error);
}

bool StbImage::DecodeMemory(const std::vector<uint8_t>& bytes, SpriteImage& out, std::string& error) {
    // An empty buffer gets its own message and does not reach stb.
    if (bytes.empty()) {
        error = "no bytes";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    return Take(data, w, h, out, error);
}

}  // namespace engine
