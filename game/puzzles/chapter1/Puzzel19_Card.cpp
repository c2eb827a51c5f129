/*
 * Shows the picture its puzzle holds for the card's number and tints the card while it is chosen.
 */
#include "game/puzzles/chapter1/Puzzel19_Card.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle19Code.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzel19_Card);

void Puzzel19_Card::iINDEX(int value) {
    // The number is kept even when the renderer or the puzzle is absent and nothing can be drawn;
    // OnEnable applies it again later.
    _index = value;
    engine::SpriteRenderer* renderer = thisSpriteRenderder.get();
    Puzzle19Code* puzzle = thisPuzzle.get();
    if (!renderer || !puzzle) return;
    // A number without a picture keeps the card's current picture, so the card never goes blank.
    if (engine::Sprite* picture = puzzle->GetSpriteIndex(value))
        renderer->sprite = picture;
    else
        Log::Info("Puzzel19_Card: no picture for number " + std::to_string(value));
}

void Puzzel19_Card::isChoosing(bool value) {
    if (engine::SpriteRenderer* renderer = thisSpriteRenderder.get())
        renderer->color = value ? engine::Color(0.6f, 0.6f, 0.6f, 0.6f) : engine::Color(1, 1, 1, 1);
}

void Puzzel19_Card::Awake() {
    // Awake runs before OnEnable, which needs the renderer to draw the stored number and clear the
    // tint.
    thisSpriteRenderder = GetComponent<engine::SpriteRenderer>();
}

void Puzzel19_Card::OnEnable() {
    // Enabling redraws from the stored number, so a value set while nothing could be drawn shows
    // up now, and a card never comes back still tinted as chosen.
    iINDEX(_index);
    isChoosing(false);
}

void Puzzel19_Card::VisitFields(engine::FieldVisitor& v) {
    v("thisPuzzle", thisPuzzle);
    v("_index", _index);
}

}  // namespace game
