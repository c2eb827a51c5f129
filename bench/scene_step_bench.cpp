// The frame cost of a scene shaped like a chapter: 1,000 sprites with box colliders, 100 of them moved by a
// small script, stepped headless with the draw list built every frame; and beside it the real chapter 1,
// its hall on screen and nothing touched.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "Samples.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayScript.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecureFileStore.h"

namespace {

constexpr int kObjects = 1000;
// BuildChapterLikeScene scripts every (kObjects / kScripted)-th object, here every tenth: 0, 10,
// up to 990. Keep kObjects a multiple of kScripted, or the number of scripted objects is off; a
// kScripted above kObjects makes the stride 0 and the modulo a division by zero.
constexpr int kScripted = 100;
constexpr int kColumns = 40;
constexpr int kFrames = 600;
constexpr int kWarmFrames = 10;

// The kind of small per-frame work a prop does: bob around its resting place.
class Bobbing : public engine::Component {
  public:
    // The resting place is read in Start, on a later step, when the builder has already placed the
    // object and set its phase.
    void Start() override { home = transform().localPosition(); }
    void Update() override {
        float t = engine::Time::time() + phase;
        // The offset is added to the fixed home, not to the current position, so the prop never
        // drifts further than 0.05 on either axis. At t = 0 it sits at home + (0.05, 0).
        transform().localPosition(home +
                                  engine::Vector3{0.05f * std::cos(t * 3), 0.05f * std::sin(t * 2), 0});
    }
    engine::Vector3 home;
    // Seconds added to the clock. The builder passes the object's index, so the props do not move
    // in unison.
    float phase = 0;
};

engine::Sprite* Tile() {
    engine::SpriteImage px;
    px.width = px.height = 2;
    // Four pixels of four bytes, all 200, alpha included, so the tile is slightly translucent.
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
        // The position is local to Room and set after the parenting. Object 85 is column 5, row 2:
        // x = -8 + 2 = -6, y = -4.5 + 0.8 = -3.7.
        g->transform().localPosition({x, y, 0});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = tile;
        r->sortingOrder = i % 7;
        // The collider matches the 0.3 tile, so on the 0.4 grid resting neighbours stay 0.1 apart.
        g->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
        if (i % (kObjects / kScripted) == 0) g->AddComponent<Bobbing>()->phase = static_cast<float>(i);
    }
}

// Steps the scene as it stands, 600 frames per iteration, with the median step and the heap allocations.
void MeasureSteps(benchmark::State& state) {
    // Room for one iteration's steps; later iterations may grow the list, which happens after both
    // the clock and the allocation count have been read.
    bench::Samples steps;
    steps.Reserve(kFrames);
    uint64_t allocations = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            // Only the step's own allocations count, not the sample list growing.
            const uint64_t before = bench::AllocationCounter::Count();
            // The clock starts after the first counter read and stops before the second, so
            // counting adds nothing to the time.
            auto t0 = bench::Samples::Clock::now();
            engine::Engine::Step(engine::Engine::kHeadlessStep);
            auto took = bench::Samples::Clock::now() - t0;
            allocations += bench::AllocationCounter::Count() - before;
            steps.Add(took);
        }
    }
    // Frames over all iterations: 4 iterations make 2,400. Being a double, it also keeps the
    // fraction in the average, so 300 allocations over 600 frames show as 0.5.
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["step_median_us"] = steps.Median();
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / frames;
    state.counters["frames"] = frames;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
}

void BM_ChapterSceneStep(benchmark::State& state) {
    BuildChapterLikeScene();
    // Unmeasured frames let each Bobbing run its Start and give the check below a draw list to
    // look at.
    for (int i = 0; i < kWarmFrames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    // 1,000 sprites and one more entry. Change the scene's contents and this sum has to follow, or
    // the benchmark skips itself.
    if (engine::DrawList::Current().size() != kObjects + 1) {
        state.SkipWithError("the draw list does not hold every sprite: the scene is not what it claims");
        engine::Engine::Reset();
        return;
    }
    MeasureSteps(state);
    engine::Engine::Reset();
}
BENCHMARK(BM_ChapterSceneStep)->Unit(benchmark::kMillisecond);

void BM_Chapter1SceneStep(benchmark::State& state) {
    const std::string content = std::string(ESCAPE_SOURCE_DIR) + "/content";
    // Declared first, so it is destroyed last: the folder is deleted only after the engine, the
    // file store and the settings have been reset below.
    bench::BenchDataFolder data("chapter1-step");
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::Application::persistentDataPath(data.path());
    engine::Settings::Load(content, data.path());
    // Overrides go in after Load and before the first scene, so Menu already wakes up with no ad
    // to fill and a fixed consent region.
    engine::Settings::Override("ads", {{"primary", {{"fill", 0}}}, {"secondary", {{"fill", 0}}}});
    engine::Settings::Override("consent", {{"region", "other"}});
    engine::MountContent(content);
    engine::PlayScript script;
    std::string error;
    bool ok = engine::SceneManager::LoadScene("Menu") &&
              engine::PlayScript::Parse(
                  "frames 2\nset-play-count 1\nrequest-scene Chapter1\nwait 5\n"
                  "expect-scene Chapter1\nexpect-room Hall\n",
                  "chapter1-step", script, error);
    if (ok) {
        engine::PlayRunner runner(std::move(script), engine::HeadlessBackend::Step);
        // Runs the whole script here, so the Menu, the scene change and the five-second wait stay
        // out of the samples. A wrong scene or room fails an expect line and nothing is measured.
        ok = runner.Run();
        if (!ok) error = runner.error();
    }
    if (ok) {
        state.counters["draw_primitives"] = static_cast<double>(engine::DrawList::Current().size());
        MeasureSteps(state);
    } else {
        state.SkipWithError(("chapter 1 did not open: " + error).c_str());
    }
    // Success and failure both come through here, so the next benchmark in this process does not
    // inherit chapter 1 or its overrides.
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::Settings::Reset();
}
BENCHMARK(BM_Chapter1SceneStep)->Unit(benchmark::kMillisecond);

}  // namespace
