// The garden stones and the torches, picked up and put down through their own components exactly at their
// snap distances: a stone snaps only strictly inside its distance, a torch also at exactly its distance.
#include <gtest/gtest.h>

#include "game/puzzles/chapter1/ExPuzzle5_Maincode.h"
#include "game/puzzles/chapter1/Puzzle13Code.h"
#include "game/puzzles/chapter1/Puzzle13_Torche.h"
#include "puzzles_motion_fixture.h"

namespace {
using namespace motion_test;

class SnapDistance : public MotionTest {
  protected:
    // Picks the piece up and puts it down where it lies.
    void PutDown(engine::Vector2 at) {
        Press(at);
        Lift(at);
    }
    static engine::Vector2 At(const engine::GameObject* o) {
        engine::Vector3 p = o->transform().position();
        return {p.x, p.y};
    }
};

TEST_F(SnapDistance, AStoneExactlyAtTheSnapDistanceStaysAndOneJustInsideSnapsIntoItsSlot) {
    engine::GameObject* slotA = AddObject("SlotA", {0, 0, 0});
    engine::GameObject* slotB = AddObject("SlotB", {0, 3, 0});
    engine::GameObject* stoneA = AddObject("StoneA", {0.35f, 0, 0}, true);
    engine::GameObject* stoneB = AddObject("StoneB", {0.34f, 3, 0}, true);
    auto* dragA = stoneA->AddComponent<game::MovingObjWithDragBehaviour>();
    auto* dragB = stoneB->AddComponent<game::MovingObjWithDragBehaviour>();
    engine::GameObject* wall = engine::SceneManager::CreateGameObject("Wall");
    wall->SetActive(false);
    auto* puzzle = wall->AddComponent<game::ExPuzzle5_Maincode>();
    puzzle->ListStoneRootPos = {slotA, slotB};
    puzzle->ListMovingStone = {dragA, dragB};
    wall->SetActive(true);
    Step();
    ASSERT_EQ(puzzle->fMinDisOffset, 0.35f);

    PutDown(At(stoneA));  // every stone is tested on a release, not only the one let go
    EXPECT_EQ(At(stoneA).x, 0.35f) << "exactly the snap distance away: no snap";
    EXPECT_EQ(At(stoneB).x, 0) << "just inside: snapped onto its slot";
    EXPECT_EQ(At(stoneB).y, 3);
}

TEST_F(SnapDistance, ATorchExactlyAtTheSnapDistanceSnapsOntoThePedestalAndOneJustBeyondStays) {
    engine::GameObject* pedestalA = AddObject("PedestalA", {0, 0, 0});
    engine::GameObject* pedestalB = AddObject("PedestalB", {0, 4, 0});
    engine::GameObject* hall = engine::SceneManager::CreateGameObject("Torches");
    hall->SetActive(false);
    auto* puzzle = hall->AddComponent<game::Puzzle13Code>();
    puzzle->LIST_STONE_PEDESTAL = {pedestalA, pedestalB};
    hall->SetActive(true);
    auto* torchA = AddObject("TorchA", {2, 0, 0}, true)->AddComponent<game::Puzzle13_Torche>();
    auto* torchB = AddObject("TorchB", {2.01f, 4, 0}, true)->AddComponent<game::Puzzle13_Torche>();
    torchA->thisPuzzle = puzzle;
    torchB->thisPuzzle = puzzle;
    Step();
    ASSERT_EQ(torchA->fminDistance, 2.0f);

    PutDown(At(torchA->gameObject()));
    EXPECT_EQ(At(torchA->gameObject()).x, 0) << "exactly the snap distance away: snapped";
    PutDown(At(torchB->gameObject()));
    EXPECT_EQ(At(torchB->gameObject()).x, 2.01f) << "beyond it: left where it was put down";
}

}  // namespace
