#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Affine2.h"

namespace engine {

class GameObject;

// One UI object as laid out this frame. `rect` is in the coordinates of `frame`, which maps them to screen
// pixels (the scaling of the object and its parents); `screen` is the result.
struct UINode {
    GameObject* object = nullptr;
    Rect rect;
    Affine2 frame;
    Rect screen;
    float unitScale = 1;  // pixels per canvas unit before any scaling
    float alpha = 1;      // product of the groups above and on it
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
