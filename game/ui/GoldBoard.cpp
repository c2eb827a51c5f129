#include "game/ui/GoldBoard.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoldBoard);

void GoldBoard::ClickMe() {
    UiSound::Play(UiSound::SOUND::ui_click);
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->ShowPopup(TheUIManager::POP_UP::shop);
}

void GoldBoard::UpdateGemText() {
    engine::Text* text = txtCoin.get();
    if (!text) return;
    const TheDataManager* data = TheDataManager::GetInstance();
    if (!data) return;  // no balance to show
    const int coins = data->iPLAYER_COIN();
    text->text = std::to_string(coins);
}

void GoldBoard::HandleOnGameEvents() {
    UpdateGemText();
}

void GoldBoard::Start() {
    if (engine::Button* button = thisButton.get()) button->onClick.Subscribe<&GoldBoard::ClickMe>(this);
    // A board of the launch scene is enabled before the data manager reads the records, and loading raises
    // no balance change: its start step comes after the load, so it shows the saved balance from here on.
    UpdateGemText();
}

void GoldBoard::OnEnable() {
    UpdateGemText();
    TheDataManager::OnPlayerCoinChanged.Subscribe<&GoldBoard::HandleOnGameEvents>(this);
}

void GoldBoard::OnDisable() {
    TheDataManager::OnPlayerCoinChanged.Unsubscribe<&GoldBoard::HandleOnGameEvents>(this);
}

void GoldBoard::VisitFields(engine::FieldVisitor& v) {
    v("thisButton", thisButton);
    v("txtCoin", txtCoin);
}

}  // namespace game
