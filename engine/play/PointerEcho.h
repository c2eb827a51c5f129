#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Text.h"

namespace engine {

// A probe for play scripts over test scenes: reports the pointer events its collider gets into a text and,
// when asked, follows the finger while dragged.
class PointerEcho : public Component, public PointerHandler {
  public:
    ENGINE_TYPE_NAME(PointerEcho)
    void VisitFields(FieldVisitor& v) override;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;

    Ref<Text> txtOut;
    bool bFollowDrag = false;
    int iDrags = 0;

  private:
    void Say(const std::string& what);
};

}  // namespace engine
