#pragma once
#include "engine/core/Event.h"
#include "game/world/hotspots/Item.h"
#include "game/world/hotspots/ThePartOfItemManager.h"

namespace game {

// A hot-spot that only takes items: puzzles use it as a socket and hear when its set becomes complete.
class ItemPartManager : public Item {
  public:
    ENGINE_TYPE_NAME(ItemPartManager)

    ThePartOfItemManager thisPartManager;
    engine::Event<> OnCollectFinished;

    ItemPartManager() { isNeedToZoom = true; }

    bool isComplete() const { return thisPartManager.isComplete(); }

    void Start() override;
    void OnClicked() override;
    virtual void FinishCollection() {}

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
