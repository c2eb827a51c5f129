// The card-puzzle base: taps through the swipe detector and the picker cycle the card under the finger,
// every card on its correct picture solves it, and a blocked puzzle is grey and ignores taps.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/PasswordCard.h"
#include "game/world/SwipeDetection.h"
#include "puzzles_fixture.h"

namespace {
using namespace puzzles_test;
using game::PasswordCard;

class CardPuzzle : public PuzzleTest {
  protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        // The index matters in the tests: 0 to 2 form the cycle, and 3, "stray", is left out of
        // LIST_CARD_SPRITE to serve as a picture the cycle does not know.
        for (const char* id : {"moon", "sun", "star", "stray"}) {
            auto sprite = std::make_unique<engine::Sprite>();
            sprite->id(id);
            // The vector owns the sprites through unique_ptr, so their addresses stay the same
            // when it grows, and the plain pointers from S() remain valid as long as the fixture
            // does.
            sprites.push_back(std::move(sprite));
        }
        engine::GameObject* cameraObject = engine::SceneManager::CreateGameObject("RoomCamera");
        cameraObject->transform().position({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        detector = engine::SceneManager::CreateGameObject("Swipe")->AddComponent<game::SwipeDetection>();
    }

    engine::Sprite* S(int i) const { return sprites[i].get(); }

    // Two cards at x = -2 and x = 2, both showing the first picture; the answer is (sun, star).
    PasswordCard* AddCards(bool locked = false) {
        // The loop index ties everything together: card i stands at position i of LIST_CARD_OBJ
        // and is judged against entry i of LIST_CORRECT_SPRITE. From picture 0, card 0 therefore
        // needs one tap and card 1 needs two.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* card = engine::SceneManager::CreateGameObject("Card" + std::to_string(i));
            card->transform().position({i == 0 ? -2.f : 2.f, 0, 0});
            card->AddComponent<engine::BoxCollider2D>();
            card->AddComponent<engine::SpriteRenderer>()->sprite = S(0);
            cards.push_back(card);
        }
        return AddPuzzle<PasswordCard>("p_cards", "Cards", [&](PasswordCard& p) {
            p.thisSwipeDetection = detector;
            p.thisRoomCamera = camera;
            for (auto* card : cards) p.LIST_CARD_OBJ.push_back(card);
            p.LIST_CARD_SPRITE = {S(0), S(1), S(2)};
            p.LIST_CORRECT_SPRITE = {S(1), S(2)};
            p._lockPuzzle = locked;
        });
    }

