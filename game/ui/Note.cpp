/*
 * Runs a message box whose text and buttons depend on an id. ShowContent stores the id in
 * eCurrentNote and sets up the box, and a later press of OK reads it back to choose the action. An
 * action may hide the note, open the shop or start a new game. The first note to wake is kept as
 * the shared instance.
 */
#include "game/ui/Note.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Note);

namespace {
engine::Ref<Note>& TheInstance() {
    static engine::Ref<Note> instance;
    // Registered once, at the first call; the hook empties the reference, so a static reset leaves
    // no old note behind.
    static const bool registered = (engine::StaticReset::Register([] { instance.reset(); }), true);
    (void)registered;
    return instance;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void HideNote() {
    if (TheUIManager* manager = TheUIManager::GetInstance())
        manager->HidePopup(TheUIManager::POP_UP::note, 0);
}
}  // namespace

Note* Note::Instance() {
    return TheInstance().get();
}

// The switch has no default, so the return after it covers values that are no id, such as 3.
// ShowContent asks for a text only for ids that have one.
const char* Note::TextOf(NOTE _content) {
    switch (_content) {
        case NOTE::no_internet:
            return "Internet is not available!";
        case NOTE::new_game:
            return "All data will be delete!\nAre you sure?";
        case NOTE::not_enought_gem:
            return "Not enough gold!\nDo you want to receive for free or buy them in the shop?";
        case NOTE::chapter_lock:
            return "You need to complete the previous chapters to unlock this chapter!";
        case NOTE::chapter_finished:
            return "You have completed this chapter!";
        case NOTE::finished_chapter:
            return nullptr;
    }
    return nullptr;
}

void Note::ShowContent(NOTE _content) {
    // Hidden first, so an id that sets no text ends with the back button off, whatever the
    // previous note showed.
    SetShown(buBack, false);
    // Stored before the switch, so even an id without a text replaces the old one, and OK cannot
    // repeat the previous note's action.
    eCurrentNote = _content;
    switch (_content) {
        case NOTE::no_internet:
        case NOTE::new_game:
        case NOTE::not_enought_gem:
            SetShown(buBack, true);
            SetShown(buOK, true);
            break;
        case NOTE::chapter_lock:
        case NOTE::chapter_finished:
            // The OK button is not touched for these ids and keeps its present state.
            SetShown(buBack, true);
            break;
        default:
            return;  // no text, and the back button stays off
    }
    if (engine::Text* text = txtContent.get()) text->text = TextOf(_content);
}

void Note::SetButton(engine::Button* _bu) {
    // The null test matters when buOK is unset: two nulls would compare equal and run the action.
    if (_bu && _bu == buOK.get()) {
        switch (eCurrentNote) {
            case NOTE::new_game:
                StartNewGame();
                break;
            case NOTE::not_enought_gem:
                if (TheUIManager* manager = TheUIManager::GetInstance())
                    manager->ShowPopup(TheUIManager::POP_UP::shop);
                HideNote();
                break;
            case NOTE::no_internet:
            case NOTE::chapter_lock:
            case NOTE::chapter_finished:
                HideNote();
                break;
            // OK does nothing for this id beyond the click sound.
            case NOTE::finished_chapter:
                break;
        }
    }
    // Outside the test, so a null or different button plays the sound too.
    UiSound::Play(UiSound::SOUND::ui_click);
}

// Every popup is gone before the records are reset and the intro starts loading.
void Note::StartNewGame() {
    TheUIManager* manager = TheUIManager::GetInstance();
    if (manager) manager->HidePopup(TheUIManager::POP_UP::note, 0);
    // The reset precedes the scene request, so the intro is not opened on the old records. Each
    // manager is tested separately, and a missing one skips just its own steps.
    if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
    if (manager) manager->HideAllPopup();
    if (TheSceneManager* loader = TheSceneManager::GetInstance())
        loader->OpenScene(TheSceneManager::SCENE::Intro);
}

void Note::Awake() {
    Popup::Awake();
    if (!TheInstance()) TheInstance() = this;
}

void Note::Start() {
    Popup::Start();
    if (engine::Button* ok = buOK.get()) ok->onClick.Subscribe<&Note::HandleOkClicked>(this);
}

// The click event passes no button, so this hands SetButton the OK button it compares against.
void Note::HandleOkClicked() {
    SetButton(buOK.get());
}

void Note::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buOK", buOK);
    v("txtContent", txtContent);
}

}  // namespace game
