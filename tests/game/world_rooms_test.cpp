// Rooms: the saved room at the start, loads with and without the fade, the trail, the saved main-room index,
// the walk over main rooms and the puzzle room's way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/TheDataManager.h"
#include "game/puzzles/Password.h"
#include "game/world/CameraFader.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"
#include "saved_lines.h"
#include "world_fixture.h"

namespace {

using game::PuzzleRoom;
using game::Room;
using game::TheRoomManager;
using KIND = game::TheEnumManager::KIND_OF_ROOM;

// File scope, because a probe knows its own object and not the fixture. The list outlives a single
// test, so Build empties it before the steps whose order is to be checked.
std::vector<std::string> g_switches;

// Writes down its room's switches in the order they happen.
class RoomProbe : public engine::Component {
  public:
    void OnEnable() override { g_switches.push_back(gameObject()->name() + " on"); }
    void OnDisable() override { g_switches.push_back(gameObject()->name() + " off"); }
};

// Rooms Hall, Study (main), Lock (a fading puzzle room entered from the Study) and Garden (main), in that
// order, under a room manager; the records say the player was last in `savedRoom`.
class RoomsTest : public world_test::WorldTest {
  protected:
    // The object is switched off while the room's kind and fade flag are filled in, so the room is
    // enabled with both already set. The closing SetActive(true) makes the probe write an "on"
    // line, which Build throws away.
    template <class R = Room>
    R* AddRoom(const std::string& name, KIND kind, bool fade = false) {
        engine::GameObject* go = engine::SceneManager::CreateGameObject(name);
        go->SetActive(false);
        R* room = go->AddComponent<R>();
        room->eKindOfRoom = kind;
        room->isSetFaderInOut = fade;
        go->AddComponent<RoomProbe>();
        go->SetActive(true);
        return room;
    }
    // The order matters: the saved index is stored before the manager exists, and the manager's
    // object stays off until its list and both subscriptions are in place. The opening load is
    // then heard by `current` and `loaded` like a later one.
    void Build(int savedRoom) {
        Data()->isCurrentRoom(savedRoom);
        Step();
        hall = AddRoom("Hall", KIND::main_room);
        study = AddRoom("Study", KIND::main_room);
        lock = AddRoom<PuzzleRoom>("Lock", KIND::puzzle_room, true);
        lock->roomPreviousRoom = study;
        garden = AddRoom("Garden", KIND::main_room);
        engine::GameObject* go = engine::SceneManager::CreateGameObject("Rooms");
        go->SetActive(false);
        manager = go->AddComponent<TheRoomManager>();
        // The place in this list is the index that gets saved: Hall 0, Study 1, Lock 2, Garden 3.
        // The argument of Build uses the same numbers.
        manager->ListAllRoom = {hall, study, lock, garden};
        manager->OnLoadedNewRoom.Subscribe([this](Room* r) { current.push_back(r->gameObject()->name()); });
        game::TheEventManager::OnRoomEvent.Subscribe([this](game::TheEventManager::ROOM_EVENT, Room* r) {
            loaded.push_back(r->gameObject()->name());
        });
        go->SetActive(true);
        // Drops the "on" lines from the set-up. The manager shows the saved room during the Step
        // that follows, so the list then holds just the switches of that first load.
        g_switches.clear();
        Step();
    }
    static std::shared_ptr<game::GameData> Data() { return game::TheDataManager::GetInstance()->GAME_DATA(); }
    // The tests call this before Build, so the fader is there when the manager starts. The image
    // begins switched off, which is also the state a finished fade returns it to.
    void AddFader() {
        engine::GameObject* go = engine::SceneManager::CreateGameObject("Fader");
        auto* fader = go->AddComponent<game::CameraFader>();
        engine::GameObject* image = engine::SceneManager::CreateGameObject("FadeImage");
        fader->fadeImage = image->AddComponent<engine::Image>();
        image->SetActive(false);
    }
    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        // A braced list in a range-for needs one element type, hence the cast of the PuzzleRoom
        // pointer. Names come out in list order, whatever order the rooms were switched in.
        for (Room* r : {hall, study, static_cast<Room*>(lock), garden})
            if (r->IS_ACTIVE()) out.push_back(r->gameObject()->name());
        return out;
    }
    // Oldest request first. A room asked for twice appears twice.
    std::vector<std::string> Trail() const {
        std::vector<std::string> out;
        for (const auto& r : manager->ListTrackingRoomOfPlayer) out.push_back(r->gameObject()->name());
        return out;
    }

    // All null until Build has run, so a test must call it before touching a room or the manager.
    Room *hall = nullptr, *study = nullptr, *garden = nullptr;
    PuzzleRoom* lock = nullptr;
    TheRoomManager* manager = nullptr;
    // Two separate channels: `current` is fed by the manager's own OnLoadedNewRoom, `loaded` by
    // the room event of TheEventManager.
    std::vector<std::string> current, loaded;
};

