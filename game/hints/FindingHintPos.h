#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

class FindingHint;

// The scene spot a finding hint points at. Its position is taken once it starts, at the hint depth -10.
class FindingHintPos : public engine::Component {
  public:
    ENGINE_TYPE_NAME(FindingHintPos)

    game::FindingHint* _dataHint = nullptr;
    engine::Transform* thisTran = nullptr;
    engine::Vector3 _pos{0, 0, 0};

    game::FindingHint* FindingHint() const { return _dataHint; }
    const engine::Vector3& vPOS() const { return _pos; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
