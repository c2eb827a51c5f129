#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteImage.h"

namespace engine {

// The one place image files are decoded. Each call returns false and fills `error` on failure.
class StbImage {
  public:
    static bool ReadSize(const std::string& path, int& width, int& height, std::string& error);
    static bool DecodeFile(const std::string& path, SpriteImage& out, std::string& error);
    static bool DecodeMemory(const std::vector<uint8_t>& bytes, SpriteImage& out, std::string& error);
};

}  // namespace engine
