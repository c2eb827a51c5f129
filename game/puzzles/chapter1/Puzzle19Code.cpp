/*
 * Lets the player pick two cards and exchanges their numbers, while the card objects stay in their
 * groups. Clicked, subscribed to the swipe detector while the component is enabled, fills
 * thisCard1, then thisCard2, and starts ChangeCard, which swaps, clears the picks through
 * ResetState and calls CheckFinish. Those two picks are the shared state: while both are set,
 * further taps select nothing.
 */
#include "game/puzzles/chapter1/Puzzle19Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/chapter1/Puzzle19Rules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle19Code);

void Puzzle19Code::SpriteIndex::VisitFields(engine::FieldVisitor& v) {
    v("sprSprite", _sprite);
    v("iIndex", _index);
}

bool Puzzle19Code::GroupCard::isCorrect() const {
    // The rule works on list positions, so the cards present are packed into a list of their own.
    // Cards 4, missing and 7 give numbers {4, 7} at positions {0, 1}, which add up to 11.
    std::vector<int> numbers;
    Puzzle19Rules::Group group{{}, iSumToCorrect};
    for (const auto& card : ListCards) {
        if (!card) continue;
        group.cards.push_back(static_cast<int>(numbers.size()));
        numbers.push_back(card->iINDEX());
    }
    return Puzzle19Rules::IsGroupCorrect(numbers, group);
}

void Puzzle19Code::GroupCard::VisitFields(engine::FieldVisitor& v) {
    v("ListCards", ListCards);
    v("iSumToCorrect", iSumToCorrect);
}

engine::Sprite* Puzzle19Code::GetSpriteIndex(int index) const {
    for (const SpriteIndex& entry : LIST_SPRITE_INDEX)
        if (entry.iIndex() == index) return entry.sprSprite();
    return nullptr;
}

void Puzzle19Code::Clicked() {
    if (GameLoop::Current() != GameLoop::STATE::Running || UNLOCKED()) return;
    PlaySoundHitToObj();
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* picked =
        thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    Puzzel19_Card* card = picked ? picked->GetComponent<Puzzel19_Card>() : nullptr;
    if (!card) return;
    if (!thisCard1) {
        thisCard1 = card;
        card->isChoosing(true);
    } else if (!thisCard2) {
        // Tapping the first card again also lands here; ChangeCard sees the same card twice and
        // treats it as taking the pick back.
        thisCard2 = card;
        card->isChoosing(true);
        StartRoutine(ChangeCard(thisCard1, thisCard2));
    }
}

// The references are taken by value, so the routine keeps its own two cards across the wait even
// if the members are cleared meanwhile.
engine::Routine Puzzle19Code::ChangeCard(engine::Ref<Puzzel19_Card> card1, engine::Ref<Puzzel19_Card> card2) {
    if (!card1 || !card2) co_return;
    if (card1 == card2) {
        card1->isChoosing(false);
    } else {
        engine::WaitForSeconds wait{0.25f};
        co_await wait;
        // Tested again because either card may have gone during the wait; the swap is then
        // skipped, but the picks are still cleared below.
        if (card1 && card2) {
            int number1 = card1->iINDEX();
            card1->iINDEX(card2->iINDEX());
            card2->iINDEX(number1);
            UiSound::PlayOneShot(auChangeOfPlace, 1);
        }
    }
    ResetState();
    CheckFinish();
}

void Puzzle19Code::ResetState() {
    if (thisCard1) thisCard1->isChoosing(false);
    if (thisCard2) thisCard2->isChoosing(false);
    thisCard1 = nullptr;
    thisCard2 = nullptr;
}

void Puzzle19Code::CheckFinish() {
    if (!thisGroupCard1.isCorrect() || !thisGroupCard2.isCorrect() || !thisGroupCard3.isCorrect()) return;
    UNLOCKED(true);
}

void Puzzle19Code::OnEnable() {
    Password::OnEnable();
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Subscribe<&Puzzle19Code::Clicked>(this);
}

void Puzzle19Code::OnDisable() {
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Unsubscribe<&Puzzle19Code::Clicked>(this);
    ResetState();
}

void Puzzle19Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("thisSwipeDetection", thisSwipeDetection);
    v("LIST_SPRITE_INDEX", LIST_SPRITE_INDEX);
    v("auChangeOfPlace", auChangeOfPlace);
    v("thisGroupCard1", thisGroupCard1);
    v("thisGroupCard2", thisGroupCard2);
    v("thisGroupCard3", thisGroupCard3);
}

}  // namespace game
