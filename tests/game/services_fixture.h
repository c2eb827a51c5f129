// Launched records (debug log on) with scriptable analytics and remote-configuration clients installed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AnalyticsClientFake.h"
#include "engine/services/RemoteConfigClientFake.h"
#include "foundation_fixture.h"

namespace services_test {

class ServicesTest : public foundation_test::FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        data = Launch();
        // The fixture and the installed service share each fake, so a test can script replies and
        // read what was recorded while the game code uses the same object. New fakes for each test
        // start their records afresh.
        analytics = std::make_shared<engine::AnalyticsClientFake>();
        remote = std::make_shared<engine::RemoteConfigClientFake>();
        engine::Analytics::Install(analytics);
        engine::RemoteConfig::Install(remote);
        // Launching writes lines of its own. Clearing comes last, so that the counts in the tests
        // cover what the test itself causes.
        engine::Log::Clear();
    }

    // The log lines that contain any of `texts`, in order.
    static std::vector<std::string> LinesWithAny(const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& line : engine::Log::Lines())
            for (const std::string& t : texts)
                if (line.find(t) != std::string::npos) {
                    // The matching text is returned and not the whole line. A line gives at most
                    // one entry, for the first of `texts` found in it.
                    out.push_back(t);
                    break;
                }
        return out;
    }

    game::TheDataManager* data = nullptr;
    std::shared_ptr<engine::AnalyticsClientFake> analytics;
    std::shared_ptr<engine::RemoteConfigClientFake> remote;
};

}  // namespace services_test
