#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerHandler.h"
#include "game/puzzles/motion/MovingObjWithDrag.h"
#include "game/puzzles/motion/RotatingObj.h"

namespace game {

class Puzzle181Code;

// A gear of the clock mechanism. On a peg it turns exactly while the first gear of the puzzle's list that
// meshes with it turns, the other way round and at the inverse ratio of the radii. A press lifts it off its
// peg and stops it; once the socket holds its gears it can be dragged; a release near a peg seats it.
class Puzzle181_Gear : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(Puzzle181_Gear)

    enum class GEAR : int { starting = 0, normal = 1, target = 2 };

    GEAR eGear = GEAR::normal;
    engine::Ref<Puzzle181Code> thisPuzzle;
    RotatingObj thisRotateObj;
    MovingObjWithDrag thisDraggingGear;
    bool isDebug = false;  // nothing reads it
    engine::AudioClip* auGear_Down = nullptr;
    engine::AudioClip* auGear_Up = nullptr;
    engine::Ref<engine::GameObject> _rootGear;
    engine::Ref<engine::GameObject> tranDistance;  // a point on the rim, measured once at start
    float fRADIUS = 0;
    engine::Ref<engine::GameObject> thisTran;  // its own object, taken at creation

    engine::GameObject* tranROOT_GEAR() const { return _rootGear.get(); }
    // Sets or clears the peg; a peg given moves the gear onto it (z 0).
    void tranROOT_GEAR(engine::GameObject* peg);
    engine::Vector2 vPOS() const;
    bool isRorating() const { return thisRotateObj.isAllowRotate; }
    // The drive rule for one frame.
    void UpdateRotatingState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game

ENGINE_ENUM(game::Puzzle181_Gear::GEAR, {"starting", 0}, {"normal", 1}, {"target", 2})
