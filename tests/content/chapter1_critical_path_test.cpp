// Chapter 1's scene as one completable chapter: every item lies in exactly one room and is taken by exactly
// one socket, every puzzle room opens from a hot-spot of a main room, and a search over the content (rooms,
// doors, closets, pick-ups, item sets, puzzles) walks from the hall to the garden gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/inventory/CollectionItem.h"
#include "game/inventory/CollectionItemData.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/Puzzle120Code.h"
#include "game/puzzles/chapter1/Puzzle171Code.h"
#include "game/puzzles/chapter1/Puzzle181Code.h"
#include "game/puzzles/chapter1/Puzzle18Code.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "game/world/TheRoomManager.h"
#include "game/world/hotspots/Cabinet.h"
#include "game/world/hotspots/Chapter1_FinalDoor.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/ClosetWithPasswordTracking.h"
#include "game/world/hotspots/Door.h"
#include "game/world/hotspots/Item.h"
#include "game/world/hotspots/ItemPartManager.h"
#include "game/world/hotspots/ItemToPuzzleUI.h"
#include "tests/content/chapter1_scene_fixture.h"

namespace {

using game::CollectionItemData;
using game::Password;
using game::Room;
using game::ThePartOfItemManager;
using ROOM_KIND = game::TheEnumManager::KIND_OF_ROOM;

// What the player has reached so far.
struct Progress {
    // These sets only ever grow during a search. Search relies on that to notice when a pass has
    // brought nothing new.
    std::set<const Room*> rooms;
    std::set<const CollectionItemData*> collected;
    // Kept per item, not per socket: an item given anywhere counts as given wherever it is asked
    // for. That is sound because another test demands exactly one socket for each item.
    std::set<const CollectionItemData*> used;
    std::set<const Password*> solved;
    // Set once the final door opens. It is left out of the growth count because it follows from
    // the sets above.
    bool finished = false;
};

// One item set and the room whose hot-spot or puzzle holds it.
struct ItemSet {
    // Points into the component that owns the set, so it is valid only while the scene stays
    // loaded.
    const ThePartOfItemManager* part;
    const Room* room;
    std::string owner;
};

// Gathers every item set of the scene in SetUp, and offers the predicates and the search by which
// the tests play the chapter without running it.
class Chapter1CriticalPath : public content_test::Chapter1SceneTest {
  protected:
    void SetUp() override {
        Chapter1SceneTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; going on would search
        // a scene that may not have been loaded.
        if (HasFatalFailure()) return;
        for (auto* c : engine::SceneManager::FindAll<game::ItemToPuzzleUI>(true))
            sets.push_back({&c->thisPart, RoomOf(c), NameOf(c->gameObject())});
        for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
            sets.push_back({&c->thisPart, RoomOf(c), NameOf(c->gameObject())});
        for (auto* c : engine::SceneManager::FindAll<game::Door>(true)) {
            // A socket's refusal door asks for the socket's own item: the socket counts once.
            if (c->gameObject()->GetComponent<game::ItemPartManager>()) continue;
            sets.push_back({&c->thisPart, RoomOf(c), NameOf(c->gameObject())});
        }
        // Sockets keep their set under another field name than the other hot-spots, but enter the
        // same list.
        for (auto* c : engine::SceneManager::FindAll<game::ItemPartManager>(true))
            sets.push_back({&c->thisPartManager, RoomOf(c), NameOf(c->gameObject())});
        for (auto* c : engine::SceneManager::FindAll<game::Puzzle120Code>(true))
            sets.push_back({&c->thisPart, RoomOf(c), NameOf(c->gameObject())});
    }

    // An empty set is held at once, so a hot-spot that asks for no items is never a barrier.
    static bool Holds(const std::set<const CollectionItemData*>& s, const ThePartOfItemManager& part) {
        for (const CollectionItemData* item : part.ARRAY_COLLECTION_ITEM_DATA)
            if (!s.count(item)) return false;
        return true;
    }
    // A set is complete once its room is reached and every item it needs has been given to it.
    static bool Given(const Progress& p, const ThePartOfItemManager& part) { return Holds(p.used, part); }

    // No password means nothing to solve, so null counts as solved. Callers for which a missing
    // password must block have to test it themselves, as the tracker case in ClosetOpens does.
    static bool Solved(const Progress& p, const Password* password) {
        return !password || p.solved.count(password);
    }

