/*
 * Fills a link with three callbacks and hands it to the settings popup; they capture nothing, so
 * they hold no pointer that could outlive its object.
 */
#include "game/ads/AdsLinks.h"

#include "game/ads/AdsConsentController.h"
#include "game/ads/TheAdsManager.h"
#include "game/ui/Setting.h"

namespace game {

void AdsLinks::Install() {
    Setting::AdsLink link;
    link.privacyFormAvailable = []() -> std::optional<bool> {
        const AdsConsentController* consent = AdsConsentController::Instance();
        // nullopt means there is no controller, which the caller can tell from a controller that
        // answers false.
        if (!consent) return std::nullopt;
        return consent->IsPrivacyFormAvailable();
    };
    link.showInterstitialWithGlobalCountTime = [] {
        TheAdsManager* ads = TheAdsManager::Instance();
        if (!ads) return false;
        ads->ShowInterstitialAdsWithGlobalCountTime();
        // True says the manager took the request, not that an ad appeared.
        return true;
    };
    link.showPrivacyOptions = [] {
        TheAdsManager* ads = TheAdsManager::Instance();
        if (!ads) return false;
        ads->ShowPrivacyOptions();
        return true;
    };
    Setting::SetAdsLink(std::move(link));
}

}  // namespace game
