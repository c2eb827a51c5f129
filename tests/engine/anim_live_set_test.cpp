// The live set a frame hook advances: a walk sees the members as they were when it began, also when a
// member's turn walks the set again, and its kept snapshot lets go of destroyed members.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/LiveSet.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

class Member : public Component {
  public:
    std::string tag;
};

class LiveSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }
    Member* Make(const std::string& tag) {
        auto* m = SceneManager::CreateGameObject(tag)->AddComponent<Member>();
        m->tag = tag;
        return m;
    }
};

TEST_F(LiveSetTest, AWalkInsideAWalkSeesTheSameMembersAndOneAddedMeanwhileWaitsForTheNextWalk) {
    LiveSet<Member> set;
    Member* a = Make("a");
    set.Add(a);
    set.Add(Make("b"));
    Member* c = Make("c");
    std::string seen;
    set.ForEach([&](Member& m) {
        seen += m.tag;
        if (&m == a) {
            set.Add(c);
            set.ForEach([&](Member& inner) { seen += "(" + inner.tag + ")"; });
        }
    });
    EXPECT_EQ(seen, "a(a)(b)(c)b");
    seen.clear();
    set.ForEach([&](Member& m) { seen += m.tag; });
    EXPECT_EQ(seen, "abc");
}

TEST_F(LiveSetTest, AMemberDestroyedDuringAWalkIsSkippedAndLeavesNothingBehind) {
    LiveSet<Member> set;
    Member* a = Make("a");
    Member* b = Make("b");
    set.Add(a);
    set.Add(b);
    std::string seen;
    set.ForEach([&](Member& m) {
        seen += m.tag;
        if (&m == a) Lifecycle::DestroyNow(b->gameObject());
    });
    EXPECT_EQ(seen, "a");
    seen.clear();
    set.ForEach([&](Member& m) { seen += m.tag; });
    EXPECT_EQ(seen, "a");
}

}  // namespace
