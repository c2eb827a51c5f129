#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {

// A target of the action-set road: each operation writes its name and the object's to the engine log.
class ClickableObject : public engine::Component {
  public:
    ENGINE_TYPE_NAME(ClickableObject)

    virtual void OnClick();
    virtual void OnSwipeUp();
    virtual void OnSwipeDown();
    virtual void OnSwipeLeft();
    virtual void OnSwipeRight();
};

}  // namespace game
