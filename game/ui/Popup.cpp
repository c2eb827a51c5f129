/*
 * Runs the part of a popup's life that subclasses share: Awake records the popup's own object,
 * Start subscribes the back button, and a back click asks the UI manager to hide the popup by its
 * id. The object is then switched off by the manager calling Active, not by the click handler
 * itself.
 */
#include "game/ui/Popup.h"

#include "engine/content/FieldVisitor.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Popup);

void Popup::Active(bool _active) {
    if (!gameObject()) return;
    gameObject()->SetActive(_active);
    if (_active) UiSound::PlayOneShot(auShow, 1);
}

void Popup::SetButton(engine::Button* _bu) {
    if (!_bu || _bu != buBack.get()) return;
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->HidePopup(ePopup, 0);
    UiSound::Play(UiSound::SOUND::ui_back);
}

bool Popup::isShowing() const {
    const engine::GameObject* popup = objPopup.get();
    // Asks for activity in the hierarchy, so a popup that is switched on under an inactive parent
    // does not count as showing.
    return popup && popup->activeInHierarchy();
}

void Popup::Awake() {
    objPopup = gameObject();
}

void Popup::Start() {
    if (engine::Button* back = buBack.get()) back->onClick.Subscribe<&Popup::HandleBackClicked>(this);
}

void Popup::HandleBackClicked() {
    // SetButton is not virtual and subclasses hide it with their own, so the qualified call makes
    // plain that a back click runs the base handler.
    Popup::SetButton(buBack.get());
}

void Popup::VisitFields(engine::FieldVisitor& v) {
    v("ePopup", ePopup);
    v("auShow", auShow);
    v("buBack", buBack);
}

}  // namespace game
