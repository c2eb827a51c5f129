#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Collider2D;
class GameObject;

// Sends touch 0's press, drag and release to the PointerHandler components of the collider's object, in the
// input phase after the UI has had the touch. Not gated by anything: handlers gate themselves.
class PointerEvents {
  public:
    // The object pressed and not yet released, or null.
    static GameObject* pressedObject();
    // The camera that decides what a screen point hits: the highest-depth enabled one whose view holds it.
    static Camera* DecidingCamera(Vector2 screen);
    // The collider a touch at this screen point hits, by the deciding camera and the picking rule.
    static Collider2D* PickAtScreen(Vector2 screen);

    // Engine side: one step of the press, drag and release rules.
    static void Process();
    static void Reset();
};

}  // namespace engine
