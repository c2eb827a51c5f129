#pragma once
#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/Vector2.h"

namespace engine {

// Turns SDL events into engine input: the left mouse button is finger 0, touch-screen fingers take the
// lowest free finger numbers, Escape and the Android back key are the back key, losing focus or being
// minimised (or sent to the background on a phone) pauses the application and coming back resumes it,
// and closing the window quits. Positions become screen pixels with the origin bottom-left.
class SdlInput {
  public:
    // Window coordinates (mouse events) and drawable pixels differ on high-DPI screens.
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // True when the event meant something to the game.
    bool Handle(const SDL_Event& event);

    Vector2 MouseToScreen(int x, int y) const;
    Vector2 FingerToScreen(float x, float y) const;
    bool paused() const { return paused_; }

  private:
    void UpdatePause();
    int FreeFinger() const;
    void ReleaseAll();

    float scaleX_ = 1, scaleY_ = 1;
    float pixelWidth_ = 1, pixelHeight_ = 1;
    bool mouseDown_ = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool focused_ = true, minimized_ = false, background_ = false;
    bool paused_ = false;
};

}  // namespace engine
