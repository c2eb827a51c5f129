/*
 * Ties one item to a bag slot and turns taps into choices. DATA sets the item and the slot's look
 * together, while ClickMe hands the slot to TheCollectionItemUI or, when it is already chosen,
 * ends the choice.
 */
#include "game/inventory/CollectionItemButton.h"

#include "engine/core/GameObject.h"
#include "game/inventory/TheCollectionItemUI.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {
using SOUND = TheAudioManager::SoundManager::SOUND;
}

void CollectionItemButton::DATA(CollectionItemData* data) {
    _data = data;
    engine::Image* icon = imaICON();
    if (!data) {
        if (isDontDestroy) {
            if (icon) icon->color = engine::Color{0, 0, 0, 0};
        } else {
            Active(false);
        }
        return;
    }
    // An earlier null may have switched the slot off or made its icon transparent, so both are
    // restored here.
    Active(true);
    if (icon) {
        icon->color = engine::Color{1, 1, 1, 1};
        icon->sprite = data->sprICON_UI();
    }
}

void CollectionItemButton::Active(bool act) {
    gameObject()->SetActive(act);
}

// Null without children or when the first child has no image, so callers must check.
engine::Image* CollectionItemButton::imaICON() const {
    const auto& children = gameObject()->children();
    return children.empty() ? nullptr : children.front()->GetComponent<engine::Image>();
}

void CollectionItemButton::ClickMe() {
    if (!_data) {
        UiSound::Play(SOUND::ui_back);
        return;
    }
    UiSound::Play(SOUND::ui_click);
    TheCollectionItemUI* ui = TheCollectionItemUI::GetInstance();
    if (isChoosing) {
        isChoosing = false;
        if (ui) ui->CloseChosenLook();
        return;
    }
    if (ui) ui->Choose(this);
}

void CollectionItemButton::Awake() {
    buThis = GetComponent<engine::Button>();
    if (engine::Button* button = buThis.get())
        button->onClick.Subscribe(this, nullptr, [this] { ClickMe(); });
    // Other slots are left alone, since DATA(nullptr) would switch them off.
    if (isDontDestroy) DATA(nullptr);
}

void CollectionItemButton::Start() {
    isChoosing = false;
}

void CollectionItemButton::VisitFields(engine::FieldVisitor& v) {
    v("buThis", buThis);
    v("isDontDestroy", isDontDestroy);
    v("_data", _data);
    v("isChoosing", isChoosing);
}

ENGINE_REGISTER_COMPONENT(CollectionItemButton);

}  // namespace game
