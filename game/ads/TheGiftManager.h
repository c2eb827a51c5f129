#pragma once
#include "engine/content/EnumInfo.h"

namespace game {

// The pending reward of a watched rewarded video: set by the network that reports the reward, consumed by
// the ad manager's next frame (or at once by the secondary network), which brings up the free-gold popup on
// its success screen.
class TheGiftManager {
  public:
    enum class GIFT : int { nothing = 0, free_gem = 1 };

    GIFT eCurrentGift = GIFT::nothing;

    GIFT eCURRENT_GIFT() const { return eCurrentGift; }
    void eCURRENT_GIFT(GIFT value) { eCurrentGift = value; }

    // Consumes the latch: a free-gold reward shows the popup on its success screen. The latch is empty
    // afterwards, also when there is no popup to show.
    void Get();
};

}  // namespace game

ENGINE_ENUM(game::TheGiftManager::GIFT, {"nothing", 0}, {"free_gem", 1})
