// The popup manager: show, hide, hide-all and back-key sequences with the game state after each step, the
// loading curtain kept out of the list, unregistered ids, the pause screen, real-time delays, the scene
// camera, copies in later scenes, the frame-rate text and the periodic network check.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/net/Reachability.h"
#include "engine/render/Camera.h"
#include "ui_fixture.h"

namespace {
using namespace ui_test;

// Registers four popups of which the curtain is the odd one out: showing it changes the game
// state, but it never enters the showing list. Most checks here compare three things that have to
// agree: that list, the active flags and the game state.
class PopupManager : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        curtain = AddLoading();
        note = AddNote();
        shop = AddPopup(POP_UP::shop, "Shop");
        setting = AddPopup(POP_UP::setting, "Setting");
    }

    // Every registered popup but the curtain is active exactly while it is listed.
    void ExpectActiveAsListed(const std::string& where) {
        const std::vector<POP_UP> listed = Listed();
        // The cast gives the braced list a single element type. Note* and Popup* side by side
        // would not deduce to one.
        for (game::Popup* p : {static_cast<game::Popup*>(note), shop, setting}) {
            const bool inList = std::find(listed.begin(), listed.end(), p->ePopup) != listed.end();
            EXPECT_EQ(p->gameObject()->activeSelf(), inList)
                << where << ": " << TheUIManager::NameOf(p->ePopup);
        }
    }

    game::Loading* curtain = nullptr;
    game::Note* note = nullptr;
    game::Popup* shop = nullptr;
    game::Popup* setting = nullptr;
};

// Show and Hide use the id of the act. For HideAll, Back and Frame the id is only a filler.
enum class Op { Show, Hide, HideAll, Back, Frame };
struct Act {
    Op op;
    POP_UP id;
    std::vector<POP_UP> listed;  // the showing list after the act
    STATE state;                 // the game state after the act
};
struct Sequence {
    const char* name;
    std::vector<Act> acts;
};

TEST_F(PopupManager, SequencesOfShowsHidesAndBackPressesLeaveTheListAndStateExpected) {
    const POP_UP N = POP_UP::note, S = POP_UP::shop;
    const STATE UI = STATE::ShowingUI, RUN = STATE::Running;
    // In the fourth sequence the hide is asked for while the note is not shown, and the note is
    // then shown in the same frame. The pending hide looks at the popup only when it runs, so the
    // next frame closes the note. The hide is neither dropped at the call nor cancelled by the
    // later show.
    const Sequence sequences[] = {
        {"the back key closes the front popup, then the one below, then nothing",
         {{Op::Show, N, {N}, UI},
          {Op::Show, S, {N, S}, UI},
          {Op::Back, N, {N}, UI},
          {Op::Back, N, {}, RUN},
          {Op::Back, N, {}, RUN}}},
        {"showing a shown popup adds no second entry, so one back press closes it",
         {{Op::Show, N, {N}, UI}, {Op::Show, N, {N}, UI}, {Op::Back, N, {}, RUN}}},
        {"a hide never takes effect within the call",
         {{Op::Show, S, {S}, UI}, {Op::Hide, S, {S}, UI}, {Op::Frame, S, {}, RUN}}},
        {"a hide asked for before a show in the same frame hides the popup on a later frame",
         {{Op::Hide, N, {}, RUN}, {Op::Show, N, {N}, UI}, {Op::Frame, N, {}, RUN}}},
        {"hiding a popup that is not shown leaves the shown one and the state",
         {{Op::Show, S, {S}, UI}, {Op::Hide, N, {S}, UI}, {Op::Frame, N, {S}, UI}}},
        {"closing one of two popups keeps the state ShowingUI",
         {{Op::Show, N, {N}, UI},
          {Op::Show, S, {N, S}, UI},
          {Op::Hide, N, {N, S}, UI},
          {Op::Frame, N, {S}, UI}}},
        {"hiding all empties the list at once and the back key then does nothing",
         {{Op::Show, N, {N}, UI},
          {Op::Show, S, {N, S}, UI},
          {Op::HideAll, N, {}, RUN},
          {Op::Back, N, {}, RUN}}},
    };
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        // Every sequence has to start from an empty list. The two frames let any hide still
        // pending from the previous sequence run out, as it would otherwise close a popup shown by
        // the next one.
        manager->HideAllPopup();
        Step(2);
        ASSERT_EQ(game::GameLoop::Current(), RUN);
        int index = 0;
        for (const Act& act : seq.acts) {
            const std::string where = "act " + std::to_string(index++);
            switch (act.op) {
                case Op::Show:
                    manager->ShowPopup(act.id);
                    break;
                case Op::Hide:
                    manager->HidePopup(act.id, 0);
                    break;
                case Op::HideAll:
                    manager->HideAllPopup();
                    break;
                case Op::Back:
                    PressBack();
                    break;
                case Op::Frame:
                    Step();
                    break;
            }
            // Checked after every act and not just at the end, because the moment of a change is
            // part of the rule: after a Hide the popup is still listed, and only the following
            // Frame removes it.
            EXPECT_EQ(Listed(), act.listed) << where;
            EXPECT_EQ(game::GameLoop::Current(), act.state) << where;
            ExpectActiveAsListed(where);
        }
    }
}

