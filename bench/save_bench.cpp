// Saving the global record: what the main thread pays (XML build, seal, hand-off to the writer), how
// long until the file is durable on disk, and a burst of changes as fast as frames go.
#include <benchmark/benchmark.h>

#include "BenchDataFolder.h"
#include "Samples.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureFileStore.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TheDataManager.h"

namespace {

// The two record managers, started, so the records are loaded and the save queue is idle.
class RecordSaving {
  public:
    RecordSaving() : data_("save") {
        engine::Log::SetEcho(false);
        engine::Application::persistentDataPath(data_.path());
        engine::Engine::Reset();
        engine::Settings::Reset();
        engine::PlayerPrefs::Reset();
        engine::SceneManager::EmptyScene("Bench");
        saver_ = engine::SceneManager::CreateGameObject("SaveManager")->AddComponent<game::SaveManager>();
        manager_ =
            engine::SceneManager::CreateGameObject("DataManager")->AddComponent<game::TheDataManager>();
        engine::Engine::Step(engine::Engine::kHeadlessStep);
        Settle();
        // The first save of a fresh data folder also makes its key file, once; time it apart so the
        // figures below are those of every later save.
        auto t0 = bench::Samples::Clock::now();
        Save();
        firstSave_ = bench::Samples::Clock::now() - t0;
        Settle();
    }
    ~RecordSaving() {
        engine::Engine::Reset();
        engine::SecureFileStore::Reset();
        engine::PlayerPrefs::Reset();
        engine::Settings::Reset();
    }

    void Save() { saver_->Save(manager_->GAME_DATA()); }
    // Lets the queue's frame pass and the writer finish, so the next save starts from idle.
    void Settle() {
        while (saver_->IsSaving()) engine::Engine::Step(engine::Engine::kHeadlessStep);
        engine::SecureFileStore::Flush();
        engine::Log::Clear();
    }
    bool ready() const { return manager_->GAME_DATA() != nullptr; }
    game::TheDataManager& manager() { return *manager_; }
    double firstSaveMs() const { return std::chrono::duration<double, std::milli>(firstSave_).count(); }

  private:
    bench::BenchDataFolder data_;
    game::SaveManager* saver_ = nullptr;
    game::TheDataManager* manager_ = nullptr;
    bench::Samples::Clock::duration firstSave_{};
};

void BM_RecordSaveMainThread(benchmark::State& state) {
    RecordSaving saving;
    if (!saving.ready()) return state.SkipWithError("the data manager holds no global record");
    bench::Samples saves;
    for (auto _ : state) {
        auto t0 = bench::Samples::Clock::now();
        saving.Save();
        auto took = bench::Samples::Clock::now() - t0;
        saves.Add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        saving.Settle();
    }
    state.counters["save_median_us"] = saves.Median();
    state.counters["first_save_ms"] = saving.firstSaveMs();
}
BENCHMARK(BM_RecordSaveMainThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RecordSaveDurable(benchmark::State& state) {
    RecordSaving saving;
    if (!saving.ready()) return state.SkipWithError("the data manager holds no global record");
    bench::Samples saves;
    for (auto _ : state) {
        auto t0 = bench::Samples::Clock::now();
        saving.Save();
        engine::SecureFileStore::Flush();  // returns once the file is renamed into place after fsync
        auto took = bench::Samples::Clock::now() - t0;
        saves.Add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        saving.Settle();
    }
    state.counters["durable_median_ms"] = saves.Median() / 1000;
}
BENCHMARK(BM_RecordSaveDurable)->UseManualTime()->Unit(benchmark::kMillisecond);

// A gold change every frame, frames as fast as they go: each change is handed to the store in its frame,
// and its success line (logged once the store has it on disk) comes in the same order, so the k-th line
// is the k-th change's. The time to durable is measured to the frame that sees the line.
void BM_SaveBurst(benchmark::State& state) {
    RecordSaving saving;
    if (!saving.ready()) return state.SkipWithError("the data manager holds no global record");
    saving.manager().bShowDebugLog = true;
    constexpr int kChanges = 5000;
    std::vector<bench::Samples::Clock::time_point> savedAt;
    savedAt.reserve(kChanges);
    bench::Samples durable;
    double worstMs = 0, perSecond = 0;
    int gold = 100;
    for (auto _ : state) {
        savedAt.clear();
        uint64_t mark = engine::Log::WrittenCount();
        size_t told = 0;
        auto see = [&] {
            const auto now = bench::Samples::Clock::now();
            for (const auto& line : engine::Log::LinesSince(mark))
                if (line.find("Data saved successfully! File: gameData") != std::string::npos &&
                    told < savedAt.size()) {
                    durable.Add(now - savedAt[told]);
                    worstMs = std::max(
                        worstMs, std::chrono::duration<double, std::milli>(now - savedAt[told]).count());
                    ++told;
                }
            mark = engine::Log::WrittenCount();
        };
        const auto t0 = bench::Samples::Clock::now();
        for (int i = 0; i < kChanges; ++i) {
            savedAt.push_back(bench::Samples::Clock::now());
            saving.manager().iPLAYER_COIN(++gold);
            engine::Engine::Step(engine::Engine::kHeadlessStep);
            see();
        }
        const double seconds = std::chrono::duration<double>(bench::Samples::Clock::now() - t0).count();
        perSecond = kChanges / seconds;
        while (told < savedAt.size()) {
            engine::Engine::Step(engine::Engine::kHeadlessStep);
            see();
        }
        saving.Settle();
    }
    state.counters["changes_per_s"] = perSecond;
    state.counters["durable_median_ms"] = durable.Median() / 1000;
    state.counters["durable_worst_ms"] = worstMs;
}
BENCHMARK(BM_SaveBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
