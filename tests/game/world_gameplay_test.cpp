// The chapter scene controller: the play count and tutorial, the scene start, the play screen's camera
// stack and button groups, its six buttons, the note board, the tap-effect pool and the first second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/TheAdsManager.h"
#include "game/foundation/TheDataManager.h"
#include "game/hints/TheHintManager.h"
#include "game/puzzles/Password.h"
#include "game/ui/SkipPuzzle.h"
#include "game/world/CameraController.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"
#include "ui_fixture.h"

namespace {

using game::CameraController;
using game::MainCode_Gameplay;
using game::TheEventManager;
using KIND = CameraController::KIND_OF_CAMERA;
using ui_test::POP_UP;
using ui_test::STATE;

// Global because the component is created inside the scene and the tests read the count from
// outside. SetUp sets it back to 0 for each test.
int g_boardEnables = 0;

// Sits on the note board and counts how often it is switched on. A board that went off and on
// again within one call looks unchanged to activeSelf, but not to this count.
class EnableCounter : public engine::Component {
  public:
    void OnEnable() override { ++g_boardEnables; }
};

// A popup manager with the tutorial, settings and skip popups; a hall (room camera) and a lock puzzle room
// (puzzle camera, a puzzle that may be skipped but not reset) under a room manager; two close-up cameras,
// switched off; and the play screen with its six buttons, three groups and note board.
class GameplayTest : public ui_test::UiTest {
  protected:
    // Only the popups are made here. The scene is built by Open, so a test can first subscribe to
    // events or add objects that must exist before it loads.
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        AddPopup(POP_UP::tutorial, "Tutorial");
        AddPopup(POP_UP::setting, "Setting");
        // Added with its own type because a test reads the chosen puzzle from
        // SkipPuzzle::Instance.
        AddPopup<game::SkipPuzzle>(POP_UP::skip_puzzle, "SkipPuzzle");
        g_boardEnables = 0;
    }

