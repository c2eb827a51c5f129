#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

namespace game {

// The paged tutorial. The pages wrap at both ends; the first showing opens on page 0 and later showings on
// the page last seen.
class Tutorial : public Popup {
  public:
    ENGINE_TYPE_NAME(Tutorial)

    std::vector<engine::Ref<engine::GameObject>> ARRAY_CONTENT;  // the pages
    engine::Ref<engine::Button> buNextTut;
    engine::Ref<engine::Button> buPreTut;

    Tutorial() { ePopup = TheUIManager::POP_UP::tutorial; }

    int iINDEX_TUT() const { return iIndexTut; }
    // A value past the last page becomes 0, a negative one the last page; then only that page shows.
    // Without pages the index stays 0 and nothing shows.
    void iINDEX_TUT(int value);

    // Next or previous page, then ui_click.
    void SetButton(engine::Button* _bu);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleNextClicked();
    void HandlePreviousClicked();

    int iIndexTut = 0;
};

}  // namespace game
