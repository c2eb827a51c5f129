#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

namespace game {

// The screen shown when the player's data cannot be used: quit, or start over with fresh records (the gold
// balance is kept) on the main menu. Neither button plays a sound.
class DataError : public Popup {
  public:
    ENGINE_TYPE_NAME(DataError)

    engine::Ref<engine::Button> buQuit;   // optional
    engine::Ref<engine::Button> buReset;  // optional

    DataError() { ePopup = TheUIManager::POP_UP::DataError; }

    void QuitGame();
    // Fresh records, then the main menu; the scene loader hides the popups once the menu is ready.
    void ResetGame();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
