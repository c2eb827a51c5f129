// The clock mechanism's gear train as shipped: the search proves that the loose gears can carry the turning
// from the brass wheel to the silver one, and dragging them there and pulling the lever solves it; the
// gears' press, drag and release, the socket's silhouettes and the lever follow the puzzle's rules. The
// socket's giving of items is played by the chapter's play script; here the set counts as complete.
#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "game/puzzles/chapter1/Puzzle181Code.h"
#include "game/puzzles/chapter1/Puzzle181Rules.h"
#include "game/puzzles/chapter1/Puzzle181_Gear.h"
#include "game/puzzles/chapter1/Puzzle181_Switch.h"
#include "tests/content/puzzle_room_fixture.h"

namespace {

namespace R = game::Puzzle181Rules;
using Clips = std::vector<std::string>;
using engine::Vector2;
using GEAR = game::Puzzle181_Gear::GEAR;

// Drops depth, so distances between gears, pegs and touch points are measured on the board's plane
// alone.
Vector2 PlaneOf(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}

class GearTrain : public puzzle_room_test::PuzzleRoomContent {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the puzzle,
    // its target gear and the lever without checking them for null again.
    void SetUp() override {
        PuzzleRoomContent::SetUp();
        Open("PuzzleRoom_GearTrain");
        puzzle = dynamic_cast<game::Puzzle181Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
        ASSERT_TRUE(puzzle->thisTargetGear);
        lever = Obj("Lever")->GetComponent<game::Puzzle181_Switch>();
        ASSERT_TRUE(lever);
    }
    // The loose gears shown as the socket would show them once given, the set counted complete.
    void GiveGears() {
        // Only gears of the normal kind are switched on; the others stay as the room has them. A
        // frame then runs with them active before the set is declared complete.
        for (const auto& g : puzzle->LIST_GEAR)
            if (g->eGear == GEAR::normal) g->gameObject()->SetActive(true);
        Step();
        puzzle->isReadyToPuzzle = true;
    }
    game::Puzzle181_Gear* Gear(const std::string& name) {
        return Obj("Gears/Gear_" + name)->GetComponent<game::Puzzle181_Gear>();
    }
    // The index follows LIST_ROOT_GEAR, the order in which BoardOf fills board.pegs, so a peg
    // number from the search can be passed in unchanged.
    Vector2 PegAt(int i) { return PlaneOf(*puzzle->LIST_ROOT_GEAR[i]); }
    void Drag(game::Puzzle181_Gear* gear, Vector2 to) { DragFromTo(PlaneOf(*gear->gameObject()), to); }
    void Pull() { Tap(*lever->gameObject()); }

    // The board as the rules see it, every gear in its start place.
    R::Board BoardOf() {
        // Gears are added in LIST_GEAR order, so an index into board.gears is also an index into
        // LIST_GEAR; board.loose and board.target hold such indexes. The pegs must be filled
        // first, because R::PegAt looks each gear up among them.
        R::Board board;
        for (const auto& peg : puzzle->LIST_ROOT_GEAR) board.pegs.push_back(PlaneOf(*peg));
        for (int i = 0; i < static_cast<int>(puzzle->LIST_GEAR.size()); ++i) {
            game::Puzzle181_Gear* g = puzzle->LIST_GEAR[i].get();
            Vector2 at = PlaneOf(*g->gameObject());
            // The radius is the distance from the gear's centre to its tranDistance marker: a
            // marker 0.9 across and 1.2 up gives 1.5.
            float radius = engine::Vector2::Distance(PlaneOf(*g->tranDistance), at);
            board.gears.push_back({at, radius, R::PegAt(board.pegs, at) >= 0, g->eGear == GEAR::starting,
                                   g->thisRotateObj.fSpeed});
            if (g->eGear == GEAR::normal) board.loose.push_back(i);
            if (g == puzzle->thisTargetGear.get()) board.target = i;
        }
        // The tolerance is read from the puzzle itself rather than copied here, so a change to it
        // in the room also reaches the search.
        board.tolerance = puzzle->fDistanceOffset;
        return board;
    }

