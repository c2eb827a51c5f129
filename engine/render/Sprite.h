#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Registry.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteShape.h"

namespace engine {

// A picture: an image file under content/ or a list of vector shapes. The image is read only when its size
// or pixels are first asked for, then kept. A file that cannot be read logs one line and has no pixels:
// it draws as a plain quad of its tint (as big as `size`, or nothing when no size is set).
class Sprite : public Asset {
  public:
    ENGINE_TYPE_NAME(Sprite)

    std::string file;  // relative to the content folder; empty for a vector sprite
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0, 0) bottom-left
    Vector2 size;               // world units; zero: an image's pixels / pixelsPerUnit, a vector sprite 1 x 1
    std::vector<SpriteShape> shapes;

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    bool isVector() const { return file.empty() && !hasPixels_; }
    // Image pixels, or size * pixelsPerUnit for a vector sprite; 0 x 0 for an unreadable image.
    Vector2 pixelSize() const;
    Vector2 worldSize() const;
    // Decoded pixels; null for vector sprites and images that cannot be read.
    const SpriteImage* image() const;

    // Sprites made at run time (downloaded icons) live until the engine is reset, like loaded assets.
    static Sprite* CreateFromPixels(std::string id, SpriteImage pixels, float pixelsPerUnit = 100);
    // Null (and a log line) when the bytes are not an image.
    static Sprite* CreateFromEncoded(std::string id, const std::vector<uint8_t>& bytes,
                                     float pixelsPerUnit = 100);
    static void Reset();

  private:
    std::string ResolvedPath() const;
    void ReadHeader() const;

    bool hasPixels_ = false;  // made from pixels, not a file
    mutable bool headerRead_ = false;
    mutable bool decoded_ = false;
    mutable bool failed_ = false;
    mutable int width_ = 0, height_ = 0;
    mutable SpriteImage pixels_;
};

}  // namespace engine
