/*
 * Opens an SDL window with its renderer, fonts and sound, and drives the engine from it. Step
 * takes its delta from the pacer and StepBy from the caller; both go through Frame, which handles
 * events, steps the engine, updates the mixer, then draws and presents if the draw list changed.
 * The play commands for screenshots and cached frames call back into the open backend, and the
 * destructor swaps them for handlers that report a closed window. The cache checks draw one list
 * twice, through the kept pictures and from nothing, and count the pixels that differ.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/backend/QuitSignals.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"
#include "engine/render/WorldDrawPass.h"

namespace engine {

namespace {
// Open and the destructor both register through here, so the command keeps its form when its
// handler is swapped. The argument count of exactly one lets the handler read args[0] unchecked.
void RegisterScreenshot(PlayRunner::Handler handler) {
    PlayRunner::RegisterCommand("screenshot", 1, 1, "screenshot FILE", std::move(handler));
}
void RegisterCachedFrame(PlayRunner::Handler frame, PlayRunner::Handler watch, PlayRunner::Handler frames) {
    PlayRunner::RegisterCommand("expect-cached-frame", 0, 1, "expect-cached-frame [MAX_PERCENT_DIFFERENT]",
                                std::move(frame));
    PlayRunner::RegisterCommand("watch-cached-frames", 0, 1, "watch-cached-frames [MAX_PERCENT_DIFFERENT]",
                                std::move(watch));
    PlayRunner::RegisterCommand("expect-cached-frames", 0, 0, "expect-cached-frames", std::move(frames));
}

// Without an argument the limit is 0, so no differing pixel is tolerated.
bool ParsePercent(const PlayCommand& c, double& percent, std::string& error) {
    percent = 0;
    if (c.args.empty()) return true;
    if (!PlayRunner::ParseNumber(c.args[0], percent) || percent < 0 || percent > 100) {
        error = c.name + ": '" + c.args[0] + "' is no percentage from 0 to 100";
        return false;
    }
    return true;
}

bool Closed(PlayRunner&, const PlayCommand& c, std::string& error) {
    error = c.name + " is not available: the window is closed";
    return false;
}

// Channels closer than this are the same: blending rounds by a unit or two.
constexpr int kChannelSlack = 8;

// Counts pixels, not channels: the first channel too far apart settles the pixel. Alpha is left
// out, and only the length common to both images is compared. A difference of 8 still passes, so
// 100 against 108 is equal and 100 against 109 is not.
int PixelsDiffering(const SpriteImage& a, const SpriteImage& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > kChannelSlack) {
                ++n;
                break;
            }
    return n;
}

// Tries an accelerated renderer, then a software one on the window, then a software one on a
// surface. surface is set only in the last case and belongs to the caller even if the result is
// null; it must outlive the renderer.
SDL_Renderer* MakeRenderer(SDL_Window* window, const SdlBackend::Options& o, SDL_Surface*& surface) {
    SDL_Renderer* r = nullptr;
    if (!o.software)
        r = SDL_CreateRenderer(window, -1,
                               SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r) return r;
    // Some video drivers (dummy) have no window surface at all: draw into a surface of our own, which
    // still serves screenshots.
    surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_RGBA32);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const Options& o, std::string& error) {
    // The destructor ends all of SDL with SDL_Quit, which would take a second window down with it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        error = "a window is already open";
        return nullptr;
    }
    // Touches come as finger events and the mouse as mouse events; neither is copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's frames go to the window as they are; SDL would otherwise hand each one to
    // an OpenGL texture, which on a machine without a GPU costs more than drawing it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    QuitSignals::Install();  // after SDL's own, which know neither SIGHUP nor the pending saves
    // From here on an early return destroys b, and its destructor skips the parts that were not
    // made yet.
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    b->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width > 0 ? o.width : 1280, o.height > 0 ? o.height : 720, flags);
    if (!b->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    b->renderer_ = MakeRenderer(b->window_, o, b->surface_);
    if (!b->renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
        b->rendererName_ = info.name;
        // The software renderer may claim vsync, but copying its surface to the window never waits.
        b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    }
    if (b->surface_) b->rendererName_ += " (own surface)";

    // A font library that fails to start does not stop the window from opening; ttf_ stays false,
    // so the destructor leaves out TTF_Quit.
    if (TTF_Init() != 0) {
        Log::Error(std::string("window: cannot start the font library: ") + TTF_GetError() +
                   "; texts are not drawn");
    } else {
        b->ttf_ = true;
    }
    std::string font = o.fontPath;
    if (font.empty()) font = Settings::GetString("window.font", SdlTextCache::DefaultFontPath());
    b->drawer_ = std::make_unique<SdlRenderer>(b->renderer_, b->ttf_ ? font : std::string());
    b->drawEverything_ = o.drawEverything;
    if (o.drawEverything) b->drawer_->SetCaching(false);

    if (o.audio) {
        std::string why;
        if (auto device = SdlAudioDevice::Open(why)) {
            b->sound_ = true;
            AudioDevice::Install(std::move(device));
            // The listener may have been set before this device existed, so its volume and pause
            // are handed over now.
            AudioDevice::Current().SetListener(AudioListener::volume(), AudioListener::pause());
        } else {
            Log::Warning("audio: no sound device (" + why + "); the game runs silently");
        }
    }

    b->SyncScreenSize();
    // The handlers hold a bare pointer to the backend. The destructor replaces them before it
    // tears anything down, so they do not outlive it.
    SdlBackend* self = b.get();
    RegisterScreenshot([self](PlayRunner&, const PlayCommand& c, std::string& err) {
        return self->Screenshot(c.args[0], err);
    });
    RegisterCachedFrame(
        [self](PlayRunner&, const PlayCommand& c, std::string& err) {
            double percent = 0;
            return ParsePercent(c, percent, err) && self->ExpectCachedFrame(percent, err);
        },
        [self](PlayRunner&, const PlayCommand& c, std::string& err) {
            double percent = 0;
            if (!ParsePercent(c, percent, err)) return false;
            self->watch_ = Watch{};
            self->watch_.on = true;
            self->watch_.maxPercent = percent;
            return true;
        },
        [self](PlayRunner&, const PlayCommand&, std::string& err) { return self->ExpectWatchedFrames(err); });
    Log::Info("window: " + std::to_string(b->pixelW_) + "x" + std::to_string(b->pixelH_) +
              " pixels, renderer " + b->rendererName_ + (b->vsync_ ? " with vsync" : "") +
              (b->sound_ ? ", sound on" : ", no sound"));
    return b;
}

// Order matters: the commands are disarmed first, the mixer goes before SDL_Quit, and the renderer
// goes before the surface or window it draws to.
SdlBackend::~SdlBackend() {
    RegisterScreenshot([](PlayRunner&, const PlayCommand&, std::string& err) {
        err = "screenshot is not available: the window is closed";
        return false;
    });
    RegisterCachedFrame(Closed, Closed, Closed);
    // Deleting the mixer device closes the mixer (unless someone already put another device in).
    if (dynamic_cast<SdlAudioDevice*>(&AudioDevice::Current())) AudioDevice::Install(nullptr);
    drawer_.reset();  // textures go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    SDL_Quit();
}

// Window size and pixel size differ on high-density displays, for instance 1280x720 against
// 2560x1440. The input gets both, while Screen is given pixels.
void SdlBackend::SyncScreenSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
        pw = ww;
        ph = wh;
    }
    // An engine reset puts the screen back to its default size; the window has not changed, so say it again.
    if (ww == windowW_ && wh == windowH_ && pw == pixelW_ && ph == pixelH_ && Screen::width() == pw &&
        Screen::height() == ph &&
        Screen::safeArea() == Rect{0, 0, static_cast<float>(pw), static_cast<float>(ph)})
        return;
    windowW_ = ww;
    windowH_ = wh;
    pixelW_ = pw;
    pixelH_ = ph;
    input_.SetViewport(ww, wh, pw, ph);
    Screen::SetSize(pw, ph);
    // A desktop window has no notch or rounded corners: all of it is safe.
    Screen::SetSafeArea(Rect{0, 0, static_cast<float>(pw), static_cast<float>(ph)});
}

void SdlBackend::PumpEvents() {
    QuitSignals::Poll();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // What the window showed may be gone: draw the next frame whatever it holds.
        if ((e.type == SDL_WINDOWEVENT &&
             (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED ||
              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) ||
            e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
            drawer_->Forget();
        input_.Handle(e);
    }
    // Synced once after the queue is empty, so a burst of resizes costs one update and the coming
    // step already sees the final size.
    SyncScreenSize();
}

void SdlBackend::Frame(double realDelta) {
    PumpEvents();
    // Set every frame: an engine reset puts it back. Drawing everything from nothing needs no reach.
    WorldDrawPass::SetCullMargin(drawEverything_ ? 0 : SdlCameraCache::kReach);
    Engine::Step(realDelta);
    if (auto* mixer = dynamic_cast<SdlAudioDevice*>(&AudioDevice::Current())) mixer->Update(realDelta);
    // Nothing drawn changed: the window keeps showing the last frame, and the pacer still waits out this one.
    const DrawList& list = DrawList::Current();
    if (!drawEverything_ && !drawer_->Changed(list)) {
        ++framesSkipped_;
        return;
    }
    drawer_->Draw(list);
    // The pixels must be read before SDL_RenderPresent, after which the back buffer is undefined.
    // A watched frame is drawn twice, and the one drawn from nothing is what the window shows.
    if (watch_.on) WatchFrame(list);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::Step() {
    Frame(pacer_.Tick(Application::targetFrameRate()));
}

void SdlBackend::StepBy(double realDelta) {
    Frame(realDelta);
}

// Quitting is checked between steps, so the step that asks for it still completes and is counted.
int SdlBackend::Run(int frames) {
    int done = 0;
    for (; done < frames && !Application::isQuitting(); ++done) Step();
    return done;
}

void SdlBackend::RunUntilQuit() {
    while (!Application::isQuitting()) Step();
}

// Draws the current list again, since the renderer's content cannot be relied on after a present.
// Nothing is presented here, so the window keeps its picture.
bool SdlBackend::Screenshot(const std::string& path, std::string& error) {
    drawer_->Draw(DrawList::Current());
    SpriteImage image;
    if (!SdlScreenshot::Read(renderer_, image, error)) return false;
    if (!SdlScreenshot::WritePng(image, path, error)) return false;
    Log::Info("screenshot " + path);
    return true;
}

}  // namespace engine

namespace engine {

// Expects the list to have just been drawn through the cache and not yet presented: the first read
// takes that picture, then a drawing from nothing replaces it. Returns the number of differing
// pixels, or -1 when a read fails.
int SdlBackend::CompareWithFresh(const DrawList& list, std::string& error) {
    SpriteImage cached, fresh;
    if (!SdlScreenshot::Read(renderer_, cached, error)) return -1;
    drawer_->Draw(list, true);
    if (!SdlScreenshot::Read(renderer_, fresh, error)) return -1;
    return PixelsDiffering(cached, fresh);
}

// kept is read before the comparison, because that draws again. A failed read leaves the counts
// alone and only the first error is stored, so ExpectWatchedFrames reports the original cause.
void SdlBackend::WatchFrame(const DrawList& list) {
    const int kept = drawer_->stats().fromCache;
    std::string error;
    const int differ = CompareWithFresh(list, error);
    if (differ < 0) {
        if (watch_.error.empty()) watch_.error = error;
        return;
    }
    ++watch_.frames;
    // Counts frames that mix kept pictures with new drawing: 40 of 100 primitives kept counts, 0
    // or 100 does not.
    if (kept > 0 && static_cast<size_t>(kept) < list.size()) ++watch_.partlyKept;
    if (differ > watch_.worst) {
        watch_.worst = differ;
        watch_.worstKept = kept;
    }
    watch_.pixels = pixelW_ * pixelH_;
}

bool SdlBackend::ExpectWatchedFrames(std::string& error) {
    // Copying and clearing first ends the watch whatever the outcome, so a later check needs its
    // own watch-cached-frames.
    const Watch w = watch_;
    watch_ = Watch{};
    if (!w.on) {
        error = "expect-cached-frames without watch-cached-frames before it";
        return false;
    }
    if (!w.error.empty()) {
        error = w.error;
        return false;
    }
    const std::string what = std::to_string(w.frames) + " frames drawn, " + std::to_string(w.partlyKept) +
                             " partly through kept pictures, at worst " + std::to_string(w.worst) + " of " +
                             std::to_string(w.pixels) + " pixels differ";
    // Judges the worst single frame, not the sum. With a limit of 0.5 and 1280 * 720 = 921600
    // pixels, 4608 may differ and 4609 fail.
    if (w.worst > w.maxPercent / 100 * w.pixels) {
        error = "frames drawn through the kept pictures differ from frames drawn from nothing: " + what;
        return false;
    }
    Log::Info("cached frames: " + what);
    return true;
}

// Checks one frame on the spot, independent of a running watch, and presents nothing.
bool SdlBackend::ExpectCachedFrame(double maxPercent, std::string& error) {
    const DrawList& list = DrawList::Current();
    drawer_->Draw(list);
    const int kept = drawer_->stats().fromCache;
    // With nothing kept, the check would pass without testing the cache. A list without world
    // primitives is let through, as there was nothing to keep.
    if (kept == 0 && list.worldSize() > 0) {
        error = "expect-cached-frame: no camera's picture was kept, so nothing is compared";
        return false;
    }
    const int differ = CompareWithFresh(list, error);
    if (differ < 0) return false;
    const int total = pixelW_ * pixelH_;
    if (differ > maxPercent / 100 * total) {
        error = "the frame drawn through the kept pictures (" + std::to_string(kept) +
                " primitives kept) differs from the one drawn from nothing in " + std::to_string(differ) +
                " of " + std::to_string(total) + " pixels";
        return false;
    }
    Log::Info("cached frame: " + std::to_string(kept) + " of " + std::to_string(list.size()) +
              " primitives kept, " + std::to_string(differ) + " pixels differ");
    return true;
}

}  // namespace engine
