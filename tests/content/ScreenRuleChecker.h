#pragma once
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/core/Rect.h"
#include "tests/content/ScreenViolation.h"

namespace engine {
class Camera;
class Collider2D;
class DrawList;
class GameObject;
}  // namespace engine

namespace content_test {

// The rules a screen of the chapter keeps, checked on the frame last drawn, from its draw list, the
// room's colliders and the screen UI's ray cast:
// - every tap target (a collider of the room) is at least 48 x 48 pixels at 1280 x 720, scaled by height;
// - no part of a tap target lies under a screen element that takes touches;
// - no text runs past the edge of the screen (or of its clip);
// - the room's opaque art covers the whole screen (in a main room; a puzzle may sit on the camera's colour).
// Positions in the reports are screenshot pixels (origin top-left), as play scripts take them.
class ScreenRuleChecker {
  public:
    static constexpr float kMinTapPixels = 48;
    static constexpr float kReferenceHeight = 720;

    // Where the checked frame was taken.
    struct View {
        std::string screen, aspect, pan;
        const engine::GameObject* room = nullptr;
        const engine::Camera* camera = nullptr;
        bool coverScreen = true;  // whether the room's art must fill the screen (main rooms)
    };

    explicit ScreenRuleChecker(engine::SdlTextMeasure& measure) : measure_(measure) {}

    // Appends to `out` every rule the current frame breaks. A tap target too small is told once per aspect.
    void Check(const View& view, std::vector<ScreenViolation>& out);

  private:
    void CheckTapTarget(const View& view, const engine::Collider2D& collider,
                        std::vector<ScreenViolation>& out);
    void CheckTexts(const View& view, const engine::DrawList& list, std::vector<ScreenViolation>& out);
    void CheckArtCover(const View& view, const engine::DrawList& list, std::vector<ScreenViolation>& out);
    void IndexObjects();
    std::string PathOf(uint64_t objectId) const;
    engine::Rect ScreenRectOf(const engine::Collider2D& collider, const engine::Camera& camera) const;

    engine::SdlTextMeasure& measure_;
    std::set<std::string> smallReported_;  // aspect + path
    std::unordered_map<uint64_t, const engine::GameObject*> objects_;
    std::set<uint64_t> uiObjects_;
};

}  // namespace content_test