    // Whether a closet can be seen open, by whoever opens it.
    bool ClosetOpens(const Progress& p, const game::Closet* closet) const {
        // The first owner found decides: a cabinet, then a password tracker, then a door. A
        // cabinet needs its room reached, its items given and its puzzle solved, all three.
        for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
            if (c->thisCloset.get() == closet)
                return p.rooms.count(RoomOf(c)) && Given(p, c->thisPart) &&
                       Solved(p, c->thisPasswordUI.thisPassword.get());
        // A tracker without a password never opens its closet here, although Solved alone would
        // accept the null.
        for (auto* c : engine::SceneManager::FindAll<game::ClosetWithPasswordTracking>(true))
            if (c->thisFinalCloset.get() == closet)
                return c->thisPassword && p.rooms.count(RoomOf(c)) && Solved(p, c->thisPassword.get());
        for (auto* c : engine::SceneManager::FindAll<game::Door>(true))
            if (c->thisCloset.get() == closet) return p.rooms.count(RoomOf(c)) && DoorOpens(p, c);
        // A closet of a puzzle room belongs to its puzzle, which opens it once solved.
        auto* room = dynamic_cast<const game::PuzzleRoom*>(RoomOf(closet));
        // A closet of a main room that nobody owns yields a null room here and stays shut, so
        // whatever it hides counts as out of reach.
        return room && Solved(p, room->thisPassword());
    }

    // An always unlocked door ignores items, puzzle and closet. Any other door must have a closet
    // as well, or it never opens even with everything given.
    static bool DoorOpens(const Progress& p, const game::Door* door) {
        if (door->isAllwayUnlock) return true;
        return door->thisCloset && Given(p, door->thisPart) &&
               Solved(p, door->thisPasswordUI.thisPassword.get());
    }

    // A pick-up can be taken when its room is reached and every hidden object above it is the open look of
    // a closet that opens (or, in a puzzle room, shown by the solved puzzle).
    bool Reachable(const Progress& p, const game::CollectionItem* pickup) const {
        // Walks from the pick-up itself up to, but not including, the room's object, and each
        // inactive object on the way needs a reason to become visible. One that has none makes the
        // pick-up unreachable.
        const Room* room = RoomOf(pickup);
        if (!p.rooms.count(room)) return false;
        for (const engine::GameObject* o = pickup->gameObject(); o && o != room->gameObject();
             o = o->parent()) {
            if (o->activeSelf()) continue;
            bool opened = false;
            // Matches by the closet's open look: if the hidden object is that look, the pick-up
            // shows when the closet opens.
            for (auto* closet : engine::SceneManager::FindAll<game::Closet>(true))
                if (closet->thisOpenStatus.objObjectStatus.get() == o) opened = ClosetOpens(p, closet);
            auto* puzzleRoom = dynamic_cast<const game::PuzzleRoom*>(room);
            if (!opened && !(puzzleRoom && Solved(p, puzzleRoom->thisPassword()))) return false;
        }
        return true;
    }

    // Every socket of a puzzle room must be filled before its puzzle can be played.
    bool Playable(const Progress& p, const game::PuzzleRoom* room) const {
        // A puzzle can be played once its room is reached and all item sets lying in the room are
        // given.
        if (!p.rooms.count(room)) return false;
        for (const ItemSet& s : sets)
            if (s.room == room && !Given(p, *s.part)) return false;
        // The portrait cards also wait for another puzzle and for sockets that lie outside their
        // own room, which the loop above therefore misses. An empty socket reference makes the
        // puzzle unplayable rather than being skipped.
        if (auto* cards = room->gameObject()->GetComponent<game::Puzzle18Code>()) {
            if (!Solved(p, cards->thisMachinePuzzle.get())) return false;
            for (const auto& socket : cards->ListGemCollection)
                if (!socket || !Given(p, socket->thisPartManager)) return false;
        }
        return true;
    }

    // A room a hot-spot of a reached room leads into, once the hot-spot's own items are given.
    void Enter(Progress& p, const Room* target, const Room* from, const ThePartOfItemManager& part) const {
        // A null `from` is never in the reached rooms, so a hot-spot that lies in no room leads
        // nowhere.
        if (target && p.rooms.count(from) && Given(p, part)) p.rooms.insert(target);
    }

