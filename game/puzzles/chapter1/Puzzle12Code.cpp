/*
 * Runs the tile-slide grid: a click is ray cast to a cell, the empty cell beside it is looked up,
 * and the two exchange face and empty mark before the solve test. Start has to build ARRAY_CARD
 * before a click can find a neighbour. The solve test reads LIST_CARD instead, so a cell left out
 * of the array still counts there.
 */
#include "game/puzzles/chapter1/Puzzle12Code.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle12Rules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle12Code);

void Puzzle12Code::SpriteCard::VisitFields(engine::FieldVisitor& v) {
    v("sprCard", sprCard);
    v("iIndex", iIndex);
}

// The result points into LIST_SPRITE_CARD, so it holds only until that vector changes.
Puzzle12Code::SpriteCard* Puzzle12Code::SpriteCardManager::GetSpriteCard(int index) {
    for (SpriteCard& card : LIST_SPRITE_CARD)
        if (card.iIndex == index) return &card;
    return nullptr;
}

void Puzzle12Code::SpriteCardManager::VisitFields(engine::FieldVisitor& v) {
    v("LIST_SPRITE_CARD", LIST_SPRITE_CARD);
}

void Puzzle12Code::Start() {
    Password::Start();
    UpdateCardToArray();
}

void Puzzle12Code::UpdateCardToArray() {
    // A negative size becomes 0, because as a vector length it would turn into a huge count.
    int size = iSizeArray > 0 ? iSizeArray : 0;
    ARRAY_CARD.assign(size, std::vector<engine::Ref<Puzzle12_Card>>(size));
    for (const auto& ref : LIST_CARD) {
        Puzzle12_Card* card = ref.get();
        if (!card) continue;
        // A cell placed outside the grid would write past the array; it is left out instead.
        if (card->iX() < 0 || card->iY() < 0 || card->iX() >= size || card->iY() >= size) {
            Log::Info("Puzzle12Code: cell outside the grid at " + std::to_string(card->iX()) + ", " +
                      std::to_string(card->iY()));
            continue;
        }
        // When two cells give the same coordinates, the later one in LIST_CARD takes the slot; a
        // slot that no cell claims stays null.
        ARRAY_CARD[card->iX()][card->iY()] = card;
    }
}

Puzzle12_Card* Puzzle12Code::GetEmptyNeighbor(const Puzzle12_Card& from) const {
    for (auto [x, y] : Puzzle12Rules::Neighbors(static_cast<int>(ARRAY_CARD.size()), from.iX(), from.iY())) {
        Puzzle12_Card* cell = ARRAY_CARD[x][y].get();
        if (cell && cell->IS_EMPTY()) return cell;
    }
    return nullptr;
}

void Puzzle12Code::ChangedCard(Puzzle12_Card& card1, Puzzle12_Card& card2) {
    // All four values are read before any is written, since each setter overwrites what the other
    // cell still needs. A filled cell with face 1 beside an empty one with face 0 ends up empty
    // with face 0, and its neighbour filled with face 1.
    int face1 = card1.iIndex(), face2 = card2.iIndex();
    bool empty1 = card1.IS_EMPTY(), empty2 = card2.IS_EMPTY();
    card1.IS_EMPTY(empty2);
    card2.IS_EMPTY(empty1);
    card1.iIndex(face2);
    card2.iIndex(face1);
}

void Puzzle12Code::HandleOnClick() {
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* picked =
        thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    Puzzle12_Card* card = picked ? picked->GetComponent<Puzzle12_Card>() : nullptr;
    if (!card) return;
    Puzzle12_Card* empty = GetEmptyNeighbor(*card);
    if (!empty) {
        UiSound::PlayOneShot(auCannot, 1);
        return;
    }
    ChangedCard(*card, *empty);
    CheckFinish();
    PlaySoundHitToObj();
}

void Puzzle12Code::CheckFinish() {
    // Null entries are skipped here, they do not hold back the solve.
    for (const auto& ref : LIST_CARD)
        if (ref && !ref->isCorrect()) return;
    UNLOCKED(true);
}

void Puzzle12Code::OnEnable() {
    Password::OnEnable();
    // The member SwipeDetection hides the class of the same name, so the type needs its namespace
    // here.
    if (game::SwipeDetection* detector = SwipeDetection.get())
        detector->OnClick.Subscribe<&Puzzle12Code::HandleOnClick>(this);
}

void Puzzle12Code::OnDisable() {
    if (game::SwipeDetection* detector = SwipeDetection.get())
        detector->OnClick.Unsubscribe<&Puzzle12Code::HandleOnClick>(this);
}

void Puzzle12Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("SwipeDetection", SwipeDetection);
    v("iSizeArray", iSizeArray);
    v("LIST_CARD", LIST_CARD);
    v("thisSpriteCardManager", thisSpriteCardManager);
    v("auCannot", auCannot);
}

}  // namespace game
