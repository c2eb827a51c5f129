#pragma once
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Fits its UI panel into the device's safe area, once, when the panel is created; later changes of the
// safe area are not followed.
class SafeArea : public engine::Component {
  public:
    ENGINE_TYPE_NAME(SafeArea)

    engine::Ref<engine::RectTransform> rectTransform;

    // Anchors from the safe area as fractions of the screen, offsets zero.
    void ApplySafeArea();

    // "(x:0.00, y:80.00, width:1080.00, height:2200.00)"
    static std::string RectText(const engine::Rect& rect);

    void Awake() override;
};

}  // namespace game
