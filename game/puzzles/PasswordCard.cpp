/*
 * Turns taps into card changes and tests the result. Awake collects each card's renderer; while
 * enabled, the swipe detector's OnClick leads to Clicked, which picks the card under the pointer,
 * moves its picture on with UpdateSpiteCard and lets CheckFinish compare the cards with their
 * correct pictures. A full match goes to the base class through UNLOCKED(true).
 */
#include "game/puzzles/PasswordCard.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PasswordCard);

namespace {
const engine::Color kBlockedTint{0.5f, 0.5f, 0.5f, 1};
const engine::Color kFreeTint{1, 1, 1, 1};
}  // namespace

void PasswordCard::IS_LOCKED_PUZZLE(bool value) {
    _lockPuzzle = value;
    for (const auto& card : LIST_CARD_RENDERER)
        if (engine::SpriteRenderer* renderer = card.get()) renderer->color = value ? kBlockedTint : kFreeTint;
}

bool PasswordCard::isCorrectPassword() const {
    for (size_t i = 0; i < LIST_CARD_RENDERER.size(); ++i) {
        const engine::SpriteRenderer* renderer = LIST_CARD_RENDERER[i].get();
        // A card without a renderer or without a correct picture can never match.
        if (!renderer || i >= LIST_CORRECT_SPRITE.size()) return false;
        const engine::Sprite* shown = renderer->sprite;
        // Sprites are compared by pointer, so a different Sprite object with the same picture does
        // not match.
        if (shown != LIST_CORRECT_SPRITE[i]) return false;
    }
    return true;
}

void PasswordCard::Awake() {
    Password::Awake();
    // Sized up front so that index i names the same card in both lists; a missing object leaves a
    // null entry, which isCorrectPassword counts as no match.
    LIST_CARD_RENDERER.assign(LIST_CARD_OBJ.size(), nullptr);
    for (size_t i = 0; i < LIST_CARD_OBJ.size(); ++i)
        if (engine::GameObject* card = LIST_CARD_OBJ[i].get())
            LIST_CARD_RENDERER[i] = card->GetComponent<engine::SpriteRenderer>();
}

void PasswordCard::Start() {
    Password::Start();
    // Writes the loaded value back through the setter to tint the cards, which needs the renderers
    // Awake collected.
    IS_LOCKED_PUZZLE(_lockPuzzle);
}

void PasswordCard::CheckFinish() {
    Log::Info("check...");
    if (!isCorrectPassword()) return;
    Log::Info("___ finish");
    UNLOCKED(true);
}

void PasswordCard::OnEnable() {
    Password::OnEnable();
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Subscribe<&PasswordCard::Clicked>(this);
}

void PasswordCard::OnDisable() {
    if (SwipeDetection* detector = thisSwipeDetection.get())
        detector->OnClick.Unsubscribe<&PasswordCard::Clicked>(this);
}

void PasswordCard::Clicked() {
    // Taps change nothing while the loop is in another state, such as ShowingUI with the bag open,
    // or once the puzzle is solved.
    if (GameLoop::Current() != GameLoop::STATE::Running || _lockPuzzle || UNLOCKED()) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* hit = thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    if (!hit) return;
    engine::SpriteRenderer* card = hit->GetComponent<engine::SpriteRenderer>();
    // Only cards carry colliders in a card room; anything else hit is not a tap on a card.
    if (!card) return;
    UpdateSpiteCard(card);
    CheckFinish();
    PlaySoundHitToObj();
}

void PasswordCard::UpdateSpiteCard(engine::SpriteRenderer* card) {
    if (!card || LIST_CARD_SPRITE.empty()) return;
    const engine::Sprite* shown = card->sprite;
    auto it = std::find(LIST_CARD_SPRITE.begin(), LIST_CARD_SPRITE.end(), shown);
    // In a cycle of four, index 1 goes to 2, while index 3 gives 4 and wraps to 0 below.
    size_t next = it == LIST_CARD_SPRITE.end() ? 0 : static_cast<size_t>(it - LIST_CARD_SPRITE.begin()) + 1;
    if (next >= LIST_CARD_SPRITE.size()) next = 0;
    card->sprite = LIST_CARD_SPRITE[next];
}

void PasswordCard::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("thisSwipeDetection", thisSwipeDetection);
    v("LIST_CARD_OBJ", LIST_CARD_OBJ);
    v("LIST_CARD_SPRITE", LIST_CARD_SPRITE);
    v("LIST_CORRECT_SPRITE", LIST_CORRECT_SPRITE);
    v("_lockPuzzle", _lockPuzzle);
}

}  // namespace game
