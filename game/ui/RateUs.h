#pragma once
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The three-step rating dialog: a happy player is led to the store page, an unhappy one to the contact
// mail, and a second refusal closes it. Every showing starts again at the first question.
class RateUs : public Popup {
  public:
    ENGINE_TYPE_NAME(RateUs)

    enum class TYLE : int {
        EnjoyingThisGame = 0,
        WouldYouMindGivingUsSomeFeedback = 1,
        HowAboutARating = 2,
    };

    // The texts of one step: the question and the two captions.
    struct Texts {
        const char* content;
        const char* yes;
        const char* no;
    };

    engine::Ref<engine::Button> buYes;
    engine::Ref<engine::Button> buNo;  // captions: the first text among each button's children
    engine::Ref<engine::Text> txtContent;
    TYLE eTyle = TYLE::EnjoyingThisGame;

    RateUs() { ePopup = TheUIManager::POP_UP::rate_us; }

    // The texts of a step, or null for a value outside the dialog.
    static const Texts* TextsOf(TYLE _tyle);

    // Writes the question and the captions of the current step; any other value changes nothing.
    void ShowText();
    // Yes moves on or follows the link and plays ui_click; no moves on or closes and plays ui_back.
    void SetButton(engine::Button* _bu);

    void OnEnable() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleYesClicked();
    void HandleNoClicked();
};

}  // namespace game

ENGINE_ENUM(game::RateUs::TYLE, {"EnjoyingThisGame", 0}, {"WouldYouMindGivingUsSomeFeedback", 1},
            {"HowAboutARating", 2})
