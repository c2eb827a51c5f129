#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

namespace game {

// The links page: the web site, the contact mail, the social page, the other games and the store page.
// The popup stays open after a link.
class AboutUs : public Popup {
  public:
    ENGINE_TYPE_NAME(AboutUs)

    engine::Ref<engine::Button> buWeb;
    engine::Ref<engine::Button> buEmail;
    engine::Ref<engine::Button> buFacebook;
    engine::Ref<engine::Button> buMoreGame;
    engine::Ref<engine::Button> buLikeUs;

    AboutUs() { ePopup = TheUIManager::POP_UP::about_us; }

    // Plays ui_click, then opens the link of the first button that matches.
    void SetButton(engine::Button* _bu);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
