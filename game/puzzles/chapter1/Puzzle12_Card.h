#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Puzzle12Code;

// One cell of the tile-slide grid. The cell never moves: its face number and the empty mark pass between
// cells. A marked cell must end showing face 1.
class Puzzle12_Card : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Puzzle12_Card)

    engine::Ref<Puzzle12Code> thisPuzzle;
    int _index = 0;
    bool isHuman = false;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;  // taken at start
    int _x = 0, _y = 0;
    bool isEmpty = false;

    int iIndex() const { return _index; }
    // Kept within 0..2; shows that face, black while empty and white otherwise.
    void iIndex(int value);
    int iX() const { return _x; }
    int iY() const { return _y; }
    bool IS_EMPTY() const { return isEmpty; }
    void IS_EMPTY(bool value);
    // Unmarked, or showing face 1.
    bool isCorrect() const;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void ApplyColour();
};

}  // namespace game
