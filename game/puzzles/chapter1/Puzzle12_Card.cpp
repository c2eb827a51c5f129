/*
 * Holds one cell's face number and empty flag and redraws the sprite renderer whenever either is
 * set. The values are stored even while there is no renderer, and Start draws them once it has
 * found one.
 */
#include "game/puzzles/chapter1/Puzzle12_Card.h"

#include "engine/content/FieldVisitor.h"
#include "game/puzzles/chapter1/Puzzle12Code.h"
#include "game/puzzles/chapter1/Puzzle12Rules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle12_Card);

void Puzzle12_Card::iIndex(int value) {
    _index = Puzzle12Rules::ClampFace(value);
    if (engine::SpriteRenderer* renderer = thisSpriteRenderer.get()) {
        // Without a puzzle or a matching entry the old sprite stays, yet the face number has
        // changed, and isCorrect goes by the number.
        if (Puzzle12Code* puzzle = thisPuzzle.get())
            if (Puzzle12Code::SpriteCard* face = puzzle->thisSpriteCardManager.GetSpriteCard(_index))
                renderer->sprite = face->sprCard;
    }
    ApplyColour();
}

void Puzzle12_Card::IS_EMPTY(bool value) {
    isEmpty = value;
    ApplyColour();
}

bool Puzzle12_Card::isCorrect() const {
    return Puzzle12Rules::IsCellCorrect(isHuman, _index);
}

void Puzzle12_Card::Start() {
    thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Sending the loaded face through the setter both draws it and clamps it: a stored 5 becomes
    // 2.
    iIndex(_index);
}

void Puzzle12_Card::ApplyColour() {
    if (engine::SpriteRenderer* renderer = thisSpriteRenderer.get())
        renderer->color = isEmpty ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1);
}

void Puzzle12_Card::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("_index", _index);
    v("isHuman", isHuman);
    v("iX", _x);
    v("iY", _y);
    v("isEmpty", isEmpty);
}

}  // namespace game
