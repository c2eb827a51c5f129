// Reachability: the setting picks the provider; tests can inject one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/net/Reachability.h"

using engine::NetworkReachability;

class ReachabilityTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(ReachabilityTest, SettingOnAndOffDecideWithoutLookingAtInterfaces) {
    engine::Settings::Override("reachability", "on");
    EXPECT_EQ(engine::Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Settings::Override("reachability", "off");
    EXPECT_EQ(engine::Reachability::Current(), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityTest, InjectedProviderWinsUntilReset) {
    engine::Settings::Override("reachability", "on");
    engine::Reachability::SetProviderForTests(
        [] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(engine::Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    engine::Engine::Reset();
    engine::Settings::Override("reachability", "off");
    EXPECT_EQ(engine::Reachability::Current(), NetworkReachability::NotReachable);
}
