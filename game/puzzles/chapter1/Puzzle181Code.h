#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/puzzles/Password.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/ItemPartManager.h"

namespace game {

class Puzzle181_Gear;

// The clock mechanism's gear train: once its socket holds the three gears, the player drags them onto the
// pegs so that the turning starts at the starting gear and reaches the target gear, then pulls the lever.
// Solved when the target gear turns and the lever is on. No popup follows.
class Puzzle181Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle181Code)

    std::vector<engine::Ref<engine::GameObject>> LIST_ROOT_GEAR;
    std::vector<engine::Ref<Puzzle181_Gear>> LIST_GEAR;  // its order breaks ties of the drive rule
    engine::Ref<ItemPartManager> thisPartManager;
    std::vector<engine::Ref<engine::GameObject>> LIST_SHADOW_GEAR;
    engine::Ref<Puzzle181_Gear> thisTargetGear;
    float fDistanceOffset = 0.11f;
    bool isReadyToPuzzle = false;  // the socket's set is complete; never saved
    engine::Ref<Closet> clSwitch;

    // The first peg at most 0.2 from `fromPos`, or null.
    engine::GameObject* GetRootGear(engine::Vector2 fromPos) const;
    // The first gear of LIST_GEAR that meshes with `fromGear`, or null.
    Puzzle181_Gear* GetConnectedGear(const Puzzle181_Gear& fromGear) const;
    bool isConnectedGears(const Puzzle181_Gear& gear1, const Puzzle181_Gear& gear2) const;
    void UpdateReadyPuzzle();
    void HandleOnFinished();
    void ChangedPosGear() {}

    void Start() override;
    void CheckFinish() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