    // Both point into the opened room and are not owned here; SetUp fills them anew for each test.
    game::Puzzle181Code* puzzle = nullptr;
    game::Puzzle181_Switch* lever = nullptr;
};

TEST_F(GearTrain, TheBoardStartsStillBeyondTheBrassWheelAndNeedsAllThreeLooseGears) {
    EXPECT_FALSE(puzzle->isReadyToPuzzle);
    for (const auto& shadow : puzzle->LIST_SHADOW_GEAR) EXPECT_TRUE(shadow->activeSelf());
    for (const auto& g : puzzle->LIST_GEAR) {
        EXPECT_EQ(g->thisPuzzle.get(), puzzle);
        if (g->eGear == GEAR::normal) {
            EXPECT_FALSE(g->gameObject()->activeSelf()) << "shown before it is given";
        }
    }
    // Other tests take LIST_GEAR[0] as the starting gear without checking, so this assertion also
    // guards the list order they lean on.
    game::Puzzle181_Gear* start = puzzle->LIST_GEAR[0].get();
    ASSERT_EQ(start->eGear, GEAR::starting);
    EXPECT_FALSE(puzzle->GetRootGear(start->vPOS())) << "the starting gear must stand off the pegs";
    EXPECT_TRUE(start->isRorating());
    EXPECT_TRUE(puzzle->thisTargetGear->tranROOT_GEAR()) << "the target sits on its peg";
    EXPECT_FALSE(puzzle->thisTargetGear->isRorating());

    R::Board board = BoardOf();
    auto placement = R::Solve(board);
    ASSERT_TRUE(placement.has_value()) << "no placement of the loose gears turns the target";
    int placed = 0;
    // The placement has one entry per loose gear: a peg index, or a negative number for a gear
    // left out. Each comparison adds 1 or 0, so {2, -1, 0} would count as 2.
    for (int peg : *placement) placed += peg >= 0;
    EXPECT_EQ(placed, 3) << "the train should need every gear the socket takes";
}

TEST_F(GearTrain, TheSearchedPlacementDraggedAsAPlayerTurnsTheTargetAndTheLeverSolvesIt) {
    GiveGears();
    // The board is taken after the gears are shown but before any drag, so the search works from
    // their start places.
    R::Board board = BoardOf();
    auto placement = R::Solve(board);
    ASSERT_TRUE(placement.has_value());
    Pull();
    EXPECT_FALSE(lever->thisSwitch->isOpening()) << "the lever refuses while the target is still";
    EXPECT_EQ(Heard(), Clips{"sfx_lever_refused"});
    // Entry k of the placement belongs to board.loose[k], which in turn is an index into
    // LIST_GEAR; mixing up the two numberings would drag the wrong gear.
    for (size_t k = 0; k < board.loose.size(); ++k) {
        if ((*placement)[k] < 0) continue;
        game::Puzzle181_Gear* gear = puzzle->LIST_GEAR[board.loose[k]].get();
        // Let go a little off the peg: within 0.2 the gear still seats itself on it.
        Drag(gear, PegAt((*placement)[k]) + Vector2{0.12f, -0.12f});
        // The release point is about 0.17 from the peg (0.12 times the square root of two), inside
        // the 0.2 reach, so the gear must hold exactly the peg the search chose.
        EXPECT_EQ(gear->tranROOT_GEAR(), puzzle->LIST_ROOT_GEAR[(*placement)[k]].get());
    }
    Step(3);
    EXPECT_TRUE(puzzle->thisTargetGear->isRorating());
    EXPECT_FALSE(puzzle->UNLOCKED()) << "not before the lever";
    // isRorating only reports a state; comparing the angle across six frames proves that the wheel
    // really moves.
    float angle = puzzle->thisTargetGear->transform().rotationZ();
    Step(6);
    EXPECT_NE(puzzle->thisTargetGear->transform().rotationZ(), angle);
    // Takes away the clips left by the drags, so the next check sees the lever's pull alone.
    Heard();
    Pull();
    EXPECT_TRUE(lever->thisSwitch->isOpening());
    EXPECT_TRUE(puzzle->UNLOCKED());
    // The order is part of the check: the solving sound comes ahead of the lever's own.
    EXPECT_EQ(Heard(), (Clips{"sfx_puzzle_solved", "sfx_lever_pull"}));
    Pull();
    EXPECT_EQ(Heard(), Clips{"sfx_lever_refused"}) << "a lever already on refuses";
    EXPECT_TRUE(lever->thisSwitch->isOpening());
    // A solved board keeps its gears from being dragged.
    game::Puzzle181_Gear* gear = puzzle->LIST_GEAR[board.loose[0]].get();
    // The place is noted before the drag, which aims 2 units off on both axes, so comparing x is
    // enough to show that the gear stayed.
    Vector2 at = gear->vPOS();
    Drag(gear, at + Vector2{2, 2});
    EXPECT_EQ(gear->vPOS().x, at.x);
}

TEST_F(GearTrain, BeforeTheSocketIsFullAPressLiftsAndStopsAGearAndItsReleaseSeatsItBack) {
    // A given gear seated on the first peg by hand, as a loose gear lying there would be.
    game::Puzzle181_Gear* large = Gear("Large");
    large->gameObject()->SetActive(true);
    Step();
    // With an argument tranROOT_GEAR seats the gear, without one it reads the peg. Seating it
    // directly avoids a drag, which would not move the gear while the set is incomplete.
    large->tranROOT_GEAR(puzzle->LIST_ROOT_GEAR[0].get());
    Step(2);
    ASSERT_TRUE(large->isRorating()) << "the large gear meshes with the brass wheel on the first peg";
    Vector2 at = large->vPOS();
    // Press, move and release each get a frame of their own, so the state after each one can be
    // checked separately.
    engine::InputDriver::TouchDown(0, ScreenAt(at));
    Step();
    EXPECT_FALSE(large->isRorating());
    EXPECT_FALSE(large->tranROOT_GEAR());
    engine::InputDriver::TouchMove(0, ScreenAt(at + Vector2{2, 1}));
    Step();
    EXPECT_EQ(large->vPOS().x, at.x) << "not ready: dragging does not move it";
    // The finger lifts well away from the peg while the gear has not moved, so the seating must go
    // by the gear's own place and not by the touch.
    engine::InputDriver::TouchUp(0, ScreenAt(at + Vector2{2, 1}));
    Step();
    EXPECT_EQ(large->tranROOT_GEAR(), puzzle->LIST_ROOT_GEAR[0].get());
    EXPECT_EQ(Heard(), (Clips{"sfx_gear_down", "sfx_gear_up"}));
    // The release only seats the gear; a further frame is needed before it takes up the turning
    // again.
    Step();
    EXPECT_TRUE(large->isRorating()) << "it turns again from the next frame";
}

TEST_F(GearTrain, AGearLetGoBeyondAPegsReachStaysLooseAndStillBesideTheTurningWheel) {
    GiveGears();
    game::Puzzle181_Gear* large = Gear("Large");
    // Just past the 0.2 reach, where the 0.17 offset of the solving test still seats a gear;
    // together the two pin the limit from both sides.
    Drag(large, PegAt(0) + Vector2{0.21f, 0});
    EXPECT_FALSE(large->tranROOT_GEAR());
    Step(5);
    EXPECT_FALSE(large->isRorating());
}

TEST_F(GearTrain, APausedGameFreezesTheWheelsAndTheirDriveRule) {
    game::Puzzle181_Gear* start = puzzle->LIST_GEAR[0].get();
    Step();
    float angle = start->transform().rotationZ();
    // The frames still run while the state is ShowingUI, so an unchanged angle shows that the
    // gears heed the state. Exact equality is right here, as nothing may write the angle.
    game::GameLoop::SetState(game::GameLoop::STATE::ShowingUI);
    Step(10);
    EXPECT_EQ(start->transform().rotationZ(), angle);
    game::GameLoop::SetState(game::GameLoop::STATE::Running);
    Step();
    EXPECT_NE(start->transform().rotationZ(), angle);
}

TEST_F(GearTrain, TheStartingGearTouchedAndLetGoOffThePegsTurnsOnRatherThanStallTheTrain) {
    game::Puzzle181_Gear* start = puzzle->LIST_GEAR[0].get();
    // The handlers are called directly with no frame between, so the gear must be turning as soon
    // as OnMouseUp returns, whereas the large gear is checked a frame after its release.
    start->OnMouseDown();
    EXPECT_FALSE(start->isRorating()) << "a press stops every gear";
    start->OnMouseUp();
    EXPECT_FALSE(start->tranROOT_GEAR());
    EXPECT_TRUE(start->isRorating()) << "it drives itself, so it must not stay stopped";
}

}  // namespace
