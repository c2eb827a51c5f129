#include "engine/content/Instantiate.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/content/PendingRefs.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// Copies a tree: each component's fields go out through the writer and into a fresh component through the
// reader. References are written as indices into `targets` and set once the whole copy exists. Assets go
// by index into `assets` too, not by id: one made at run time (an icon from the network) has no id the
// asset files know, and the copy must share it all the same. What is already being destroyed is not
// copied, so a copy never brings it back.
class TreeCopier {
  public:
    GameObject* Copy(const GameObject& src,
                     const std::function<GameObject*(std::unique_ptr<GameObject>)>& place) {
        GameObject* go = place(std::make_unique<GameObject>(src.name()));
        copies_[&src] = go;
        go->SetActive(src.activeSelf());
        const Transform& st = src.transform();
        go->transform().localPosition(st.localPosition());
        go->transform().localRotationZ(st.localRotationZ());
        go->transform().localScale(st.localScale());
        for (auto& c : src.components())
            if (!c->pendingDestroy_) CopyComponent(*c, *go);
        for (auto& child : src.children())
            if (!child->isPendingDestroy())
                Copy(*child, [go](std::unique_ptr<GameObject> g) { return go->AddChild(std::move(g)); });
        return go;
    }

    void Finish() {
        pending_.Resolve([this](const std::string& id) -> Object* {
            const Object* original = targets_.at(std::stoul(id));
            auto it = copies_.find(original);
            return it != copies_.end() ? it->second : const_cast<Object*>(original);
        });
        for (Component* c : made_) c->OnDeserialized();
    }

    Object* CopyOf(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

  private:
    void CopyComponent(Component& src, GameObject& go) {
        auto fresh = Registry::CreateComponent(src.TypeName());
        // A type that is not registered under its own name (or a subclass that kept its base's name)
        // cannot go through the registry; it may still know how to copy itself.
        const Component* made = fresh.get();
        if (!made || typeid(*made) != typeid(src)) {
            if (Component* c = src.CloneInto(go)) copies_[&src] = c;
            return;
        }
        Component* c = go.AddComponent(std::move(fresh));
        c->enabled(src.enabled());
        copies_[&src] = c;
        JsonFieldWriter writer(
            [this](const Object* target) {
                targets_.push_back(target);
                return Json{{"ref", std::to_string(targets_.size() - 1)}};
            },
            [this](const Asset* asset) {
                assets_.push_back(const_cast<Asset*>(asset));
                return Json("asset:" + std::to_string(assets_.size() - 1));
            });
        src.VisitFields(writer);
        JsonFieldReader reader(
            writer.result(),
            "Instantiate: " + src.gameObject()->Path() + " component " + std::string(src.TypeName()),
            &pending_, [this](const std::string& index, std::string& /*error*/) {
                return assets_.at(std::stoul(index));
            });
        c->VisitFields(reader);
        made_.push_back(c);
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<const Object*> targets_;
    std::vector<Asset*> assets_;
    PendingRefs pending_;
    std::vector<Component*> made_;
};

GameObject* CopyAndPlace(GameObject* original, Transform* parent, TreeCopier& copier) {
    std::unique_ptr<GameObject> root;
    try {
        copier.Copy(*original, [&root](std::unique_ptr<GameObject> g) {
            root = std::move(g);
            return root.get();
        });
        copier.Finish();
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    if (parent) return parent->gameObject()->AddChild(std::move(root));
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) scene = SceneManager::EmptyScene("Untitled");
    return scene->AddRoot(std::move(root));
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    TreeCopier copier;
    return CopyAndPlace(original, parent, copier);
}

Component* InstantiateComponent(Component* original, Transform* parent) {
    if (!original || !original->gameObject()) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    TreeCopier copier;
    if (!CopyAndPlace(original->gameObject(), parent, copier)) return nullptr;
    return static_cast<Component*>(copier.CopyOf(original));
}

}  // namespace engine
