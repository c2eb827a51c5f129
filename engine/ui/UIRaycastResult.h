#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One UI element under a screen point.
struct UIRaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Rect screenRect;
};

}  // namespace engine
