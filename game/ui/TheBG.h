#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Puts the background manager's chosen picture into a screen image when it starts.
class TheBG : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheBG)

    engine::Ref<engine::Image> imaBG;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
