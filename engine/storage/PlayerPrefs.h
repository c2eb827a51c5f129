#pragma once
#include <string_view>

namespace engine {

// Integers by key, kept in "prefs.json" in the data folder. Every change is written at once, atomically:
// the file is tiny, and a preference must survive the app being killed right after it was set.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static void Reset();  // forget the in-memory copy; the next use reads the file again
};

}  // namespace engine
