#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// The stones of the garden wall: drag each stone into a slot; a stone dropped near a slot snaps into it.
// Solved when every stone lies in the slot where it belongs; the rating popup follows a second later.
class ExPuzzle5_Maincode : public Password {
  public:
    ENGINE_TYPE_NAME(ExPuzzle5_Maincode)

    // One win pair: a stone and the slot where it belongs.
    class Stone {
      public:
        engine::Ref<engine::GameObject> tranStone;
        engine::Ref<engine::GameObject> tranCollectPos;

        // Strictly within 0.35 of its slot, whatever the snap distance.
        bool isCorrectPos() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<Stone> ListStone;
    std::vector<engine::Ref<MovingObjWithDragBehaviour>> ListMovingStone;
    std::vector<engine::Ref<engine::GameObject>> ListStoneRootPos;
    float fMinDisOffset = 0.35f;

    void isAllowPuzzle(bool value);
    // Every stone lying strictly within the snap distance of its nearest slot is put on it (z 0).
    void UpdateStonePos();

    void Start() override;
    void CheckFinish() override;
    void SetFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOnMouseUp() { CheckFinish(); }
};

}  // namespace game
