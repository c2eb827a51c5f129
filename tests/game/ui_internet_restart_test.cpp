// A probe checked again while an earlier check still waits: only the newest check decides the outcome.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "game/ui/Internet.h"

namespace {
using STATUS = game::Internet::STATUS;

class Host : public engine::Component {};

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
}

struct RestartCase {
    const char* name;
    bool networkAtRestart;  // the device's answer from the second check on
    int framesAfterRestart;
    STATUS expected;
};

TEST(InternetProbeRestart, TheNewestCheckAloneWritesTheOutcome) {
    // The first check starts with no network; the second starts 1.5 s later. The first would have written
    // no_internet at 3 s: 90 frames after the restart.
    const RestartCase cases[] = {
        {"network back at the restart: ready at once", true, 0, STATUS::ready},
        {"network back at the restart: still ready after the first check's end", true, 120, STATUS::ready},
        {"still no network: the restart is still checking when the first would end", false, 100,
         STATUS::checking},
        {"still no network: no_internet three seconds after the restart", false, 185, STATUS::no_internet},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
        bool reachable = false;
        engine::Reachability::SetProviderForTests([&reachable] {
            return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                             : engine::NetworkReachability::NotReachable;
        });
        auto* host = engine::SceneManager::CreateGameObject("Host")->AddComponent<Host>();
        game::Internet probe;
        host->StartRoutine(probe.IeChecking());
        Step(90);
        ASSERT_EQ(probe.eSTATUS, STATUS::checking);

        reachable = c.networkAtRestart;
        host->StartRoutine(probe.IeChecking());
        Step(c.framesAfterRestart);
        EXPECT_EQ(probe.eSTATUS, c.expected);
        engine::Destroy(host->gameObject());
        Step(1);
        engine::Reachability::Reset();
    }
    engine::Engine::Reset();
}

}  // namespace
