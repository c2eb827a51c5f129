// Reading and activating each content scene: the scene file, its prefabs and assets, every Awake and
// OnEnable, then the first frame with its Starts. No loading curtain is involved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchDataFolder.h"
#include "Samples.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/storage/SecureFileStore.h"

namespace {

std::string ContentDir() {
    return std::string(ESCAPE_SOURCE_DIR) + "/content";
}

void BM_SceneLoad(benchmark::State& state, std::string scene) {
    bench::BenchDataFolder data("scene-load");
    engine::Log::SetEcho(false);
    engine::Application::persistentDataPath(data.path());
    bench::Samples loads;
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::Settings::Load(ContentDir(), data.path());
        engine::MountContent(ContentDir());
        engine::Log::Clear();
        auto t0 = bench::Samples::Clock::now();
        const bool ok = engine::SceneManager::LoadScene(scene);
        if (ok) engine::Engine::Step(engine::Engine::kHeadlessStep);
        auto took = bench::Samples::Clock::now() - t0;
        if (!ok) {
            auto lines = engine::Log::Lines();
            state.SkipWithError(("the scene did not load: " + (lines.empty() ? "" : lines.back())).c_str());
            break;
        }
        loads.Add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    state.counters["load_median_ms"] = loads.Median() / 1000;
    engine::Engine::Reset();
    engine::SecureFileStore::Reset();
    engine::Settings::Reset();
}

// One benchmark per scene file, so a scene added to the game is measured without touching this file.
const bool g_registered = [] {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        benchmark::RegisterBenchmark(("BM_SceneLoad/" + name).c_str(), BM_SceneLoad, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
