#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The end screen's controller: asks for a rating two real seconds in, plays the ending music, reports the
// finished game, and offers quit, main menu and the five links of the store build. It keeps no state and
// leaves the game state as it finds it.
class MainCode_TheEnd : public engine::Component {
  public:
    ENGINE_TYPE_NAME(MainCode_TheEnd)

    static constexpr float kRateUsDelay = 2.0f;  // real seconds, so a paused game still asks

    engine::Ref<engine::Button> buExit;
    engine::Ref<engine::Button> buMainMenu;
    engine::Ref<engine::Button> buLikeUs;
    engine::Ref<engine::Button> buMoreGame;
    engine::Ref<engine::Button> buWeb;
    engine::Ref<engine::Button> buContact;
    engine::Ref<engine::Button> buPrivacy;

    // The one handler of the seven buttons: the first field that matches acts, then every button clicks.
    void SetButton(engine::Button* bu);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    static void SendFinishGame();
};

}  // namespace game
