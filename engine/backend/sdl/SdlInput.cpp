/*
 * Translates SDL events into InputDriver calls and keeps just enough state to pair presses with
 * releases. Handle is the entry: pointer events pass through the coordinate conversions, whose
 * scales SetViewport has to set beforehand, and window events change the flags that UpdatePause
 * combines. The mouse and the touch screen share one set of finger numbers, handed out by
 * FreeFinger.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/input/InputDriver.h"

namespace engine {

// Sizes of zero or less fall back to one pixel and a scale of 1, which keeps the division defined.
// A window 1280 wide with 2560 pixels gives a scale of 2.
void SdlInput::SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    pixelWidth_ = static_cast<float>(pixelWidth > 0 ? pixelWidth : 1);
    pixelHeight_ = static_cast<float>(pixelHeight > 0 ? pixelHeight : 1);
    scaleX_ = windowWidth > 0 ? pixelWidth_ / static_cast<float>(windowWidth) : 1.f;
    scaleY_ = windowHeight > 0 ? pixelHeight_ / static_cast<float>(windowHeight) : 1.f;
}

Vector2 SdlInput::MouseToScreen(int x, int y) const {
    // The centre of the pixel under the pointer.
    return {(static_cast<float>(x) + 0.5f) * scaleX_,
            pixelHeight_ - (static_cast<float>(y) + 0.5f) * scaleY_};
}

// SDL gives finger positions as fractions of the window with y down, so no window scale is needed,
// only the flip.
Vector2 SdlInput::FingerToScreen(float x, float y) const {
    return {x * pixelWidth_, (1 - y) * pixelHeight_};
}

// Returns the lowest number not in use, with a held mouse button occupying 0. If fingers 0 and 2
// are down, the next one gets 1. The loop ends because only finitely many numbers are held.
int SdlInput::FreeFinger() const {
    for (int id = 0;; ++id) {
        bool used = id == 0 && mouseDown_;
        for (const auto& [key, finger] : fingers_) used = used || finger == id;
        if (!used) return id;
    }
}

void SdlInput::ReleaseAll() {
    // Fingers held when the window goes away never see their release; the game must not wait for it.
    if (mouseDown_) InputDriver::TouchCancel(0);
    mouseDown_ = false;
    for (const auto& [key, finger] : fingers_) InputDriver::TouchCancel(finger);
    fingers_.clear();
}

void SdlInput::UpdatePause() {
    // The three causes are kept apart: a window that is restored but still without focus stays
    // paused.
    const bool paused = !focused_ || minimized_ || background_;
    if (paused == paused_) return;
    paused_ = paused;
    // The cancels go out before the engine is told of the pause.
    if (paused) ReleaseAll();
    InputDriver::SetApplicationPaused(paused);
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                return false;
            // The mouse is always number 0, so it cannot press while a touch has that number; the
            // press is dropped, not queued.
            if (FreeFinger() != 0) return false;  // a finger already holds number 0
            mouseDown_ = true;
            InputDriver::TouchDown(0, MouseToScreen(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            InputDriver::TouchMove(0, MouseToScreen(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return false;
            mouseDown_ = false;
            InputDriver::TouchUp(0, MouseToScreen(e.button.x, e.button.y));
            return true;
        case SDL_FINGERDOWN: {
            auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
            // A second press under the same key would take a new number and leave the old one
            // without a release.
            if (fingers_.count(key)) return false;
            const int finger = FreeFinger();
            fingers_[key] = finger;
            InputDriver::TouchDown(finger, FingerToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find({e.tfinger.touchId, e.tfinger.fingerId});
            if (it == fingers_.end()) return false;
            InputDriver::TouchMove(it->second, FingerToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find({e.tfinger.touchId, e.tfinger.fingerId});
            if (it == fingers_.end()) return false;
            InputDriver::TouchUp(it->second, FingerToScreen(e.tfinger.x, e.tfinger.y));
            // Erased last, since the release still reads the number through `it`.
            fingers_.erase(it);
            return true;
        }
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the event; only the first counts as a press.
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_SPACE) {
                InputDriver::PressSpace();
                return true;
            }
            if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return false;
            InputDriver::BackDown();
            return true;
        case SDL_KEYUP:
            if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return false;
            InputDriver::BackUp();
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    break;
                default:
                    // Other window events leave the flags alone, so the pause state need not be
                    // worked out again.
                    return false;
            }
            UpdatePause();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            UpdatePause();
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            UpdatePause();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
