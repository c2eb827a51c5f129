/*
 * Takes the renderer's output into an RGBA image in memory and writes such an image to disk as a
 * PNG. The two steps are separate, and each reports failure through its return value and an error
 * text.
 */
#include "engine/backend/sdl/SdlScreenshot.h"

#include <filesystem>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool SdlScreenshot::Read(SDL_Renderer* renderer, SpriteImage& out, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("the window has no size to read: ") + SDL_GetError();
        return false;
    }
    out.width = w;
    out.height = h;
    // Four bytes a pixel with no padding between rows, so a 3 by 2 output takes 24 bytes and the
    // pitch passed below is w * 4. The image is already resized if the read then fails.
    out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    // The window shows no alpha; a PNG should not either.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

bool SdlScreenshot::WritePng(const SpriteImage& image, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "the screenshot needs a file name";
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // The error code overload does not throw; a folder that could not be made shows up as the
    // failed write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The size is tested first, so an image without pixels never reaches the PNG writer and ends
    // in the same error.
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "cannot write the screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
