// The note popup: the text and buttons each id sets, what OK does for each id and that its click sound
// comes after the action, the back button's own sound, and the first note kept as the instance.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/flow/TheSceneManager.h"
#include "ui_fixture.h"

namespace {
using namespace ui_test;
using NOTE = game::Note::NOTE;

// The shop is registered beside the note and given a show clip of its own, so that a test can tell
// from the order of the recorded effects whether the OK action ran before the click.
class NotePopup : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        note = AddNote();
        shop = AddPopup(POP_UP::shop, "Shop");
        // The fixture owns the clip and the popup gets only the pointer, so shopShow has to
        // outlive every showing of the shop.
        shopShow = audio_test::Effect("shop_show");
        shop->auShow = shopShow.get();
        manager->ShowPopup(POP_UP::note);
        Step();  // the note starts: its buttons are wired
        // Anything played during the set-up is dropped, so Effects() holds only what the test
        // itself causes.
        engine::AudioDevice::ClearRecording();
    }

    bool BackShown() const { return note->buBack->gameObject()->activeSelf(); }
    bool OkShown() const { return note->buOK->gameObject()->activeSelf(); }

    game::Note* note = nullptr;
    game::Popup* shop = nullptr;
    std::unique_ptr<engine::AudioClip> shopShow;
};

// One call of ShowContent. okBefore is the state of the OK button going in, which matters for ids
// that leave that button as they find it.
struct ContentCase {
    const char* name;
    bool okBefore;
    NOTE id;
    std::optional<std::string> text;  // none: the text is left as it was
    bool back;
    bool ok;
};

TEST_F(NotePopup, EachIdSetsItsTextAndButtons) {
    // The two chapter_lock rows differ only in okBefore and end with OK off and on respectively:
    // that id sets the text but does not touch the button. The last two rows leave the text alone
    // and still hide the back button.
    const ContentCase cases[] = {
        {"no internet", false, NOTE::no_internet, "Internet is not available!", true, true},
        {"new game", false, NOTE::new_game, "All data will be delete!\nAre you sure?", true, true},
        {"not enough gold", false, NOTE::not_enought_gem,
         "Not enough gold!\nDo you want to receive for free or buy them in the shop?", true, true},
        {"chapter locked", false, NOTE::chapter_lock,
         "You need to complete the previous chapters to unlock this chapter!", true, false},
        {"chapter locked after a note with OK", true, NOTE::chapter_lock,
         "You need to complete the previous chapters to unlock this chapter!", true, true},
        {"chapter finished", false, NOTE::chapter_finished, "You have completed this chapter!", true, false},
        {"finished chapter", true, NOTE::finished_chapter, std::nullopt, false, true},
        {"an id outside the table", false, static_cast<NOTE>(3), std::nullopt, false, false},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Known values are put in before each call. The back button is switched on, so finding it
        // off afterwards proves that ShowContent hid it, and the word "before" shows whether the
        // text was written at all.
        note->txtContent->text = "before";
        note->buBack->gameObject()->SetActive(true);
        note->buOK->gameObject()->SetActive(c.okBefore);
        note->ShowContent(c.id);
        EXPECT_EQ(note->txtContent->text, c.text.value_or("before"));
        EXPECT_EQ(BackShown(), c.back);
        EXPECT_EQ(OkShown(), c.ok);
        EXPECT_EQ(note->eCurrentNote, c.id);
    }
}

// What one press of OK leads to: which popups are up once the frames have run, and the effects in
// the order they were played.
struct OkCase {
    NOTE id;
    bool noteShownAfter;
    bool shopShown;
    std::vector<std::string> effects;
};

TEST_F(NotePopup, OkActsOnTheIdShownAndClicksAfterwards) {
    // Only finished_chapter leaves the note open. The not_enought_gem row holds the order:
    // "shop_show" comes before "fx0", so the shop is already shown when the click sounds.
    const OkCase cases[] = {
        {NOTE::no_internet, false, false, {"fx0"}},
        {NOTE::chapter_lock, false, false, {"fx0"}},
        {NOTE::chapter_finished, false, false, {"fx0"}},
        {NOTE::finished_chapter, true, false, {"fx0"}},
        {NOTE::not_enought_gem, false, true, {"shop_show", "fx0"}},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // The clean-up at the end of the loop closed the note, so it is shown again for each id.
        // The recording is cleared after that, just before the press.
        manager->ShowPopup(POP_UP::note);
        note->ShowContent(c.id);
        engine::AudioDevice::ClearRecording();
        note->buOK->onClick.Post();
        EXPECT_TRUE(note->gameObject()->activeSelf()) << "nothing hides within the click";
        EXPECT_EQ(Effects(), c.effects);
        // The hide asked for by the click is carried out on a later frame, so the final state can
        // be read only after stepping.
        Step(2);
        EXPECT_EQ(note->gameObject()->activeSelf(), c.noteShownAfter);
        EXPECT_EQ(shop->gameObject()->activeSelf(), c.shopShown);
        if (c.shopShown) {
            engine::Transform& root = manager->transform();
            // The last child is the front one among siblings, so this checks that the shop lies
            // above the popups shown earlier.
            EXPECT_EQ(root.GetChild(root.childCount() - 1), &shop->transform()) << "the shop shows in front";
            EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
        }
        manager->HideAllPopup();
        Step();
    }
}

