// The list with a cursor: Get, the wrapping moves, membership and the cursor left past the end.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/TheGeneric.h"

namespace {
using List = game::TheGeneric<std::string>;

// Drives a list with a cursor through a table of single operations, then through short sequences
// of its own calls. A table row puts its items and a starting cursor straight into the public
// fields, applies one operation, and checks both the returned string and the cursor left behind,
// since a move reports through both. The later tests cover adding, removing, clearing and random
// picks. An empty string is the answer for "no item", so no row uses an empty string as an item.
struct CursorCase {
    const char* what;
    std::vector<std::string> items;
    int cursorBefore;
    std::function<std::string(List&)> op;
    std::string expected;  // "" is "nothing"
    int cursorAfter;
};

class TheGenericCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(TheGenericCursor, AnswersAndMovesTheCursor) {
    const CursorCase& c = GetParam();
    List list;
    // Setting the fields directly lets a row start from a cursor outside the list, such as 5 over
    // three items or -1 over none.
    list._list = c.items;
    list.iCurrentIndex = c.cursorBefore;
    EXPECT_EQ(c.op(list), c.expected) << c.what;
    EXPECT_EQ(list.iCurrentIndex, c.cursorAfter) << c.what;
}

const std::vector<std::string> abc{"a", "b", "c"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TheGenericCursor,
    ::testing::Values(
        CursorCase{"negative index reads as 0", abc, 2, [](List& l) { return l.Get(-5); }, "a", 0},
        CursorCase{"index at the end is nothing", abc, 1, [](List& l) { return l.Get(3); }, "", 1},
        CursorCase{"get in range moves the cursor", abc, 0, [](List& l) { return l.Get(2); }, "c", 2},
        CursorCase{"empty list is nothing", {}, 0, [](List& l) { return l.Get(0); }, "", 0},
        CursorCase{"next from the last wraps to 0", abc, 2, [](List& l) { return l.GetNext(); }, "a", 0},
        CursorCase{"next in the middle", abc, 0, [](List& l) { return l.GetNext(); }, "b", 1},
        CursorCase{"previous from 0 wraps to the last", abc, 0, [](List& l) { return l.GetPrevious(); }, "c",
                   2},
        CursorCase{
            "previous on an empty list leaves -1", {}, 0, [](List& l) { return l.GetPrevious(); }, "", -1},
        CursorCase{"next after that is nothing at 0", {}, -1, [](List& l) { return l.GetNext(); }, "", 0},
        CursorCase{"cursor past the end is not pulled back", abc, 5, [](List& l) { return l.GetNext(); }, "",
                   6},
        CursorCase{"next of an absent item is item 0", abc, 1, [](List& l) { return l.GetNext("x"); }, "a",
                   0},
        CursorCase{"previous of an absent item is item 0", abc, 1, [](List& l) { return l.GetPrevious("x"); },
                   "a", 0},
        CursorCase{"next of the last item wraps", abc, 0, [](List& l) { return l.GetNext("c"); }, "a", 0},
        CursorCase{"previous of the first item wraps", abc, 0, [](List& l) { return l.GetPrevious("a"); },
                   "c", 2},
        CursorCase{"random on one item", {"only"}, 0, [](List& l) { return l.GetRandom(); }, "only", 0},
        CursorCase{"random on an empty list", {}, 3, [](List& l) { return l.GetRandom(); }, "", 0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the rest is dropped: "next
        // in the middle" becomes "nextinthemiddle". Two rows must still differ after that.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(TheGenericMembership, AddKeepsOneCopyAndRemoveTakesTheFirst) {
    List list;
    list.AddItem("a");
    list.AddItem("b");
    list.AddItem("a");
    EXPECT_EQ(list.MAIN_LIST(), (std::vector<std::string>{"a", "b"}));
    list.RemoveItem("x");
    EXPECT_EQ(list.iTotalItem(), 2);
    list.RemoveItem("a");
    EXPECT_EQ(list.MAIN_LIST(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(list.isContains("b"));
    // Removing "a" closes the gap, so "b" has moved from index 1 to 0.
    EXPECT_EQ(list.GetIndex("b"), 0);
    EXPECT_EQ(list.GetIndex("a"), -1);
}

TEST(TheGenericMembership, ClearKeepsTheCursor) {
    List list;
    list._list = {"a", "b"};
    // Moves the cursor to 1. After the clear it points past the end of an empty list.
    list.Get(1);
    list.ClearList();
    EXPECT_EQ(list.iTotalItem(), 0);
    EXPECT_EQ(list.iCurrentIndex, 1);
}

TEST(TheGenericMembership, RandomStaysInsideTheList) {
    engine::Engine::Reset();
    List list;
    list._list = {"a", "b", "c"};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 200; ++i) {
        std::string item = list.GetRandom();
        // These two stop the test before a bad cursor is used as a vector index below.
        ASSERT_GE(list.iCurrentIndex, 0);
        ASSERT_LT(list.iCurrentIndex, 3);
        EXPECT_EQ(item, list._list[static_cast<size_t>(list.iCurrentIndex)]);
        ++seen[static_cast<size_t>(list.iCurrentIndex)];
    }
    // With even draws, the chance that 200 picks miss a given one of three items is (2/3)^200,
    // about 6 in 10^36, so a zero here means an item cannot be reached.
    for (int n : seen) EXPECT_GT(n, 0);
}

}  // namespace