    // Repeats passes over the whole scene until one adds nothing. Within a pass, things are
    // collected, given, entered and solved in turn; the order affects only the number of passes,
    // since a step that comes too early is tried again in the next.
    Progress Search() const {
        Progress p;
        // The search starts with nothing but the first room of the manager's list, which must
        // therefore be the hall.
        p.rooms.insert(rooms->ListAllRoom[0].get());
        for (bool changed = true; changed;) {
            // Nothing is ever removed, so an equal sum of sizes means that no set has changed.
            const size_t before = p.rooms.size() + p.collected.size() + p.used.size() + p.solved.size();
            for (auto* pickup : engine::SceneManager::FindAll<game::CollectionItem>(true))
                if (Reachable(p, pickup)) p.collected.insert(pickup->DATA());
            // A set is given only as a whole: while one of three gears is missing, none of them
            // counts as used.
            for (const ItemSet& s : sets)
                if (p.rooms.count(s.room) && Holds(p.collected, *s.part))
                    p.used.insert(s.part->ARRAY_COLLECTION_ITEM_DATA.begin(),
                                  s.part->ARRAY_COLLECTION_ITEM_DATA.end());
            for (auto* c : engine::SceneManager::FindAll<game::ItemToPuzzleUI>(true))
                Enter(p, c->GoToRoomPuzzle.get(), RoomOf(c), c->thisPart);
            for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
                Enter(p, c->thisPasswordUI.thisPuzzleRoom.get(), RoomOf(c), c->thisPart);
            for (auto* c : engine::SceneManager::FindAll<game::Door>(true)) {
                // A locked door may lead into its puzzle room as soon as its items are given,
                // before it opens itself. Solving that puzzle is what lets the check below succeed
                // in this pass or a later one.
                if (!c->isAllwayUnlock)
                    Enter(p, c->thisPasswordUI.thisPuzzleRoom.get(), RoomOf(c), c->thisPart);
                if (p.rooms.count(RoomOf(c)) && DoorOpens(p, c)) {
                    // The final door ends the chapter instead of leading to a room, so it is
                    // tested first and its goToRoom is not followed.
                    if (dynamic_cast<const game::Chapter1_FinalDoor*>(c))
                        p.finished = true;
                    else if (c->goToRoom)
                        p.rooms.insert(c->goToRoom.get());
                }
            }
            // Solving needs no skill here: a puzzle that can be played counts as solved. Rooms
            // without a password are left out, so no null gets into the solved set.
            for (const auto& ref : rooms->ListAllRoom)
                if (auto* room = dynamic_cast<const game::PuzzleRoom*>(ref.get()))
                    if (room->thisPassword() && Playable(p, room)) p.solved.insert(room->thisPassword());
            changed = before != p.rooms.size() + p.collected.size() + p.used.size() + p.solved.size();
        }
        return p;
    }

    // A missing password or missing puzzle data gives "", the same key the table test uses for
    // pick-ups in view from the start.
    static std::string PuzzleId(const Password* password) {
        return password && password->PUZZLE_DATA() ? password->PUZZLE_DATA()->strPUZZLE_ID() : "";
    }

    // The puzzle whose solving shows a pick-up: the owner of the closet whose open look hides it, or the
    // puzzle of the puzzle room it lies in; "" for a pick-up in view from the start.
    std::string PuzzleShowing(const game::CollectionItem* pickup) const {
        // Climbs from the pick-up towards its room and lets the first inactive object that it
        // meets decide; objects hidden further up are not looked at.
        const Room* room = RoomOf(pickup);
        for (const engine::GameObject* o = pickup->gameObject(); o && o != room->gameObject();
             o = o->parent()) {
            if (o->activeSelf()) continue;
            // Asks only cabinets and trackers for the owner. A closet opened by a door falls
            // through to the puzzle room test and then to the text below.
            for (auto* closet : engine::SceneManager::FindAll<game::Closet>(true)) {
                if (closet->thisOpenStatus.objObjectStatus.get() != o) continue;
                for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
                    if (c->thisCloset.get() == closet) return PuzzleId(c->thisPasswordUI.thisPassword.get());
                for (auto* c : engine::SceneManager::FindAll<game::ClosetWithPasswordTracking>(true))
                    if (c->thisFinalCloset.get() == closet) return PuzzleId(c->thisPassword.get());
            }
            if (auto* puzzleRoom = dynamic_cast<const game::PuzzleRoom*>(room))
                return PuzzleId(puzzleRoom->thisPassword());
            // Not a puzzle id, so it matches no row of the table, and the failing test names the
            // object that hides the pick-up.
            return "hidden under " + NameOf(o);
        }
        return "";
    }

