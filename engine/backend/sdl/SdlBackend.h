#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

// The game in a real window: opens it with a renderer and the sound device, feeds SDL's events to the
// engine, steps the engine on the real clock, draws the draw list and paces frames. While it is open the
// play-script command `screenshot FILE` writes a PNG of the window. One at a time.
class SdlBackend {
  public:
    struct Options {
        int width = 1280, height = 720;  // window size in screen points
        std::string title = "Hollow Manor";
        bool hidden = false;  // tests and benchmarks draw without showing anything
        bool vsync = true;
        bool software = false;  // skip the accelerated renderer
        bool audio = true;
        // Every frame drawn from nothing and presented, changed or not (what benchmarks compare with).
        bool drawEverything = false;
        std::string fontPath;  // empty: the setting "window.font", else DejaVu Sans
    };

    // Null with the reason when no window can be made. No sound device is not a failure: the game runs
    // silently and says so in one log line.
    static std::unique_ptr<SdlBackend> Open(const Options& options, std::string& error);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // One frame on the real clock, paced to Application::targetFrameRate (60 when unset).
    void Step();
    // One frame of `realDelta` seconds, unpaced (tests, benchmarks).
    void StepBy(double realDelta);
    // Up to `frames` frames, fewer when the game quits; the number stepped.
    int Run(int frames);
    void RunUntilQuit();

    // Draws the last frame's draw list again and writes it as a PNG.
    bool Screenshot(const std::string& path, std::string& error);
    // Draws the last frame's draw list through the cameras' kept pictures and again from nothing, and
    // fails unless at most `maxPercent` of the pixels differ (by more than a rounding).
    bool ExpectCachedFrame(double maxPercent, std::string& error);
    // The play commands watch-cached-frames and expect-cached-frames: while watched, every frame drawn is
    // drawn again from nothing and the two compared; the expectation fails on the worst one.
    bool ExpectWatchedFrames(std::string& error);
    // Feeds one event as if SDL had delivered it.
    void HandleEvent(const SDL_Event& event) { input_.Handle(event); }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlRenderer& drawer() { return *drawer_; }
    const std::string& rendererName() const { return rendererName_; }
    bool hasSound() const { return sound_; }
    // Frames left undrawn because they would have looked like the one on screen.
    int framesSkipped() const { return framesSkipped_; }

  private:
    SdlBackend() = default;
    void PumpEvents();
    void SyncScreenSize();
    void Frame(double realDelta);
    // Pixels that differ between what the renderer holds and `list` drawn from nothing; -1 on failure.
    int CompareWithFresh(const DrawList& list, std::string& error);
    void WatchFrame(const DrawList& list);

    struct Watch {
        bool on = false;
        double maxPercent = 0;
        int frames = 0, partlyKept = 0, worst = 0, worstKept = 0, pixels = 0;
        std::string error;
    };
    Watch watch_;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the target when the video driver gives no window surface
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool sound_ = false;  // the mixer device was installed
    bool ttf_ = false;
    std::string rendererName_;
    bool vsync_ = false;
    bool drawEverything_ = false;
    SdlInput input_;
    FramePacer pacer_;
    int framesSkipped_ = 0;
    int windowW_ = 0, windowH_ = 0, pixelW_ = 0, pixelH_ = 0;
};

}  // namespace engine
