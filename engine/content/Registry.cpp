#include "engine/content/Registry.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace engine {

namespace {
// Filled by static initialisers before main and read from scene-building workers: the state is created on
// first use (no initialisation-order trap) and guarded, since tests may register types late.
struct RegistryState {
    std::shared_mutex mutex;
    std::map<std::string, Registry::ComponentFactory, std::less<>> components;
    std::map<std::string, Registry::AssetFactory, std::less<>> assets;
    std::vector<std::string> duplicates;
};
RegistryState& S() {
    static RegistryState s;
    return s;
}

template <class Map, class Factory>
void Put(Map& map, std::string name, Factory factory) {
    std::unique_lock lock(S().mutex);
    // Two types under one name would make content silently pick one; keep the first and report the clash.
    if (map.count(name)) {
        S().duplicates.push_back(std::move(name));
        return;
    }
    map.emplace(std::move(name), std::move(factory));
}

template <class Map>
std::vector<std::string> Names(const Map& map) {
    std::shared_lock lock(S().mutex);
    std::vector<std::string> out;
    for (auto& [n, f] : map) out.push_back(n);
    return out;
}
}  // namespace

void Registry::RegisterComponent(std::string name, ComponentFactory factory) {
    Put(S().components, std::move(name), std::move(factory));
}

void Registry::RegisterAsset(std::string name, AssetFactory factory) {
    Put(S().assets, std::move(name), std::move(factory));
}

std::unique_ptr<Component> Registry::CreateComponent(std::string_view name) {
    ComponentFactory f;
    {
        std::shared_lock lock(S().mutex);
        auto it = S().components.find(name);
        if (it == S().components.end()) return nullptr;
        f = it->second;
    }
    return f();
}

std::unique_ptr<Asset> Registry::CreateAsset(std::string_view name) {
    AssetFactory f;
    {
        std::shared_lock lock(S().mutex);
        auto it = S().assets.find(name);
        if (it == S().assets.end()) return nullptr;
        f = it->second;
    }
    return f();
}

bool Registry::HasComponent(std::string_view name) {
    std::shared_lock lock(S().mutex);
    return S().components.find(name) != S().components.end();
}

bool Registry::HasAsset(std::string_view name) {
    std::shared_lock lock(S().mutex);
    return S().assets.find(name) != S().assets.end();
}

std::vector<std::string> Registry::ComponentNames() {
    return Names(S().components);
}
std::vector<std::string> Registry::AssetNames() {
    return Names(S().assets);
}

std::vector<std::string> Registry::DuplicateNames() {
    std::shared_lock lock(S().mutex);
    return S().duplicates;
}

}  // namespace engine
