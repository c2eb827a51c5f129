#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Component.h"

namespace engine {

// Every component and asset type that content may name registers here once, by name.
class Registry {
public:
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory = std::function<std::unique_ptr<Asset>()>;

    static void RegisterComponent(std::string name, ComponentFactory factory);
    static void RegisterAsset(std::string name, AssetFactory factory);
    static std::unique_ptr<Component> CreateComponent(std::string_view name);  // null for an unknown name
    static std::unique_ptr<Asset> CreateAsset(std::string_view name);
    static bool HasComponent(std::string_view name);
    static bool HasAsset(std::string_view name);
    static std::vector<std::string> ComponentNames();
    static std::vector<std::string> AssetNames();
    // Names registered twice (the first registration is kept); the content checks expect none.
    static std::vector<std::string> DuplicateNames();
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        Registry::RegisterComponent(name, [] {
            auto component = std::make_unique<T>();
            component->template NoteFrameHooks<T>();
            return component;
        });
    }
};
template <class T>
struct AssetRegistrar {
    explicit AssetRegistrar(const char* name) {
        Registry::RegisterAsset(name, [] { return std::make_unique<T>(); });
    }
};

}  // namespace engine

// Inside the class body: gives the type its registered name.
#define ENGINE_TYPE_NAME(T) \
    std::string_view TypeName() const override { return #T; }

// In the type's .cpp, at namespace scope (the type's own namespace is fine).
#define ENGINE_REGISTER_COMPONENT(T) \
    static const ::engine::ComponentRegistrar<T> g_register_component_##T(#T)
#define ENGINE_REGISTER_ASSET(T) static const ::engine::AssetRegistrar<T> g_register_asset_##T(#T)
