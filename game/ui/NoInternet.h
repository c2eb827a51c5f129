#pragma once
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The warning shown while the network is away. The player can check again; the back button appears only
// once a check has found the network (the back key closes the popup at any time).
class NoInternet : public Popup {
  public:
    ENGINE_TYPE_NAME(NoInternet)

    static constexpr const char* kRequiresText =
        "This game requires the internet to function. Please connect to the internet! ";
    static constexpr const char* kWaitText = "Please wait! Checking your internet connection.";
    static constexpr const char* kRestoredText =
        "Your internet has been restored. Please continue with your game!";

    engine::Ref<engine::Button> buCheck;
    engine::Ref<engine::Text> txtContent;

    NoInternet() { ePopup = TheUIManager::POP_UP::no_internet; }

    // Plays ui_click and starts a check with a probe of its own.
    void Check();
    engine::Routine IeCheck();

    void Start() override;
    // Every showing starts from the requires-internet text with the back button hidden.
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void SetContent(const char* text);
    void ShowBack(bool shown);
};

}  // namespace game
