#pragma once
#include <functional>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// What the platform says about the network. The setting "reachability" picks the provider:
// "on" (always LAN), "off" (never), "auto" (LAN while a non-loopback interface is up).
class Reachability {
  public:
    static NetworkReachability Current();
    static void SetProviderForTests(std::function<NetworkReachability()> provider);
    static void Reset();
};

}  // namespace engine
