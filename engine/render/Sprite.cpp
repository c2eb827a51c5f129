/*
 * Holds a sprite's picture data and works out its size and pixels on demand. Sizes need only the
 * image header, which ReadHeader fetches once, while image() decodes the whole file on its first
 * call; both results, failures included, are cached in mutable members. A sprite made from pixels
 * starts with those caches filled and is owned by a static list until Reset.
 */
#include "engine/render/Sprite.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/StbImage.h"

namespace engine {

ENGINE_REGISTER_ASSET(Sprite);

namespace {
// Owning pointers, so that the Sprite addresses handed out stay valid while the list grows.
std::vector<std::unique_ptr<Sprite>>& RuntimeSprites() {
    static std::vector<std::unique_ptr<Sprite>> s;
    return s;
}
const bool g_registered = (StaticReset::Register([] { Sprite::Reset(); }), true);
}  // namespace

void SpriteShape::VisitFields(FieldVisitor& v) {
    v("kind", kind);
    v("rect", rect);
    v("radius", radius);
    v("points", points);
    v("fill", fill);
    v("outline", outline);
    v("outlineWidth", outlineWidth);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
}

void Sprite::VisitFields(FieldVisitor& v) {
    v("file", file);
    v("pixelsPerUnit", pixelsPerUnit);
    v("pivot", pivot);
    v("size", size);
    v("shapes", shapes);
}

void Sprite::OnLoaded() {
    // Written as a negation so that NaN is caught too; worldSize divides by this value.
    if (!(pixelsPerUnit > 0)) {
        Log::Warning("sprite '" + id() + "': pixelsPerUnit must be above 0; using 100");
        pixelsPerUnit = 100;
    }
    if (!file.empty() && !shapes.empty())
        Log::Warning("sprite '" + id() + "': has both a file and shapes; the shapes are not drawn");
    // 0 x 0 passes as "not set", but a vector size of 2 x 0 or -1 x 3 is replaced.
    if (isVector() && (size.x <= 0 || size.y <= 0) && (size.x != 0 || size.y != 0)) {
        Log::Warning("sprite '" + id() + "': size must be positive; using 1 x 1");
        size = {1, 1};
    }
}

std::string Sprite::ResolvedPath() const {
    if (!file.empty() && file.front() == '/') return file;
    return Application::contentPath() + "/" + file;
}

void Sprite::ReadHeader() const {
    if (headerRead_) return;
    // Set before the attempt, so that a bad file is tried and logged once, not at every size
    // query.
    headerRead_ = true;
    if (hasPixels_ || file.empty()) return;
    std::string error;
    if (!StbImage::ReadSize(ResolvedPath(), width_, height_, error)) {
        Log::Error("sprite '" + id() + "': cannot read image '" + file + "': " + error);
        failed_ = true;
        width_ = height_ = 0;
    }
}

Vector2 Sprite::pixelSize() const {
    if (isVector()) {
        // No endless recursion: for a vector sprite worldSize returns before it would ask for
        // pixelSize.
        Vector2 s = worldSize();
        return {s.x * pixelsPerUnit, s.y * pixelsPerUnit};
    }
    ReadHeader();
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

Vector2 Sprite::worldSize() const {
    // Both sides must be above 0 for size to count; otherwise an image of 200 x 50 pixels at 100
    // per unit measures 2 x 0.5.
    if (size.x > 0 && size.y > 0) return size;
    if (isVector()) return {1, 1};
    Vector2 px = pixelSize();
    return {px.x / pixelsPerUnit, px.y / pixelsPerUnit};
}

const SpriteImage* Sprite::image() const {
    if (isVector()) return nullptr;
    if (hasPixels_) return &pixels_;
    ReadHeader();
    if (failed_) return nullptr;
    if (!decoded_) {
        decoded_ = true;
        std::string error;
        if (!StbImage::DecodeFile(ResolvedPath(), pixels_, error)) {
            Log::Error("sprite '" + id() + "': cannot decode image '" + file + "': " + error);
            failed_ = true;
            return nullptr;
        }
        // The decoded size replaces the one from the header, so that pixelSize agrees with the
        // buffer.
        width_ = pixels_.width;
        height_ = pixels_.height;
    }
    return &pixels_;
}

Sprite* Sprite::CreateFromPixels(std::string id, SpriteImage pixels, float pixelsPerUnit) {
    (void)g_registered;
    auto s = std::make_unique<Sprite>();
    s->id(std::move(id));
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Signs are checked first, since a negative int would turn into a huge size_t. A 2 x 3 image
    // needs 2 * 3 * 4 = 24 bytes.
    if (pixels.width < 0 || pixels.height < 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) {
        Log::Error("sprite '" + s->id() + "': pixel buffer does not match its size; made empty");
        pixels = SpriteImage{};
    }
    s->hasPixels_ = true;
    s->headerRead_ = s->decoded_ = true;
    s->width_ = pixels.width;
    s->height_ = pixels.height;
    s->pixels_ = std::move(pixels);
    RuntimeSprites().push_back(std::move(s));
    return RuntimeSprites().back().get();
}

Sprite* Sprite::CreateFromEncoded(std::string id, const std::vector<uint8_t>& bytes, float pixelsPerUnit) {
    SpriteImage pixels;
    std::string error;
    if (!StbImage::DecodeMemory(bytes, pixels, error)) {
        Log::Error("sprite '" + id + "': cannot decode image bytes: " + error);
        return nullptr;
    }
    return CreateFromPixels(std::move(id), std::move(pixels), pixelsPerUnit);
}

void Sprite::Reset() {
    // Destroys the sprites, so pointers from CreateFromPixels and CreateFromEncoded are dead after
    // this.
    RuntimeSprites().clear();
}

}  // namespace engine
