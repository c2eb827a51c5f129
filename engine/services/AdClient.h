#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdBannerView.h"
#include "engine/services/AdError.h"
#include "engine/services/AdFullScreenAd.h"
#include "engine/services/AdRequest.h"

namespace engine {

// The primary mobile ad client: start-up, interstitial and rewarded loads, banners. Every answer runs on the
// main thread, never within the call that asked for it.
class AdClient {
  public:
    using LoadDone = std::function<void(std::shared_ptr<AdFullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdClient() = default;

    virtual void SetRequestConfiguration(std::vector<std::string> testDeviceIds) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      LoadDone done) = 0;
    virtual std::shared_ptr<AdBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;

    // The client in use: the one a test installed, else the stand-in built from the "ads.primary" settings.
    static AdClient& Current();
    static void Use(std::shared_ptr<AdClient> client);  // tests
    static void Forget();                               // back to the stand-in (reset)
};

}  // namespace engine
