#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main(int, char**) {
    for (int i = 0; i < 10; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    engine::Log::Info("escape: ran 10 frames");
    return 0;
}
