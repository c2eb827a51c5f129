#pragma once
#include <string>
#include <vector>

#include "engine/services/AdVideoClient.h"

namespace engine {

// The scriptable second video client: it records every call; the test answers through the kept listeners.
class AdVideoClientFake : public AdVideoClient {
  public:
    struct InitCall {
        std::string gameId;
        bool testMode;
        AdVideoInitListener listener;
    };
    struct LoadCall {
        std::string placement;
        AdVideoLoadListener listener;
    };
    struct ShowCall {
        std::string placement;
        AdVideoShowListener listener;
    };

    bool initialized = false;
    std::vector<InitCall> inits;
    std::vector<LoadCall> loads;
    std::vector<ShowCall> shows;

    void Initialize(const std::string& gameId, bool testMode, AdVideoInitListener listener) override {
        inits.push_back({gameId, testMode, std::move(listener)});
    }
    bool IsInitialized() const override { return initialized; }
    void Load(const std::string& placement, AdVideoLoadListener listener) override {
        loads.push_back({placement, std::move(listener)});
    }
    void Show(const std::string& placement, AdVideoShowListener listener) override {
        shows.push_back({placement, std::move(listener)});
    }

    // Placement ids of the loads asked for, in order.
    std::vector<std::string> LoadedPlacements() const {
        std::vector<std::string> out;
        for (const LoadCall& l : loads) out.push_back(l.placement);
        return out;
    }
};

}  // namespace engine
