// The hint manager: what a shown hint records, where its picture goes and the camera highlight of finding
// hints.
#include "engine/ui/Image.h"
#include "game/foundation/GameLoop.h"
#include "game/world/TheRoomManager.h"
#include "hints_fixture.h"

namespace hints_test {
namespace {

// Adds the manager before any room, as Open and AddMarker depend on it. The tests call ShowHint
// and check three things: the manager's events and log lines, the chapter record and the room
// camera's position.
class HintManagerTest : public HintsTest {
  protected:
    void SetUp() override {
        HintsTest::SetUp();
        AddHintManager();
    }
    // A hall whose one finding hint, for a gear, has its marker at x 12.
    TheRoomHint* HallWithMarkedGear() {
        // The gear is not posted as collected, so the hint for finding it is still of use.
        FindingHint* findGear = Hint<FindingHint>("find_gear", 1, Item("gear"));
        TheRoomHint* room = Open(AddRoom("Hall", {findGear}));
        AddMarker(findGear, 12, 3);
        Step();
        return room;
    }
    // The world x of the room's own camera: near 0 at rest and near 12 once it has glided to the
    // marker.
    static float CameraX(TheRoomHint* room) {
        return room->gameObject()->GetComponentInChildren<engine::Camera>()->transform().position().x;
    }
};

TEST_F(HintManagerTest, AShownUsingHintIsRecordedOncePicturedAndTheNextHintIsChosenAtOnce) {
    game::CollectionItemData* gear = Item("gear");
    game::CollectionItemData* key = Item("key");
    // Both items are collected before the room opens, so both using hints can be chosen, the
    // gear's first.
    Post(ITEM::collect_new_item, gear);
    Post(ITEM::collect_new_item, key);
    UsingHint* useGear = Hint<UsingHint>("using_gear", 2, gear);
    // A local sprite that the hint and the image only point to. Both outlive it, which is why the
    // pointers are cleared at the end.
    engine::Sprite picture;
    useGear->sprHintSprite = &picture;
    UsingHint* useKey = Hint<UsingHint>("using_key", 2, key);
    Open(AddRoom("Workshop", {}, {useGear, useKey}));
    auto* image = engine::SceneManager::CreateGameObject("Picture")->AddComponent<engine::Image>();

    int succeeded = 0;
    hintManager->OnShowHintSuccess.Subscribe([&] { ++succeeded; });
    hintManager->ShowHint(image);

    // No frame is stepped after ShowHint: the picture, the event, the record and the next choice
    // are all done when it returns.
    EXPECT_EQ(image->sprite, useGear->sprHintSprite);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(Record()->thisTheShowedHint.isShown("using_gear"));
    EXPECT_EQ(Current(), "using_key");
    // Saving a hint that was already shown adds no second entry, so the count stays at 1.
    hintManager->SaveShownHint(useGear);
    EXPECT_EQ(hintManager->iShownHintsCount(), 1);
    image->sprite = nullptr;
    useGear->sprHintSprite = nullptr;
}

TEST_F(HintManagerTest, AFindingHintGlidesTheCameraHighlightsTheMarkerAndComesBack) {
    TheRoomHint* room = HallWithMarkedGear();
    engine::GameObject* highlight = hintManager->highlightObject.get();

    hintManager->ShowHint(nullptr);
    EXPECT_TRUE(Record()->thisTheShowedHint.isShown("find_gear"));
    // A finding hint is noted in the chapter record but not in the history of shown hints, which
    // this count reads.
    EXPECT_EQ(hintManager->iShownHintsCount(), 0);
    Step(40);  // the glide ends, then a quarter second
    EXPECT_GT(CameraX(room), 11);
    EXPECT_TRUE(highlight->activeSelf());
    // The marker lies at z 0, so this depth is not copied from it.
    EXPECT_FLOAT_EQ(highlight->transform().position().z, -10);
    Step(90);  // 1.3 s of highlight and the way back
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_LT(CameraX(room), 1);
}

TEST_F(HintManagerTest, WhileTheWorldIsStoppedTheHighlightWaitsAndTheCameraStaysWhereTheHighlightEnded) {
    TheRoomHint* room = HallWithMarkedGear();
    engine::GameObject* highlight = hintManager->highlightObject.get();

    game::GameLoop::SetState(ui_test::STATE::ShowingUI);
    hintManager->ShowHint(nullptr);
    // A full second, longer than the 40 frames that bring up the highlight in a running world, so
    // its absence is due to the stopped state.
    Step(60);
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_LT(CameraX(room), 1);

    game::GameLoop::SetState(ui_test::STATE::Running);
    // The request was kept during the stop: the highlight comes without a second ShowHint.
    Step(40);
    ASSERT_TRUE(highlight->activeSelf());
    game::GameLoop::SetState(ui_test::STATE::ShowingUI);
    // Two seconds outlast the 1.3 s of highlight, so its time also runs out while the world is
    // stopped.
    Step(120);  // the highlight ends while the world is stopped: no way back
    EXPECT_FALSE(highlight->activeSelf());
    game::GameLoop::SetState(ui_test::STATE::Running);
    // A second of running world leaves the camera near the marker, so the way back was dropped and
    // not just delayed.
    Step(60);
    EXPECT_GT(CameraX(room), 11);
}

TEST_F(HintManagerTest, AFindingHintWithoutMarkerShowsNothingAndReportsTheFailure) {
    FindingHint* findGear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    Open(AddRoom("Hall", {findGear}));
    int failed = 0;
    hintManager->OnShowHintFailed.Subscribe([&] { ++failed; });
    // The hint itself is ready and current; only its marker was not added.
    hintManager->ShowHint(nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_GE(LinesWith("[HintManager] No FindingHintPos found!"), 1);
    // Two more seconds show that no highlight follows late.
    Step(120);
    EXPECT_FALSE(hintManager->highlightObject->activeSelf());
}

TEST_F(HintManagerTest, OnlyTheRoomsOwnCameraMoverGlidesToAFindingHint) {
    FindingHint* findGear = Hint<FindingHint>("find_gear", 1, Item("gear"));
    TheRoomHint* room = AddRoom("Hall", {findGear});
    engine::GameObject* object = room->gameObject();
    engine::Destroy(object->GetComponent<game::RoomCameraSwipeMove>());
    // Destroy takes effect at the end of the frame, so the mover is really gone only after this
    // step.
    Step();
    engine::GameObject* nested = object->AddChild(std::make_unique<engine::GameObject>("Nested"));
    // The nested mover drives the same camera. If the manager searched the children as well, it
    // would find this one and the camera would leave x 0.
    nested->AddComponent<game::RoomCameraSwipeMove>()->thisCamera =
        object->GetComponentInChildren<engine::Camera>();
    Open(room);
    AddMarker(findGear, 12, 3);
    Step();
    int failed = 0;
    hintManager->OnShowHintFailed.Subscribe([&] { ++failed; });
    hintManager->ShowHint(nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_GE(LinesWith("[HintManager] Missing RoomCameraSwipeMove!"), 1);
    Step(40);
    EXPECT_LT(CameraX(room), 1);
}

TEST_F(HintManagerTest, AnImageHintWithoutImageReportsTheFailure) {
    game::CollectionItemData* gear = Item("gear");
    Post(ITEM::collect_new_item, gear);
    Open(AddRoom("Workshop", {}, {Hint<UsingHint>("using_gear", 2, gear)}));
    int failed = 0;
    hintManager->OnShowHintFailed.Subscribe([&] { ++failed; });
    // A using hint is shown as a picture and so needs an image to draw on, unlike a finding hint,
    // which is shown with null in other tests.
    hintManager->ShowHint(nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_GE(LinesWith("[HintManager] UI Image not assigned!"), 1);
}

TEST_F(HintManagerTest, WithNothingReadyShowingOnlyReportsThatNoHintIsAvailable) {
    Open(AddRoom("Empty", {}));
    int none = 0;
    hintManager->OnNoHintAvailable.Subscribe([&] { ++none; });
    // The room has three empty lists, so there is no current hint and the call ends in the
    // separate "none available" event.
    hintManager->ShowHint(nullptr);
    EXPECT_EQ(none, 1);
    EXPECT_GE(LinesWith("[HintManager] No hint ready to show!"), 1);
}

TEST_F(HintManagerTest, ARoomManagerPlacedAfterItStillMakesItsFirstRoomCurrent) {
    game::CollectionItemData* gear = Item("gear");
    TheRoomHint* hall = AddRoom("Hall", {Hint<FindingHint>("find_gear", 1, gear)});
    // Open is not called here: the room manager has to pick this room and pass it on to the hint
    // manager.
    hall->gameObject()->GetComponent<game::Room>()->iIndex = 0;
    engine::GameObject* rooms = engine::SceneManager::CreateGameObject("Rooms");
    rooms->SetActive(false);
    auto* roomManager = rooms->AddComponent<game::TheRoomManager>();
    roomManager->ListAllRoom = {hall->gameObject()->GetComponent<game::Room>()};
    // Enabled only with its list filled, and after the hint manager already exists, which is the
    // order under test.
    rooms->SetActive(true);
    Step(30);
    EXPECT_EQ(hintManager->currentRoomHint.get(), hall);
    EXPECT_EQ(Current(), "find_gear");
}

TEST_F(HintManagerTest, TheHistoryKeepsAnIndexWithinItsEnds) {
    // An empty history answers null for any index instead of clamping to an entry.
    EXPECT_EQ(hintManager->GetShownHint(0), nullptr);
    UsingHint* first = Hint<UsingHint>("a", 1);
    UsingHint* second = Hint<UsingHint>("b", 1);
    hintManager->AddToShownHint(first);
    hintManager->AddToShownHint(second);
    // Adding the first hint again changes nothing, so the second stays the last one. The finding
    // hint after it is not kept either, which leaves the history at a, b.
    hintManager->AddToShownHint(first);
    hintManager->AddToShownHint(Hint<FindingHint>("f", 1));
    // Indexes outside the history are moved to its nearest end: -3 gives the first entry and 7 the
    // last.
    const struct {
        int index;
        HintDataBase* expected;
    } cases[] = {{-3, first}, {0, first}, {1, second}, {7, second}};
    for (const auto& c : cases) EXPECT_EQ(hintManager->GetShownHint(c.index), c.expected) << c.index;
    EXPECT_EQ(hintManager->GetLastShownHint(), second);
}

}  // namespace
}  // namespace hints_test
