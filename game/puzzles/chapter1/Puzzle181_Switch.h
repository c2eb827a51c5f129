#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/world/hotspots/Closet.h"

namespace game {

class Puzzle181Code;
class Puzzle181_Gear;

// The clock mechanism's lever: it goes on, for good, only while the target gear turns; any other pull is
// refused with a sound.
class Puzzle181_Switch : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(Puzzle181_Switch)

    engine::Ref<Puzzle181Code> thisPuzzle;
    engine::Ref<Puzzle181_Gear> thisTargetGear;
    engine::Ref<Closet> thisSwitch;
    engine::AudioClip* auSwitch = nullptr;
    engine::AudioClip* auCannot = nullptr;

    void Start() override;
    void OnMouseUp() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
