/*
 * Keeps one page of the popup active at a time. Both button handlers go through SetButton, which
 * asks the index setter for the neighbouring page; the setter wraps the value and switches the
 * page objects, so its callers need no range check.
 */
#include "game/ui/Tutorial.h"

#include "engine/content/FieldVisitor.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Tutorial);

void Tutorial::iINDEX_TUT(int value) {
    const int pages = static_cast<int>(ARRAY_CONTENT.size());
    // With three pages, 3 becomes 0 and -1 becomes 2.
    if (value >= pages)
        value = 0;
    else if (value < 0)
        value = pages > 0 ? pages - 1 : 0;
    iIndexTut = value;
    for (int i = 0; i < pages; ++i)
        if (engine::GameObject* page = ARRAY_CONTENT[i].get()) page->SetActive(i == iIndexTut);
}

void Tutorial::SetButton(engine::Button* _bu) {
    // The null test keeps an unset button field from matching a null argument.
    if (_bu && _bu == buNextTut.get())
        iINDEX_TUT(iIndexTut + 1);
    else if (_bu && _bu == buPreTut.get())
        iINDEX_TUT(iIndexTut - 1);
    UiSound::Play(UiSound::SOUND::ui_click);
}

void Tutorial::Start() {
    Popup::Start();
    iINDEX_TUT(0);
    if (engine::Button* next = buNextTut.get()) next->onClick.Subscribe<&Tutorial::HandleNextClicked>(this);
    if (engine::Button* previous = buPreTut.get())
        previous->onClick.Subscribe<&Tutorial::HandlePreviousClicked>(this);
}

void Tutorial::HandleNextClicked() {
    SetButton(buNextTut.get());
}

void Tutorial::HandlePreviousClicked() {
    SetButton(buPreTut.get());
}

void Tutorial::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("ARRAY_CONTENT", ARRAY_CONTENT);
    v("buNextTut", buNextTut);
    v("buPreTut", buPreTut);
}

}  // namespace game
