#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Puzzle19Code;

// One numbered card of the card-swap puzzle.
class Puzzel19_Card : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Puzzel19_Card)

    engine::Ref<Puzzle19Code> thisPuzzle;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderder;  // taken at creation
    int _index = 0;

    int iINDEX() const { return _index; }
    // Stores the number and shows its picture.
    void iINDEX(int value);
    // Tints all four channels: grey and half-transparent while chosen, white otherwise.
    void isChoosing(bool value);

    void Awake() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