    // Without an active bag manager the list is empty, which the count of twelve in the first test
    // catches. Null entries are dropped so that callers can use each pointer directly.
    std::vector<CollectionItemData*> ChapterItems() const {
        auto* items = engine::SceneManager::FindFirstActive<game::TheCollectionItemManager>();
        std::vector<CollectionItemData*> out;
        if (items)
            for (CollectionItemData* item : items->thisTheCollectionItemOnGame.MAIN_LIST())
                if (item) out.push_back(item);
        return out;
    }

    // Filled by SetUp and only read afterwards. A door that shares its object with a socket is
    // left out.
    std::vector<ItemSet> sets;
};

// Counts in both directions: each listed item needs one pick-up and one taker, and each pick-up
// must carry a listed item.
TEST_F(Chapter1CriticalPath, EveryItemLiesInExactlyOneRoomAndFitsExactlyOneSocket) {
    const std::vector<CollectionItemData*> items = ChapterItems();
    ASSERT_EQ(items.size(), 12u) << "the bag manager lists the chapter's twelve items";
    // Names are kept instead of mere counts so that a failure shows where the duplicates lie.
    std::map<const CollectionItemData*, std::vector<std::string>> found, used;
    for (auto* pickup : engine::SceneManager::FindAll<game::CollectionItem>(true)) {
        ASSERT_TRUE(pickup->DATA()) << NameOf(pickup->gameObject()) << " carries no item";
        ASSERT_TRUE(RoomOf(pickup)) << NameOf(pickup->gameObject()) << " lies in no room";
        found[pickup->DATA()].push_back(NameOf(pickup->gameObject()));
    }
    // An item entered twice in one socket's set counts twice and fails just like two sockets
    // would.
    for (const ItemSet& s : sets)
        for (const CollectionItemData* item : s.part->ARRAY_COLLECTION_ITEM_DATA)
            used[item].push_back(s.owner);
    for (CollectionItemData* item : items) {
        // Looking up an item that was never found creates an empty list, so a missing pick-up
        // fails with size 0.
        EXPECT_EQ(found[item].size(), 1u)
            << item->strID() << " lies at " << ::testing::PrintToString(found[item]);
        EXPECT_EQ(used[item].size(), 1u)
            << item->strID() << " is taken by " << ::testing::PrintToString(used[item]);
        EXPECT_EQ(item->eChapter, game::TheEnumManager::CHAPTER::chapter1) << item->strID();
    }
    // The lookups above add only listed items to the map, so an unlisted one here can come only
    // from a pick-up.
    for (const auto& [item, where] : found)
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end())
            << item->strID() << " lies at " << where.front() << " but the bag manager does not know it";
}

// Records which main rooms lead into each puzzle room, then checks that the room can be entered
// and that its exit goes back to one of them.
TEST_F(Chapter1CriticalPath, EveryPuzzleRoomOpensFromAHotSpotOfAMainRoom) {
    std::map<const Room*, std::set<const Room*>> entered;  // puzzle room -> main rooms it opens from
    // Hot-spots without a target, and those that lie in a puzzle room, are passed over: only an
    // entrance from a main room counts.
    auto from = [&](const engine::Component* c, const Room* target) {
        const Room* room = RoomOf(c);
        if (target && room && room->eKindOfRoom == ROOM_KIND::main_room) entered[target].insert(room);
    };
    for (auto* c : engine::SceneManager::FindAll<game::ItemToPuzzleUI>(true))
        from(c, c->GoToRoomPuzzle.get());
    for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
        from(c, c->thisPasswordUI.thisPuzzleRoom.get());
    for (auto* c : engine::SceneManager::FindAll<game::Door>(true))
        from(c, c->thisPasswordUI.thisPuzzleRoom.get());
    int puzzleRooms = 0;
    for (const auto& ref : rooms->ListAllRoom) {
        auto* room = dynamic_cast<const game::PuzzleRoom*>(ref.get());
        if (!room) continue;
        ++puzzleRooms;
        const std::string name = room->gameObject()->name();
        // Must come before entered[room] below, which would add an empty entry and make this test
        // pass.
        EXPECT_TRUE(entered.count(room)) << name << " opens from no hot-spot";
        ASSERT_TRUE(room->thisPassword()) << name;
        // The exit has to return to a room the player could have come from, or leaving the puzzle
        // would move them elsewhere in the house.
        const Room* back = room->roomPreviousRoom.get();
        ASSERT_TRUE(back) << name << "'s exit leads nowhere";
        EXPECT_TRUE(entered[room].count(back))
            << name << "'s exit leads to " << back->gameObject()->name() << ", not to the room it opens from";
    }
    // Guards against a room dropped from the list, which the loop above would not notice.
    EXPECT_EQ(puzzleRooms, 13) << "thirteen puzzles, each in its own room";
}

