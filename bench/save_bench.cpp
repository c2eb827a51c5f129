// Saving the global record: what the main thread pays (XML build, seal, hand-off to the writer) and how
// long until the file is durable on disk.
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

}  // namespace
