/*
 * Indexes the JSON files under a root folder by asset id, then builds each asset when it is first
 * asked for. All state sits in one shared object behind one mutex. Find answers from the cache of
 * loaded assets, failures included, and otherwise hands the index entry to Build, which may come
 * back into Find on the same thread for assets its fields name. SetRoot retires the old objects
 * and drops the index, so the next lookup reads the new folder; Reset frees the objects.
 */
#include "engine/content/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct IndexEntry {
    std::string file;  // "assets/items.json", for messages
    Json json;
};
// Outcome of one build, kept for failures too, so later lookups repeat the same error without
// another try. With ok false, a present asset means reading it failed midway; a null one means its
// type is not registered.
struct Loaded {
    std::unique_ptr<Asset> asset;
    bool ok = true;
    std::string error;
};
struct AssetState {
    // Recursive: reading one asset loads the assets it names.
    std::recursive_mutex mutex;
    std::string root;
    bool rootSet = false;
    bool indexed = false;
    std::map<std::string, IndexEntry, std::less<>> index;
    std::vector<std::string> problems;
    // Build holds a reference to its slot here while nested builds insert more. A std::map keeps
    // its elements in place; a container that moves them would break this.
    std::map<std::string, Loaded, std::less<>> loaded;
    std::vector<std::unique_ptr<Asset>> retired;  // from an earlier root; pointers to them stay valid
};
AssetState& S() {
    static AssetState s;
    return s;
}

void IndexOne(const Json& j, const std::string& file, const std::string& at) {
    auto& s = S();
    auto bad = [&](const std::string& why) { s.problems.push_back(file + ": " + at + why); };
    if (!j.is_object()) return bad("expected an asset object, got " + std::string(j.type_name()));
    auto type = j.find("type");
    auto id = j.find("id");
    if (type == j.end() || !type->is_string()) return bad("missing \"type\"");
    if (id == j.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
        return bad("missing \"id\"");
    const std::string& key = id->get_ref<const std::string&>();
    if (auto it = s.index.find(key); it != s.index.end())
        return bad("duplicate asset id \"" + key + "\" (first in " + it->second.file + ")");
    s.index.emplace(key, IndexEntry{file, j});
}

void EnsureIndex() {
    auto& s = S();
    if (s.indexed) return;
    // Set before the folder is looked at, so a missing folder counts as an empty index and is not
    // looked for again until SetRoot or Reset clears the flag.
    s.indexed = true;
    if (!s.rootSet) s.root = Application::contentPath() + "/assets";
    std::error_code ec;
    if (!fs::is_directory(s.root, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(s.root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified. Sorting by path makes the winner among duplicate ids, and
    // the order of the problems, the same on each run: a.json wins over b.json.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string label = "assets/" + fs::relative(path, s.root, ec).generic_string();
        Json j;
        std::string error;
        if (!JsonFile::Read(path.string(), label, j, error)) {
            s.problems.push_back(error);
            continue;
        }
        if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) IndexOne(j[i], label, "[" + std::to_string(i) + "] ");
        } else {
            IndexOne(j, label, "");
        }
    }
    // Said once, where a content author sees it: otherwise a broken file shows only as "unknown asset".
    for (auto& problem : s.problems) Log::Error("Assets: " + problem);
}

Asset* Build(const std::string& id, const IndexEntry& entry, std::string& error) {
    auto& s = S();
    // IndexOne let in only entries whose type is a text; the const lookup relies on it, as it must
    // not be asked for an absent key.
    const std::string type = entry.json["type"].get<std::string>();
    auto asset = Registry::CreateAsset(type);
    if (!asset) {
        error = "asset \"" + id + "\" failed to load: " + entry.file + ": asset \"" + id +
                "\": unknown asset type \"" + type + "\"";
        s.loaded.emplace(id, Loaded{nullptr, false, error});
        return nullptr;
    }
    asset->id(id);
    asset->name(id);
    Asset* raw = asset.get();
    // Cached before its fields are read, so assets that name each other meet the same objects.
    Loaded& slot = s.loaded.emplace(id, Loaded{std::move(asset), true, {}}).first->second;
    // slot.ok is already true here. If A names B and B names A, the inner lookup gets A with its
    // fields only partly read, so B's OnLoaded must not count on A being complete.
    try {
        JsonFieldReader reader(entry.json, entry.file + ": asset \"" + id + "\" (" + type + ")", nullptr);
        raw->VisitFields(reader);
        reader.CheckAllUsed({"type", "id"});
        raw->OnLoaded();
    } catch (const ContentError& e) {
        // The object stays allocated: an asset naming this one in a cycle may already hold it.
        slot.ok = false;
        slot.error = "asset \"" + id + "\" failed to load: " + e.what();
        error = slot.error;
        return nullptr;
    }
    return raw;
}
}  // namespace

Asset* Assets::Find(std::string_view id, std::string& error) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureIndex();
    if (auto it = s.loaded.find(id); it != s.loaded.end()) {
        if (it->second.ok) return it->second.asset.get();
        error = it->second.error;
        return nullptr;
    }
    auto it = s.index.find(id);
    if (it == s.index.end()) {
        error = "unknown asset \"" + std::string(id) + "\"";
        return nullptr;
    }
    return Build(it->first, it->second, error);
}

void Assets::Index() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureIndex();
}

void Assets::SetRoot(std::string folder) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Compares only with a root set explicitly: naming the default folder after it was indexed by
    // default still starts afresh.
    if (s.rootSet && s.root == folder) return;
    for (auto& [id, l] : s.loaded)
        if (l.asset) s.retired.push_back(std::move(l.asset));
    s.loaded.clear();
    s.index.clear();
    s.problems.clear();
    s.indexed = false;
    s.root = std::move(folder);
    s.rootSet = true;
}

std::vector<std::string> Assets::Ids() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureIndex();
    std::vector<std::string> out;
    for (auto& [id, e] : s.index) out.push_back(id);
    return out;
}

std::vector<std::string> Assets::Problems() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureIndex();
    return s.problems;
}

// Unlike SetRoot this destroys the objects, so no pointer from Find may be used afterwards. The
// root falls back to the default folder.
void Assets::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.loaded.clear();
    s.retired.clear();
    s.index.clear();
    s.problems.clear();
    s.indexed = false;
    s.rootSet = false;
    s.root.clear();
}

}  // namespace engine