TEST_F(PopupManager, TheCurtainBlocksTheWorldButIsNeitherListedNorCountedNorClosedByHidingAll) {
    manager->ShowPopup(POP_UP::loading);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    EXPECT_TRUE(Listed().empty());
    // IsShowing without an id speaks for the listed popups, so it is false with only the curtain
    // up. With an id it asks about that one popup and answers true for the curtain.
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_TRUE(manager->IsShowing(POP_UP::loading));

    manager->ShowPopup(POP_UP::note);
    manager->HideAllPopup();
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_FALSE(note->gameObject()->activeSelf());
    // The state returns to Running although the curtain is still active, since hiding all does not
    // take the curtain into account.
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);

    PressBack();
    EXPECT_TRUE(curtain->gameObject()->activeSelf()) << "the back key never closes the curtain";

    // A hide that names the curtain is what closes it.
    manager->HidePopup(POP_UP::loading, 0);
    Step();
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(PopupManager, TheBackKeyClosesTheFrontPopupWhenItComesUpNotWhileItIsHeld) {
    manager->ShowPopup(POP_UP::shop);
    // Key down and key up are sent separately here, so that frames can pass while the key is held.
    // The popup has to survive those three frames and close only after the release.
    engine::InputDriver::BackDown();
    Step(3);
    EXPECT_TRUE(shop->gameObject()->activeSelf()) << "a held key closes nothing";
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    engine::InputDriver::BackUp();
    Step(2);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(PopupManager, AShownPopupComesToTheFrontOfItsSiblings) {
    manager->ShowPopup(POP_UP::note);
    manager->ShowPopup(POP_UP::loading);
    engine::Transform& root = manager->transform();
    // The last child is the front one. Showing a popup moves it to that place, also when it was
    // active already, as the note is at its second showing.
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &curtain->transform());
    manager->ShowPopup(POP_UP::note);
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &note->transform());
}

TEST_F(PopupManager, AnUnregisteredIdStillBlocksTheWorldAndIsReported) {
    int shown = 0, hidden = 0;
    manager->OnShownPoup.Subscribe([&shown] { ++shown; });
    manager->OnHidedPoup.Subscribe([&hidden] { ++hidden; });
    // No popup carries this id. The show event is still raised and the state still changes, but
    // nothing is added to the list.
    manager->ShowPopup(POP_UP::rate_us);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(engine::Log::Contains("no popup is registered for the id rate_us (2)"));

    manager->HidePopup(POP_UP::rate_us, 0);
    Step(2);
    EXPECT_EQ(hidden, 0) << "a hide of an unknown id has no effect at all";
    // The earlier show of the same unknown id set ShowingUI and this hide does not undo it, so the
    // state stays as it was.
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI);
}

TEST_F(PopupManager, EveryHideIsLoggedAndRaisedOnceAndTheInspectorFlagFollows) {
    int hidden = 0;
    manager->OnHidedPoup.Subscribe([&hidden] { ++hidden; });
    manager->ShowPopup(POP_UP::shop);
    // The flag is read directly after the show, without a frame in between: shows with no delay
    // take effect within the call, unlike hides.
    EXPECT_TRUE(manager->_isShowing);
    manager->HidePopup(POP_UP::shop, 0);
    Step();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(manager->_isShowing);
    EXPECT_EQ(LinesWith("Hide popuppppp"), 1);
}

// One pause of the app. When settingRegistered is false no popup answers to the setting id, and
// resumeAfter adds a resume before the checks.
struct PauseCase {
    const char* name;
    std::vector<POP_UP> before;  // shown before the pause
    bool settingRegistered;
    bool resumeAfter;
    bool settingShown;
    STATE state;
};

