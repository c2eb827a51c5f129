// Events: subscription order, snapshot posts, unsubscribe rules and listeners of destroyed owners.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using coretest::Trace;

// Posts integers through an Event and compares the order of the calls with an expected string.
// Each Listener handler appends its tag, its letter and the value to a shared trace, which Post
// clears, fires into and joins. The tests change the subscriptions or destroy owners before or
// during a post.
class Listener : public engine::Component {
  public:
    Listener(Trace* trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
    void OnA(int v) { trace_->push_back(tag_ + ".A" + std::to_string(v)); }
    void OnB(int v) { trace_->push_back(tag_ + ".B" + std::to_string(v)); }

  private:
    Trace* trace_;
    std::string tag_;
};

class Events : public CoreTest {
  public:
    // The base SetUp runs first, since Make and the trace come from CoreTest.
    void SetUp() override {
        CoreTest::SetUp();
        one = Make("one")->AddComponent<Listener>(&trace, "one");
        two = Make("two")->AddComponent<Listener>(&trace, "two");
    }
    // Returns the calls of this one post in order, for example "one.A1 two.A1", or an empty string
    // if nobody was called.
    std::string Post(int v) {
        trace.clear();
        event.Post(v);
        return coretest::Joined(trace);
    }
    engine::Event<int> event;
    Listener* one = nullptr;
    Listener* two = nullptr;
};

TEST_F(Events, UnsubscribeRemovesTheMostRecentMatchingSubscription) {
    event.Subscribe<&Listener::OnA>(one);
    event.Subscribe<&Listener::OnB>(one);
    event.Subscribe<&Listener::OnA>(one);
    EXPECT_EQ(Post(1), "one.A1 one.B1 one.A1");
    EXPECT_TRUE(event.Unsubscribe<&Listener::OnA>(one));
    // The later A went and the first kept its place. Removing the oldest would have left "one.B2
    // one.A2".
    EXPECT_EQ(Post(2), "one.A2 one.B2");
}

TEST_F(Events, UnsubscribeMatchesOwnerAndHandlerTogether) {
    event.Subscribe<&Listener::OnA>(one);
    event.Subscribe<&Listener::OnA>(two);
    EXPECT_FALSE(event.Unsubscribe<&Listener::OnB>(two));
    EXPECT_TRUE(event.Unsubscribe<&Listener::OnA>(one));
    EXPECT_FALSE(event.Unsubscribe<&Listener::OnA>(one));
    EXPECT_EQ(Post(3), "two.A3");
}

TEST_F(Events, TokenRemovesAFreeListenerOnce) {
    // A lambda without an owner can't be matched by owner and handler, so the returned token is
    // the only handle for removing it.
    auto first = event.Subscribe([this](int v) { trace.push_back("free" + std::to_string(v)); });
    event.Subscribe<&Listener::OnA>(one);
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first));
    EXPECT_EQ(Post(4), "one.A4");
}

TEST_F(Events, UnsubscribeDuringAPostStillRunsThatPostsSnapshot) {
    event.Subscribe(one, nullptr, [this](int) { event.Unsubscribe<&Listener::OnA>(two); });
    event.Subscribe<&Listener::OnA>(two);
    // The list is fixed when the post begins, so two is still called although it was unsubscribed
    // a moment earlier.
    EXPECT_EQ(Post(5), "two.A5");
    EXPECT_EQ(Post(6), "");
}

TEST_F(Events, SubscribeDuringAPostWaitsForTheNextPost) {
    bool added = false;
    event.Subscribe([&](int) {
        // exchange returns the old value, so only the first post subscribes. Otherwise each post
        // would add another OnB.
        if (!std::exchange(added, true)) event.Subscribe<&Listener::OnB>(two);
    });
    EXPECT_EQ(Post(7), "");
    EXPECT_EQ(Post(8), "two.B8");
}

TEST_F(Events, ListenersOfADestroyedOwnerAreDroppedNeverCalled) {
    event.Subscribe<&Listener::OnA>(one);
    event.Subscribe<&Listener::OnA>(two);
    engine::Destroy(one->gameObject());
    // Destroy takes effect during a frame, so the step is needed before counting.
    Step();
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_EQ(Post(9), "two.A9");
}

TEST_F(Events, OwnerDestroyedByAnEarlierListenerIsSkippedInTheSamePost) {
    // Taken beforehand, because two itself dangles once its object is destroyed.
    engine::GameObject* twoObject = two->gameObject();
    event.Subscribe([twoObject](int) { engine::DestroyImmediate(twoObject); });
    event.Subscribe<&Listener::OnA>(two);
    event.Subscribe<&Listener::OnA>(one);
    // Destruction overrides the snapshot, unlike Unsubscribe: calling two here would touch a freed
    // component.
    EXPECT_EQ(Post(10), "one.A10");
}

TEST_F(Events, ClearDuringAPostFinishesThatPost) {
    event.Subscribe([this](int) { event.Clear(); });
    event.Subscribe<&Listener::OnA>(one);
    EXPECT_EQ(Post(11), "one.A11");
    EXPECT_EQ(Post(12), "");
}

}  // namespace
