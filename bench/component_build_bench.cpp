// Building one object that carries many components of one type, or many children of one name, from scene
// text: the cost per entry must not grow with their number.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class BenchCounter : public engine::Component {
  public:
    ENGINE_TYPE_NAME(BenchCounter)
    void VisitFields(engine::FieldVisitor& v) override { v("count", count); }
    int count = 0;
};
ENGINE_REGISTER_COMPONENT(BenchCounter);

void BuildFromText(benchmark::State& state, const std::string& text) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        std::string error;
        auto scene = engine::SceneLoader::LoadText(text, "Crowd.json", "Crowd",
                                                   std::string(ESCAPE_SOURCE_DIR) + "/content", {}, error);
        if (!scene) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(scene.get());
    }
    state.SetComplexityN(state.range(0));
    engine::Engine::Reset();
}

std::string Entries(int64_t n, const std::string& entry) {
    std::string out;
    for (int64_t i = 0; i < n; ++i) out += (i ? ", " : "") + entry;
    return out;
}

// The sizes an audit timed, so a return to quadratic building shows at once in the complexity line.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {2500, 5000, 10000, 20000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_ManyComponents(benchmark::State& state) {
    BuildFromText(state, R"([{"name": "Crowd", "components": [)" +
                             Entries(state.range(0), R"({"type": "BenchCounter", "count": 1})") + "]}]");
}
BENCHMARK(BM_ManyComponents)->Apply(Sizes);

void BM_ManyChildren(benchmark::State& state) {
    BuildFromText(state, R"([{"name": "Crowd", "children": [)" +
                             Entries(state.range(0), R"({"name": "Face"})") + "]}]");
}
BENCHMARK(BM_ManyChildren)->Apply(Sizes);

}  // namespace
