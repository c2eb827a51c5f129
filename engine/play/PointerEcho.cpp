/*
 * Writes the latest pointer event into a text, replacing the one before, and can move its object
 * along with the finger.
 */
#include "engine/play/PointerEcho.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PointerEcho);

// iDrags is left out, being a running count that each press sets back to zero.
void PointerEcho::VisitFields(FieldVisitor& v) {
    v("txtOut", txtOut);
    v("bFollowDrag", bFollowDrag);
}

void PointerEcho::Say(const std::string& what) {
    if (txtOut) txtOut->text = what;
}

void PointerEcho::OnMouseDown() {
    iDrags = 0;
    Say("down");
}

void PointerEcho::OnMouseDrag() {
    ++iDrags;
    if (bFollowDrag) {
        Vector3 screen = Input::mousePosition();
        // With no deciding camera the object stays put, yet the drag is still counted and
        // reported.
        if (Camera* cam = PointerEvents::DecidingCamera({screen.x, screen.y})) {
            Vector3 world = cam->ScreenToWorldPoint(screen);
            transform().position({world.x, world.y, transform().position().z});
        }
    }
    Say("drag");
}

void PointerEcho::OnMouseUp() {
    Say("up");
}

void PointerEcho::OnMouseUpAsButton() {
    Say("click");
}

}  // namespace engine