TEST_F(PopupManager, PausingTheAppOpensTheSettingsOnlyWhenNothingShows) {
    // The curtain is not counted as a shown popup, so the settings open over it, whereas a note
    // keeps them closed. With no settings popup registered the state still becomes ShowingUI,
    // because a show of an unregistered id changes it too.
    const PauseCase cases[] = {
        {"nothing shown", {}, true, false, true, STATE::ShowingUI},
        {"a note shown", {POP_UP::note}, true, false, false, STATE::ShowingUI},
        {"only the curtain shown", {POP_UP::loading}, true, false, true, STATE::ShowingUI},
        {"resuming leaves the settings open", {}, true, true, true, STATE::ShowingUI},
        {"no settings popup registered", {}, false, false, false, STATE::ShowingUI},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Giving the popup another id makes the setting id unregistered without destroying
        // anything, so the same object can serve the next case.
        setting->ePopup = c.settingRegistered ? POP_UP::setting : POP_UP::mission;
        for (POP_UP id : c.before) manager->ShowPopup(id);
        // Cleared after the popups of the case are shown, so a report found later can come only
        // from the pause.
        engine::Log::Clear();
        engine::InputDriver::SetApplicationPaused(true);
        Step();
        if (c.resumeAfter) {
            engine::InputDriver::SetApplicationPaused(false);
            Step();
        }
        EXPECT_EQ(setting->gameObject()->activeSelf(), c.settingShown);
        EXPECT_EQ(game::GameLoop::Current(), c.state);
        // The report is expected only if the manager actually asked for the settings, that is,
        // when nothing was shown before. With a note up it would not ask, and no line would
        // appear.
        EXPECT_EQ(engine::Log::Contains("no popup is registered for the id setting"),
                  !c.settingRegistered && c.before.empty());

        if (!c.resumeAfter) engine::InputDriver::SetApplicationPaused(false);
        manager->HideAllPopup();
        // Hiding all skips the curtain, so it is hidden by its id. Without this the curtain shown
        // in one case would still be up in the next.
        manager->HidePopup(POP_UP::loading, 0);
        setting->ePopup = POP_UP::setting;
        manager->HideAllPopup();
        Step(2);
    }
}

TEST_F(PopupManager, DelaysCountRealSecondsAlsoWhileGameTimeStandsStill) {
    engine::Time::timeScale(0);
    // At 60 frames a second, 0.5 s is 30 frames. After 29 the note is still hidden and after 31,
    // or 0.517 s, it is up. With the time scale at 0, a delay in game time would never end.
    manager->ShowPopup(POP_UP::note, 0.5f);
    Step(29);  // 0.483 s
    EXPECT_FALSE(note->gameObject()->activeSelf());
    Step(2);
    EXPECT_TRUE(note->gameObject()->activeSelf());

    manager->HidePopup(POP_UP::note, 0.25f);
    // 14 frames are 0.233 s and 16 are 0.267 s, on either side of the 0.25 s delay.
    Step(14);
    EXPECT_TRUE(note->gameObject()->activeSelf());
    Step(2);
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
}

TEST_F(PopupManager, DestroyingTheManagerDropsItsPendingShowsAndHides) {
    manager->ShowPopup(POP_UP::shop);
    manager->HidePopup(POP_UP::shop, 0.1f);
    manager->ShowPopup(POP_UP::note, 0.1f);
    // One hide and one show are waiting at this point, each due after 0.1 s or about 6 frames. The
    // 20 frames below go well past both, so anything left pending would show up in the log or the
    // state.
    engine::DestroyImmediate(manager->gameObject());
    Step(20);
    EXPECT_EQ(TheUIManager::GetInstance(), nullptr);
    EXPECT_EQ(LinesWith("Hide popuppppp"), 0);
    EXPECT_EQ(game::GameLoop::Current(), STATE::ShowingUI) << "no hide ran";
}

TEST_F(PopupManager, ASceneStartPointsTheCanvasAtTheMainCameraOnTheGlobalLayer) {
    auto* canvas = manager->GetComponent<engine::Canvas>();
    // The layer and the order start from other values than the expected ones, so the checks below
    // can pass only if the event handler wrote them.
    canvas->sortingLayerName = "Default";
    canvas->sortingOrder = 0;
    auto* camera = engine::SceneManager::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->isMain = true;

    game::TheEventManager::TriggerGameEvents(game::TheEventManager::GAME_EVENTS::OnAdOpened);
    // The main camera exists already, so the empty reference shows that this event was ignored and
    // not that there was no camera to find.
    EXPECT_EQ(canvas->worldCamera.get(), nullptr) << "other game events are ignored";

    game::TheEventManager::TriggerGameEvents(game::TheEventManager::GAME_EVENTS::OnSceneStarted);
    EXPECT_EQ(canvas->worldCamera.get(), camera);
    EXPECT_EQ(canvas->sortingLayerName, "global_ui");
    EXPECT_EQ(canvas->sortingOrder, 10000);
}

