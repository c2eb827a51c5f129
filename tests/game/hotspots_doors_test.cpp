// Doors, cabinets, puzzle entrances and the final door, tapped through their steps in a small chapter scene.
#include "engine/ui/Text.h"
#include "game/puzzles/Password.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"
#include "game/world/hotspots/Cabinet.h"
#include "game/world/hotspots/Chapter1_FinalDoor.h"
#include "game/world/hotspots/Door.h"
#include "game/world/hotspots/ItemToPuzzleUI.h"
#include "hotspots_fixture.h"

namespace {
using namespace hotspots_test;
using game::Closet;
using Names = std::vector<std::string>;

// Two main rooms and a puzzle room, the play-screen controller with its note board, the bag and its screen.
class Doors : public HotspotTest {
  protected:
    // Builds the scene in dependency order: items, bag and screen first, then the controller with
    // its note, then the rooms, and the sounds last.
    void SetUp() override {
        HotspotTest::SetUp();
        key = MakeItem("brass_key");
        gem = MakeItem("red_gem");
        AddManager({key, gem});
        AddScreen(3);

        engine::GameObject* controller = engine::SceneManager::CreateGameObject("Gameplay");
        // The controller is off until its note board and text are assigned, so it does not wake up
        // with an unfinished note.
        controller->SetActive(false);
        auto* gameplay = controller->AddComponent<game::MainCode_Gameplay>();
        engine::GameObject* board = Child(controller, "Note");
        gameplay->thisNoteText.objBoard = board;
        note = board->AddComponent<engine::Text>();
        gameplay->thisNoteText.txtContent = note;
        controller->SetActive(true);

        engine::GameObject* manager = engine::SceneManager::CreateGameObject("Rooms");
        manager->SetActive(false);
        rooms = manager->AddComponent<game::TheRoomManager>();
        hall = AddRoom(manager, "Hall");
        study = AddRoom(manager, "Study");
        engine::GameObject* puzzleObject = Child(manager, "PuzzleRoom");
        puzzleRoom = puzzleObject->AddComponent<game::PuzzleRoom>();
        puzzle = puzzleObject->AddComponent<game::Password>();
        puzzleRoom->thisPassword(puzzle);
        // The order sets the room numbers: the hall is 0, the study 1 and the puzzle room 2. The
        // saved current room is checked against these numbers.
        rooms->ListAllRoom = {hall, study, puzzleRoom};
        manager->SetActive(true);
        Step(40);  // the scene has settled: the fill is done and the board cleared
        for (auto& clip : {"lock", "open", "touch"}) {
            // The clips list owns each clip, while the sounds map keeps plain pointers for lookup
            // by name. The map is good only as long as the list holds the clips.
            clips.push_back(audio_test::Effect(clip));
            sounds[clip] = clips.back().get();
        }
    }

    static game::Room* AddRoom(engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<game::Room>();
    }

    // A hot-spot of type T in the hall with a closet of its own.
    template <class T>
    T* InHall(const std::string& name) {
        engine::GameObject* object = Child(hall->gameObject(), name);
        // The hot-spot is returned switched off. A test sets its items, puzzle and sounds first
        // and then calls Activate, so the component starts with its final settings.
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider2D>();
        T* hotspot = object->template AddComponent<T>();
        // A closet is built just for types that have a thisCloset member. For the others this
        // block is dropped at compile time, so one helper serves every kind of hot-spot.
        if constexpr (requires { hotspot->thisCloset; }) {
            auto* closet = object->AddComponent<Closet>();
            closet->thisOpenStatus.objObjectStatus = Child(object, "Open");
            closet->thisClosetatus.objObjectStatus = Child(object, "Closed");
            hotspot->thisCloset = closet;
        }
        hotspot->auTouching = sounds["touch"];
        return hotspot;
    }

