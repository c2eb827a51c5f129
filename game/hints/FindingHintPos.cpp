/*
 * Copies its transform's position at start with the depth replaced, so later movement of the
 * object does not change vPOS().
 */
#include "game/hints/FindingHintPos.h"

#include "game/hints/FindingHint.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FindingHintPos);

void FindingHintPos::Start() {
    thisTran = &transform();
    const engine::Vector3 p = thisTran->position();
    _pos = engine::Vector3{p.x, p.y, -10.0f};
}

void FindingHintPos::VisitFields(engine::FieldVisitor& v) {
    v("_dataHint", _dataHint);
}

}  // namespace game
