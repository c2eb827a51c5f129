#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers, back to front, from the setting "sortingLayers" (default ["Default", "global_ui"]).
// "Default" and "global_ui" always exist; a list without them gets them added.
class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";
    static constexpr const char* kGlobalUi = "global_ui";

    // Position back to front, or -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
    // Like IndexOf, but an unknown name sorts as "Default" (logged once per name).
    static int Resolve(std::string_view name);
    static const std::vector<std::string>& names();
    // Re-reads the setting when it has changed; the draw list calls this once a frame.
    static void Refresh();
    // Grows whenever the names are read again, so that a layer index kept by a renderer can be checked.
    static uint64_t version();
    static void Reset();
};

}  // namespace engine
