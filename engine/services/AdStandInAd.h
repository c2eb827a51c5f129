#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdFullScreenAd.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdStandInOptions.h"

namespace engine {

// A stand-in interstitial or rewarded ad: showing it puts up the ad overlay for `showSeconds`, with a close
// button from the start. A rewarded ad pays its reward when the time has run; closing earlier pays nothing.
class AdStandInAd : public AdFullScreenAd, public std::enable_shared_from_this<AdStandInAd> {
  public:
    AdStandInAd(AdFormat format, std::string unitId, AdStandInOptions options, int serial);

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !used_ && !destroyed_; }
    void Show(std::function<void()> onUserEarnedReward) override;
    void Destroy() override;
    std::string ResponseInfo() const override;

    static constexpr const char* kOverlayName = "AdOverlay";

  private:
    void Closed();
    template <class F>
    void Notice(F fn);

    AdFormat format_;
    std::string unitId_;
    AdStandInOptions options_;
    int serial_;
    bool used_ = false;
    bool destroyed_ = false;
    std::function<void()> reward_;
    Ref<AdOverlay> overlay_;
};

}  // namespace engine
