#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Names of an enum's values, so content can write enums by name. Types without a table take numbers.
struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string, int>> values;

    const std::string* NameOf(int v) const {
        for (auto& [n, x] : values)
            if (x == v) return &n;
        return nullptr;
    }
    bool ValueOf(std::string_view name, int& out) const {
        for (auto& [n, x] : values)
            if (n == name) {
                out = x;
                return true;
            }
        return false;
    }
};

template <class E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo none{};
    return none;
}

}  // namespace engine

// At global scope: ENGINE_ENUM(game::GameLoop::STATE, {"Loading", 0}, {"Running", 1})
#define ENGINE_ENUM(E, ...)                                       \
    template <>                                                   \
    inline const engine::EnumInfo& engine::EnumInfoOf<E>() {      \
        static const engine::EnumInfo info{#E, {__VA_ARGS__}};    \
        return info;                                              \
    }