    static CameraController* AddCamera(const std::string& name, KIND kind,
                                       engine::GameObject* parent = nullptr) {
        // Built inactive, so the kind is known before the controller's creation step, then handed
        // to the parent or the scene root, which owns it from there on. The object is switched on
        // last.
        auto object = std::make_unique<engine::GameObject>(name);
        object->SetActive(false);
        object->AddComponent<engine::Camera>();
        auto* controller = object->AddComponent<CameraController>();
        controller->eKIND_OF_CAMERA = kind;
        engine::GameObject* go = parent ? parent->AddChild(std::move(object))
                                        : engine::SceneManager::GetActiveScene()->AddRoot(std::move(object));
        go->SetActive(true);
        return controller;
    }
    // Works for both room types. The room stays inactive until its camera is assigned, and the
    // camera is made as a child of the room.
    template <class R>
    R* AddRoom(const std::string& name, KIND cameraKind) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->SetActive(false);
        R* room = go->AddComponent<R>();
        room->thisRoomCamera = AddCamera(name + "Camera", cameraKind, go)->thisCamera();
        go->SetActive(true);
        return room;
    }
    game::CanvasGroupController* AddGroup(const std::string& name) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        auto* controller = go->AddComponent<game::CanvasGroupController>();
        controller->uiGroup = go->AddComponent<engine::CanvasGroup>();
        return controller;
    }

    // The scene as it loads: every object created, then the first frame.
    void Open(int playCount = 1) {
        // Written before the play screen exists, because the controller reads it when the scene
        // starts. 0 is a first play with the tutorial; the default of 1 keeps that popup out of
        // the other tests.
        game::TheDataManager::GetInstance()->GAME_DATA()->iPlayingCountTime(playCount);
        hall = AddRoom<game::Room>("Hall", KIND::normal_room_camera);
        lock = AddRoom<game::PuzzleRoom>("Lock", KIND::puzzle_room_camera);
        lock->eKindOfRoom = game::TheEnumManager::KIND_OF_ROOM::puzzle_room;
        // Where the exit button of the puzzle room leads.
        lock->roomPreviousRoom = hall;
        // Off again while the puzzle is added, so that its skip permission is set before it wakes.
        lock->gameObject()->SetActive(false);
        password = lock->gameObject()->AddComponent<game::Password>();
        password->isAllowSkip = true;
        lock->gameObject()->SetActive(true);
        engine::GameObject* roomsObject = engine::SceneManager::CreateGameObject("Rooms");
        // Like the play screen below, this object waits inactive until its fields are filled.
        roomsObject->SetActive(false);
        rooms = roomsObject->AddComponent<game::TheRoomManager>();
        rooms->ListAllRoom = {hall, lock};
        zoomA = AddCamera("ZoomA", KIND::zoom_item_camera);
        zoomB = AddCamera("ZoomB", KIND::zoom_item_camera);
        // Switched off while there is no play screen yet, so these calls leave no trace in its
        // camera stack.
        zoomA->IS_ACTIVE(false);
        zoomB->IS_ACTIVE(false);

        engine::GameObject* screen = engine::SceneManager::CreateGameObject("PlayScreen");
        screen->SetActive(false);
        gameplay = screen->AddComponent<MainCode_Gameplay>();
        game::GameplayUI& ui = gameplay->thisGameplayUI;
        ui.buSetting = AddButton(*screen, "Setting");
        ui.buHint = AddButton(*screen, "Hint");
        ui.buExitFromItemCamera = AddButton(*screen, "ExitCloseUp");
        ui.buExitFromRoomPuzzle = AddButton(*screen, "ExitPuzzle");
        ui.buSkipPuzzle = AddButton(*screen, "Skip");
        ui.buResetPuzzle = AddButton(*screen, "Reset");
        ui.UiGroup_NormalRoom = AddGroup("RoomButtons");
        ui.UiGroup_PuzzleRoom = AddGroup("PuzzleButtons");
        ui.UiGroup_ZoomeItem = AddGroup("CloseUpButtons");
        engine::GameObject* board = screen->AddChild(std::make_unique<engine::GameObject>("Board"));
        board->AddComponent<EnableCounter>();
        gameplay->thisNoteText.objBoard = board;
        gameplay->thisNoteText.txtContent = board->AddComponent<engine::Text>();

        // The rooms wake before the play screen, and both before the first frame.
        roomsObject->SetActive(true);
        screen->SetActive(true);
        // Read between the activation and the first frame, because that frame already changes the
        // state to Running.
        stateAtCreation = game::GameLoop::Current();
        Step();
    }

    // Past the first second: buttons wired, camera events counted.
    void Settle() { Step(61); }

    // Joins the names of all groups that show, so a result of "room " also proves that the puzzle
    // and close-up groups are hidden.
    std::string Front() const {
        const game::GameplayUI& ui = gameplay->thisGameplayUI;
        std::string out;
        if (ui.UiGroup_NormalRoom->isShowing()) out += "room ";
        if (ui.UiGroup_PuzzleRoom->isShowing()) out += "puzzle ";
        if (ui.UiGroup_ZoomeItem->isShowing()) out += "zoom ";
        return out;
    }
    // Posts the click directly, without a touch, so a button can be pressed even when its group is
    // hidden.
    static void Press(const engine::Ref<engine::Button>& button) { button->onClick.Post(); }

    game::Room* hall = nullptr;
    game::PuzzleRoom* lock = nullptr;
    game::Password* password = nullptr;
    game::TheRoomManager* rooms = nullptr;
    CameraController *zoomA = nullptr, *zoomB = nullptr;
    MainCode_Gameplay* gameplay = nullptr;
    STATE stateAtCreation = STATE::Running;
};

TEST_F(GameplayTest, FirstPlayBringsTheTutorialTwoRealSecondsLaterAndCountsItThen) {
    Open(0);
    // With the frame from Open this makes 111 frames, or 1.85 s, just short of the two seconds.
    Step(110);
    EXPECT_TRUE(Listed().empty());
    // The count waits for the tutorial too, so a player who leaves before it appears still counts
    // as new.
    EXPECT_EQ(game::TheDataManager::GetInstance()->GAME_DATA()->iPlayingCountTime(), 0);
    // Now 126 frames, or 2.1 s.
    Step(15);
    EXPECT_EQ(Listed(), std::vector<POP_UP>{POP_UP::tutorial});
    EXPECT_EQ(game::TheDataManager::GetInstance()->GAME_DATA()->iPlayingCountTime(), 1);
}