TEST_F(Chapter1CriticalPath, EachHotSpotNamesThePuzzleOfTheRoomItOpens) {
    // A hot-spot whose puzzle and room disagree would open one puzzle and wait for another.
    auto check = [](const engine::Component* c, const Room* target, const Password* password) {
        // Hot-spots without a puzzle room have nothing to compare, even if they carry a password.
        if (!target) return;
        auto* room = dynamic_cast<const game::PuzzleRoom*>(target);
        // An ASSERT inside a lambda leaves only the lambda, so the remaining hot-spots are still
        // checked.
        ASSERT_TRUE(room) << NameOf(c->gameObject()) << " leads into a room that is no puzzle room";
        // Compares the objects themselves, not their ids: two passwords with the same id would
        // still be solved apart.
        EXPECT_EQ(room->thisPassword(), password) << NameOf(c->gameObject());
    };
    for (auto* c : engine::SceneManager::FindAll<game::ItemToPuzzleUI>(true))
        check(c, c->GoToRoomPuzzle.get(), c->thisPassword.get());
    for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
        check(c, c->thisPasswordUI.thisPuzzleRoom.get(), c->thisPasswordUI.thisPassword.get());
    for (auto* c : engine::SceneManager::FindAll<game::Door>(true))
        check(c, c->thisPasswordUI.thisPuzzleRoom.get(), c->thisPasswordUI.thisPassword.get());
}

// Runs the search and lists everything it did not reach. Since one broken link blocks all that
// follows, the whole list helps to find the first gap in the chain.
TEST_F(Chapter1CriticalPath, TheChapterIsCompletableFromTheHall) {
    const Progress p = Search();
    std::ostringstream missing;
    for (const auto& ref : rooms->ListAllRoom)
        if (!p.rooms.count(ref.get())) missing << " room " << ref->gameObject()->name();
    for (const auto& ref : rooms->ListAllRoom)
        if (auto* room = dynamic_cast<const game::PuzzleRoom*>(ref.get()))
            if (!p.solved.count(room->thisPassword())) missing << " puzzle " << room->gameObject()->name();
    for (CollectionItemData* item : ChapterItems()) {
        // An item that can be found but not used points at its socket or at a missing partner in
        // the same set; one not found points at the room or closet that holds it.
        if (!p.collected.count(item)) missing << " find " << item->strID();
        if (!p.used.count(item)) missing << " use " << item->strID();
    }
    EXPECT_EQ(missing.str(), "") << "not reached from the hall:";
    // Checked apart from the list, because all rooms, puzzles and items can be reached while the
    // gate still lacks something of its own.
    EXPECT_TRUE(p.finished) << "the garden gate never opens";
}

// Pins down the end of the chapter: one final door, in one room, that asks for one item and one
// puzzle.
TEST_F(Chapter1CriticalPath, TheGardenGateIsTheOnlyFinalDoorAndNeedsTheGateKeyAndTheSundial) {
    auto gates = engine::SceneManager::FindAll<game::Chapter1_FinalDoor>(true);
    ASSERT_EQ(gates.size(), 1u);
    const game::Chapter1_FinalDoor* gate = gates.front();
    EXPECT_EQ(RoomOf(gate)->gameObject()->name(), "Conservatory");
    // An always unlocked gate would open without the key and the sundial, since DoorOpens skips
    // both for such a door.
    EXPECT_FALSE(gate->isAllwayUnlock);
    ASSERT_EQ(gate->thisPart.ARRAY_COLLECTION_ITEM_DATA.size(), 1u);
    EXPECT_EQ(gate->thisPart.ARRAY_COLLECTION_ITEM_DATA[0]->strID(), "gate_key");
    // The password and its data are asserted first because the next check reads through both
    // pointers.
    ASSERT_TRUE(gate->thisPasswordUI.thisPassword);
    ASSERT_TRUE(gate->thisPasswordUI.thisPassword->PUZZLE_DATA());
    EXPECT_EQ(gate->thisPasswordUI.thisPassword->PUZZLE_DATA()->strPUZZLE_ID(), "puzzle15_compass_arrows");
    // DoorOpens refuses a locked door that has no closet, whatever the player has given or solved.
    EXPECT_TRUE(gate->thisCloset) << "without a closet the gate would never open";
}

