/*
 * Gives a dropped torch the position of its nearest pedestal, and unlocks when every listed torch
 * reports that it stands right.
 */
#include "game/puzzles/chapter1/Puzzle13Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/chapter1/DragPieceRules.h"
#include "game/puzzles/chapter1/Puzzle13_Torche.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle13Code);

std::optional<engine::Vector2> Puzzle13Code::GetNearestStonePedestal(engine::Vector2 fromPos) const {
    std::vector<engine::Vector2> pedestals;
    // Null pedestals are left out, so the index found below fits this local vector and may not fit
    // LIST_STONE_PEDESTAL.
    for (const auto& pedestal : LIST_STONE_PEDESTAL)
        if (pedestal) {
            engine::Vector3 p = pedestal->transform().position();
            pedestals.push_back({p.x, p.y});
        }
    int nearest = DragPieceRules::NearestIndex(pedestals, fromPos);
    if (nearest < 0) return std::nullopt;
    return pedestals[nearest];
}

void Puzzle13Code::CheckFinish() {
    // A null entry blocks the solve, as a missing torch cannot stand anywhere.
    for (const auto& torch : LIST_TORCHE)
        if (!torch || !torch->isCorrectPos()) return;
    UNLOCKED(true);
}

void Puzzle13Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("LIST_STONE_PEDESTAL", LIST_STONE_PEDESTAL);
    v("LIST_TORCHE", LIST_TORCHE);
}

}  // namespace game
