#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdClient.h"

namespace engine {

// A loaded ad whose answers a test gives by hand: `canShow` is what CanShowAd says, Show is counted and
// keeps the reward callback, and the test raises the notices by calling them.
class AdFullScreenAdFake : public AdFullScreenAd {
  public:
    explicit AdFullScreenAdFake(AdFormat format) : format_(format) {}

    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    std::function<void()> reward;  // the callback of the last Show

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show(std::function<void()> onUserEarnedReward) override {
        ++shows;
        reward = std::move(onUserEarnedReward);
    }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "fake response"; }

  private:
    AdFormat format_;
};

class AdBannerViewFake : public AdBannerView {
  public:
    std::string unitId;
    int loads = 0;
    bool shown = true;
    bool destroyed = false;
    void LoadAd(const AdRequest&) override { ++loads; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Destroy() override { destroyed = true; }
    bool visible() const override { return shown; }
    std::string ResponseInfo() const override { return "fake banner"; }
};

// The scriptable primary ad client: it records every call and answers only when the test says so.
class AdClientFake : public AdClient {
  public:
    struct LoadCall {
        AdFormat format;
        std::string unitId;
        AdRequest request;
        LoadDone done;
    };

    std::vector<std::string> testDeviceIds;
    int configurations = 0;
    std::vector<std::function<void()>> initCalls;
    std::vector<LoadCall> loads;
    std::vector<std::shared_ptr<AdBannerViewFake>> banners;

    void SetRequestConfiguration(std::vector<std::string> ids) override {
        ++configurations;
        testDeviceIds = std::move(ids);
    }
    void Initialize(std::function<void()> onInitialized) override {
        initCalls.push_back(std::move(onInitialized));
    }
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override {
        loads.push_back({format, unitId, request, std::move(done)});
    }
    std::shared_ptr<AdBannerView> CreateBanner(const std::string& unitId, AdSize, AdPosition) override {
        auto b = std::make_shared<AdBannerViewFake>();
        b->unitId = unitId;
        banners.push_back(b);
        return b;
    }

    // Answers the last start-up call.
    void FinishInit() {
        if (!initCalls.empty() && initCalls.back()) initCalls.back()();
    }
    // Loads of one format asked for so far.
    std::vector<LoadCall*> LoadsOf(AdFormat format);
    // Answers the last load of that format with a fresh fake ad, which is returned.
    std::shared_ptr<AdFullScreenAdFake> Fill(AdFormat format);
    // Answers the last load of that format with an error.
    void Fail(AdFormat format, const std::string& message);
};

}  // namespace engine
