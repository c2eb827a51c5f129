// The stones, torches, compass arrows and ring lock as shipped: each starts unsolved, every piece can reach
// its place, and dragging or turning the pieces as a player does solves it; the drops and turns keep to
// their snap and reach distances, and the sounds and the rating popup follow the rules of each puzzle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/chapter1/DragPieceRules.h"
#include "game/puzzles/chapter1/ExPuzzle5_Maincode.h"
#include "game/puzzles/chapter1/Puzzle13Code.h"
#include "game/puzzles/chapter1/Puzzle13_Torche.h"
#include "game/puzzles/chapter1/Puzzle15Code.h"
#include "game/puzzles/chapter1/Puzzle15_Arrow.h"
#include "game/puzzles/chapter1/Puzzle17LockCode.h"
#include "game/puzzles/chapter1/Puzzle17Lock_Circle.h"
#include "tests/content/puzzle_room_fixture.h"

namespace {

namespace R = game::DragPieceRules;
using Clips = std::vector<std::string>;
using engine::Vector2;

// Drops z, since the fingers and the distances in these tests work in the plane.
Vector2 PlaneOf(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}

// A room opened alone, with a finger that goes down, moves and lifts at world points.
class DragRoom : public puzzle_room_test::PuzzleRoomContent {
  protected:
    // The press lands on the piece's centre, so a piece that follows the finger ends with its
    // centre at `to`, unless it snaps.
    void Drag(const engine::GameObject& piece, Vector2 to) { DragFromTo(PlaneOf(piece), to); }
    // Turns a piece about its centre by `degrees`, pressing `grip` from the centre along its current angle.
    void Turn(const engine::GameObject& piece, float degrees, float grip = 1.0f) {
        Vector2 c = PlaneOf(piece);
        // The rotation is in degrees and the cosine and sine need radians. At 90 degrees with a
        // grip of 1 the press falls one unit above the centre.
        float a = piece.transform().rotationZ() / game::MotionRules::kRadToDeg;
        Vector2 from = c + Vector2{std::cos(a), std::sin(a)} * grip;
        // The finger moves along the straight line between the two points and not along the arc;
        // the end point alone fixes the total turn.
        DragFromTo(from, R::RotateAbout(from, c, degrees));
    }
};

// ---- stones
class Stones : public DragRoom {
  protected:
    void SetUp() override {
        DragRoom::SetUp();
        Open("PuzzleRoom_Stones");
        puzzle = dynamic_cast<game::ExPuzzle5_Maincode*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
    }
    // The index runs over ListStone. The first test checks that ListMovingStone holds the same
    // stones in the same order, which later tests rely on.
    engine::GameObject* StoneOf(int i) { return puzzle->ListStone[i].tranStone.get(); }
    Vector2 SlotOf(int i) { return PlaneOf(*puzzle->ListStone[i].tranCollectPos); }
    game::ExPuzzle5_Maincode* puzzle = nullptr;
};

TEST_F(Stones, EveryStoneHasItsOwnSlotAndDraggingEachThereSolvesTheWall) {
    ASSERT_EQ(puzzle->ListStone.size(), puzzle->ListMovingStone.size());
    ASSERT_GE(puzzle->ListStone.size(), 3u);
    for (size_t i = 0; i < puzzle->ListStone.size(); ++i) {
        EXPECT_EQ(puzzle->ListStone[i].tranStone.get(), puzzle->ListMovingStone[i]->gameObject());
        EXPECT_FALSE(puzzle->ListStone[i].isCorrectPos()) << "stone " << i << " starts in its slot";
        // Compares with the earlier stones only, which meets each pair once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(puzzle->ListStone[i].tranCollectPos.get(), puzzle->ListStone[j].tranCollectPos.get());
    }
    for (size_t i = 0; i < puzzle->ListStone.size(); ++i) {
        // Checked before each drop, so the puzzle may unlock at the last stone and no sooner.
        EXPECT_FALSE(puzzle->UNLOCKED()) << "solved early, before stone " << i;
        Drag(*StoneOf(i), SlotOf(i) + Vector2{0.2f, -0.2f});  // 0.28 off: it drops in
        EXPECT_TRUE(puzzle->ListStone[i].isCorrectPos()) << "stone " << i;
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
    for (const auto& stone : puzzle->ListMovingStone) EXPECT_FALSE(stone->isAllowDragging);
    // A solved wall's stones no longer move.
    Vector2 at = PlaneOf(*StoneOf(0));
    // The stone must not follow the finger by even a fraction, so the next line compares exactly.
    Drag(*StoneOf(0), at + Vector2{0, -2});
    EXPECT_EQ(PlaneOf(*StoneOf(0)).y, at.y);
}

TEST_F(Stones, AStoneSnapsInsideTheSnapDistanceOnlyAndTwoStonesMayShareASlot) {
    Vector2 slot = SlotOf(1);
    // 0.36 misses and 0.3 below drops in, so the pair pins the snap distance between the two.
    Drag(*StoneOf(0), slot + Vector2{0.36f, 0});
    EXPECT_NEAR(PlaneOf(*StoneOf(0)).x, slot.x + 0.36f, 1e-3) << "0.36 away: it stays where it was dropped";
    Drag(*StoneOf(0), slot + Vector2{0.3f, 0});
    EXPECT_NEAR(PlaneOf(*StoneOf(0)).x, slot.x, 1e-4);
    EXPECT_EQ(StoneOf(0)->transform().position().z, 0);
    // Stone 0 already lies in this slot. Stone 2 is let go 0.3 above it and must still be pulled
    // to the centre.
    Drag(*StoneOf(2), slot + Vector2{0, 0.3f});
    EXPECT_NEAR(PlaneOf(*StoneOf(2)).y, slot.y, 1e-4) << "nothing keeps a second stone out";
    EXPECT_NEAR(PlaneOf(*StoneOf(0)).x, slot.x, 1e-4);
    // A stone in a slot that is not its own does not count, so sharing a slot solves nothing.
    EXPECT_FALSE(puzzle->UNLOCKED());
}

TEST_F(Stones, AReleaseOfOneStoneAlsoDropsAnyOtherStoneLyingWithinReachOfASlot) {
    // Stone 1 put 0.3 beside slot 2 without a release of its own.
    Vector2 slot = SlotOf(2);
    // Sets the position directly. No finger lifts from this stone, so nothing has tested it
    // against the slots yet.
    puzzle->ListMovingStone[1]->vPOS(slot + Vector2{0.3f, 0});
    Vector2 away = PlaneOf(*StoneOf(0)) + Vector2{0, -1.5f};
    // Only this release triggers the test of the stones; stone 1 dropping in shows that the test
    // covers more than the dragged piece.
    Drag(*StoneOf(0), away);
    EXPECT_NEAR(PlaneOf(*StoneOf(1)).x, slot.x, 1e-4) << "only the released stone was tested";
    EXPECT_NEAR(PlaneOf(*StoneOf(0)).y, away.y, 1e-3) << "the released stone lies far from every slot";
}

TEST_F(Stones, SolvingPlaysTheStonesSoundsThenTheUnlockAndTheRatingPopupComesASecondLater) {
    // Stops one short of the end, so the last stone is placed with an empty sound list and its
    // three clips can be compared exactly.
    for (size_t i = 0; i + 1 < puzzle->ListStone.size(); ++i) Drag(*StoneOf(i), SlotOf(i));
    Heard();
    size_t last = puzzle->ListStone.size() - 1;
    Drag(*StoneOf(last), SlotOf(last));
    EXPECT_EQ(Heard(), (Clips{"sfx_stone_lift", "sfx_stone_drop", "sfx_puzzle_solved"}));
    // The call must be waiting right after the solve; 70 frames later the wait is over and it must
    // have run.
    EXPECT_TRUE(puzzle->IsInvoking("SetFinish"));
    Step(70);
    EXPECT_FALSE(puzzle->IsInvoking("SetFinish")) << "SetFinish ran with no popup manager in the scene";
}

TEST_F(Stones, AfterASkipTheStonesStillMoveAndCompletingThemOnlyStopsTheDragging) {
    puzzle->Skip();
    ASSERT_TRUE(puzzle->UNLOCKED());
    // Lets a call delayed by the skip run out, so the last check of this test can only see one
    // started by completing the wall.
    Step(70);
    for (const auto& stone : puzzle->ListMovingStone) EXPECT_TRUE(stone->isAllowDragging);
    Heard();
    for (size_t i = 0; i < puzzle->ListStone.size(); ++i) Drag(*StoneOf(i), SlotOf(i));
    // Dragging stops when the stones are complete, not when the puzzle is unlocked, which is why
    // it was still allowed after the skip.
    for (const auto& stone : puzzle->ListMovingStone) EXPECT_FALSE(stone->isAllowDragging);
    for (const std::string& clip : Heard()) EXPECT_NE(clip, "sfx_puzzle_solved") << "no second unlock";
    EXPECT_FALSE(puzzle->IsInvoking("SetFinish"));
}

// ---- torches
class Torches : public DragRoom {
  protected:
    void SetUp() override {
        DragRoom::SetUp();
        Open("PuzzleRoom_Torches");
        puzzle = dynamic_cast<game::Puzzle13Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
    }
    game::Puzzle13_Torche* TorchOf(int i) { return puzzle->LIST_TORCHE[i].get(); }
    // The pedestal that torch i itself names as correct, not the one at position i in the puzzle's
    // list.
    Vector2 PedestalOf(int i) { return PlaneOf(*TorchOf(i)->thisCorrectStonePedestal); }
    game::Puzzle13Code* puzzle = nullptr;
};

TEST_F(Torches, EachTorchHasItsOwnPedestalAndSettingEveryOneThereSolvesTheAltar) {
    ASSERT_EQ(puzzle->LIST_TORCHE.size(), puzzle->LIST_STONE_PEDESTAL.size());
    for (size_t i = 0; i < puzzle->LIST_TORCHE.size(); ++i) {
        // Each torch must refer back to this very puzzle.
        EXPECT_EQ(TorchOf(i)->thisPuzzle.get(), puzzle);
        EXPECT_FALSE(TorchOf(i)->isCorrectPos());
        // No torch starts within reach of a pedestal, so none snaps at its first touch.
        EXPECT_FALSE(
            puzzle->GetNearestStonePedestal(PlaneOf(*TorchOf(i)->gameObject())).has_value() &&
            engine::Vector2::Distance(*puzzle->GetNearestStonePedestal(PlaneOf(*TorchOf(i)->gameObject())),
                                      PlaneOf(*TorchOf(i)->gameObject())) <= TorchOf(i)->fminDistance);
    }
    for (size_t i = 0; i < puzzle->LIST_TORCHE.size(); ++i) {
        EXPECT_FALSE(puzzle->UNLOCKED());
        // The offset measures the square root of 1.44 + 2.25, which is 1.92. The torch must jump
        // from there onto the pedestal to count as correct.
        Drag(*TorchOf(i)->gameObject(), PedestalOf(i) + Vector2{1.2f, -1.5f});  // 1.92 off: it still snaps
        EXPECT_TRUE(TorchOf(i)->isCorrectPos()) << "torch " << i;
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
    Step(70);
    EXPECT_FALSE(puzzle->IsInvoking("SetFinish"));
}

TEST_F(Torches, ATorchLetGoJustBeyondReachStaysAndOnAWrongPedestalDoesNotCount) {
    Vector2 pedestal = PedestalOf(0);
    // 2.05 is too far while 1.92 still snaps in the test above, so the two tests hold the reach
    // between those values.
    Drag(*TorchOf(0)->gameObject(), pedestal + Vector2{0, -2.05f});
    EXPECT_NEAR(PlaneOf(*TorchOf(0)->gameObject()).y, pedestal.y - 2.05f, 1e-3);
    // Let go 0.71 from another torch's pedestal: the snap takes any pedestal in reach, and only
    // the later comparison asks whether it is the right one.
    Drag(*TorchOf(0)->gameObject(), PedestalOf(1) + Vector2{0.5f, -0.5f});
    EXPECT_NEAR(PlaneOf(*TorchOf(0)->gameObject()).x, PedestalOf(1).x, 1e-4);
    EXPECT_FALSE(TorchOf(0)->isCorrectPos());
}

TEST_F(Torches, TheTorchesOfASolvedAltarStayPutButStillSoundAtPressAndRelease) {
    for (size_t i = 0; i < puzzle->LIST_TORCHE.size(); ++i) Drag(*TorchOf(i)->gameObject(), PedestalOf(i));
    ASSERT_TRUE(puzzle->UNLOCKED());
    Heard();
    Vector2 at = PlaneOf(*TorchOf(0)->gameObject());
    Drag(*TorchOf(0)->gameObject(), at + Vector2{3, -3});
    // A solved torch does not move at all, so the position is compared exactly, while the press
    // and the release still reach it and play their clips.
    EXPECT_EQ(PlaneOf(*TorchOf(0)->gameObject()).x, at.x);
    EXPECT_EQ(Heard(), (Clips{"sfx_torch_lift", "sfx_torch_set"}));
}

// ---- compass arrows and the ring lock: the same rules with their own pieces.
struct DialCase {
    const char* prefab;
    // The middle of the sound names: "dial" stands for sfx_dial_grab and sfx_dial_let_go.
    const char* grab;
};
// Runs each test once per room. Both rooms are driven through Puzzle15Code, so the cast in SetUp
// also demands that the ring lock's puzzle is one.
class Dials : public DragRoom, public ::testing::WithParamInterface<DialCase> {
  protected:
    void SetUp() override {
        DragRoom::SetUp();
        Open(GetParam().prefab);
        puzzle = dynamic_cast<game::Puzzle15Code*>(room->thisPassword());
        ASSERT_TRUE(puzzle);
    }
    game::Puzzle15_Arrow* ArrowOf(int i) { return puzzle->LIST_ARROW[i].get(); }
    // The turn that brings piece i's marker onto its target.
    float TurnOf(int i) {
        game::Puzzle15_Arrow* a = ArrowOf(i);
        // Worked out from the current positions on every call, so after a turn it gives what is
        // left to turn.
        return R::TurnToward(PlaneOf(*a->gameObject()), PlaneOf(*a->thisRootPoint),
                             PlaneOf(*a->thisTargetPoint));
    }
    // Pressed on the marker's own circle, which lies inside the piece's collider and above any piece under
    // it.
    float Grip(int i) {
        // A turn keeps the marker at this distance from the centre, so the value holds throughout
        // a test.
        return engine::Vector2::Distance(PlaneOf(*ArrowOf(i)->gameObject()),
                                         PlaneOf(*ArrowOf(i)->thisRootPoint));
    }
    game::Puzzle15Code* puzzle = nullptr;
};

TEST_P(Dials, EveryPieceCanReachItsMarkAndTurningEachThereSolvesThePuzzle) {
    ASSERT_GE(puzzle->LIST_ARROW.size(), 3u);
    for (size_t i = 0; i < puzzle->LIST_ARROW.size(); ++i) {
        game::Puzzle15_Arrow* a = ArrowOf(i);
        ASSERT_TRUE(a->thisRootPoint && a->thisTargetPoint);
        EXPECT_EQ(a->thisPuzzle.get(), puzzle);
        Vector2 c = PlaneOf(*a->gameObject());
        // Turning only moves the marker around a circle, so a target farther from that circle than
        // the marker's tolerance could never be met at any angle.
        EXPECT_TRUE(R::CanReach(c, engine::Vector2::Distance(c, PlaneOf(*a->thisRootPoint)),
                                PlaneOf(*a->thisTargetPoint), R::kMarkerReached));
        // Starting more than 30 degrees away keeps a piece from counting as correct before it is
        // turned.
        EXPECT_GT(std::fabs(TurnOf(i)), 30) << "piece " << i << " starts too near its mark";
    }
    for (size_t i = 0; i < puzzle->LIST_ARROW.size(); ++i) {
        EXPECT_FALSE(puzzle->UNLOCKED());
        Turn(*ArrowOf(i)->gameObject(), TurnOf(i), Grip(i));
        EXPECT_TRUE(ArrowOf(i)->isCorrectPos()) << "piece " << i;
    }
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_P(Dials, AMarkerJustInsideItsReachCountsAndJustOutsideDoesNot) {
    game::Puzzle15_Arrow* a = ArrowOf(0);
    Vector2 c = PlaneOf(*a->gameObject());
    // The marker's distance from the centre, needed to change the allowed straight-line miss into
    // an angle.
    float radius = engine::Vector2::Distance(c, PlaneOf(*a->thisRootPoint));
    // The chord of 0.39 and of 0.41 as turns past the mark.
    float inside = 2 * std::asin(0.39f / (2 * radius)) * game::MotionRules::kRadToDeg;
    // A chord d on radius r spans 2 * asin(d / 2r). With a radius of 2, 0.39 gives 11.19 degrees
    // and 0.41 gives 11.77, so the two cases lie about half a degree apart on either side of the
    // 0.4 limit.
    float outside = 2 * std::asin(0.41f / (2 * radius)) * game::MotionRules::kRadToDeg;
    Turn(*a->gameObject(), TurnOf(0) + outside, Grip(0));
    EXPECT_FALSE(a->isCorrectPos());
    // TurnOf is measured again from where the first turn left the marker, so this moves it back
    // only by the small difference.
    Turn(*a->gameObject(), TurnOf(0) + inside, Grip(0));
    EXPECT_TRUE(a->isCorrectPos());
}

TEST_P(Dials, TurningGoesOnAfterTheSolveAndNeverLocksItAgain) {
    for (size_t i = 0; i < puzzle->LIST_ARROW.size(); ++i)
        Turn(*ArrowOf(i)->gameObject(), TurnOf(i), Grip(i));
    ASSERT_TRUE(puzzle->UNLOCKED());
    Heard();
    float before = ArrowOf(0)->transform().rotationZ();
    // Piece 0 leaves its mark by a quarter turn, yet the puzzle must stay unlocked.
    Turn(*ArrowOf(0)->gameObject(), 90, Grip(0));
    // The remainder folds whole turns away: from 300 to 30 degrees the difference less 90 is -360,
    // which becomes 0.
    EXPECT_NEAR(std::remainder(ArrowOf(0)->transform().rotationZ() - before - 90, 360.0f), 0, 0.5f);
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_EQ(Heard(), (Clips{std::string("sfx_") + GetParam().grab + "_grab",
                              std::string("sfx_") + GetParam().grab + "_let_go"}));
}

TEST_P(Dials, APressOnAnInnerPieceTurnsThatPieceOnly) {
    // Each press lands on the piece under the finger: turning one leaves the others as they were.
    std::vector<float> angles;
    for (const auto& a : puzzle->LIST_ARROW) angles.push_back(a->transform().rotationZ());
    size_t last = puzzle->LIST_ARROW.size() - 1;
    // Pressed at its own marker's distance, where the last piece must take the touch before any
    // piece beneath it.
    Turn(*ArrowOf(last)->gameObject(), 45, Grip(last));
    // Exact comparison, because a piece that was not touched must not turn at all.
    for (size_t i = 0; i < last; ++i) EXPECT_EQ(ArrowOf(i)->transform().rotationZ(), angles[i]) << i;
    EXPECT_NE(ArrowOf(last)->transform().rotationZ(), angles[last]);
}

// substr(11) cuts off "PuzzleRoom_", so the cases are named CompassArrows and RingLock.
INSTANTIATE_TEST_SUITE_P(ShippedRooms, Dials,
                         ::testing::Values(DialCase{"PuzzleRoom_CompassArrows", "dial"},
                                           DialCase{"PuzzleRoom_RingLock", "ring"}),
                         [](const auto& info) { return std::string(info.param.prefab).substr(11); });

// Uses the plain drag fixture, whose SetUp opens no room, since the test opens four in turn.
TEST_F(DragRoom, TheRingLockIsARingPuzzleAndOnlyThePiecesOfTheFourRoomsCarryColliders) {
    struct Case {
        const char* prefab;
        // Each component pointer turns into a bool, true when the object carries that kind of
        // piece.
        std::function<bool(const engine::GameObject&)> isPiece;
    } cases[] = {
        {"PuzzleRoom_Stones",
         [](const engine::GameObject& o) { return o.GetComponent<game::MovingObjWithDragBehaviour>(); }},
        {"PuzzleRoom_Torches",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzle13_Torche>(); }},
        {"PuzzleRoom_CompassArrows",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzle15_Arrow>(); }},
        {"PuzzleRoom_RingLock",
         [](const engine::GameObject& o) { return o.GetComponent<game::Puzzle17Lock_Circle>(); }},
    };
    for (const auto& c : cases) {
        Open(c.prefab);
        // An extra collider could take a touch meant for a piece, so each one found must sit on an
        // object that the room's rule accepts as a piece.
        for (auto* collider : room->gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
            EXPECT_TRUE(c.isPiece(*collider->gameObject()))
                << c.prefab << ": " << collider->gameObject()->name();
        if (std::string(c.prefab) == "PuzzleRoom_RingLock") {
            // The Dials tests reach this room through Puzzle15Code only; here its own type is
            // demanded.
            EXPECT_TRUE(dynamic_cast<game::Puzzle17LockCode*>(room->thisPassword()));
        }
        // Clears the room before the next one is opened and mounts the content again, as the
        // fixture does at its start. Open then sets `room` anew.
        engine::Engine::Reset();
        engine::MountContent(engine::Application::contentPath());
    }
}

}  // namespace
