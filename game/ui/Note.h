#pragma once
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The game's message box: a fixed text chosen by id, an OK button whose action depends on the id, and the
// back button of every popup. Callers show the popup first, then set its content.
class Note : public Popup {
  public:
    ENGINE_TYPE_NAME(Note)

    enum class NOTE : int {
        no_internet = 0,
        new_game = 1,
        not_enought_gem = 2,
        chapter_lock = 5,
        chapter_finished = 6,
        finished_chapter = 7,
    };

    engine::Ref<engine::Button> buOK;
    engine::Ref<engine::Text> txtContent;
    NOTE eCurrentNote = NOTE::no_internet;  // the id shown last

    Note() { ePopup = TheUIManager::POP_UP::note; }

    // The first note created; a later one leaves it as it is. Null when there is none.
    static Note* Instance();
    // The text an id shows, or null for an id that sets none.
    static const char* TextOf(NOTE _content);

    // Sets the text and the buttons for an id.
    void ShowContent(NOTE _content);
    // The OK handler: acts on the id shown, then plays ui_click.
    void SetButton(engine::Button* _bu);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOkClicked();
    void StartNewGame();
};

}  // namespace game

ENGINE_ENUM(game::Note::NOTE, {"no_internet", 0}, {"new_game", 1}, {"not_enought_gem", 2},
            {"chapter_lock", 5}, {"chapter_finished", 6}, {"finished_chapter", 7})
