#pragma once
#include <string_view>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/puzzles/Password.h"
#include "game/world/SwipeDetection.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/ItemPartManager.h"

namespace game {

// The lamp-order puzzle: once its socket holds every bulb, the lamps tapped must light in the order of
// LIST_CORRECT_LIGHT; a wrong lamp puts every lamp out a moment later and the attempt starts again.
class Puzzle171Code : public Password {
  public:
    ENGINE_TYPE_NAME(Puzzle171Code)

    static constexpr float kResetDelay = 0.35f;  // scaled seconds from a wrong lamp to the lamps going out
    static constexpr float kFlashTime = 0.3f;    // how long every lamp shows when the socket fills

    engine::Ref<ItemPartManager> thisItemManaager;  // its set must be complete before lamps light
    engine::Ref<SwipeDetection> thisSwipeDetection;
    std::vector<engine::Ref<Closet>> LIST_CORRECT_LIGHT;  // every lamp, in the order they must light
    int iIndex = -1;                                      // position of the lamp lit last; -1 for none
    // A wrong lamp was lit in this attempt: nothing but the lamps going out starts a fresh one.
    bool isWrongAttempt = false;

    void Clicked();
    void CheckFinish() override;
    void ResetAllLight();
    engine::Routine IeAnimationLight();
    void HandleOnCollectFinished();

    void OnEnable() override;
    void OnDisable() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    // ResetAllLight without its sound.
    void PutOutAllLights();
    int PositionOf(const Closet* lamp) const;
    void SetAllLights(bool lit);
};

}  // namespace game
