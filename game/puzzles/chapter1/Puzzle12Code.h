#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/Puzzle12_Card.h"
#include "game/world/SwipeDetection.h"

namespace game {

// The tile-slide puzzle: a square grid of cells showing faces, one of them empty. A tap on a cell beside the
// empty one slides its face there; solved when every marked cell shows face 1. Taps keep sliding faces
// after the solve; the solved state stays.
class Puzzle12Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle12Code)

    struct SpriteCard {
        engine::Sprite* sprCard = nullptr;
        int iIndex = 0;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct SpriteCardManager {
        std::vector<SpriteCard> LIST_SPRITE_CARD;
        // The first entry showing that face; null when none does.
        SpriteCard* GetSpriteCard(int index);
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<game::SwipeDetection> SwipeDetection;
    int iSizeArray = 5;
    std::vector<engine::Ref<Puzzle12_Card>> LIST_CARD;
    // [column x][row y], built at start.
    std::vector<std::vector<engine::Ref<Puzzle12_Card>>> ARRAY_CARD;
    SpriteCardManager thisSpriteCardManager;
    engine::AudioClip* auCannot = nullptr;

    void UpdateCardToArray();
    Puzzle12_Card* GetEmptyNeighbor(const Puzzle12_Card& from) const;
    void ChangedCard(Puzzle12_Card& card1, Puzzle12_Card& card2);
    void HandleOnClick();

    void Start() override;
    void CheckFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
