#pragma once
#include "engine/core/Ref.h"
#include "game/world/Room.h"
#include "game/world/hotspots/Item.h"
#include "game/world/hotspots/ThePartOfItemManager.h"

namespace game {

class Password;

// An object that leads into a puzzle room, once the items it needs are given.
class ItemToPuzzleUI : public Item {
  public:
    ENGINE_TYPE_NAME(ItemToPuzzleUI)

    ThePartOfItemManager thisPart;
    engine::Ref<Room> GoToRoomPuzzle;
    engine::Ref<Password> thisPassword;  // optional
    bool isAlwayGoToPasswordUI = false;

    ItemToPuzzleUI() { isNeedToZoom = true; }

    void Start() override { thisPart.Start(); }
    void OnClicked() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
