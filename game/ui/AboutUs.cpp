/*
 * Routes five link buttons through one handler, which compares the pressed button with each field
 * and opens the matching link of the data manager's current InfoGame.
 */
#include "game/ui/AboutUs.h"

#include "engine/content/FieldVisitor.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AboutUs);

void AboutUs::SetButton(engine::Button* _bu) {
    UiSound::Play(UiSound::SOUND::ui_click);
    // The click sound has played by now, so a null button or missing game info is still heard but
    // opens nothing.
    if (!_bu) return;
    TheDataManager* data = TheDataManager::GetInstance();
    const InfoGame* info = data ? data->CURRENT() : nullptr;
    if (!info) return;
    // If two fields hold the same button, the earlier test wins.
    if (_bu == buWeb.get())
        info->OpenTuvrekWeb();
    else if (_bu == buEmail.get())
        info->SentContactMail();
    else if (_bu == buFacebook.get())
        info->OpenFacebook();
    else if (_bu == buMoreGame.get())
        info->OpenStoreLink();
    else if (_bu == buLikeUs.get())
        info->OpenGameLink();
}

void AboutUs::Start() {
    Popup::Start();
    for (engine::Ref<engine::Button>* field : {&buWeb, &buEmail, &buFacebook, &buMoreGame, &buLikeUs}) {
        engine::Button* button = field->get();
        if (!button) continue;
        // The lambda captures the address of the member, not of a loop temporary, so it stays
        // valid as long as this component and reads the field afresh at each click.
        button->onClick.Subscribe(this, button, [this, field] { SetButton(field->get()); });
    }
}

void AboutUs::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buWeb", buWeb);
    v("buEmail", buEmail);
    v("buFacebook", buFacebook);
    v("buMoreGame", buMoreGame);
    v("buLikeUs", buLikeUs);
}

}  // namespace game