TEST_F(RoomsTest, StartShowsTheSavedRoomSwitchingInListOrder) {
    Build(1);
    // Every room was on after the set-up, so Study, the saved room, is already showing and writes
    // no line.
    EXPECT_EQ(g_switches, (std::vector<std::string>{"Hall off", "Lock off", "Garden off"}));
    EXPECT_EQ(manager->CURRENT_ROOM(), study);
    EXPECT_EQ(current, std::vector<std::string>{"Study"});
    EXPECT_EQ(loaded, std::vector<std::string>{"Study"});
    EXPECT_EQ(lock->iIndex, 2);
    // Hall, Study and Garden; the puzzle room is left out of this list.
    EXPECT_EQ(manager->ListNormalRoom.size(), 3u);
    // The room shown at the start was not asked for through Load and leaves no trace on the trail.
    EXPECT_TRUE(manager->ListTrackingRoomOfPlayer.empty());
}

TEST_F(RoomsTest, RoomsBeforeTheNewOneGoOffBeforeItComesOnAndThoseAfterItAfter) {
    Build(0);
    // Build(0) leaves just Hall on. Garden is forced on so that a room after Study in the list
    // also has something to switch off; the "Garden on" line is then cleared.
    garden->gameObject()->SetActive(true);
    g_switches.clear();
    manager->Load(study);
    // The switching follows the list once: index 0 goes off, 1 comes on, 2 was off already and
    // writes nothing, 3 goes off. For a moment Study and Garden are on together.
    EXPECT_EQ(g_switches, (std::vector<std::string>{"Hall off", "Study on", "Garden off"}));
}

TEST_F(RoomsTest, ASavedIndexOutsideTheListOpensTheFirstRoom) {
    // Valid indexes are 0 to 3. A saved 7 falls back to index 0 and logs it, unlike GetRoom, which
    // clamps a number that is too high to the last room.
    Build(7);
    EXPECT_EQ(Active(), std::vector<std::string>{"Hall"});
    EXPECT_TRUE(engine::Log::Contains("not in this scene's room list"));
}

TEST_F(RoomsTest, LoadWithoutFadeSwitchesBeforeItReturnsAndSavesAMainRoomOnce) {
    Build(0);
    engine::Log::Clear();
    manager->Load(garden);
    EXPECT_EQ(Active(), std::vector<std::string>{"Garden"});
    EXPECT_EQ(current.back(), "Garden");
    EXPECT_EQ(loaded.back(), "Garden");
    // Garden's place in the list, stored before Load returns; the save itself is counted after a
    // few more frames.
    EXPECT_EQ(Data()->isCurrentRoom(), 3);
    Step(3);
    EXPECT_EQ(saved_lines::SavedLines("gameData"), 1);
    manager->Load(garden);  // the same room again: shown again, nothing written
    Step(3);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall", "Garden", "Garden"}));
    EXPECT_EQ(saved_lines::SavedLines("gameData"), 1);
    // A null room is ignored: the trail below holds the two Garden requests and no third entry.
    manager->Load(nullptr);
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Garden", "Garden"}));
}

TEST_F(RoomsTest, PuzzleRoomIsNeverSavedAndTheWayBackWritesNothing) {
    Build(1);
    saved_lines::SavedLines("gameData");  // the set-up's own save is told before the log is cleared
    engine::Log::Clear();
    manager->Load(lock);  // no fader in this scene: at once
    EXPECT_EQ(Active(), std::vector<std::string>{"Lock"});
    // Lock has index 2, yet the record keeps 1, so a restart would open the Study and not the
    // puzzle.
    EXPECT_EQ(Data()->isCurrentRoom(), 1);
    // Goes to roomPreviousRoom, the Study. Its index 1 equals the one on record, so a main room is
    // shown here without a save.
    lock->BackToPreviousRoom();
    EXPECT_EQ(Active(), std::vector<std::string>{"Study"});
    Step(3);
    EXPECT_EQ(saved_lines::SavedLines("gameData"), 0);
    hall->BackToPreviousRoom();  // no previous room: nothing
    EXPECT_EQ(Active(), std::vector<std::string>{"Study"});
}

TEST_F(RoomsTest, AFadingLoadWaitsForTheDarkAndDropsRequestsMadeMeanwhile) {
    AddFader();
    Build(1);
    manager->Load(lock);
    // Load returns while the screen is still darkening: the flag is up and the old room is still
    // showing.
    EXPECT_TRUE(manager->isLoading);
    EXPECT_EQ(Active(), std::vector<std::string>{"Study"});
    manager->Load(garden);  // dropped, but on the trail
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Lock", "Garden"}));
    // At 60 frames a second this is about 1.6 seconds, long enough for the dark to be reached and
    // the rooms switched, but not for the picture to clear again.
    Step(95);
    EXPECT_FALSE(manager->isLoading);
    // Lock and not Garden: a request made during a load is not kept for later, although the trail
    // has recorded it.
    EXPECT_EQ(Active(), std::vector<std::string>{"Lock"});
    auto* fader = game::CameraFader::GetInstance();
    EXPECT_FALSE(fader->isDone);  // lifting again
    Step(95);
    EXPECT_FALSE(fader->fadeImage->gameObject()->activeSelf());
    EXPECT_EQ(Data()->isCurrentRoom(), 1);
}