TEST_F(GameplayTest, LaterPlaysCountOnWithoutTheTutorial) {
    Open(1);
    // Counted by the end of the first frame, unlike on a first play.
    EXPECT_EQ(game::TheDataManager::GetInstance()->GAME_DATA()->iPlayingCountTime(), 2);
    // Three seconds, well past the moment when the tutorial would have come.
    Step(180);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(GameplayTest, SceneLoadsInLoadingAndStartsRunningWithBothStartEvents) {
    std::vector<TheEventManager::GAME_EVENTS> heard;
    // Subscribed before Open, since both events are sent while the scene opens.
    TheEventManager::OnGameEvents.Subscribe([&](TheEventManager::GAME_EVENTS e) { heard.push_back(e); });
    Open();
    EXPECT_EQ(stateAtCreation, STATE::Loading);
    EXPECT_EQ(game::GameLoop::Current(), STATE::Running);
    EXPECT_EQ(heard,
              (std::vector<TheEventManager::GAME_EVENTS>{TheEventManager::GAME_EVENTS::OnSceneStarted,
                                                         TheEventManager::GAME_EVENTS::OnGameplayStarted}));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(GameplayTest, ButtonsDoNothingUntilHalfASecondAndThenFollowTheirTable) {
    Open();
    // Only one frame has passed, so the press must neither open a popup nor make a sound.
    Press(gameplay->thisGameplayUI.buSetting);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Effects().empty());
    // 31 frames in total, just over half a second.
    Step(30);
    EXPECT_EQ(Front(), "room ");
    Press(gameplay->thisGameplayUI.buSetting);
    // A single entry and a single click sound also show that the early press was dropped, not kept
    // for later.
    EXPECT_EQ(Listed(), std::vector<POP_UP>{POP_UP::setting});
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
}

TEST_F(GameplayTest, CamerasOnAtTheStartNeverEnterTheStack) {
    Open();
    zoomA->IS_ACTIVE(true);  // within the first second
    Settle();
    // The close-up is on, but its event was held back, so the stack is empty and the room group
    // stays in front.
    EXPECT_TRUE(gameplay->thisGameplayUI.LIST_CURRENT_CAMERA.empty());
    EXPECT_EQ(Front(), "room ");
}

TEST_F(GameplayTest, CloseUpShowsItsGroupAndItsExitButtonReturnsToTheRoom) {
    Open();
    Settle();
    zoomA->IS_ACTIVE(true);
    EXPECT_EQ(Front(), "zoom ");
    EXPECT_FALSE(gameplay->thisGameplayUI.isMainRoomCameraShowing);
    // The camera switched on last carries the current value of the global counter. These values
    // are what ranks the cameras in the stack.
    EXPECT_EQ(zoomA->iVALUE_CAMERA(), MainCode_Gameplay::iGlobalValueCamera);
    Press(gameplay->thisGameplayUI.buExitFromItemCamera);
    EXPECT_FALSE(zoomA->IS_ACTIVE());
    EXPECT_EQ(Front(), "room ");
    EXPECT_TRUE(gameplay->thisGameplayUI.isMainRoomCameraShowing);
    // Closing the close-up plays one sound, and no click comes on top of it.
    EXPECT_EQ(Effects(), std::vector<std::string>{"fx2"});
    EXPECT_TRUE(engine::Log::Contains("ZoomA Exit zoom-camera"));
    Press(gameplay->thisGameplayUI.buExitFromItemCamera);  // no close-up left: only a log line
    EXPECT_TRUE(engine::Log::Contains("Khong tim thay camera GetMaxValueZoomCameraInList"));
}

TEST_F(GameplayTest, OlderCloseUpStaysInFrontOfARoomCameraSwitchedOnAfterIt) {
    Open();
    Settle();
    zoomA->IS_ACTIVE(true);
    // Activated on creation, after ZoomA, so this room camera gets the higher value of the two.
    CameraController* other = AddCamera("OtherRoomCamera", KIND::normal_room_camera);
    zoomB->IS_ACTIVE(true);
    EXPECT_EQ(Front(), "zoom ");
    EXPECT_GT(other->iVALUE_CAMERA(), zoomA->iVALUE_CAMERA());
    // The room camera now has the highest value left in the stack, yet the close-up must win: a
    // close-up goes before any room camera, and values only decide between close-ups.
    zoomB->IS_ACTIVE(false);
    EXPECT_EQ(Front(), "zoom ");
    EXPECT_EQ(gameplay->thisGameplayUI.GetMaxValueZoomCameraInList(), zoomA);
    // Only when the last close-up is gone does the room group return.
    zoomA->IS_ACTIVE(false);
    EXPECT_EQ(Front(), "room ");
}

TEST_F(GameplayTest, PuzzleRoomShowsItsGroupAndOnlyTheButtonsItsPuzzleAllows) {
    Open();
    Settle();
    rooms->Load(lock);
    EXPECT_EQ(Front(), "puzzle ");
    // Open allows skipping and leaves resetting alone, so one button shows and the other does not.
    EXPECT_TRUE(gameplay->thisGameplayUI.buSkipPuzzle->gameObject()->activeSelf());
    EXPECT_FALSE(gameplay->thisGameplayUI.buResetPuzzle->gameObject()->activeSelf());
    EXPECT_EQ(gameplay->thisGameplayUI.CURRENT_PASSWORD(), password);
    // Leads back to the hall through the lock room's previous room.
    Press(gameplay->thisGameplayUI.buExitFromRoomPuzzle);
    EXPECT_EQ(rooms->CURRENT_ROOM(), hall);
    EXPECT_EQ(Front(), "room ");
    EXPECT_EQ(Effects(), std::vector<std::string>{Back()});
}

TEST_F(GameplayTest, APuzzleThatForbidsSkippingShowsNoSkipAndItsSolveTakesTheResetAway) {
    Open();
    Settle();
    // The permissions are turned round before the room loads, because the buttons are set when its
    // camera comes to the front.
    password->isAllowSkip = false;
    password->isAllowReset = true;
    rooms->Load(lock);
    const game::GameplayUI& ui = gameplay->thisGameplayUI;
    EXPECT_FALSE(ui.buSkipPuzzle->gameObject()->activeSelf());
    EXPECT_TRUE(ui.buResetPuzzle->gameObject()->activeSelf());
    // No frame is stepped after the solve, so the button has to be hidden within this call.
    password->UNLOCKED(true);
    EXPECT_FALSE(ui.buResetPuzzle->gameObject()->activeSelf()) << "at once, not at the next room load";
    EXPECT_FALSE(ui.buSkipPuzzle->gameObject()->activeSelf());
}

TEST_F(GameplayTest, SkipButtonHandsThePuzzleInFrontToTheSkipPopupAfterShowingIt) {
    Open();
    Settle();
    rooms->Load(lock);
    Press(gameplay->thisGameplayUI.buSkipPuzzle);
    EXPECT_EQ(Listed(), std::vector<POP_UP>{POP_UP::skip_puzzle});
    // The next line goes through this pointer, so a missing popup has to end the test here.
    ASSERT_NE(game::SkipPuzzle::Instance(), nullptr);
    EXPECT_EQ(game::SkipPuzzle::Instance()->thisPasswordToSkip.get(), password);
}

TEST_F(GameplayTest, HintMarkerFollowsTheHintManagersReadyFlag) {
    Open();
    engine::GameObject* marker = engine::SceneManager::CreateGameObject("HintReady");
    gameplay->thisGameplayUI.objReadyHintToShow = marker;
    Step();
    EXPECT_FALSE(marker->activeSelf());  // no hint manager: nothing to sell
    // Added long after the play screen, which must therefore look for the hint manager again and
    // not just once at the start.
    auto* hints = engine::SceneManager::CreateGameObject("Hints")->AddComponent<game::TheHintManager>();
    hints->IsReadyToShow(true);
    Step();
    EXPECT_TRUE(marker->activeSelf());
    // The marker is brought up to date once per frame, so each change of the flag is followed by a
    // step before the check.
    hints->IsReadyToShow(false);
    Step();
    EXPECT_FALSE(marker->activeSelf());
}

// The button is named by a pointer to member because no play screen exists yet when the table is
// built. The test applies it to the screen it has opened.
struct ButtonCase {
    const char* name;
    engine::Ref<engine::Button> game::GameplayUI::*button;
    const char* sound;
    bool asksForAnAd;
};

class GameplayButton : public GameplayTest, public ::testing::WithParamInterface<ButtonCase> {};

// In the puzzle room with a close-up on; the ad manager never starts, so being asked only writes its line.
TEST_P(GameplayButton, PlaysItsSoundAndOnlyTheExitsAskForAPacedInterstitial) {
    const ButtonCase& c = GetParam();
    engine::GameObject* ads = engine::SceneManager::CreateGameObject("Ads");
    ads->AddComponent<game::TheAdsManager>();
    // Switched off before the first frame, so the manager can be found but does not start.
    ads->SetActive(false);
    Open();
    Settle();
    // With both the puzzle room and a close-up open, each of the two exit buttons has something to
    // leave.
    rooms->Load(lock);
    zoomA->IS_ACTIVE(true);
    // Loading the room and opening the close-up may leave sounds and log lines of their own, so
    // both records are emptied just before the press.
    engine::AudioDevice::ClearRecording();
    engine::Log::Clear();
    Press(gameplay->thisGameplayUI.*c.button);
    EXPECT_EQ(Effects(), std::vector<std::string>{c.sound});
    EXPECT_EQ(LinesWith("SHOW GAMEPLAY-ADS..."), c.asksForAnAd ? 1 : 0);
}

// One test per row, named after the button. The two exits have sounds of their own and ask for an
// ad; the other four share fx0 and do not.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GameplayButton,
    ::testing::Values(ButtonCase{"Setting", &game::GameplayUI::buSetting, "fx0", false},
                      ButtonCase{"Hint", &game::GameplayUI::buHint, "fx0", false},
                      ButtonCase{"ExitCloseUp", &game::GameplayUI::buExitFromItemCamera, "fx2", true},
                      ButtonCase{"ExitPuzzleRoom", &game::GameplayUI::buExitFromRoomPuzzle, "fx1", true},
                      ButtonCase{"Skip", &game::GameplayUI::buSkipPuzzle, "fx0", false},
                      ButtonCase{"Reset", &game::GameplayUI::buResetPuzzle, "fx0", false}),
    [](const auto& info) { return std::string(info.param.name); });

