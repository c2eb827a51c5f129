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
// - no part of a tap target lies under a screen element that takes touches, at any pan position;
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
        engine::Camera* camera = nullptr;
        bool coverScreen = true;  // whether the room's art must fill the screen (main rooms)
        // The camera x the view pans between; equal for a view that does not pan.
        float panFrom = 0, panTo = 0;
    };

    explicit ScreenRuleChecker(engine::SdlTextMeasure& measure) : measure_(measure) {}

    // Appends to `out` every rule the current frame breaks; for the tap targets, the whole pan too (the
    // camera is moved and put back). What a tap target breaks is told once per screen and aspect.
    void Check(const View& view, std::vector<ScreenViolation>& out);

  private:
    void CheckTapTarget(const View& view, const engine::Collider2D& collider,
                        std::vector<ScreenViolation>& out);
    void CheckUnderScreenElements(const View& view, const engine::Collider2D& collider, bool shown,
                                  std::vector<ScreenViolation>& out);
    void CheckTexts(const View& view, const engine::DrawList& list, std::vector<ScreenViolation>& out);
    void CheckArtCover(const View& view, const engine::DrawList& list, std::vector<ScreenViolation>& out);
    void IndexObjects();
    // The path of the front-most screen element that takes touches at a sample cell, or null.
    const std::string* CoverAt(int ix, int iy, engine::Vector2 point);
    std::string PathOf(uint64_t objectId) const;
    engine::Rect ScreenRectOf(const engine::Collider2D& collider, const engine::Camera& camera) const;

    engine::SdlTextMeasure& measure_;
    std::set<std::string> smallReported_;  // screen + aspect + path
    std::set<std::string> sweptReported_;  // screen + aspect + path
    static constexpr int kUnknown = -2, kNoCover = -1;
    int columns_ = 0, rows_ = 0;
    std::vector<int> coverOfCell_;  // per sample cell: an index into coverNames_, kNoCover or kUnknown
    std::vector<std::string> coverNames_;
    std::unordered_map<uint64_t, const engine::GameObject*> objects_;
    std::set<uint64_t> uiObjects_;
};

}  // namespace content_test
