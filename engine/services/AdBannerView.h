#pragma once
#include <functional>
#include <string>

#include "engine/services/AdError.h"
#include "engine/services/AdRequest.h"

namespace engine {

enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {}; }
};

// A banner view of the primary ad client. Its notices run on the main thread; unset ones are skipped.
class AdBannerView {
  public:
    virtual ~AdBannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool visible() const = 0;
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(long long valueMicros, const std::string& currencyCode)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
};

}  // namespace engine
