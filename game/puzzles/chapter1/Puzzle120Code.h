#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/motion/AnimationEvent.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/ThePartOfItemManager.h"

namespace game {

// The music box: a press gives the item chosen in the bag to its set of parts; once every part is in, the
// film object shows and plays, and the film's end solves the puzzle and opens the final closet.
class Puzzle120Code : public Password, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(Puzzle120Code)

    ThePartOfItemManager thisPart;                   // the parts it needs, each shown once given
    engine::Ref<AnimationEvent> thisAnimationEvent;  // the film's start and end
    engine::Ref<engine::GameObject> objAnimation;    // the film object; showing it plays the film
    engine::Ref<Closet> clFinal;                     // open exactly while solved

    void OnMouseDown() override;
    void HandleOnStarting() {}
    void HandleOnCompleted();
    // A second after any solve, the film's end or a skip: the lid shows open, so a skipped box still
    // offers its key in this visit.
    void SetFinish() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void ShowFilm(bool show);
};

}  // namespace game