// Works out how far the camera sees at both pan limits and compares each tappable collider of the
// main rooms with that reach.
TEST_F(Chapter1CriticalPath, EveryTappableObjectOfAMainRoomCanBePannedIntoView) {
    // The room camera pans only horizontally between its limits: a hot-spot or pick-up outside that reach
    // can never be tapped. Its centre must come into view on a 16:9 phone, and a finger's width of it on a
    // 4:3 tablet, the narrowest screen.
    constexpr float kFinger = 0.6f;
    int checked = 0;
    for (const auto& ref : rooms->ListAllRoom) {
        const Room* room = ref.get();
        if (!room || room->eKindOfRoom != ROOM_KIND::main_room) continue;
        auto* pan = room->gameObject()->GetComponent<game::RoomCameraSwipeMove>();
        const engine::Camera* camera = room->thisRoomCamera.get();
        ASSERT_TRUE(pan && pan->tranLimitMin && pan->tranLimitMax && camera);
        // These are positions of the camera's centre, so the visible reach goes half a view
        // further on each side. With size 5 that is 8.89 units at 16:9 and 6.67 at 4:3.
        const float minX = pan->tranLimitMin->transform().position().x;
        const float maxX = pan->tranLimitMax->transform().position().x;
        const float size = camera->orthographicSize;
        const float cameraY = camera->gameObject()->transform().position().y;
        for (auto* collider : room->gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
            const engine::GameObject* o = collider->gameObject();
            // Colliders without a hot-spot or pick-up component on the same object are not tap
            // targets and are left out of the count.
            if (!o->GetComponent<game::Item>() && !o->GetComponent<game::CollectionItem>()) continue;
            ++checked;
            const engine::Rect box = collider->bounds();
            const engine::Vector2 c = box.center();
            EXPECT_GE(c.x, minX - size * 16.f / 9.f) << NameOf(o);
            EXPECT_LE(c.x, maxX + size * 16.f / 9.f) << NameOf(o);
            // There is no vertical pan, so the centre must lie within the one height the camera
            // shows, and an edge position does not count.
            EXPECT_GT(c.y, cameraY - size) << NameOf(o);
            EXPECT_LT(c.y, cameraY + size) << NameOf(o);
            const float tabletLeft = minX - size * 4.f / 3.f, tabletRight = maxX + size * 4.f / 3.f;
            // Overlap of the collider with the tablet's reach, negative if they lie apart: a box
            // from 9.5 to 11 with the reach ending at 10 shows 0.5 and fails. A collider narrower
            // than kFinger fails wherever it lies.
            EXPECT_GE(std::min(box.x + box.width, tabletRight) - std::max(box.x, tabletLeft), kFinger)
                << NameOf(o) << " stays out of a tablet's view";
        }
    }
    // Without a minimum, a scene in which nothing was found would pass with no checks made.
    EXPECT_GE(checked, 30) << "the main rooms' hot-spots and pick-ups were not found";
}

