// Grid points finding their eight neighbours, the position base, and the relay of animation-clip events.
#include <gtest/gtest.h>

#include "game/puzzles/motion/AnimationEvent.h"
#include "game/puzzles/motion/BasePos.h"
#include "game/puzzles/motion/Point.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;

// Checks the parts that place and connect puzzle pieces, and the relay for animation events.
// AddPoint makes a point on a fresh root object, and the tests set its neighbours or links by hand
// before asking for a result. Linking goes from a candidate list to one stored link per direction,
// and Link reads those stored links back. Most positions are checked without stepping the engine,
// because the components answer as soon as they are added.
class Grid : public MotionTest {
  protected:
    game::Point* AddPoint(const std::string& name, engine::Vector3 at) {
        return AddObject(name, at)->AddComponent<game::Point>();
    }
};

TEST_F(Grid, APointLinksTheFirstCandidateOfEachDirectionAndADiagonalOnlyAsADiagonal) {
    game::Point* centre = AddPoint("Centre", {0, 0, 0});
    game::Point* above = AddPoint("Above", {0, 1, 0});
    // Slightly off the vertical, by 0.05 over a height of 2, and still counted as straight up.
    game::Point* farAbove = AddPoint("FarAbove", {0.05f, 2, 0});
    game::Point* right = AddPoint("Right", {1, 0, 0});
    game::Point* diagonal = AddPoint("Diagonal", {1, 1, 0});
    // At twice the offset of the other diagonal point, it shows that equal x and y distances
    // matter, not a length of one cell.
    game::Point* downLeft = AddPoint("DownLeft", {-2, -2, 0});
    // It differs from the centre only in z, so it has no direction in the plane and must not take
    // any link.
    game::Point* same = AddPoint("Same", {0, 0, 5});
    game::Point* steep = AddPoint("Steep", {0.3f, 1, 0});  // neither straight up nor diagonal
    // The order is part of the test: farAbove stands before above, so the more distant point wins
    // the upward link.
    centre->LIST_NEIGHBOR_POINT = {same, farAbove, above, right, diagonal, downLeft, steep};

    centre->AutoGetNeibouthPoint();
    EXPECT_EQ(centre->thisPoint_Up.get(), farAbove) << "list order decides between two points above";
    EXPECT_EQ(centre->thisPoint_Right.get(), right);
    EXPECT_EQ(centre->thisPoint_UpRight.get(), diagonal);
    EXPECT_EQ(centre->thisPoint_DownLeft.get(), downLeft);
    // No candidate lies in these four directions, and an unmatched direction stays empty.
    EXPECT_FALSE(centre->thisPoint_Down);
    EXPECT_FALSE(centre->thisPoint_Left);
    EXPECT_FALSE(centre->thisPoint_UpLeft);
    EXPECT_FALSE(centre->thisPoint_DownRight);

    centre->AutoResetNeibouthPoint();
    EXPECT_FALSE(centre->thisPoint_Up);
    EXPECT_FALSE(centre->thisPoint_UpRight);
}

TEST_F(Grid, ThePuzzlesMoveAlongTheStoredLinkOfEachDirection) {
    using game::MotionRules::LINK;
    game::Point* centre = AddPoint("Centre", {0, 0, 0});
    // The member pointer lets one table both fill a field and name the link that must read it.
    struct Case {
        LINK link;
        engine::Ref<game::Point> game::Point::*field;
        const char* name;
    } cases[] = {
        {LINK::Up, &game::Point::thisPoint_Up, "Up"},
        {LINK::Down, &game::Point::thisPoint_Down, "Down"},
        {LINK::Right, &game::Point::thisPoint_Right, "Right"},
        {LINK::Left, &game::Point::thisPoint_Left, "Left"},
        {LINK::UpLeft, &game::Point::thisPoint_UpLeft, "UpLeft"},
        {LINK::UpRight, &game::Point::thisPoint_UpRight, "UpRight"},
        {LINK::DownLeft, &game::Point::thisPoint_DownLeft, "DownLeft"},
        {LINK::DownRight, &game::Point::thisPoint_DownRight, "DownRight"},
    };
    for (const Case& c : cases) EXPECT_EQ(centre->Link(c.link), nullptr) << c.name << " before any link";
    // The new points all share one position, since the links are assigned directly and no search
    // takes place. Each object's name records which direction it was stored under.
    for (const Case& c : cases) centre->*c.field = AddPoint(c.name, {0, 0, 0});
    // Runs after every link is set, so a direction that read another's field would return the
    // wrong name instead of null.
    for (const Case& c : cases) {
        ASSERT_TRUE(centre->Link(c.link)) << c.name;
        EXPECT_EQ(centre->Link(c.link)->gameObject()->name(), c.name);
    }
}

TEST_F(Grid, APointTakesItsOwnTransformWhenNoneIsSetAndReportsWorldAndLocalPositions) {
    engine::GameObject* board = AddObject("Board", {10, 0, 0});
    // The board takes ownership of the child; the plain pointer is only for use during the test.
    auto* object = board->AddChild(std::make_unique<engine::GameObject>("P"));
    object->transform().localPosition({1, 2, 0});
    auto* point = object->AddComponent<game::Point>();
    EXPECT_EQ(point->thisTran.get(), object);
    EXPECT_TRUE(point->isAllow);
    // The parent stands at x = 10 and the child at a local (1, 2), so the world position is (11,
    // 2) while the local one stays (1, 2).
    EXPECT_EQ(point->vPOS(), engine::Vector2(11, 2));
    EXPECT_EQ(point->vLOCAL_POS(), engine::Vector2(1, 2));
}

// Both setters take two coordinates and write three: the tile starts at z 7 and must end at 0.
TEST_F(Grid, ThePositionBaseWritesThePlaneWithZZero) {
    auto* base = AddObject("Tile", {1, 1, 7})->AddComponent<game::BasePos>();
    base->vPOS({3, 4});
    EXPECT_EQ(base->transform().position(), engine::Vector3(3, 4, 0));
    base->vLOCAL_POS({-1, 2});
    EXPECT_EQ(base->transform().localPosition(), engine::Vector3(-1, 2, 0));
}

TEST_F(Grid, TheRelayPassesClipEventsOnAndSwitchesTheAnimatedObjectOffWhenAsked) {
    engine::GameObject* film = AddObject("Film", {0, 0, 0});
    auto* relay = AddObject("Relay", {0, 0, 0})->AddComponent<game::AnimationEvent>();
    relay->objAnimation = film;
    int starts = 0;
    int ends = 0;
    relay->OnStarting.Subscribe([&] { ++starts; });
    // This check runs inside the event, so it also fails if the object is switched off before the
    // listeners are told.
    relay->OnCompleted.Subscribe([&] {
        ++ends;
        EXPECT_TRUE(film->activeSelf()) << "listeners run first";
    });

    // Clip events arrive as method names. A known name runs the method and returns true; an
    // unknown one, tried at the end, returns false.
    EXPECT_TRUE(relay->ReceiveInvoke("StartAnimation"));
    EXPECT_TRUE(relay->ReceiveInvoke("Finish"));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(film->activeSelf()) << "the switch-off is off by default";

    relay->isDisableObjWhenFinished = true;
    // Called directly this time, which takes the same path and raises the completed event again
    // before the object goes inactive.
    relay->Finish();
    EXPECT_FALSE(film->activeSelf());
    EXPECT_FALSE(relay->ReceiveInvoke("Other"));
}

}  // namespace