class PuzzleRoomOrder : public GameplayTest, public ::testing::WithParamInterface<bool> {};

// Whichever of the two rooms the list names first, the puzzle camera gets the highest value and is in front.
TEST_P(PuzzleRoomOrder, PuzzleRoomGroupShowsWhateverTheOrderOfTheRoomList) {
    Open();
    Settle();
    // With false the list stays as Open made it, the hall first. The new order is in place before
    // the load that walks through it.
    if (GetParam()) rooms->ListAllRoom = {lock, hall};
    rooms->Load(lock);
    EXPECT_EQ(Front(), "puzzle ");
    EXPECT_FALSE(gameplay->thisGameplayUI.isMainRoomCameraShowing);
    // Going back must work for both orders too, since the hall's camera then has to take the
    // front.
    rooms->Load(hall);
    EXPECT_EQ(Front(), "room ");
    EXPECT_TRUE(gameplay->thisGameplayUI.isMainRoomCameraShowing);
}

INSTANTIATE_TEST_SUITE_P(Lists, PuzzleRoomOrder, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "PuzzleRoomListedFirst" : "MainRoomListedFirst");
});

// The hall is in front, so there is no puzzle to reset. The press must get past that and still
// sound like any other click.
TEST_F(GameplayTest, ResetWithoutAPuzzleOnlyClicks) {
    Open();
    Settle();
    Press(gameplay->thisGameplayUI.buResetPuzzle);
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
}

