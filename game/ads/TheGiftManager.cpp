#include "game/ads/TheGiftManager.h"

#include "game/ads/WatchAdForGold.h"
#include "game/foundation/Log.h"
#include "game/ui/TheUIManager.h"

namespace game {

void TheGiftManager::Get() {
    if (eCurrentGift == GIFT::nothing) return;
    if (eCurrentGift == GIFT::free_gem) {
        // Showing comes first: a popup never shown before registers itself when it first wakes.
        if (TheUIManager* ui = TheUIManager::GetInstance()) ui->ShowPopup(TheUIManager::POP_UP::free_golds);
        if (WatchAdForGold* popup = WatchAdForGold::Instance())
            popup->SHOW_QUESTION(false);
        else
            Log::Info("[Ads] no free-gold popup to show: the reward is dropped");
    }
    eCurrentGift = GIFT::nothing;
}

}  // namespace game
