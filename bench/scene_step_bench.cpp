// The frame cost of a scene shaped like a chapter: 1,000 sprites with box colliders, 100 of them moved by a
// small script, stepped headless with the draw list built every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocationCounter.h"
#include "Samples.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kScripted = 100;
constexpr int kColumns = 40;
constexpr int kFrames = 600;
constexpr int kWarmFrames = 10;

// The kind of small per-frame work a prop does: bob around its resting place.
class Bobbing : public engine::Component {
  public:
    void Start() override { home = transform().localPosition(); }
    void Update() override {
        float t = engine::Time::time() + phase;
        transform().localPosition(home +
                                  engine::Vector3{0.05f * std::cos(t * 3), 0.05f * std::sin(t * 2), 0});
    }
    engine::Vector3 home;
    float phase = 0;
};

engine::Sprite* Tile() {
    engine::SpriteImage px;
    px.width = px.height = 2;
    px.rgba.assign(2 * 2 * 4, 200);
    // 0.3 world units wide: the grid below fits the camera's view, so nothing is culled.
    return engine::Sprite::CreateFromPixels("bench.tile", px, 2 / 0.3f);
}

void BuildChapterLikeScene() {
    engine::Engine::Reset();
    engine::SceneManager::EmptyScene("Bench");
    engine::GameObject* cam = engine::SceneManager::CreateGameObject("Main Camera");
    cam->AddComponent<engine::Camera>()->isMain = true;
    engine::Sprite* tile = Tile();
    engine::GameObject* room = engine::SceneManager::CreateGameObject("Room");
    for (int i = 0; i < kObjects; ++i) {
        auto* g = engine::SceneManager::CreateGameObject("Prop" + std::to_string(i));
        g->transform().SetParent(&room->transform(), false);
        float x = -8.f + 0.4f * static_cast<float>(i % kColumns);
        float y = -4.5f + 0.4f * static_cast<float>(i / kColumns);
        g->transform().localPosition({x, y, 0});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = tile;
        r->sortingOrder = i % 7;
        g->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
        if (i % (kObjects / kScripted) == 0) g->AddComponent<Bobbing>()->phase = static_cast<float>(i);
    }
}

void BM_ChapterSceneStep(benchmark::State& state) {
    BuildChapterLikeScene();
    for (int i = 0; i < kWarmFrames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    if (engine::DrawList::Current().size() != kObjects + 1) {
        state.SkipWithError("the draw list does not hold every sprite: the scene is not what it claims");
        engine::Engine::Reset();
        return;
    }
    bench::Samples steps;
    steps.Reserve(kFrames);
    uint64_t allocations = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            // Only the step's own allocations count, not the sample list growing.
            const uint64_t before = bench::AllocationCounter::Count();
            auto t0 = bench::Samples::Clock::now();
            engine::Engine::Step(engine::Engine::kHeadlessStep);
            auto took = bench::Samples::Clock::now() - t0;
            allocations += bench::AllocationCounter::Count() - before;
            steps.Add(took);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["step_median_us"] = steps.Median();
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / frames;
    state.counters["frames"] = frames;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    engine::Engine::Reset();
}
BENCHMARK(BM_ChapterSceneStep)->Unit(benchmark::kMillisecond);

}  // namespace
