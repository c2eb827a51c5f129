// The window's draw cost of a scene of 1,000 sprites and 100 texts: the draw list built and drawn by the
// software renderer into a hidden 1280 x 720 window from nothing (no kept pictures), flushed every frame
// (no display needed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Samples.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kTexts = 100;
// 1,000 sprites in rows of 40 make 25 rows.
constexpr int kColumns = 40;
constexpr int kFrames = 120;

engine::Sprite* Tile() {
    engine::SpriteImage px;
    px.width = px.height = 32;
    for (int i = 0; i < 32 * 32; ++i) {
        // Checkerboard by the parity of row plus column: pixel 0 (0 + 0) gets 120, pixels 1 and 32
        // get 220, and pixel 33 (1 + 1) gets 120 again.
        const uint8_t v = static_cast<uint8_t>((i / 32 + i % 32) % 2 ? 220 : 120);
        px.rgba.insert(px.rgba.end(), {v, 160, 90, 255});
    }
    // 32 pixels at 32 / 0.3 pixels per unit make a tile 0.3 units wide, which leaves a gap of 0.1
    // in the 0.4 grid of BuildScene.
    return engine::Sprite::CreateFromPixels("bench.draw.tile", px, 32 / 0.3f);
}

void BuildScene() {
    engine::Engine::Reset();
    engine::SceneManager::EmptyScene("Bench");
    engine::SceneManager::CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->isMain = true;
    engine::Sprite* tile = Tile();
    for (int i = 0; i < kSprites; ++i) {
        auto* g = engine::SceneManager::CreateGameObject("Prop" + std::to_string(i));
        g->transform().position({-8.f + 0.4f * static_cast<float>(i % kColumns),
                                 -4.5f + 0.4f * static_cast<float>(i / kColumns), 0});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = tile;
        // Neighbours get different orders (sprites 0 and 7 share order 0), so creation order is
        // not drawing order.
        r->sortingOrder = i % 7;
    }
    engine::GameObject* canvas = engine::SceneManager::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < kTexts; ++i) {
        auto* g = engine::SceneManager::CreateGameObject("Label" + std::to_string(i));
        g->transform().SetParent(&canvas->transform(), false);
        auto* rt = g->AddComponent<engine::RectTransform>();
        // Label 57 is column 7, row 5, at x = -560 + 875 = 315 and y = -300 + 300 = 0. Boxes of
        // 120 x 40 on a 125 x 60 pitch do not overlap.
        rt->anchoredPosition = {-560.f + 125.f * static_cast<float>(i % 10),
                                -300.f + 60.f * static_cast<float>(i / 10)};
        rt->sizeDelta = {120, 40};
        auto* t = g->AddComponent<engine::Text>();
        t->text = "Label " + std::to_string(i);
        t->fontSize = 18;
    }
}

void BM_WindowDrawsSpritesAndTexts(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment, so the caller can still choose
    // another.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BuildScene();
    engine::SdlBackend::Options o;
    o.hidden = true;
    o.software = true;  // the same rasteriser on every machine
    o.audio = false;
    std::string error;
    auto window = engine::SdlBackend::Open(o, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        engine::Engine::Reset();
        return;
    }
    window->drawer().SetCaching(false);  // the cost of drawing it all, not of copying a kept picture
    engine::Engine::Step(engine::Engine::kHeadlessStep);
    window->drawer().Draw(engine::DrawList::Current());  // textures and texts made once, outside the timing
    // 1,000 + 100 + 1 = 1,101 primitives. A culled sprite or a text that is not drawn would make
    // the frame look cheaper than it is, so a different count stops the benchmark before any
    // timing.
    if (window->drawer().stats().primitives != kSprites + kTexts + 1) {
        state.SkipWithError("the window did not draw every sprite and text: the scene is not what it claims");
        window.reset();
        engine::Engine::Reset();
        return;
    }
    bench::Samples frames;
    frames.Reserve(kFrames);
    for (auto _ : state) {
        // The engine is not stepped in here: every frame rebuilds and redraws the same unmoving
        // scene, so the samples hold no script or physics work.
        for (int f = 0; f < kFrames; ++f) {
            auto t0 = bench::Samples::Clock::now();
            engine::DrawList::Build();
            window->drawer().Draw(engine::DrawList::Current());
            // SDL queues render commands, so without the flush the sample could end before the
            // rasteriser had done its work.
            SDL_RenderFlush(window->renderer());
            // The duration is computed before Add stores it, so growth of the sample list past the
            // reserved 120 falls outside the sample.
            frames.Add(bench::Samples::Clock::now() - t0);
        }
    }
    state.counters["frame_median_us"] = frames.Median();
    state.counters["draw_calls"] = window->drawer().stats().drawCalls;
    state.counters["texts_rendered"] = window->drawer().texts().linesRendered();
    // An item is one frame, so the items-per-second figure reads as frames per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFrames);
    window.reset();
    engine::Engine::Reset();
}
BENCHMARK(BM_WindowDrawsSpritesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
