#pragma once
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

// Relays the events placed in an animation clip ("StartAnimation", "Finish") to listeners, and can switch
// the animated object off when its clip has finished.
class AnimationEvent : public engine::Component {
  public:
    ENGINE_TYPE_NAME(AnimationEvent)

    engine::Ref<engine::GameObject> objAnimation;
    bool isDisableObjWhenFinished = false;
    engine::Event<> OnStarting;
    engine::Event<> OnCompleted;

    void StartAnimation();
    void Finish();

    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