// Rebuilds from the scene which items and objects wait for each puzzle, then compares that with
// the table in both directions.
TEST_F(Chapter1CriticalPath, EachPuzzleUnlocksWhatTheChaptersTableSays) {
    // Puzzle id -> the items its solving shows and the doors, cabinets, covers and looks waiting for it.
    struct Row {
        std::set<std::string> items, opens;
    };
    // The row with the empty id stands for pick-ups in view from the start. Objects are listed by
    // name alone, so "Lock" can stand in several rows, each under its own puzzle.
    const std::map<std::string, Row> table = {
        {"", {{"green_bulb"}, {}}},
        {"puzzle12_tile_slide", {{"small_gear"}, {"FloorHatch"}}},
        {"puzzle11_sliding_knobs", {{}, {"DoorToStudy", "Lock"}}},
        {"puzzle19_number_cards", {{"brass_key"}, {"Desk"}}},
        {"puzzle17_ring_lock", {{"medium_gear", "red_gem"}, {"Painting"}}},
        {"puzzle182_rune_board", {{}, {"DoorToWorkshop", "Lock"}}},
        {"expuzzle2_beetle_path", {{"large_gear", "amber_bulb"}, {"Workbench"}}},
        {"puzzle181_gear_train", {{}, {"DoorToConservatory", "Lock"}}},
        {"puzzle171_lamp_order", {{"blue_gem"}, {"LampBox", "Lamps"}}},
        {"puzzle13_torches", {{"green_gem"}, {"AltarNiche"}}},
        {"expuzzle5_stones", {{"crank"}, {"LooseStone"}}},
        {"puzzle15_compass_arrows", {{}, {"GardenGate", "LockCover"}}},
        {"puzzle18_portrait_cards", {{"cylinder"}, {"PortraitPanel"}}},
        {"puzzle120_music_box", {{"gate_key"}, {}}},
    };
    std::map<std::string, Row> found;
    // PuzzleShowing supplies the key, so an item hidden by something unexpected lands in a row the
    // table does not have.
    for (auto* pickup : engine::SceneManager::FindAll<game::CollectionItem>(true))
        if (pickup->DATA()) found[PuzzleShowing(pickup)].items.insert(pickup->DATA()->strID());
    // Doors without a password wait for no puzzle and are left out; entering them would fill the
    // row with the empty id.
    for (auto* c : engine::SceneManager::FindAll<game::Door>(true))
        if (c->thisPasswordUI.thisPassword)
            found[PuzzleId(c->thisPasswordUI.thisPassword.get())].opens.insert(c->gameObject()->name());
    for (auto* c : engine::SceneManager::FindAll<game::Cabinet>(true))
        if (c->thisPasswordUI.thisPassword)
            found[PuzzleId(c->thisPasswordUI.thisPassword.get())].opens.insert(c->gameObject()->name());
    // A tracker inside a puzzle room only changes that room's look (its solved moment, what it waits for).
    for (auto* c : engine::SceneManager::FindAll<game::ClosetWithPasswordTracking>(true))
        if (!c->gameObject()->GetComponentInParent<game::PuzzleRoom>())
            found[PuzzleId(c->thisPassword.get())].opens.insert(c->gameObject()->name());
    for (const auto& [puzzle, row] : table) {
        // A puzzle that the scene lacks gets an empty row from this lookup, so it fails unless the
        // table expects nothing there.
        EXPECT_EQ(found[puzzle].items, row.items) << "the items shown by '" << puzzle << "'";
        EXPECT_EQ(found[puzzle].opens, row.opens) << "what waits for '" << puzzle << "'";
    }
    // Catches what the loop above cannot see: puzzles or hiding places that occur in the scene but
    // have no row.
    for (const auto& [puzzle, row] : found)
        EXPECT_TRUE(table.count(puzzle)) << "'" << puzzle << "' is not in the chapter's table";
}

// Checks the one puzzle that depends on things outside its room, the same conditions that Playable
// tests for it.
TEST_F(Chapter1CriticalPath, ThePortraitCardsWaitForTheGearTrainAndTheThreeGemSocketsOfTheHall) {
    auto all = engine::SceneManager::FindAll<game::Puzzle18Code>(true);
    ASSERT_EQ(all.size(), 1u);
    const game::Puzzle18Code* cards = all.front();
    // PuzzleId accepts null and returns "", so a missing reference fails here as a plain mismatch.
    EXPECT_EQ(PuzzleId(cards->thisMachinePuzzle.get()), "puzzle181_gear_train");
    std::set<std::string> gems;
    ASSERT_EQ(cards->ListGemCollection.size(), 3u);
    for (const auto& socket : cards->ListGemCollection) {
        ASSERT_TRUE(socket);
        // A socket inside the card room would be a collider there that is no card.
        EXPECT_NE(RoomOf(socket.get()), RoomOf(cards)) << NameOf(socket->gameObject());
        EXPECT_EQ(RoomOf(socket.get())->gameObject()->name(), "Hall") << NameOf(socket->gameObject());
        for (const CollectionItemData* item : socket->thisPartManager.ARRAY_COLLECTION_ITEM_DATA)
            gems.insert(item->strID());
        // One item per socket, three sockets and three different gems below together mean that
        // each gem has a socket of its own.
        EXPECT_EQ(socket->thisPartManager.ARRAY_COLLECTION_ITEM_DATA.size(), 1u)
            << NameOf(socket->gameObject());
    }
    EXPECT_EQ(gems, (std::set<std::string>{"red_gem", "blue_gem", "green_gem"}));
}

