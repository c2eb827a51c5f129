/*
 * Connects chapter buttons to the player's chapter records and decides what a tap does. Start
 * calls Init on each ChapterUI, which fetches its record from TheDataManager, subscribes ClickMe
 * and sets the lock and title; it then wires the three screen buttons. ClickMe asks the kept
 * record again at tap time, so its choice follows the record's present state even though the lock
 * mark is drawn once. TheDataManager must therefore have its records before Start runs here.
 */
#include "game/frontend/MainCode_LevelSelection.h"

#include <string>

#include "engine/content/EnumInfo.h"
#include "engine/content/FieldVisitor.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/frontend/WireToSetButton.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainCode_LevelSelection);

namespace {
using POP_UP = TheUIManager::POP_UP;

// Used for log lines; a value missing from the enum table is written as digits, so an unnamed 7
// reads as 7.
std::string ChapterName(TheEnumManager::CHAPTER chapter) {
    const std::string* name = engine::EnumInfoOf<TheEnumManager::CHAPTER>().NameOf(static_cast<int>(chapter));
    return name ? *name : std::to_string(static_cast<int>(chapter));
}
}  // namespace

void MainCode_LevelSelection::ChapterUI::Init(const engine::Object* owner) {
    TheDataManager* data = TheDataManager::GetInstance();
    // Without a data manager the record stays null, which shows the chapter locked and makes
    // ClickMe stop early.
    thisChapterData = data ? data->GetChapterData(eChapter) : nullptr;
    // The handler captures the address of this entry inside LIST_CHAPTER_UI, so the vector must
    // not grow, shrink or be reassigned after Start.
    if (engine::Button* button = buChapter.get())
        button->onClick.Subscribe(owner, button, [this] { ClickMe(); });
    // A chapter without a record cannot be opened, so it reads as locked.
    const bool unlocked = thisChapterData && thisChapterData->isUnlocked();
    if (!thisChapterData)
        Log::Info("[MainCode_LevelSelection] no record for " + ChapterName(eChapter) + ": shown locked");
    if (engine::GameObject* lock = objLock.get()) lock->SetActive(!unlocked);
    // Nothing sets a record's name, so the button keeps the title its content gives until one does.
    if (engine::Text* name = txtChapterName.get(); name && thisChapterData && thisChapterData->strChapterName)
        name->text = *thisChapterData->strChapterName;
}

void MainCode_LevelSelection::ChapterUI::ClickMe() {
    if (!thisChapterData) {
        Log::Info("[MainCode_LevelSelection] no record for " + ChapterName(eChapter) + ": nothing to open");
        return;
    }
    // Finished is tested first: a finished chapter that is also unlocked gets the chapter_finished
    // note, while an unfinished locked one gets chapter_lock.
    const bool finished = thisChapterData->IsFinished();
    if (!finished && thisChapterData->isUnlocked()) {
        thisChapterData->Open();
        return;
    }
    // The popup is requested before Note::Instance() is read, so an instance that only appears
    // with the popup can still be found.
    if (TheUIManager* manager = TheUIManager::GetInstance()) manager->ShowPopup(POP_UP::note);
    if (Note* note = Note::Instance())
        note->ShowContent(finished ? Note::NOTE::chapter_finished : Note::NOTE::chapter_lock);
}

void MainCode_LevelSelection::ChapterUI::VisitFields(engine::FieldVisitor& v) {
    v("eChapter", eChapter);
    v("buChapter", buChapter);
    v("objLock", objLock);
    v("txtChapterName", txtChapterName);
}

void MainCode_LevelSelection::Start() {
    for (ChapterUI& chapter : LIST_CHAPTER_UI) chapter.Init(this);
    for (const auto* button : {&buSetting, &buFreeGolds, &buBack}) WireToSetButton(this, *button);
}

// Buttons are told apart by identity, so one that is none of the three does nothing.
void MainCode_LevelSelection::SetButton(engine::Button* bu) {
    if (!bu) return;
    if (bu == buSetting.get()) {
        if (TheUIManager* manager = TheUIManager::GetInstance()) manager->ShowPopup(POP_UP::setting);
    } else if (bu == buFreeGolds.get()) {
        ShowFreeGolds();
    } else if (bu == buBack.get()) {
        if (TheSceneManager* loader = TheSceneManager::GetInstance())
            loader->OpenScene(TheSceneManager::SCENE::Menu);
    }
}

// A build whose popup manager carries no free-gold popup refuses the button with a line, instead of putting
// the game into ShowingUI with nothing on screen.
void MainCode_LevelSelection::ShowFreeGolds() {
    TheUIManager* manager = TheUIManager::GetInstance();
    if (!manager) return;
    if (!manager->FindPopup(POP_UP::free_golds)) {
        Log::Info("[MainCode_LevelSelection] no free-gold popup in this build: nothing is shown");
        return;
    }
    manager->ShowPopup(POP_UP::free_golds);
}

void MainCode_LevelSelection::VisitFields(engine::FieldVisitor& v) {
    MySingleton<MainCode_LevelSelection>::VisitFields(v);
    v("LIST_CHAPTER_UI", LIST_CHAPTER_UI);
    v("buBack", buBack);
    v("buSetting", buSetting);
    v("buFreeGolds", buFreeGolds);
}

}  // namespace game
