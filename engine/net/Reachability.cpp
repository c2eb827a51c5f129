/*
 * Decides whether the machine has a network by asking three sources in turn: an installed provider
 * function, the setting, then the system's interface list. The provider lives in one static that
 * the setter fills and the reset clears, and that reset is also registered with StaticReset at
 * start-up.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::function<NetworkReachability()>& Provider() {
    static std::function<NetworkReachability()> p;
    return p;
}
const bool g_registered = (StaticReset::Register([] { Reachability::Reset(); }), true);

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // Entries without an address do not count, even when their flags say the interface is
        // running.
        if (!a->ifa_addr) continue;
        unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}
}  // namespace

NetworkReachability Reachability::Current() {
    (void)g_registered;
    if (Provider()) return Provider()();
    std::string mode = Settings::GetString("reachability", "auto");
    if (mode == "on") return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (mode == "off") return NetworkReachability::NotReachable;
    // Any mode other than "on" or "off" ends up here, not just "auto".
    return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                            : NetworkReachability::NotReachable;
}

void Reachability::SetProviderForTests(std::function<NetworkReachability()> provider) {
    Provider() = std::move(provider);
}

void Reachability::Reset() {
    Provider() = nullptr;
}

}  // namespace engine
