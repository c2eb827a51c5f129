#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// An older hint popup kept under its popup id; nothing shows it and its buttons do nothing. The hint
// panel (TheUIHintManager) is the one in use.
class Hint : public Popup {
  public:
    ENGINE_TYPE_NAME(Hint)

    engine::Ref<engine::Button> buNextHint;
    engine::Ref<engine::Button> buPreHint;
    engine::Ref<engine::Button> buWatchHint;
    engine::Ref<engine::GameObject> objWatchHintBlack;
    engine::Ref<engine::Image> imaShowingHint;
    engine::Sprite* sprEmptyHint = nullptr;
    engine::Ref<engine::GameObject> objNoMoreHints;
    engine::Ref<engine::Text> txtPrice;
    int iHintPrice = 0;

    Hint() { ePopup = TheUIManager::POP_UP::hint; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
