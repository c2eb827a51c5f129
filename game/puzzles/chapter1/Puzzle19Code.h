#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/Puzzel19_Card.h"
#include "game/world/SwipeDetection.h"

namespace game {

// The card-swap puzzle: numbered cards in three groups. Two tapped cards exchange their numbers a quarter
// of a second later; solved when each group adds up to its target.
class Puzzle19Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle19Code)

    struct SpriteIndex {
        engine::Sprite* _sprite = nullptr;
        int _index = 0;
        engine::Sprite* sprSprite() const { return _sprite; }
        int iIndex() const { return _index; }
        void VisitFields(engine::FieldVisitor& v);
    };
    struct GroupCard {
        std::vector<engine::Ref<Puzzel19_Card>> ListCards;
        int iSumToCorrect = 0;
        bool isCorrect() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<SwipeDetection> thisSwipeDetection;
    std::vector<SpriteIndex> LIST_SPRITE_INDEX;
    engine::Ref<Puzzel19_Card> thisCard1;
    engine::Ref<Puzzel19_Card> thisCard2;
    engine::AudioClip* auChangeOfPlace = nullptr;
    GroupCard thisGroupCard1;
    GroupCard thisGroupCard2;
    GroupCard thisGroupCard3;

    void Clicked();
    engine::Routine ChangeCard(engine::Ref<Puzzel19_Card> card1, engine::Ref<Puzzel19_Card> card2);
    void ResetState();
    // The picture of a card number; null when the list has none.
    engine::Sprite* GetSpriteIndex(int index) const;

    void CheckFinish() override;
    void OnEnable() override;
    // A swap still waiting when the room closes is dropped with its picks, so the next visit takes picks.
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
