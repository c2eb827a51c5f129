#pragma once
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/frontend/PlayFilm.h"

namespace game {

// Sits on a tappable object with a 2D collider: a release after a press on it shows the film it names
// and plays it, a short delay later. Both the tap and the delayed start act only while Running.
class PlayFilmTrigger : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(PlayFilmTrigger)

    engine::Ref<PlayFilm> thisPlayFilm;
    bool isDisableOnAwake = false;  // hide the film's visuals when the trigger starts
    float fTimeDelay = 0.2f;        // scaled seconds from the tap to the start

    // Shows and starts the film; the state is tested again, since it may have changed during the delay.
    void Play();

    void Start() override;
    void OnMouseUp() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
