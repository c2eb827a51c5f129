// The save queue when its object or component is switched off and on, and when the process ends: one
// write a frame, nothing lost.
#include "engine/core/Application.h"
#include "foundation_fixture.h"
#include "saved_lines.h"

namespace {
using namespace foundation_test;

// Launch leaves its own lines in the log, so SetUp clears it afterwards and the later log check
// sees only what the test itself caused.
class SaveQueueHost : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        manager = Launch();
        engine::Log::Clear();
    }
    static int Saved() { return saved_lines::SavedLines("gameData"); }
    // The closing tag is part of the search, so 3 does not match a stored 30. With nothing stored
    // the answer is false.
    static bool Holds(int coins) {
        auto text = Stored("gameData");
        return text && text->find("<iCOIN>" + std::to_string(coins) + "</iCOIN>") != std::string::npos;
    }
    game::TheDataManager* manager = nullptr;
};

TEST_F(SaveQueueHost, DisablingOnlyTheComponentLetsTheDrainGoOnAtOneWriteAFrame) {
    manager->iPLAYER_COIN(1);
    manager->iPLAYER_COIN(2);
    saver->enabled(false);
    manager->iPLAYER_COIN(3);
    EXPECT_EQ(Saved(), 1) << "a second drain started beside the running one";
    EXPECT_EQ(saver->PendingCount(), 2u);
    // The counter is also the expected total: one write went out at the first change, and the two
    // waiting ones bring it to 2 and then 3.
    for (int frame = 2; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(Saved(), frame);
    }
    EXPECT_TRUE(Holds(3));
}

TEST_F(SaveQueueHost, WritesWaitingWhileTheObjectIsOffAreWrittenWhenItIsBack) {
    manager->iPLAYER_COIN(1);
    manager->iPLAYER_COIN(2);
    saver->gameObject()->SetActive(false);
    manager->iPLAYER_COIN(3);
    Step(3);
    EXPECT_EQ(Saved(), 1);
    EXPECT_FALSE(saver->IsSaving());
    EXPECT_FALSE(engine::Log::Contains("routine not started"));

    saver->gameObject()->SetActive(true);
    EXPECT_EQ(Saved(), 2) << "the first waiting write goes out at once";
    // This second write was queued by the change to 2 yet holds 3, so a waiting write stores the
    // value current when it goes out.
    EXPECT_TRUE(Holds(3));
    Step(2);
    EXPECT_EQ(saver->PendingCount(), 0u);
    // An empty queue is not idle yet; the drain needs one more frame to end.
    Step();
    EXPECT_FALSE(saver->IsSaving());
    manager->iPLAYER_COIN(4);
    EXPECT_TRUE(Holds(4)) << "an idle queue writes at once again";
}

TEST_F(SaveQueueHost, WritesStillQueuedWhenTheProcessEndsAreWrittenThen) {
    manager->iPLAYER_COIN(1);
    manager->iPLAYER_COIN(2);
    manager->iPLAYER_COIN(3);
    EXPECT_EQ(saver->PendingCount(), 2u);
    // No frame runs between the changes and this call, so the call itself has to empty the queue.
    engine::Application::NotifyQuitting();
    EXPECT_EQ(saver->PendingCount(), 0u);
    EXPECT_EQ(Saved(), 3);
    EXPECT_TRUE(Holds(3)) << "the last change of the last frame would be lost";
}

}  // namespace