    // Clears the note and the recorded sounds after the item is picked, so what a test reads next
    // comes from its taps and not from collecting.
    void Choose(CollectionItemData* item) {
        CollectAndChoose(item);
        note->text.clear();
        engine::AudioDevice::ClearRecording();
    }
    // The note is cleared before each tap but the sound recording is not. Text therefore belongs
    // to the latest tap, while Effects() keeps growing from one tap to the next.
    void TapAndSettle(engine::Component* c) {
        note->text.clear();
        Tap(c);
        Step();
    }
    game::Room* Current() const { return rooms->CURRENT_ROOM(); }

    CollectionItemData *key = nullptr, *gem = nullptr;
    engine::Text* note = nullptr;
    game::TheRoomManager* rooms = nullptr;
    game::Room *hall = nullptr, *study = nullptr;
    game::PuzzleRoom* puzzleRoom = nullptr;
    game::Password* puzzle = nullptr;
    std::map<std::string, engine::AudioClip*> sounds;
};

TEST_F(Doors, ADoorGoesFromItemsToPuzzleToClosedToOpenOneStepPerTap) {
    auto* door = InHall<game::Door>("StudyDoor");
    door->goToRoom = study;
    door->thisPart.ARRAY_COLLECTION_ITEM_DATA = {key};
    door->thisPasswordUI.thisPuzzleRoom = puzzleRoom;
    door->thisPasswordUI.thisPassword = puzzle;
    door->auLockDoor = sounds["lock"];
    door->auOpenDoor = sounds["open"];
    Activate(door);
    Step();
    EXPECT_FALSE(door->thisCloset->isOpening());

    TapAndSettle(door);  // nothing chosen
    EXPECT_EQ(note->text, "locked");
    EXPECT_EQ(Effects(), Names{"lock"});

    Choose(key);
    // With the key chosen, this tap uses up the item and does nothing more. The door waits for
    // another tap before it moves on to the puzzle.
    TapAndSettle(door);  // the tap that completes the set only places the item
    EXPECT_EQ(Record().ListPlayerUsedItem, Names{"brass_key"});
    EXPECT_EQ(note->text, "");
    EXPECT_EQ(Effects(), Names{"brass_key_use"}) << "no lock sound once the set is complete";
    EXPECT_EQ(Current(), hall);

    // The items are complete and the puzzle is unsolved, so the door now leads to the puzzle room
    // instead of opening.
    TapAndSettle(door);
    EXPECT_EQ(Current(), puzzleRoom);
    puzzle->UNLOCKED(true);
    // Brings the player back to the hall by hand, since solving the puzzle directly does not
    // change the room here.
    rooms->Load(hall);
    Step();

    // Opening and walking through are separate steps: this tap swings the door open, and the next
    // one enters the study.
    TapAndSettle(door);
    EXPECT_TRUE(door->thisCloset->isOpening());
    EXPECT_EQ(Effects(), (Names{"brass_key_use", "open"}));
    TapAndSettle(door);
    EXPECT_EQ(Current(), study);
    // The study is the second entry of ListAllRoom, hence index 1.
    EXPECT_EQ(data->GAME_DATA()->isCurrentRoom(), 1);
    EXPECT_EQ(Effects(), (Names{"brass_key_use", "open", "touch"}));
}

TEST_F(Doors, ADoorWithACloseUpOpensItFirstWhileLackingAndActsAtOnceWhenItemsAndPuzzleAreDone) {
    auto* door = InHall<game::Door>("StudyDoor");
    door->thisPart.ARRAY_COLLECTION_ITEM_DATA = {key};
    door->thisPasswordUI.thisPuzzleRoom = puzzleRoom;
    door->thisPasswordUI.thisPassword = puzzle;
    engine::GameObject* closeUp = Child(hall->gameObject(), "CloseUp");
    closeUp->transform().position({0, 0, -10});
    door->thisZoomCamera.thisCamera(closeUp->AddComponent<engine::Camera>());
    // The close-up starts switched off, so finding it active later means that a tap turned it on.
    closeUp->SetActive(false);
    Activate(door);
    Step();
    Choose(key);
    TapAndSettle(door);
    EXPECT_TRUE(closeUp->activeSelf());
    // The key was chosen before the tap, yet it stays unused. The first tap goes to the close-up,
    // and the second one places the item.
    EXPECT_TRUE(Record().ListPlayerUsedItem.empty());
    TapAndSettle(door);
    EXPECT_EQ(Record().ListPlayerUsedItem, Names{"brass_key"});
    hall->gameObject()->SetActive(false);  // leaving the room closes the door's close-up
    EXPECT_FALSE(closeUp->activeSelf());
    hall->gameObject()->SetActive(true);
    Step();

    TapAndSettle(door);
    EXPECT_TRUE(closeUp->activeSelf()) << "the puzzle still pending: the close-up first";
    TapAndSettle(door);
    EXPECT_EQ(Current(), puzzleRoom);
    // Entering the puzzle room shuts the close-up too, so it is not still open when the player
    // returns.
    EXPECT_FALSE(closeUp->activeSelf());
    puzzle->UNLOCKED(true);
    rooms->Load(hall);
    Step();
    TapAndSettle(door);
    EXPECT_FALSE(closeUp->activeSelf()) << "both done: the first tap acts";
    EXPECT_TRUE(door->thisCloset->isOpening());
}

TEST_F(Doors, AnAlwaysUnlockedDoorStartsOpenAndWalksThroughOnEveryTap) {
    auto* door = InHall<game::Door>("Arch");
    door->isAllwayUnlock = true;
    door->goToRoom = study;
    // The key is never collected, so a door that did look at this list would stay closed in the
    // checks below.
    door->thisPart.ARRAY_COLLECTION_ITEM_DATA = {key};  // ignored
    Activate(door);
    Step();
    EXPECT_TRUE(door->thisCloset->isOpening());
    TapAndSettle(door);
    EXPECT_EQ(Current(), study);
}

TEST_F(Doors, TheUnlockAllSwitchSkipsItemsAndPuzzleOfDoorsButNotOfCabinets) {
    // Set before the door is activated. The key is not collected and the puzzle is not solved, so
    // the switch is what lets the door open.
    data->isUnlockAllDoor = true;
    auto* door = InHall<game::Door>("StudyDoor");
    door->thisPart.ARRAY_COLLECTION_ITEM_DATA = {key};
    door->thisPasswordUI.thisPuzzleRoom = puzzleRoom;
    door->thisPasswordUI.thisPassword = puzzle;
    Activate(door);
    auto* cabinet = InHall<game::Cabinet>("Cabinet");
    // Moved aside so that its collider does not lie on top of the door's and each tap reaches the
    // intended object.
    cabinet->transform().position({3, 0, 0});
    cabinet->thisPart.ARRAY_COLLECTION_ITEM_DATA = {gem};
    Activate(cabinet);
    Step();
    TapAndSettle(door);
    EXPECT_TRUE(door->thisCloset->isOpening());
    // The switch skips the requirements but not the steps: the first tap opens the door and the
    // player is still in the hall.
    EXPECT_EQ(Current(), hall);
    TapAndSettle(cabinet);
    EXPECT_FALSE(cabinet->thisCloset->isOpening());
    EXPECT_EQ(note->text, "locked");
}

TEST_F(Doors, ACabinetSaysLockedEvenOnTheCompletingTapAndThenOpensAndCloses) {
    auto* cabinet = InHall<game::Cabinet>("Cabinet");
    cabinet->thisPart.ARRAY_COLLECTION_ITEM_DATA = {gem};
    cabinet->auOpen = sounds["open"];
    // The lock clip doubles as the closing sound, so "lock" in the recorded effects means that the
    // cabinet closed, not that it refused.
    cabinet->auClose = sounds["lock"];
    Activate(cabinet);
    Step();
    Choose(gem);
    TapAndSettle(cabinet);
    // This is where a cabinet differs from a door, which leaves the note empty on the tap that
    // completes its items.
    EXPECT_EQ(note->text, "locked");
    EXPECT_EQ(Record().ListPlayerUsedItem, Names{"red_gem"});
    EXPECT_EQ(Effects(), Names{"red_gem_use"}) << "the cabinet itself plays nothing";
    TapAndSettle(cabinet);
    EXPECT_TRUE(cabinet->thisCloset->isOpening());
    TapAndSettle(cabinet);
    EXPECT_FALSE(cabinet->thisCloset->isOpening());
    EXPECT_EQ(Effects(), (Names{"red_gem_use", "open", "lock"}));
}

TEST_F(Doors, ACabinetWithAnUnsolvedPuzzleOpensItsPuzzleRoom) {
    auto* cabinet = InHall<game::Cabinet>("Safe");
    cabinet->thisPasswordUI.thisPuzzleRoom = puzzleRoom;
    cabinet->thisPasswordUI.thisPassword = puzzle;
    Activate(cabinet);
    Step();
    // No items are listed, so that step counts as done and the very first tap leads to the puzzle.
    TapAndSettle(cabinet);
    EXPECT_EQ(Current(), puzzleRoom);
}

// One entrance setup. The last field says whether the tap after the items are placed reaches the
// puzzle room.
struct EntranceCase {
    const char* name;
    bool solved;
    bool always;
    bool enters;
};
class Entrance : public Doors, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(Entrance, TakesItsItemsSilentlyAndThenLeadsIntoThePuzzleRoom) {
    const EntranceCase& c = GetParam();
    auto* entrance = InHall<game::ItemToPuzzleUI>("Mosaic");
    entrance->thisPart.ARRAY_COLLECTION_ITEM_DATA = {key};
    entrance->GoToRoomPuzzle = puzzleRoom;
    entrance->thisPassword = puzzle;
    entrance->isAlwayGoToPasswordUI = c.always;
    // Solved before the entrance is activated, so the entrance meets a finished puzzle from its
    // start.
    if (c.solved) puzzle->UNLOCKED(true);
    Activate(entrance);
    Step();
    Choose(key);
    TapAndSettle(entrance);
    EXPECT_EQ(Record().ListPlayerUsedItem, Names{"brass_key"});
    EXPECT_EQ(Current(), hall);
    EXPECT_EQ(note->text, "");
    TapAndSettle(entrance);
    // Compares two truth values, so one line covers both outcomes: in the solved case the player
    // stays in the hall and false matches false.
    EXPECT_EQ(Current() == puzzleRoom, c.enters);
}

// A solved puzzle normally closes the way in, as the second row shows. The third row has the same
// solved puzzle, but its always flag keeps the entrance open.
INSTANTIATE_TEST_SUITE_P(Cases, Entrance,
                         ::testing::Values(EntranceCase{"unsolved", false, false, true},
                                           EntranceCase{"solved", true, false, false},
                                           EntranceCase{"solvedButAlways", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Doors, TheFinalDoorFinishesTheChapterOnceAndSavesIt) {
    auto* gate = InHall<game::Chapter1_FinalDoor>("Gate");
    // Takes items and puzzle out of the picture, so both taps below go straight through the gate.
    gate->isAllwayUnlock = true;
    Activate(gate);
    Step();
    // Clearing the log here makes the line counts below cover the two taps alone.
    engine::Log::Clear();
    TapAndSettle(gate);
    EXPECT_TRUE(Record().IsFinished());
    EXPECT_NE(Stored("chapter1")->find("Finished"), std::string::npos);
    TapAndSettle(gate);
    // Two entries but one save: the second tap finds the chapter already finished and does not
    // store it again, though it still asks for the outro.
    EXPECT_EQ(LinesWith("chapter1 data: saved!"), 1);
    EXPECT_EQ(LinesWith("the outro is not opened"), 2) << "each entry asks for the outro";
    EXPECT_TRUE(Effects().empty()) << "the gate plays no touch sound";
}

}  // namespace
