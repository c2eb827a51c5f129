#pragma once
#include <functional>
#include <string>

#include "engine/services/AdError.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

// A loaded interstitial or rewarded ad of the primary ad client. Shown once; its notices run on the main
// thread. A notice left unset is skipped.
class AdFullScreenAd {
  public:
    virtual ~AdFullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual bool CanShowAd() const = 0;
    // `onUserEarnedReward` (rewarded ads only) runs when the user has watched long enough for the reward.
    virtual void Show(std::function<void()> onUserEarnedReward = nullptr) = 0;
    // No notice of this ad runs afterwards.
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    std::function<void(long long valueMicros, const std::string& currencyCode)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

}  // namespace engine