TEST_F(NotePopup, OkOnANewGameHidesEveryPopupAndResetsTheRecordsBeforeTheIntroLoadsAndTheClick) {
    // The first function tells which scene names exist and the second builds an empty scene. Only
    // "Intro" exists, so the loader can accept that request and no other.
    engine::SceneManager::SetSource([](const std::string& name) { return name == "Intro"; },
                                    [](const std::string& name, const std::function<void(float)>&,
                                       std::string&) { return std::make_unique<engine::Scene>(name); });
    game::Loading* curtain = AddLoading();
    auto* loader =
        engine::SceneManager::CreateGameObject("SceneLoader")->AddComponent<game::TheSceneManager>();
    manager->ShowPopup(POP_UP::shop);
    manager->ShowPopup(POP_UP::note);
    note->ShowContent(NOTE::new_game);
    std::vector<std::string> trace;
    // The three handlers share one trace and each notes how many effects had been played when it
    // ran. They are subscribed after the shop and the note are shown, so those showings leave no
    // entries.
    game::TheEventManager::OnGameEvents.Subscribe([&trace](game::TheEventManager::GAME_EVENTS e) {
        if (e == game::TheEventManager::GAME_EVENTS::OnNewGame)
            trace.push_back("reset, effects " + std::to_string(Effects().size()));
    });
    manager->OnHidedPoup.Subscribe([&trace, this] {
        trace.push_back(std::string("hidden, note ") + (note->gameObject()->activeSelf() ? "on" : "off") +
                        ", effects " + std::to_string(Effects().size()));
    });
    manager->OnShownPoup.Subscribe([&trace, curtain] {
        trace.push_back(std::string("shown, curtain ") +
                        (curtain->gameObject()->activeSelf() ? "on" : "off") + ", effects " +
                        std::to_string(Effects().size()));
    });
    engine::AudioDevice::ClearRecording();

    note->buOK->onClick.Post();
    // All three steps happen within the click, without a frame in between, and each still counts 0
    // effects. The click sound is therefore the last thing to happen.
    EXPECT_EQ(trace, (std::vector<std::string>{"reset, effects 0", "hidden, note off, effects 0",
                                               "shown, curtain on, effects 0"}));
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // The curtain is up at this point, but it is never part of the list, so the list is empty.
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(loader->isLoadingScene) << "the intro is on its way";
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
}

TEST_F(NotePopup, TheBackButtonHidesTheNoteWithTheBackSoundAndNoClick) {
    note->ShowContent(NOTE::new_game);
    // Counts OnNewGame events, the signal that would wipe the records. It has to stay at 0 when
    // the player backs out.
    int resets = 0;
    game::TheEventManager::OnGameEvents.Subscribe([&resets](game::TheEventManager::GAME_EVENTS e) {
        if (e == game::TheEventManager::GAME_EVENTS::OnNewGame) ++resets;
    });
    note->buBack->onClick.Post();
    EXPECT_EQ(Effects(), std::vector<std::string>{Back()});
    // The back button only asks for the hide, which takes effect on a later frame.
    Step();
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(resets, 0) << "back declines the new game";
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(NotePopup, TheBackKeyClosesTheNoteSilently) {
    note->ShowContent(NOTE::chapter_lock);
    PressBack();
    // No Step comes in between: the note has to be closed by the time PressBack returns.
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(NotePopup, TheFirstNoteCreatedStaysTheInstance) {
    EXPECT_EQ(game::Note::Instance(), note);
    // Both notes are alive and active when the instance is compared, so the later one had its
    // chance to replace the first.
    game::Note* second = AddNote();
    second->gameObject()->SetActive(true);
    EXPECT_EQ(game::Note::Instance(), note);
}

}  // namespace
