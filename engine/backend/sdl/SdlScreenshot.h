#pragma once
#include <SDL.h>

#include <string>

#include "engine/render/SpriteImage.h"

namespace engine {

// Reading back what the renderer drew and writing it as a PNG.
class SdlScreenshot {
  public:
    // The renderer's output as opaque RGBA rows from the top. Read before presenting: what a presented
    // back buffer holds is undefined.
    static bool Read(SDL_Renderer* renderer, SpriteImage& out, std::string& error);
    // Makes missing parent folders.
    static bool WritePng(const SpriteImage& image, const std::string& path, std::string& error);
};

}  // namespace engine
