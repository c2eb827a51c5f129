#pragma once
#include "engine/content/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Writes live objects in the scene file format that SceneLoader reads (tools, checks, tests). Objects and
// components that are referenced get ids ("ref1", "ref2", ...); a reference to anything outside what is
// written comes out as null, with a log line. Prefab instances are written out in full.
class SceneWriter {
  public:
    static Json Write(const Scene& scene);  // {"objects": [...]}
    static Json WriteTree(const GameObject& root);
};

}  // namespace engine
