// Chapter 1's scene as shipped: the four main rooms in their saved-index order, every room listed once with
// a camera of the right kind, main rooms panning between limits, puzzle rooms holding their puzzle, doors
// leading to listed rooms, and the play screen, fader and swipe detector present.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/world/CameraController.h"
#include "game/world/CameraFader.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "game/world/SwipeDetection.h"
#include "game/world/TheRoomManager.h"
#include "game/world/hotspots/Door.h"
#include "game/world/hotspots/ItemPartManager.h"
#include "tests/content/chapter1_scene_fixture.h"

namespace {

using game::CameraController;
using KIND = CameraController::KIND_OF_CAMERA;
using ROOM_KIND = game::TheEnumManager::KIND_OF_ROOM;

// Checks that the rooms, cameras, doors and play screen of the loaded chapter scene are wired to
// each other. The room list held by the fixture's rooms object is the reference: the first tests
// check its order and entries, and later ones check that rooms and door targets found in the scene
// are in it. Fatal assertions guard pointers that are used afterwards, while the other
// expectations let a run report several wiring mistakes at once, with the object's name in most
// messages.
class Chapter1Rooms : public content_test::Chapter1SceneTest {
  protected:
    // Compares by identity, so a second room with the same name does not count as listed.
    bool Listed(const game::Room* room) const {
        for (const auto& r : rooms->ListAllRoom)
            if (r.get() == room) return true;
        return false;
    }
};

TEST_F(Chapter1Rooms, TheMainRoomsComeFirstInTheOutlinesOrder) {
    const char* names[] = {"Hall", "Study", "Workshop", "Conservatory"};
    // Fatal, since the loop reads entries 0 to 3 by index.
    ASSERT_GE(rooms->ListAllRoom.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        game::Room* room = rooms->ListAllRoom[i].get();
        ASSERT_TRUE(room) << i;
        EXPECT_EQ(room->gameObject()->name(), names[i]);
        EXPECT_EQ(room->eKindOfRoom, ROOM_KIND::main_room) << names[i];
        EXPECT_TRUE(room->isSetFaderInOut) << names[i];
    }
}

// Goes both ways: each list entry must be a complete room, and each room found in the scene must
// have an entry. Either half alone would miss a room that was built but never added, or an entry
// that is wrong.
TEST_F(Chapter1Rooms, EveryRoomIsListedOnceWithACameraOfItsKind) {
    std::set<const game::Room*> seen;
    for (const auto& ref : rooms->ListAllRoom) {
        game::Room* room = ref.get();
        ASSERT_TRUE(room) << "an empty entry in the room list";
        const std::string& name = room->gameObject()->name();
        // insert returns false in second when the pointer is already in the set, which is how a
        // repeated entry shows up.
        EXPECT_TRUE(seen.insert(room).second) << name << " is listed twice";
        engine::Camera* camera = room->thisRoomCamera.get();
        ASSERT_TRUE(camera) << name << " has no room camera";
        // Searching upwards from the camera must arrive at this same room. A reference to another
        // room's camera is set and would pass the check above, but fails here.
        EXPECT_EQ(camera->gameObject()->GetComponentInParent<game::Room>(), room)
            << name << "'s camera is elsewhere";
        auto* controller = camera->gameObject()->GetComponent<CameraController>();
        ASSERT_TRUE(controller) << name << "'s camera has no controller";
        // A room of any kind other than main_room falls into the else branch and has to satisfy
        // the puzzle-room rules.
        if (room->eKindOfRoom == ROOM_KIND::main_room) {
            EXPECT_EQ(controller->eKIND_OF_CAMERA, KIND::normal_room_camera) << name;
            // The pan component sits on the room's own object, and must drive the very camera the
            // room refers to.
            auto* pan = room->gameObject()->GetComponent<game::RoomCameraSwipeMove>();
            ASSERT_TRUE(pan) << name << " does not pan";
            EXPECT_EQ(pan->thisCamera.get(), camera) << name;
            ASSERT_TRUE(pan->tranLimitMin && pan->tranLimitMax) << name;
            // Strictly less: equal limits would leave no room to pan, and swapped ones would turn
            // the range inside out.
            EXPECT_LT(pan->tranLimitMin->transform().position().x,
                      pan->tranLimitMax->transform().position().x)
                << name;
        } else {
            EXPECT_EQ(controller->eKIND_OF_CAMERA, KIND::puzzle_room_camera) << name;
            // The kind is a data field and the class is the C++ type, so the scene can set one
            // without the other. The cast checks that they agree.
            auto* puzzleRoom = dynamic_cast<game::PuzzleRoom*>(room);
            ASSERT_TRUE(puzzleRoom) << name << " is a puzzle room without the puzzle-room type";
            EXPECT_TRUE(puzzleRoom->thisPassword()) << name << " names no puzzle";
        }
    }
    for (game::Room* room : engine::SceneManager::FindAll<game::Room>(true))
        EXPECT_TRUE(Listed(room)) << room->gameObject()->name() << " is not in the room list";
}

TEST_F(Chapter1Rooms, EveryPlainDoorLeadsToAListedRoom) {
    for (game::Door* door : engine::SceneManager::FindAll<game::Door>(true)) {
        // The garden gate leads out of the chapter, not to a room.
        if (!engine::GameObject::IsExactly<game::Door>(door)) continue;
        // A gem socket's second hot-spot is a door only for its refusal: it leads nowhere on purpose.
        if (door->gameObject()->GetComponent<game::ItemPartManager>()) continue;
        const std::string& name = door->gameObject()->name();
        game::Room* target = door->goToRoom.get();
        // A door can name its destination in two places, directly or through its password
        // settings. One is enough, but each one that is set must be a listed room.
        game::Room* puzzle = door->thisPasswordUI.thisPuzzleRoom.get();
        EXPECT_TRUE(target || puzzle) << name << " leads nowhere";
        if (target) {
            EXPECT_TRUE(Listed(target)) << name;
        }
        if (puzzle) {
            EXPECT_TRUE(Listed(puzzle)) << name;
        }
    }
}

TEST_F(Chapter1Rooms, PlayScreenFaderAndSwipeDetectorAreThere) {
    // Fatal, because the references below are read through this pointer.
    auto* gameplay = engine::SceneManager::FindFirstActive<game::MainCode_Gameplay>();
    ASSERT_TRUE(gameplay);
    const game::GameplayUI& ui = gameplay->thisGameplayUI;
    // Taking addresses lets one loop visit the six references without copying them; the inner
    // dereference then tests whether each is set.
    for (const auto* button : {&ui.buSetting, &ui.buHint, &ui.buExitFromItemCamera, &ui.buExitFromRoomPuzzle,
                               &ui.buSkipPuzzle, &ui.buResetPuzzle})
        EXPECT_TRUE(*button);
    EXPECT_TRUE(ui.UiGroup_NormalRoom && ui.UiGroup_PuzzleRoom && ui.UiGroup_ZoomeItem);
    EXPECT_TRUE(gameplay->thisNoteText.objBoard && gameplay->thisNoteText.txtContent);
    auto* fader = engine::SceneManager::FindFirstActive<game::CameraFader>();
    ASSERT_TRUE(fader);
    EXPECT_TRUE(fader->fadeImage);
    EXPECT_TRUE(engine::SceneManager::FindFirstActive<game::SwipeDetection>());
}

}  // namespace
