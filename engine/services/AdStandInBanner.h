#pragma once
#include <memory>
#include <string>

#include "engine/services/AdBannerView.h"
#include "engine/services/AdStandInOptions.h"

namespace engine {

// A stand-in banner: it loads like the other stand-in ads and keeps its shown/hidden state; nothing in the
// game shows a banner, so it draws nothing.
class AdStandInBanner : public AdBannerView, public std::enable_shared_from_this<AdStandInBanner> {
  public:
    AdStandInBanner(std::string unitId, AdStandInOptions options, std::shared_ptr<AdFill> fill);

    void LoadAd(const AdRequest& request) override;
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    void Destroy() override;
    bool visible() const override { return visible_ && !destroyed_; }
    std::string ResponseInfo() const override { return "stand-in banner for unit " + unitId_; }

  private:
    std::string unitId_;
    AdStandInOptions options_;
    std::shared_ptr<AdFill> fill_;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
