#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/TypeLabel.h"
#include "engine/core/Log.h"

namespace engine {

// The data assets of content/assets: every *.json file there (sub-folders too) holds one asset object or a
// list of them, each with a registered "type", a unique "id" and its fields. An asset is read on first use
// and kept for the rest of the process, so the same id always yields the same object. Thread-safe: scenes
// are built on a worker.
class Assets {
  public:
    // The asset of that id and type, or null with a log line.
    template <class T>
    static T* Load(std::string_view id) {
        std::string error;
        Asset* a = Find(id, error);
        if (!a) {
            Log::Warning("Assets: " + error);
            return nullptr;
        }
        auto* t = dynamic_cast<T*>(a);
        if (!t)
            Log::Warning("Assets: asset \"" + std::string(id) + "\" is a " + std::string(a->TypeName()) +
                         ", not a " + TypeLabel(typeid(T)));
        return t;
    }

    // As Load, without the log line: `error` says why there is no asset.
    static Asset* Find(std::string_view id, std::string& error);

    // The folder read (default: <Application::contentPath()>/assets). Assets already handed out stay alive.
    static void SetRoot(std::string folder);
    // Reads the folder's index now rather than on first use, logging each problem found in it once.
    static void Index();
    // Every asset id found, sorted; and the faults found while indexing (bad files, duplicate ids).
    static std::vector<std::string> Ids();
    static std::vector<std::string> Problems();

    // Tests only: frees every asset and forgets the index. Not a StaticReset: assets live for the process.
    static void Reset();
};

}  // namespace engine
