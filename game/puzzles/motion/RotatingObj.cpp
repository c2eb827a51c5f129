#include "game/puzzles/motion/RotatingObj.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/puzzles/motion/MotionRules.h"

namespace game {

void RotatingObj::Start(engine::Transform& transform) {
    thisTran = transform.gameObject();
}

void RotatingObj::Update() {
    if (!MotionRules::IsRunning() || !isAllowRotate) return;
    engine::GameObject* object = thisTran.get();
    if (!object) return;
    vRotation.z += fSpeed * engine::Time::deltaTime();
    // The plane only turns about z; x and y of the kept angles have nothing to turn.
    object->transform().rotationZ(vRotation.z);
}

void RotatingObj::VisitFields(engine::FieldVisitor& v) {
    v("fSpeed", fSpeed);
    v("isAllowRotate", isAllowRotate);
    v("thisTran", thisTran);
}

}  // namespace game
