#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/Password.h"
#include "game/world/SwipeDetection.h"

namespace game {

// Base of puzzles made of picture cards: a tap moves the card under the finger on to the next picture of
// one shared cycle, and the puzzle is solved when every card shows its own correct picture. A blocked
// puzzle ignores taps and shows its cards grey.
class PasswordCard : public Password {
  public:
    ENGINE_TYPE_NAME(PasswordCard)

    engine::Ref<SwipeDetection> thisSwipeDetection;  // the tap source
    std::vector<engine::Ref<engine::GameObject>> LIST_CARD_OBJ;
    std::vector<engine::Ref<engine::SpriteRenderer>> LIST_CARD_RENDERER;  // made at creation, same order
    std::vector<engine::Sprite*> LIST_CARD_SPRITE;                        // the one cycle all cards share
    std::vector<engine::Sprite*> LIST_CORRECT_SPRITE;                     // card i's correct picture at i
    bool _lockPuzzle = false;

    bool IS_LOCKED_PUZZLE() const { return _lockPuzzle; }
    // Stores the value and tints every card: grey while blocked, white while free.
    void IS_LOCKED_PUZZLE(bool value);

    // Every card shows its correct picture (true when there are no cards).
    bool isCorrectPassword() const;

    void Awake() override;
    void Start() override;
    void CheckFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    // The tap handler: the card under the finger shows its next picture.
    virtual void Clicked();

    // Moves one card to the next picture of the cycle; a picture outside the cycle goes to its first.
    void UpdateSpiteCard(engine::SpriteRenderer* card);

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
