/*
 * Snaps dropped stones into slots and unlocks the puzzle when each listed pair of stone and slot
 * lies together. Letting go of a stone leads to CheckFinish, which first snaps the stones, then
 * tests the pairs, and on success unlocks and stops further dragging. ListMovingStone drives the
 * dragging and snapping, while ListStone holds the pairs for the win test, so a stone has to
 * appear in both to be moved and judged.
 */
#include "game/puzzles/chapter1/ExPuzzle5_Maincode.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/chapter1/DragPieceRules.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExPuzzle5_Maincode);

namespace {
// Drops z, so a difference in depth between stone and slot does not count toward their distance.
engine::Vector2 PlaneOf(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x, p.y};
}
}  // namespace

bool ExPuzzle5_Maincode::Stone::isCorrectPos() const {
    const engine::GameObject* stone = tranStone.get();
    const engine::GameObject* slot = tranCollectPos.get();
    // A pair missing either end can never be placed.
    if (!stone || !slot) return false;
    return DragPieceRules::IsWithin(PlaneOf(*stone), PlaneOf(*slot), DragPieceRules::kStonePlaced);
}

void ExPuzzle5_Maincode::Stone::VisitFields(engine::FieldVisitor& v) {
    v("tranStone", tranStone);
    v("tranCollectPos", tranCollectPos);
}

void ExPuzzle5_Maincode::isAllowPuzzle(bool value) {
    for (const auto& stone : ListMovingStone)
        if (stone) stone->isAllowDragging = value;
}

void ExPuzzle5_Maincode::UpdateStonePos() {
    std::vector<engine::Vector2> slots;
    for (const auto& slot : ListStoneRootPos)
        if (slot) {
            // Empty references are left out, so the index found below belongs to this list and not
            // to ListStoneRootPos: if the second of three slots is empty, slots[1] is the third.
            slots.push_back(PlaneOf(*slot));
        }
    for (const auto& stone : ListMovingStone) {
        if (!stone) continue;
        int at = DragPieceRules::SnapSlot(slots, stone->vPOS(), fMinDisOffset, DragPieceRules::Reach::Below);
        // A negative index means no slot is near enough, and the stone stays where it was dropped.
        if (at >= 0) stone->vPOS(slots[at]);
    }
}

void ExPuzzle5_Maincode::Start() {
    Password::Start();
    // A puzzle that is already unlocked at this point starts with its stones fixed in place.
    isAllowPuzzle(!UNLOCKED());
}

void ExPuzzle5_Maincode::CheckFinish() {
    // Snapping comes before the test, so the pairs are judged by where the stones settle, not
    // where they were let go. This makes CheckFinish move stones even when the puzzle stays
    // unsolved.
    UpdateStonePos();
    for (const auto& stone : ListStone)
        if (!stone.isCorrectPos()) return;
    UNLOCKED(true);
    isAllowPuzzle(false);
}

void ExPuzzle5_Maincode::SetFinish() {
    Password::SetFinish();
    if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::rate_us);
}

void ExPuzzle5_Maincode::OnEnable() {
    Password::OnEnable();
    for (const auto& stone : ListMovingStone)
        if (stone) stone->OnMouseUpEvent.Subscribe<&ExPuzzle5_Maincode::HandleOnMouseUp>(this);
}

void ExPuzzle5_Maincode::OnDisable() {
    for (const auto& stone : ListMovingStone)
        if (stone) stone->OnMouseUpEvent.Unsubscribe<&ExPuzzle5_Maincode::HandleOnMouseUp>(this);
}

void ExPuzzle5_Maincode::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("ListStone", ListStone);
    v("ListMovingStone", ListMovingStone);
    v("ListStoneRootPos", ListStoneRootPos);
    v("fMinDisOffset", fMinDisOffset);
}

}  // namespace game
