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

// A new instance of the named type, or null for an unknown name. The factory runs outside the lock.
template <class Map>
typename Map::mapped_type::result_type Create(const Map& map, std::string_view name) {
    typename Map::mapped_type f;
    {
        std::shared_lock lock(S().mutex);
        auto it = map.find(name);
        if (it == map.end()) return nullptr;
        f = it->second;
    }
    return f();
}

template <class Map>
bool Has(const Map& map, std::string_view name) {
    std::shared_lock lock(S().mutex);
    return map.find(name) != map.end();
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
    return Create(S().components, name);
}

std::unique_ptr<Asset> Registry::CreateAsset(std::string_view name) {
    return Create(S().assets, name);
}

bool Registry::HasComponent(std::string_view name) {
    return Has(S().components, name);
}

bool Registry::HasAsset(std::string_view name) {
    return Has(S().assets, name);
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
