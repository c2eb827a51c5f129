// The lamp shelf, portrait wall and music box rooms as shipped: each starts unsolved, its pieces agree with
// its clue, and the cards and the box's film solve their puzzles when played through the room's camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inventory/CollectionItem.h"
#include "game/puzzles/chapter1/Puzzle120Code.h"
#include "game/puzzles/chapter1/Puzzle171Code.h"
#include "game/puzzles/chapter1/Puzzle18Code.h"
#include "tests/content/puzzle_room_fixture.h"

namespace {

using puzzle_room_test::PuzzleRoomContent;

// A missing object, renderer or sprite gives an empty string, so a room lacking a mark fails as a
// readable mismatch and does not crash the test.
std::string SpriteId(const engine::GameObject* object) {
    auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->id() : "";
}

// Every component of type T below an object, the object itself and inactive ones included.
template <class T>
void Collect(engine::GameObject* object, std::vector<T*>& out) {
    // Whatever the list held is replaced, not added to. T is deduced from the list, so callers
    // choose the component by the vector they pass.
    out = object->GetComponentsInChildren<T>(true);
}

TEST_F(PuzzleRoomContent, TheLampsAreTheOnlyClosetsAndTheirOrderFollowsTheHourMarks) {
    Open("PuzzleRoom_LampOrder");
    auto* puzzle = dynamic_cast<game::Puzzle171Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    // The count must be fixed before the loop, which reads the four mark names by the same index.
    ASSERT_EQ(puzzle->LIST_CORRECT_LIGHT.size(), 4u);
    std::vector<game::Closet*> closets;
    Collect(room->gameObject(), closets);
    // Each lamp is itself a closet, so equal counts leave no room for a closet outside the order.
    EXPECT_EQ(closets.size(), puzzle->LIST_CORRECT_LIGHT.size()) << "a closet that is not a lamp";
    // Place i of the correct order must stand under mark i: the third lamp, for instance, needs
    // lamp_mark_III on its Mark child. Rearranging the lamps means changing the order list with
    // them.
    const char* marks[] = {"lamp_mark_I", "lamp_mark_II", "lamp_mark_III", "lamp_mark_IV"};
    for (size_t i = 0; i < puzzle->LIST_CORRECT_LIGHT.size(); ++i) {
        game::Closet* lamp = puzzle->LIST_CORRECT_LIGHT[i].get();
        ASSERT_TRUE(lamp) << i;
        EXPECT_EQ(SpriteId(Obj("Lamps/" + lamp->gameObject()->name() + "/Mark")), marks[i])
            << "lamp " << i + 1 << " of the order is not under its hour mark";
        EXPECT_FALSE(lamp->isOpening()) << lamp->gameObject()->name() << " starts lit";
    }
    ASSERT_TRUE(puzzle->thisItemManaager);
    std::vector<std::string> needs;
    // An empty slot is written as a dash, so it shows up in the comparison instead of being
    // followed as a null pointer. The order of the items counts as well.
    for (auto* item : puzzle->thisItemManaager->thisPartManager.ARRAY_COLLECTION_ITEM_DATA)
        needs.push_back(item ? item->strID() : "-");
    EXPECT_EQ(needs, (std::vector<std::string>{"amber_bulb", "green_bulb"}));
    // Without the bulbs a lamp does not light.
    Tap(*puzzle->LIST_CORRECT_LIGHT[0]->gameObject());
    EXPECT_FALSE(puzzle->LIST_CORRECT_LIGHT[0]->isOpening());
    // The refused tap must leave no trace in the order either, so the index still stands before
    // the first place, 0.
    EXPECT_EQ(puzzle->iIndex, -1);
}

TEST_F(PuzzleRoomContent, ThePortraitCardsStartWrongAndTappingEachOnToItsPictureSolvesThem) {
    Open("PuzzleRoom_PortraitCards");
    auto* puzzle = dynamic_cast<game::Puzzle18Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    ASSERT_EQ(puzzle->LIST_CARD_OBJ.size(), 4u);
    // There may be more correct pictures than cards; only those with a card's index are compared.
    ASSERT_GE(puzzle->LIST_CORRECT_SPRITE.size(), puzzle->LIST_CARD_OBJ.size());
    EXPECT_FALSE(puzzle->isCorrectPassword());
    // Alone, the room names no machine and no sockets; the chapter scene adds both.
    EXPECT_FALSE(puzzle->IS_LOCKED_PUZZLE());
    std::vector<engine::BoxCollider2D*> colliders;
    Collect(room->gameObject(), colliders);
    EXPECT_EQ(colliders.size(), puzzle->LIST_CARD_OBJ.size()) << "only the cards may have colliders";
    const auto& cycle = puzzle->LIST_CARD_SPRITE;
    int taps = 0;
    for (size_t i = 0; i < puzzle->LIST_CARD_OBJ.size(); ++i) {
        engine::GameObject* card = puzzle->LIST_CARD_OBJ[i].get();
        // A card is tapped until it shows its picture, but at most as many times as the cycle has
        // pictures, so a picture missing from the cycle ends the loop and fails below instead of
        // hanging. A card three pictures short takes three taps, one already right takes none.
        for (size_t n = 0;
             n < cycle.size() && puzzle->LIST_CARD_RENDERER[i]->sprite != puzzle->LIST_CORRECT_SPRITE[i];
             ++n) {
            EXPECT_FALSE(puzzle->UNLOCKED()) << "solved early";
            Tap(*card);
            ++taps;
        }
        EXPECT_EQ(puzzle->LIST_CARD_RENDERER[i]->sprite, puzzle->LIST_CORRECT_SPRITE[i])
            << "card " << i + 1 << " never reaches its picture";
    }
    // The taps are counted over all the cards together, so one card may start close to its picture
    // if others start far from theirs.
    EXPECT_GE(taps, 6) << "too easy";
    EXPECT_TRUE(puzzle->UNLOCKED());
}

TEST_F(PuzzleRoomContent, TheMusicBoxFilmPlaysToItsEndAndSolvesTheBoxOverTheGateKey) {
    Open("PuzzleRoom_MusicBox");
    auto* puzzle = dynamic_cast<game::Puzzle120Code*>(room->thisPassword());
    ASSERT_TRUE(puzzle);
    std::vector<std::string> needs;
    for (auto* item : puzzle->thisPart.ARRAY_COLLECTION_ITEM_DATA)
        needs.push_back(item ? item->strID() : "-");
    EXPECT_EQ(needs, (std::vector<std::string>{"crank", "cylinder"}));
    EXPECT_EQ(puzzle->thisPart.ARRAY_OBJ_PART_OF_ITEM.size(), 2u);
    ASSERT_TRUE(puzzle->objAnimation && puzzle->clFinal && puzzle->thisAnimationEvent);
    EXPECT_FALSE(puzzle->objAnimation->activeSelf());
    EXPECT_FALSE(puzzle->clFinal->isOpening());
    std::vector<game::CollectionItem*> pickups;
    // The lid is still closed at this point, so the pick-up may be hidden; Collect finds inactive
    // objects as well.
    Collect(puzzle->clFinal->thisOpenStatus.objObjectStatus.get(), pickups);
    ASSERT_EQ(pickups.size(), 1u) << "the open lid shows no pick-up";
    // A pick-up without data yields an empty string, which cannot match the key's id.
    EXPECT_EQ(pickups[0]->_data ? pickups[0]->_data->strID() : "", "gate_key");

    // Without the parts a press shows nothing; the film itself, once shown, ends in the solve.
    Tap(*room->gameObject());
    EXPECT_FALSE(puzzle->objAnimation->activeSelf());
    // Showing the object by hand goes round the check for the parts and starts the film alone.
    puzzle->objAnimation->SetActive(true);
    Step(60);
    EXPECT_FALSE(puzzle->UNLOCKED()) << "the film ended early";
    // Together with the 60 frames before, this makes 210, so the film has to end after frame 60
    // and by frame 210. A longer or shorter film needs these counts changed.
    Step(150);
    EXPECT_TRUE(puzzle->UNLOCKED()) << "the film's end did not reach the puzzle";
    EXPECT_TRUE(puzzle->clFinal->isOpening());
    // The end of the film also hides its object again, leaving the opened lid in view.
    EXPECT_FALSE(puzzle->objAnimation->activeSelf());
}

}  // namespace