// Maps each item to the place that takes it. The whole maps are compared, so a missing item, an
// extra one and a wrong place all fail.
TEST_F(Chapter1CriticalPath, EveryItemIsGivenWhereTheChaptersTableSays) {
    const std::map<std::string, std::string> table = {
        {"small_gear", "PuzzleRoom_GearTrain"},
        {"medium_gear", "PuzzleRoom_GearTrain"},
        {"large_gear", "PuzzleRoom_GearTrain"},
        {"amber_bulb", "PuzzleRoom_LampOrder"},
        {"green_bulb", "PuzzleRoom_LampOrder"},
        {"brass_key", "Study/DoorToWorkshop"},
        {"red_gem", "Hall/PortraitWall/RedGemSocket"},
        {"blue_gem", "Hall/PortraitWall/BlueGemSocket"},
        {"green_gem", "Hall/PortraitWall/GreenGemSocket"},
        {"crank", "PuzzleRoom_MusicBox"},
        {"cylinder", "PuzzleRoom_MusicBox"},
        {"gate_key", "Conservatory/GardenGate"},
    };
    // Holds one place per item, so a second taker would overwrite the first; the test that counts
    // sockets is the one that catches this.
    std::map<std::string, std::string> found;
    for (const ItemSet& s : sets)
        for (const CollectionItemData* item : s.part->ARRAY_COLLECTION_ITEM_DATA) {
            // Sockets inside a puzzle room count as the room's; main-room hot-spots by their path.
            const bool inPuzzleRoom = s.room && s.room->eKindOfRoom != ROOM_KIND::main_room;
            // Cuts the path after its first slash, so "Rooms/Study/DoorToWorkshop" becomes
            // "Study/DoorToWorkshop". Without a slash, find gives npos, the added 1 wraps to 0,
            // and the whole path is kept.
            found[item->strID()] =
                inPuzzleRoom ? s.room->gameObject()->name() : s.owner.substr(s.owner.find('/') + 1);
        }
    EXPECT_EQ(found, table);
}

TEST_F(Chapter1CriticalPath, EveryHotSpotAndPickUpOfAMainRoomShowsAPictureUnderItsCollider) {
    // A collider with nothing drawn under it is a tap target the player cannot see.
    int checked = 0;
    // Puzzle rooms are skipped; only the hot-spots and pick-ups of main rooms are held to this
    // rule.
    for (const auto& ref : rooms->ListAllRoom) {
        const Room* room = ref.get();
        if (!room || room->eKindOfRoom != ROOM_KIND::main_room) continue;
        for (auto* collider : room->gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
            const engine::GameObject* o = collider->gameObject();
            if (!o->GetComponent<game::Item>() && !o->GetComponent<game::CollectionItem>()) continue;
            ++checked;
            const engine::Rect box = collider->bounds();
            // One visible picture under the collider's centre is enough; the other renderers need
            // not reach it.
            bool drawn = false;
            for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                // The look shown at start: every object between the renderer and the hot-spot is active.
                bool shown = true;
                // Stops at the hot-spot's parent, so the hot-spot's own active flag counts, while
                // a hidden object further up does not. An item inside a closed closet is thus
                // judged by the look it has once the closet opens.
                for (const engine::GameObject* g = r->gameObject(); g && g != o->parent(); g = g->parent())
                    shown = shown && g->activeSelf();
                const auto* sprite = static_cast<engine::Sprite*>(r->sprite);
                // A renderer without a sprite or with no alpha draws nothing the player could see.
                if (!shown || !sprite || r->color->a <= 0) continue;
                // The picture's rect may be larger than the collider (a door's latch half) or smaller.
                const auto p = r->gameObject()->transform().position();
                // The world scale includes every parent, and the sprite's size has to be
                // multiplied by it to be comparable with the collider's world bounds.
                const auto scale = r->gameObject()->transform().lossyScale();
                const engine::Vector2 size{sprite->size.x * scale.x, sprite->size.y * scale.y};
                // The pivot is a fraction of the size, measured from the lower-left corner: a
                // picture 2 wide at x 10 with pivot 0.5 runs from 9 to 11. Rotation is not taken
                // into account.
                const engine::Rect picture{p.x - sprite->pivot.x * size.x, p.y - sprite->pivot.y * size.y,
                                           size.x, size.y};
                drawn = drawn || picture.Contains(box.center());
            }
            EXPECT_TRUE(drawn) << NameOf(o) << " draws nothing under its collider";
        }
    }
    // The same floor as in the panning test, so that an empty search cannot pass.
    EXPECT_GE(checked, 30);
}

}  // namespace
