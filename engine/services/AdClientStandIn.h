#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdClient.h"
#include "engine/services/AdStandInOptions.h"

namespace engine {

// The primary ad client of this build: loads answer after the configured latency with a stand-in ad (or
// the configured failure), and a shown ad is the full-screen ad overlay.
class AdClientStandIn : public AdClient, public std::enable_shared_from_this<AdClientStandIn> {
  public:
    explicit AdClientStandIn(AdStandInOptions options);

    void SetRequestConfiguration(std::vector<std::string> testDeviceIds) override;
    void Initialize(std::function<void()> onInitialized) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override;
    std::shared_ptr<AdBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                               AdPosition position) override;

    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }

  private:
    AdStandInOptions options_;
    std::shared_ptr<AdFill> fill_ = std::make_shared<AdFill>();
    std::vector<std::string> testDeviceIds_;
    int serial_ = 0;
};

}  // namespace engine