TEST_F(GameplayTest, HidingEveryCloseUpEndsEvenForOnesThatNeverLeaveTheStack) {
    Open();
    Settle();
    zoomA->IS_ACTIVE(true);
    zoomB->IS_ACTIVE(true);
    // An entry whose camera is already off stays listed when it is switched off again.
    gameplay->thisGameplayUI.LIST_CURRENT_CAMERA.emplace_back(zoomA);
    // Switched off through the object itself, not through IS_ACTIVE, to get the case where a
    // listed camera is already dark.
    zoomA->gameObject()->SetActive(false);
    // A loop that closes the last close-up and waits for it to leave the list would never finish
    // on the extra entry, so coming back from this call is half the test.
    gameplay->thisGameplayUI.HideAllItemZoomCamera();
    EXPECT_FALSE(zoomB->IS_ACTIVE());
    // An empty stack gives null, not a stale camera.
    EXPECT_EQ(gameplay->thisGameplayUI.GetLastCameraInList(), nullptr);
    EXPECT_TRUE(gameplay->thisGameplayUI.LIST_CURRENT_CAMERA.empty());
}

TEST_F(GameplayTest, NoteBoardIgnoresTheEmptyTextAndRestartsForEveryMessage) {
    Open();
    // Half a second in, the board has been put away by the controller.
    Step(30);
    game::NoteText& note = gameplay->thisNoteText;
    EXPECT_FALSE(note.objBoard->activeSelf());
    // Opening the scene has already switched the board on, so the tests below count from here and
    // not from 0.
    int before = g_boardEnables;
    // An empty text must not bring up an empty board.
    note.ShowContenct("");
    EXPECT_EQ(g_boardEnables, before);
    note.ShowContenct("Brass key");  // off board: on, off, on
    EXPECT_EQ(g_boardEnables, before + 2);
    note.ShowContenct("Brass key");  // shown board: off and on again
    EXPECT_EQ(g_boardEnables, before + 3);
    note.ShowCabinLocked();
    // The fixed message for a locked cabinet goes through to the same text field and shows the
    // board.
    EXPECT_EQ(note.txtContent->text, "locked");
    EXPECT_TRUE(note.objBoard->activeSelf());
}

