#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// content/settings.json, overridden by <data dir>/settings.json, overridden by command-line flags.
// Keys are dotted paths ("storage.cipherKey").
class Settings {
public:
    static void Load(const std::string& contentDir, const std::string& dataDir);
    static void Override(std::string_view key, nlohmann::json value);
    static const nlohmann::json* Find(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static void Reset();
};

}  // namespace engine
