/*
 * Finds the live renderers and cameras by walking the loaded scenes, each parent before its
 * children. IfChanged compares the structure version and the scenes and roots with those of the
 * last walk and stops early if both match; otherwise it refills the lists and resets what is
 * indexed by them. Positions in found hold until the next walk.
 */
#include "engine/render/WorldDrawWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawState.h"

namespace engine {

namespace {
using Role = WorldDrawState::Role;

// One type test per component instead of a dynamic_cast for each role.
Role RoleOf(WorldDrawState& s, Component* c) {
    // Taken from the object, not the pointer, so a class derived from SpriteRenderer gets its own
    // entry, and the casts below still give it the Sprite role.
    const std::type_info* type = &typeid(*c);
    for (const auto& [known, role] : s.roles)
        if (known == type) return role;
    Role role = dynamic_cast<SpriteRenderer*>(c) ? Role::Sprite
                : dynamic_cast<LineRenderer*>(c) ? Role::Line
                : dynamic_cast<Camera*>(c)       ? Role::Camera
                                                 : Role::None;
    s.roles.emplace_back(type, role);
    return role;
}

void Collect(WorldDrawState& s, GameObject& g) {
    // An inactive object ends the descent: its children are not visited and it takes no hierarchy
    // number.
    if (!g.activeInHierarchy()) return;
    uint32_t h = s.counter++;
    const Transform* parent = g.parent() ? &g.parent()->transform() : nullptr;
    for (auto& c : g.components()) {
        Component* comp = c.get();
        if (!comp->live_ || comp->pendingDestroy_) continue;  // live_ is isActiveAndEnabled()
        switch (RoleOf(s, comp)) {
            case Role::Sprite:
                // The size before the push is the index the new entry gets. RewriteChanged uses it
                // to go from a changed renderer to its entry.
                static_cast<SpriteRenderer*>(comp)->drawIndex_ = static_cast<uint32_t>(s.found.size());
                s.found.push_back({comp, &g, parent, false, 0, {}});
                break;
            case Role::Line:
                s.found.push_back({comp, &g, parent, true, 0, {}});
                s.foundLines = true;
                break;
            case Role::Camera:
                // The slot is filled in by IfChanged after the walk.
                s.foundCameras.push_back({static_cast<Camera*>(comp), h, 0});
                break;
            case Role::None:
                break;
        }
    }
    for (auto& child : g.children()) Collect(s, *child);
}

// The loaded scenes and their roots, which change without touching the structure version.
void ListRoots(std::vector<const void*>& out) {
    out.clear();
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i) {
        Scene* scene = SceneManager::LoadedSceneAt(i);
        out.push_back(scene);
        if (scene)
            for (auto& root : scene->roots()) out.push_back(root.get());
    }
}
}  // namespace

bool WorldDrawWalk::IfChanged(WorldDrawState& s) {
    ListRoots(s.spareRoots);
    if (s.walked && s.structure == Transform::structureVersion() && s.spareRoots == s.roots) return false;
    s.walked = true;
    s.structure = Transform::structureVersion();
    s.roots.swap(s.spareRoots);
    s.found.clear();
    s.foundLines = false;
    s.foundCameras.clear();
    s.counter = 0;
    for (size_t i = 0, n = SceneManager::LoadedSceneCount(); i < n; ++i)
        if (Scene* scene = SceneManager::LoadedSceneAt(i))
            for (auto& root : scene->roots()) Collect(s, *root);
    for (uint32_t i = 0; i < s.foundCameras.size(); ++i) s.foundCameras[i].slot = i;
    s.cameraStates.assign(s.foundCameras.size(), WorldDrawState::CameraState{});
    // Two cameras and 300 renderers make 600 records. Old ones cannot stay, as their positions may
    // now belong to other renderers.
    s.records.assign(s.foundCameras.size() * s.found.size(), SpriteDrawRecord{});
    s.sprites.clear();
    // Forces a rebuild, since the kept indices and keys belong to the previous walk.
    s.kept = false;
    return true;
}

}  // namespace engine
