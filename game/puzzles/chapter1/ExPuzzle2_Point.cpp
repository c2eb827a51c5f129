/*
 * Keeps a waypoint's visited mark and its tint in step, and hands presses to its level only while
 * the game loop is running.
 */
#include "game/puzzles/chapter1/ExPuzzle2_Point.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/chapter1/ExPuzzle2_Level.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExPuzzle2_Point);

void ExPuzzle2_Point::isChose(bool value) {
    // The mark is stored even without a renderer, so the level's rules do not depend on the
    // sprite.
    _chose = value;
    if (engine::SpriteRenderer* renderer = sprRenderder.get())
        renderer->color = value ? engine::Color(0.6f, 0.6f, 0.6f, 0.6f) : engine::Color(1, 1, 1, 1);
}

void ExPuzzle2_Point::Start() {
    // The renderer is fetched before the mark is cleared, so that the white tint reaches the
    // sprite.
    sprRenderder = GetComponent<engine::SpriteRenderer>();
    isChose(false);
}

void ExPuzzle2_Point::OnMouseDown() {
    if (GameLoop::Current() != GameLoop::STATE::Running) return;
    if (ExPuzzle2_Level* level = thisLevel.get()) level->AddPoint(*this);
}

void ExPuzzle2_Point::VisitFields(engine::FieldVisitor& v) {
    v("thisLevel", thisLevel);
    v("isStartingPoint", isStartingPoint);
    v("isEndingPoint", isEndingPoint);
}

}  // namespace game