TEST_F(PopupManager, SurvivesSceneLoadsAndACopyInTheNextSceneRemovesItsOwnCanvas) {
    engine::SceneManager::EmptyScene("Next");
    Step();
    ASSERT_EQ(TheUIManager::GetInstance(), manager);

    // AddManager makes its result the fixture's manager, so the first one is kept here for the
    // comparison at the end. The popup added next then belongs to the copy.
    TheUIManager* first = manager;
    TheUIManager* copy = AddManager("PopupCanvasCopy");
    game::Popup* copyNote = AddPopup(POP_UP::note, "CopyNote");
    // Both objects are about to be destroyed. A Ref turns false when its object goes, whereas the
    // raw pointers would be left dangling and could not be tested.
    engine::Ref<engine::GameObject> copyRoot = copy->gameObject();
    engine::Ref<game::Popup> copyPopup = copyNote;
    Step();
    EXPECT_FALSE(copyRoot) << "the copy's canvas is destroyed with its popups";
    EXPECT_FALSE(copyPopup);
    EXPECT_EQ(TheUIManager::GetInstance(), first);
}

TEST_F(PopupManager, TheFrameRateTextShowsTheRateOfTheLastFrame) {
    engine::GameObject* label = engine::SceneManager::CreateGameObject("Fps");
    auto* text = label->AddComponent<engine::Text>();
    // CountFPS is a routine and writes nothing until the manager runs it over the following
    // frames. The 7 steps make about 0.117 s, enough for its first update.
    manager->StartRoutine(manager->CountFPS(text));
    Step(7);  // past the first 0.1 s
    EXPECT_EQ(text->text, "FPS: 60");
    EXPECT_FLOAT_EQ(manager->count, 60.f);
    // These frames last 1/30 s each, 1.33 s together, so the text is refreshed several times at
    // the new rate. It has to show 30 and not an average with the earlier 60.
    for (int i = 0; i < 40; ++i) engine::Engine::Step(1.0 / 30);
    EXPECT_EQ(text->text, "FPS: 30");
}

struct NetCase {
    engine::NetworkReachability reach;
    const char* line;
    STATE stateAfter;
};

// The check starts 2 s in and every 10 s after; the probe tries three times one real second apart, so a
// missing network is known about 3 s after the check starts and the no-internet popup is asked for.
TEST_F(PopupManager, TheNetworkCheckRunsTwoSecondsInAndEveryTenSecondsAndAsksForThePopupWhenOffline) {
    // The offline case comes last because the state stays at ShowingUI once the popup has been
    // asked for, and the two cases before it expect Running.
    const NetCase cases[] = {
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "Internet is ready!", STATE::Running},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "Internet is ready!", STATE::Running},
        {engine::NetworkReachability::NotReachable, "no internet", STATE::ShowingUI},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Reachability::SetProviderForTests([r = c.reach] { return r; });
        // The repeat is cancelled and started anew for each case, so the 2 s and the 10 s count
        // from here and not from the time the manager was created.
        manager->CancelInvoke();
        manager->InvokeRepeating("CheckingInternet", 2, 10);
        engine::Log::Clear();
        Step(115);  // 1.92 s
        EXPECT_EQ(LinesWith("Internet is checking!"), 0);
        Step(10);
        EXPECT_EQ(LinesWith("Internet is checking!"), 1);
        // Time is now about 7.1 s. The check began at 2 s and an offline result is known at about
        // 5 s, so its line is there, while the next check is not due until 12 s.
        Step(300);
        EXPECT_EQ(LinesWith(c.line), 1);
        EXPECT_EQ(game::GameLoop::Current(), c.stateAfter);
        // Ends at about 17.1 s: the check at 12 s has finished and the one at 22 s has not begun,
        // so each line is logged exactly twice.
        Step(600);
        EXPECT_EQ(LinesWith("Internet is checking!"), 2);
        EXPECT_EQ(LinesWith(c.line), 2);
    }
    // The provider is shared by the whole process, so it would go on answering for later tests if
    // it were left in place.
    engine::Reachability::Reset();
}

}  // namespace
