/*
 * Turns scene JSON, from a file or from text, into a Scene. Both entry points end in BuildScene,
 * which checks the top-level shape, builds the roots through one ContentBuilder, resolves
 * references, finishes deserialising and only then creates the Scene. Until that point the roots
 * sit in a local vector, so a build or reference error can discard them together. Failures handled
 * here come back as null with `error` filled in.
 */
#include "engine/content/SceneLoader.h"

#include <vector>

#include "engine/content/ContentBuilder.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {
// Deleting components touches the main thread's routine and delayed-call tables, so a tree built on the
// worker that will never be used is handed to the main thread to be deleted there.
void DropOnMainThread(std::vector<std::unique_ptr<GameObject>>& roots) {
    if (roots.empty() || MainThread::IsMainThread()) {
        roots.clear();
        return;
    }
    // The shared_ptr makes the lambda copyable, which it would not be if it held the vector of
    // unique_ptr itself.
    auto wreck = std::make_shared<std::vector<std::unique_ptr<GameObject>>>(std::move(roots));
    roots.clear();
    MainThread::Post([wreck] { wreck->clear(); });
}

void Report(const SceneLoader::Progress& progress, float f) {
    if (progress) progress(f);
}
}  // namespace

// ".." is refused anywhere, so "a..b" fails as well as "../a". Colons and embedded NUL characters
// are refused too.
bool SceneLoader::IsValidName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

std::string SceneLoader::PathOf(const std::string& contentDir, const std::string& sceneName) {
    return contentDir + "/scenes/" + sceneName + ".json";
}

std::unique_ptr<Scene> SceneLoader::Load(const std::string& contentDir, const std::string& sceneName,
                                         const Progress& progress, std::string& error) {
    const std::string label = sceneName + ".json";
    if (!IsValidName(sceneName)) {
        error = "\"" + sceneName + "\" is not a scene name";
        return nullptr;
    }
    Json doc;
    if (!JsonFile::Read(PathOf(contentDir, sceneName), label, doc, error)) return nullptr;
    Report(progress, 0.1f);
    return BuildScene(doc, label, sceneName, contentDir, progress, error);
}

std::unique_ptr<Scene> SceneLoader::LoadText(std::string_view text, const std::string& label,
                                             const std::string& sceneName, const std::string& contentDir,
                                             const Progress& progress, std::string& error) {
    Json doc;
    if (!JsonFile::Parse(text, label, doc, error)) return nullptr;
    return BuildScene(doc, label, sceneName, contentDir, progress, error);
}

std::unique_ptr<Scene> SceneLoader::BuildScene(const Json& doc, const std::string& label,
                                               const std::string& sceneName, const std::string& contentDir,
                                               const Progress& progress, std::string& error) {
    // The document may be the bare list or an object whose only key is "objects". An empty object
    // passes the key check but leaves `list` null, which the next test reports.
    const Json* list = &doc;
    if (doc.is_object()) {
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects") {
                error = label + ": unknown key \"" + it.key() + "\"";
                return nullptr;
            }
        auto objects = doc.find("objects");
        list = objects == doc.end() ? nullptr : &*objects;
    }
    if (!list || !list->is_array()) {
        error = label + ": expected a list of objects or {\"objects\": [...]}";
        return nullptr;
    }

    ContentBuilder builder(contentDir);
    BuildScope scope{label, {}, {}};
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        // Worked out for the whole list before anything is built; paths[i] belongs to entry i.
        auto paths = builder.SiblingPaths(*list, "");
        // Takes ownership of the new root and hands back a plain pointer. That pointer survives
        // growth of the vector, since only the unique_ptr moves, not the object.
        ContentBuilder::Place place = [&roots](std::unique_ptr<GameObject> root) {
            roots.push_back(std::move(root));
            return roots.back().get();
        };
        for (size_t i = 0; i < list->size(); ++i) {
            builder.Build((*list)[i], scope, paths[i], place);
            // Building covers the range from 0.1 to 0.8: with four entries the reports are 0.275,
            // 0.45, 0.625 and 0.8.
            Report(progress, 0.1f + 0.7f * static_cast<float>(i + 1) / static_cast<float>(list->size()));
        }
        // Waits until the last root is built, because a reference may name an object that comes
        // later in the list.
        scope.ResolveAll();
    } catch (const ContentError& e) {
        error = e.what();
        DropOnMainThread(roots);
        return nullptr;
    } catch (const std::exception& e) {
        // Other exceptions get the label put in front here; a ContentError's text is used as it
        // stands.
        error = label + ": " + e.what();
        DropOnMainThread(roots);
        return nullptr;
    }
    builder.FinishDeserialize();
    Report(progress, 0.85f);
    auto scene = std::make_unique<Scene>(sceneName);
    for (auto& r : roots) scene->AddRoot(std::move(r));
    return scene;
}

}  // namespace engine