    // Press and release happen at the same screen point with one frame between them, so the
    // detector sees a click and not a swipe.
    void Tap(engine::Vector2 world) {
        engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        engine::InputDriver::TouchDown(0, {s.x, s.y});
        Step();
        engine::InputDriver::TouchUp(0, {s.x, s.y});
        Step();
    }
    void TapCard(int i) { Tap({i == 0 ? -2.f : 2.f, 0}); }
    engine::Sprite* Shown(int i) const { return cards[i]->GetComponent<engine::SpriteRenderer>()->sprite; }
    engine::Color Tint(int i) const { return cards[i]->GetComponent<engine::SpriteRenderer>()->color; }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<engine::GameObject*> cards;
    engine::Camera* camera = nullptr;
    game::SwipeDetection* detector = nullptr;
};

TEST_F(CardPuzzle, ATapMovesTheCardUnderTheFingerOnAndTheRightPicturesSolveIt) {
    PasswordCard* puzzle = AddCards();
    Step();
    TapCard(0);
    EXPECT_EQ(Shown(0), S(1));
    EXPECT_EQ(Shown(1), S(0));
    EXPECT_EQ(Effects(), std::vector<std::string>{"hit"});
    // The count stays at the one "hit" from the first tap, so a tap that finds no card makes no
    // sound.
    Tap({0, 3});  // nothing under the finger
    EXPECT_EQ(Effects().size(), 1u);

    TapCard(1);
    // Card 0 is already right here, but card 1 shows the sun and needs the star: one correct card
    // does not solve the puzzle.
    EXPECT_FALSE(puzzle->UNLOCKED());
    TapCard(1);
    EXPECT_EQ(Shown(1), S(2));
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_TRUE(IsStored("p_cards"));
    EXPECT_EQ(LinesWith("___ finish"), 1);

    // Card 0 shows picture 1, so a tap that still worked would move it on to picture 2.
    TapCard(0);
    EXPECT_EQ(Shown(0), S(1)) << "a solved puzzle ignores taps";
}

TEST_F(CardPuzzle, TheCycleWrapsAndAPictureOutsideItStartsAgainAtTheFirst) {
    PasswordCard* puzzle = AddCards();
    auto* renderer = cards[0]->GetComponent<engine::SpriteRenderer>();
    // Picture 2 is the last of the cycle and wraps to 0. Picture 3 is not in the cycle, so there
    // is no next one and the card falls back to 0.
    struct Case {
        int shown;
        int want;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}};
    for (const Case& c : cases) {
        renderer->sprite = S(c.shown);
        // Calling the step directly leaves out the finger, the sound and the lock, so the result
        // depends on the shown picture alone.
        puzzle->UpdateSpiteCard(renderer);
        EXPECT_EQ(Shown(0), S(c.want)) << c.shown;
    }
    // A card with no picture is treated like one outside the cycle and gets the first.
    renderer->sprite = nullptr;
    puzzle->UpdateSpiteCard(renderer);
    EXPECT_EQ(Shown(0), S(0));
    puzzle->LIST_CARD_SPRITE.clear();
    // With an empty list there is no first picture to fall back to, so the renderer must be left
    // untouched.
    puzzle->UpdateSpiteCard(renderer);
    EXPECT_EQ(Shown(0), S(0)) << "an empty cycle leaves the card as it is";
}

TEST_F(CardPuzzle, ABlockedPuzzleIsGreyAndIgnoresTapsUntilFreed) {
    PasswordCard* puzzle = AddCards(true);
    Step();
    EXPECT_EQ(Tint(0), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Tint(1), engine::Color(0.5f, 0.5f, 0.5f, 1));
    TapCard(0);
    EXPECT_EQ(Shown(0), S(0));
    EXPECT_TRUE(Effects().empty());

    puzzle->IS_LOCKED_PUZZLE(false);
    // No frame runs between freeing the puzzle and this check: the setter itself restores the
    // colour.
    EXPECT_EQ(Tint(0), engine::Color(1, 1, 1, 1));
    TapCard(0);
    EXPECT_EQ(Shown(0), S(1));
}

TEST_F(CardPuzzle, AnInactivePuzzleStopsListeningToTheDetector) {
    PasswordCard* puzzle = AddCards();
    Step();
    puzzle->gameObject()->SetActive(false);
    TapCard(0);
    EXPECT_EQ(Shown(0), S(0));
    puzzle->gameObject()->SetActive(true);
    TapCard(0);
    EXPECT_EQ(Shown(0), S(1));
    // A second subscription would also show in the picture, since one tap would then advance the
    // card twice.
    EXPECT_EQ(detector->OnClick.Count(), 1u) << "one subscription after re-enabling";
}

TEST_F(CardPuzzle, ACardPuzzleWithNoCardsIsSolvedAtItsFirstCheckAndMissingAnswersNeverMatch) {
    auto* empty = AddPuzzle<PasswordCard>("p_empty", "Empty");
    // With no cards there is nothing that could be wrong, so the check passes and solves the
    // puzzle.
    empty->CheckFinish();
    EXPECT_TRUE(empty->UNLOCKED());

    PasswordCard* puzzle = AddCards();
    // Both cards show picture 0, so card 0 matches its answer. Card 1 has no entry at its index,
    // and that must count as wrong and not be read past the end of the list.
    puzzle->LIST_CORRECT_SPRITE = {S(0)};  // one answer for two cards
    EXPECT_FALSE(puzzle->isCorrectPassword());
}

}  // namespace
