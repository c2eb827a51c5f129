#include "game/ui/SkipPuzzle.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/Note.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkipPuzzle);

namespace {
engine::Ref<SkipPuzzle>& Registered() {
    static engine::Ref<SkipPuzzle> instance;
    static const bool registered = (engine::StaticReset::Register([] { instance.reset(); }), true);
    (void)registered;
    return instance;
}
}  // namespace

SkipPuzzle* SkipPuzzle::Instance() {
    return Registered().get();
}

void SkipPuzzle::Awake() {
    Popup::Awake();
    if (!Registered()) Registered() = this;
}

void SkipPuzzle::Start() {
    Popup::Start();
    TheDataManager* data = TheDataManager::GetInstance();
    if (data && data->GAME_DATA()) iPriceToSkip = data->GAME_DATA()->iSKIP_PUZZLE_COIN_PRICE();
    if (iPriceToSkip < 0) {
        // The price comes from the remote values; a negative one would pay the player for skipping.
        Log::Info("SkipPuzzle: negative skip price " + std::to_string(iPriceToSkip) + ", skipping costs 0");
        iPriceToSkip = 0;
    }
    if (engine::Text* price = txtPrice.get()) price->text = std::to_string(iPriceToSkip);
    if (engine::Button* skip = buSkip.get()) skip->onClick.Subscribe<&SkipPuzzle::HandleSkipClicked>(this);
}

void SkipPuzzle::HandleSkipClicked() {
    Skip();
}

void SkipPuzzle::Skip() {
    Password* password = thisPasswordToSkip.get();
    if (!password) return;
    // The play screen still offers the skip once the puzzle is solved; a skip then would buy nothing.
    if (password->UNLOCKED()) {
        if (TheUIManager* manager = TheUIManager::GetInstance()) manager->HidePopup(ePopup, 0);
        return;
    }
    TheDataManager* data = TheDataManager::GetInstance();
    if (!data) {
        // Without the records there is no balance to charge and no chapter record to store the solve in.
        Log::Info("SkipPuzzle: no data manager, the puzzle stays as it is");
        return;
    }
    const bool pays = data->iPLAYER_COIN() >= iPriceToSkip;
    if (!pays && data->eMODE() != TheDataManager::MODE::debug) {
        if (TheUIManager* manager = TheUIManager::GetInstance())
            manager->ShowPopup(TheUIManager::POP_UP::note);
        if (Note* note = Note::Instance()) note->ShowContent(Note::NOTE::not_enought_gem);
        return;
    }
    // Solved (and saved) before it is paid for: a crash between the two can only leave it unpaid.
    password->Skip();
    if (pays) data->ChargeAfterDelivery(iPriceToSkip);
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->HidePopup(ePopup, 0);
}

void SkipPuzzle::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buSkip", buSkip);
    v("txtPrice", txtPrice);
}

}  // namespace game