TEST_F(RoomsTest, AFaderSwitchedOffMidFadeDoesNotHoldTheLoadOrTheLoadsAfterIt) {
    AddFader();
    Build(1);
    manager->Load(lock);
    // Ten frames, a sixth of a second, leave the fade well short of the dark.
    Step(10);
    game::CameraFader::GetInstance()->gameObject()->SetActive(false);  // its fade routine dies here
    // The load does not depend on the fade routine reaching its end: once the fader is off, two
    // frames are enough to show Lock and lower isLoading.
    Step(2);
    EXPECT_FALSE(manager->isLoading);
    EXPECT_EQ(Active(), std::vector<std::string>{"Lock"});
    // A flag left standing would make the manager drop this request, so reaching the Study shows
    // that later loads still work.
    manager->Load(study);
    Step(2);
    EXPECT_EQ(Active(), std::vector<std::string>{"Study"});
}

TEST_F(RoomsTest, RoomListIsClampedAndTheWalkCyclesOverMainRoomsOnly) {
    Build(3);
    // Numbers outside 0 to 3 are pulled to the nearest end: -5 gives index 0, 99 gives index 3.
    EXPECT_EQ(manager->GetRoom(-5), hall);
    EXPECT_EQ(manager->GetRoom(99), garden);
    // From Garden, the last room, the walk wraps round to Hall, and the next call wraps back the
    // other way.
    manager->GotoNextRoom();
    EXPECT_EQ(manager->CURRENT_ROOM(), hall);
    manager->GotoPreviousRoom();
    EXPECT_EQ(manager->CURRENT_ROOM(), garden);
    // Index 2 lies between Garden and Study, but Lock is a puzzle room and is stepped over.
    manager->GotoPreviousRoom();
    EXPECT_EQ(manager->CURRENT_ROOM(), study);
    manager->Load(hall);
    manager->LoadPreviousRoom();  // drops Hall from the trail and shows the current room again
    // The walk goes on the trail as well: next gave Hall, previous gave Garden and then Study, and
    // Load gave the last Hall.
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Hall", "Garden", "Study", "Hall"}));
    EXPECT_EQ(manager->CURRENT_ROOM(), hall);
}

TEST_F(RoomsTest, SolvedPuzzleSendsTheActivePuzzleRoomBackWhenItAsks) {
    Build(1);
    // The puzzle is attached and its flag set while Lock is off, so both are in place when Load
    // switches the room on.
    lock->gameObject()->SetActive(false);
    auto* password = lock->gameObject()->AddComponent<game::Password>();
    password->isAutoTurnBackPreviousRoomAfterFinish = true;
    lock->thisPassword(password);
    manager->Load(lock);
    // Unlock events reach listeners whichever puzzle was solved, so the room has to compare the
    // sender with its own password. This second one stands for a puzzle elsewhere.
    game::Password other;
    game::TheEventManager::PostOnPasswordEvent(game::TheEventManager::PASSWORD_EVENTS::unlocked, &other);
    EXPECT_EQ(manager->CURRENT_ROOM(), lock);  // not its puzzle
    game::TheEventManager::PostOnPasswordEvent(game::TheEventManager::PASSWORD_EVENTS::unlocked, password);
    EXPECT_EQ(manager->CURRENT_ROOM(), study);
    // The flag is read when the puzzle is solved, so changing it after set-up takes effect: the
    // same event now leaves the player in Lock.
    password->isAutoTurnBackPreviousRoomAfterFinish = false;
    manager->Load(lock);
    game::TheEventManager::PostOnPasswordEvent(game::TheEventManager::PASSWORD_EVENTS::unlocked, password);
    EXPECT_EQ(manager->CURRENT_ROOM(), lock);
}

TEST_F(RoomsTest, EditorToolsFindRoomsCamerasAndPuzzles) {
    Build(0);
    engine::GameObject* camera = engine::SceneManager::CreateGameObject("Cam");
    // AddCamera finds the camera below the room in the hierarchy, so it has to be a child of Hall
    // first.
    camera->transform().SetParent(&hall->transform(), false);
    auto* cam = camera->AddComponent<engine::Camera>();
    hall->AddCamera();
    EXPECT_EQ(hall->thisRoomCamera.get(), cam);
    // Lock was given no Password in this test, so the search finds nothing and reports that under
    // the room's name.
    lock->AutoGetPassword();
    EXPECT_TRUE(engine::Log::Contains("Lock: Password is null!"));
    // The manager gathers rooms from beneath its own transform. They are attached in the usual
    // order, which is why Lock is expected at index 2 again.
    for (Room* r : {hall, study, static_cast<Room*>(lock), garden})
        r->transform().SetParent(&manager->transform(), false);
    // Emptied first, so the four entries below can only come from the update.
    manager->ListAllRoom.clear();
    manager->AutoUpdateRoomToList();
    ASSERT_EQ(manager->ListAllRoom.size(), 4u);
    EXPECT_EQ(manager->ListAllRoom[2].get(), lock);
}

}  // namespace
