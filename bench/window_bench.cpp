// The real chapter-1 hall in a hidden window on SDL's offscreen video driver, once on the software
// renderer and once on the default one (OpenGL, a CPU rasteriser on a machine without a GPU): process CPU
// per frame for a still screen, a pan across the room, a stone dragged in a puzzle room, a popup fading in
// over the room (the game shows its popups at once; here the settings popup's alpha steps every frame)
// and the game's own fade between a puzzle room and a room. Frames are stepped unpaced, 1/60 s each; the CPU
// counts every thread of the process (the OpenGL rasteriser draws on several).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "BenchDataFolder.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayScript.h"
#include "engine/storage/SecureFileStore.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr double kStep = 1.0 / 60;

std::string ContentDir() {
    return std::string(ESCAPE_SOURCE_DIR) + "/content";
}

// Frames per figure; ESCAPE_WINDOW_FRAMES picks another count (bench/run.sh --short: a few).
int FramesPerFigure() {
    const char* v = std::getenv("ESCAPE_WINDOW_FRAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 300;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Session {
  public:
    explicit Session(engine::SdlBackend& window) : window_(window) {}

    // Runs script lines, each frame a window frame; false with the reason in `error`.
    bool Play(const std::string& text, std::string& error) {
        engine::PlayScript script;
        if (!engine::PlayScript::Parse(text, "window-bench", script, error)) return false;
        engine::PlayRunner runner(std::move(script), [this] { Frame(); });
        if (runner.Run()) return true;
        error = runner.error();
        return false;
    }
    void Frame() {
        window_.StepBy(kStep);
        ++frames_;
    }
    // CPU per frame (ms) of what `run` steps.
    double Measure(const std::function<bool()>& run, bool& ok) {
        const int before = frames_;
        const double t0 = ProcessCpuSeconds();
        ok = run();
        const double cpu = ProcessCpuSeconds() - t0;
        const int n = frames_ - before;
        return n > 0 ? cpu * 1000 / n : 0;
    }

  private:
    engine::SdlBackend& window_;
    int frames_ = 0;
};

// The finger across the room and back, ten pixels a frame, until `frames` frames have gone.
std::string PanScript(int frames) {
    std::string s;
    for (int done = 0; done < frames;) {
        s += "press 1100 360\n";
        for (int x = 1000; x >= 200 && done < frames; x -= 100, done += 10)
            s += "drag " + std::to_string(x) + " 360\n";
        s += "release\npress 200 360\n";
        for (int x = 300; x <= 1100 && done < frames; x += 100, done += 10)
            s += "drag " + std::to_string(x) + " 360\n";
        s += "release\n";
    }
    return s;
}

std::string DragScript(int frames) {
    std::string s = "press Rooms/PuzzleRoom_Stones/Stones/Stone_Square\n";
    for (int done = 0; done < frames; done += 20) s += "drag 700 430\ndrag 560 380\n";
    return s + "release\n";
}

void BM_WindowChapter1(benchmark::State& state, bool software, bool everything) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::BenchDataFolder data("window");
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::Application::persistentDataPath(data.path());
    engine::Settings::Load(ContentDir(), data.path());
    // No ad and no consent form in the way, as in the play scripts.
    engine::Settings::Override("ads", {{"primary", {{"fill", 0}}}, {"secondary", {{"fill", 0}}}});
    engine::Settings::Override("consent", {{"region", "other"}});
    engine::SdlBackend::Options o;
    o.hidden = true;
    o.software = software;
    o.audio = false;
    o.drawEverything = everything;
    std::string error;
    auto window = engine::SdlBackend::Open(o, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    if (!software && window->rendererName().find("software") != std::string::npos) {
        state.SkipWithError("no accelerated renderer here (only the software one)");
        return;
    }
    engine::MountContent(ContentDir());
    Session session(*window);
    const int frames = FramesPerFigure();
    double still = 0, pan = 0, drag = 0, popup = 0, fade = 0;
    bool ok = engine::SceneManager::LoadScene("Menu") &&
              session.Play(
                  "frames 2\nset-play-count 1\nrequest-scene Chapter1\nwait 5\nexpect-scene Chapter1\n"
                  "expect-room Hall\n",
                  error);
    for (auto _ : state) {
        if (!ok) break;
        still = session.Measure(
            [&] {
                for (int i = 0; i < frames; ++i) session.Frame();
                return true;
            },
            ok);
        if (ok) pan = session.Measure([&] { return session.Play(PanScript(frames), error); }, ok);
        // The popup's panel fades in over the still room, a twentieth of the way a frame.
        if (ok) ok = session.Play("wait 1\ntap-object PlayScreen/Setting\nframes 2\n", error);
        engine::GameObject* panel =
            ok ? engine::PlayRunner::FindObject("PopupCanvas/Setting", error) : nullptr;
        ok = ok && panel;
        if (ok) {
            auto* group = panel->GetComponent<engine::CanvasGroup>();
            if (!group) group = panel->AddComponent<engine::CanvasGroup>();
            popup = session.Measure(
                [&] {
                    for (int i = 0; i < frames; ++i) {
                        group->alpha = static_cast<float>(i % 20 + 1) / 20;
                        session.Frame();
                    }
                    group->alpha = 1;
                    return true;
                },
                ok);
        }
        if (ok)
            ok = session.Play("key back\nwait 1\nenter-puzzle-room Rooms/PuzzleRoom_Stones\nwait 4\n", error);
        if (ok) drag = session.Measure([&] { return session.Play(DragScript(frames), error); }, ok);
        // The game's own fade: leaving the puzzle room darkens the screen, changes rooms and lightens it.
        if (ok) ok = session.Play("wait 1\n", error);
        if (ok)
            fade = session.Measure(
                [&] { return session.Play("tap-object PlayScreen/PuzzleButtons/Back\nwait 2\n", error); },
                ok);
    }
    if (!ok) state.SkipWithError(error.c_str());
    state.counters["still_cpu_ms"] = still;
    state.counters["pan_cpu_ms"] = pan;
    state.counters["drag_cpu_ms"] = drag;
    state.counters["popup_cpu_ms"] = popup;
    state.counters["room_fade_cpu_ms"] = fade;
    state.counters["skipped_frames"] = window->framesSkipped();
    state.counters["kept_redrawn"] = window->drawer().stats().cacheRebuilds;
    state.SetLabel(window->rendererName());
    window.reset();
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::Settings::Reset();
}
// `_every_frame`: each frame drawn from nothing and presented, as the window did before it kept pictures.
BENCHMARK_CAPTURE(BM_WindowChapter1, software, true, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowChapter1, opengl, false, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowChapter1, software_every_frame, true, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowChapter1, opengl_every_frame, false, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