TEST(TapEffects, ASixthEffectWhileFiveAreShownMakesASixthCopy) {
    // This test has no fixture, so it resets the engine and makes its own scene, and resets again
    // at the end to leave nothing behind for the next test.
    engine::Engine::Reset();
    engine::SceneManager::EmptyScene("Test");
    game::InputEffect pool;
    pool.objEffect = engine::SceneManager::CreateGameObject("Ripple");
    pool.tranParent = engine::SceneManager::CreateGameObject("Effects");
    pool.Create();
    ASSERT_TRUE(pool.isInited);
    // No frame passes between the calls, so all five effects are still showing when the sixth is
    // asked for.
    for (int i = 0; i < 5; ++i) pool.SetEffect({1, 2}, 0.5f);
    EXPECT_EQ(pool.iTotal, 5);
    pool.SetEffect({3, 4}, 2);
    // With no free copy left the pool grows by one, and no effect that is still showing is cut
    // short. The count and the list must grow together.
    EXPECT_EQ(pool.iTotal, 6);
    EXPECT_EQ(pool.ListObj.size(), 6u);
    // The two coordinates become x and y with z at 0, and the single scale value is used on all
    // three axes.
    EXPECT_EQ(pool.objCurrent->transform().position(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(pool.objCurrent->transform().localScale(), (engine::Vector3{2, 2, 2}));
    engine::Engine::Reset();
}

TEST(FirstSecond, EndsWhenTheCountReachesTheStopAndStaysEnded) {
    game::CountTime timer;
    timer.Step(0.5f);
    EXPECT_FALSE(timer.isInGame);
    // The sum is now exactly 1, which must be enough: the second ends on reaching the stop, not on
    // passing it.
    timer.Step(0.5f);
    EXPECT_TRUE(timer.isInGame);
    // Once ended, the timer adds nothing more, so the count stays at 1 and does not reach 1.5.
    // Halves add up exactly in a float, which allows the plain comparison.
    timer.Step(0.5f);
    EXPECT_EQ(timer.iCountTime, 1.0f);
}

}  // namespace
