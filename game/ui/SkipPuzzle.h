#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzles/Password.h"
#include "game/ui/Popup.h"

namespace game {

// The popup that solves the current puzzle for a gold price. The play screen shows it and then hands it the
// puzzle; its one button pays and skips. In debug mode a short balance does not stop the skip.
class SkipPuzzle : public Popup {
  public:
    ENGINE_TYPE_NAME(SkipPuzzle)

    engine::Ref<engine::Button> buSkip;
    engine::Ref<engine::Text> txtPrice;
    int iPriceToSkip = 0;                      // read once, when the popup starts
    engine::Ref<Password> thisPasswordToSkip;  // kept until the next Init

    SkipPuzzle() { ePopup = TheUIManager::POP_UP::skip_puzzle; }

    // The first skip popup created, while it lives. Null when there is none.
    static SkipPuzzle* Instance();

    void Init(Password* password) { thisPasswordToSkip = password; }
    // Pays and skips: the click of buSkip.
    void Skip();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleSkipClicked();
};

}  // namespace game
