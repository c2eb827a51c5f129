#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/TheUIManager.h"

namespace game {

// Base of every popup: its id, an optional show clip and an optional back button. Popups are shown and
// hidden only by the popup manager, which calls Active.
class Popup : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Popup)

    TheUIManager::POP_UP ePopup = TheUIManager::POP_UP::setting;
    engine::AudioClip* auShow = nullptr;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::GameObject> objPopup;  // the popup's own object, taken at creation

    // Switches the popup's object on or off; switching on plays the show clip once, when there is one.
    void Active(bool _active);
    // The base button handler: the back button hides this popup through the manager, then plays ui_back.
    void SetButton(engine::Button* _bu);
    bool isShowing() const;

    void Awake() override;
    // Wires the back button. Subclasses with buttons of their own call this first.
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleBackClicked();
};

}  // namespace game
