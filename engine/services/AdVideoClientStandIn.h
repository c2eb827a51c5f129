#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdStandInOptions.h"
#include "engine/services/AdVideoClient.h"

namespace engine {

// The second video ad client of this build: loads answer after the configured latency, a shown placement
// is the full-screen ad overlay; closing it before `showSeconds` have run reports the show as skipped.
class AdVideoClientStandIn : public AdVideoClient, public std::enable_shared_from_this<AdVideoClientStandIn> {
  public:
    explicit AdVideoClientStandIn(AdStandInOptions options);

    void Initialize(const std::string& gameId, bool testMode, AdVideoInitListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement, AdVideoLoadListener listener) override;
    void Show(const std::string& placement, AdVideoShowListener listener) override;

    static constexpr const char* kOverlayName = "AdOverlay";

  private:
    void Closed(const std::string& placement, const AdVideoShowListener& listener, bool completed);

    AdStandInOptions options_;
    AdFill fill_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    Ref<AdOverlay> overlay_;
};

}  // namespace engine
