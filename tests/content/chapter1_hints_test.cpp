// Chapter 1's hints as shipped: every main room carries its hint chooser, each item in reach has a finding
// hint, each item a using hint and each puzzle a puzzle hint, every finding hint has its marker in the room
// that offers it (a finding hint without one takes the player's gold and shows nothing), and the hint
// manager has its highlight.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShape.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/hints/FindingHint.h"
#include "game/hints/FindingHintPos.h"
#include "game/hints/HintDataBase.h"
#include "game/hints/PuzzleHint.h"
#include "game/hints/TheHintManager.h"
#include "game/hints/TheRoomHint.h"
#include "game/hints/TheUIHintManager.h"
#include "game/hints/UsingHint.h"
#include "game/inventory/CollectionItem.h"
#include "game/inventory/CollectionItemData.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/puzzles/Password.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"
#include "game/world/hotspots/ItemPartManager.h"
#include "tests/content/chapter1_scene_fixture.h"

namespace {

using game::HintDataBase;
using game::Room;
using HintType = game::TheHintManager::HintType;
using ROOM_KIND = game::TheEnumManager::KIND_OF_ROOM;

// Loads the chapter through the base fixture, then follows its hint data link by link: room to
// chooser, chooser to hints, hint to item, puzzle or marker. SetUp finds the hint manager and the
// main rooms afresh for each test, and the tests walk out from those two. Hint, item and puzzle
// ids are tallied as strings, while rooms, markers and pickups are matched by address, so both
// ends of such a link must be the same loaded object. The raw pointers kept here are borrowed from
// the scene and hold only while it stays loaded.
class Chapter1Hints : public content_test::Chapter1SceneTest {
  protected:
    void SetUp() override {
        Chapter1SceneTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the code below would go on and read rooms while it is still null.
        if (HasFatalFailure()) return;
        hints = engine::SceneManager::FindFirstActive<game::TheHintManager>();
        ASSERT_TRUE(hints) << "the chapter has no hint manager";
        for (const auto& ref : rooms->ListAllRoom)
            if (ref && ref->eKindOfRoom == ROOM_KIND::main_room) mainRooms.push_back(ref.get());
        // The tests loop over mainRooms, so an empty list would let their checks pass without
        // looking at anything. The fixed count also makes adding or dropping a main room a
        // deliberate change here.
        ASSERT_EQ(mainRooms.size(), 4u);
    }

    game::TheHintManager* hints = nullptr;
    std::vector<const Room*> mainRooms;
};

TEST_F(Chapter1Hints, EveryMainRoomCarriesAChooserWhoseListsHoldHintsOfTheirKind) {
    // The panel decides by eHintType, the manager by the asset's kind: the two must agree.
    for (const Room* room : mainRooms) {
        const std::string name = room->gameObject()->name();
        auto* chooser = room->gameObject()->GetComponent<game::TheRoomHint>();
        ASSERT_TRUE(chooser) << name << " has no hint chooser";
        // The finding and puzzle lists must hold something, or the loops below would pass unseen.
        // The using list has no such check, so a room may offer no using hint.
        EXPECT_FALSE(chooser->LIST_FINDING_HINT.empty()) << name;
        EXPECT_FALSE(chooser->LIST_PUZZLE_HINT.empty()) << name;
        for (game::FindingHint* h : chooser->LIST_FINDING_HINT) {
            ASSERT_TRUE(h) << name << ": an empty finding hint";
            EXPECT_EQ(h->eHintType, HintType::finding_hint) << h->strID();
        }
        for (HintDataBase* h : chooser->LIST_USING_HINT) {
            ASSERT_TRUE(h) << name << ": an empty using hint";
            // This list and the puzzle list hold base pointers, so the real class is checked by
            // cast as well as by eHintType. The finding list is already typed and needs only the
            // second check.
            EXPECT_TRUE(dynamic_cast<game::UsingHint*>(h)) << h->strID();
            EXPECT_EQ(h->eHintType, HintType::using_hint) << h->strID();
        }
        for (HintDataBase* h : chooser->LIST_PUZZLE_HINT) {
            ASSERT_TRUE(h) << name << ": an empty puzzle hint";
            EXPECT_TRUE(dynamic_cast<game::PuzzleHint*>(h)) << h->strID();
            EXPECT_EQ(h->eHintType, HintType::puzzle_hint) << h->strID();
        }
    }
}

// Works in two passes: the first tallies the hints of all main rooms by item or puzzle id, the
// second compares the tallies with the item manager's list and the puzzle rooms.
TEST_F(Chapter1Hints, EveryItemHasOneFindingAndOneUsingHintAndEveryPuzzleAPuzzleHint) {
    // The tallies run across rooms, so a hint for the same item in two rooms counts as 2 and
    // fails. Reading a missing id with [] yields 0, which reports an item without a hint as a
    // plain mismatch.
    std::map<std::string, int> finding, using_, puzzle;
    std::set<std::string> ids;
    for (const Room* room : mainRooms) {
        auto* chooser = room->gameObject()->GetComponent<game::TheRoomHint>();
        ASSERT_TRUE(chooser);
        auto each = [&](HintDataBase* h) {
            ASSERT_TRUE(h);
            EXPECT_FALSE(h->strID().empty()) << "a hint without an id is never recorded as shown";
            // insert gives false when the id is already in the set. The set is shared by the three
            // kinds and all main rooms, so a finding hint and a using hint may not share an id
            // either.
            EXPECT_TRUE(ids.insert(h->strID()).second) << h->strID() << " is offered twice";
            EXPECT_GT(h->iPRICE(), 0)
                << h->strID() << ": a price below one gives the hint away or pays the player";
            EXPECT_TRUE(h->GetSprite()) << h->strID() << " has no picture";
        };
        for (game::FindingHint* h : chooser->LIST_FINDING_HINT) {
            each(h);
            ASSERT_TRUE(h->ITEM_DATA()) << h->strID();
            ++finding[h->ITEM_DATA()->strID()];
        }
        for (HintDataBase* h : chooser->LIST_USING_HINT) {
            each(h);
            ASSERT_TRUE(h->ITEM_DATA()) << h->strID();
            ++using_[h->ITEM_DATA()->strID()];
        }
        for (HintDataBase* h : chooser->LIST_PUZZLE_HINT) {
            each(h);
            auto* p = dynamic_cast<game::PuzzleHint*>(h);
            ASSERT_TRUE(p && p->_PuzzleData) << h->strID() << " names no puzzle";
            ++puzzle[p->_PuzzleData->strPUZZLE_ID()];
        }
    }
    auto* bag = engine::SceneManager::FindFirstActive<game::TheCollectionItemManager>();
    ASSERT_TRUE(bag);
    // A room offers its finding hints before any other kind, so a finding hint for an item still behind
    // another puzzle would hold back the hints that lead there. Such an item has none; the puzzle hint of
    // the puzzle that shows it is offered instead and says how to get there.
    const std::map<std::string, std::string> behindAPuzzle = {{"blue_gem", "puzzle171_lamp_order"},
                                                              {"cylinder", "puzzle18_portrait_cards"},
                                                              {"gate_key", "puzzle120_music_box"}};
    for (game::CollectionItemData* item : bag->thisTheCollectionItemOnGame.MAIN_LIST()) {
        ASSERT_TRUE(item);
        const auto gate = behindAPuzzle.find(item->strID());
        // For blue_gem the expected counts are 0 finding hints, 1 using hint and 1 puzzle hint for
        // puzzle171_lamp_order. An item outside the table needs 1 finding and 1 using hint.
        EXPECT_EQ(finding[item->strID()], gate == behindAPuzzle.end() ? 1 : 0) << item->strID();
        EXPECT_EQ(using_[item->strID()], 1) << item->strID();
        if (gate != behindAPuzzle.end()) {
            EXPECT_EQ(puzzle[gate->second], 1) << item->strID();
        }
    }
    // The cast gives null for an empty entry as well as for a room of another class, so both are
    // passed over.
    for (const auto& ref : rooms->ListAllRoom)
        if (auto* room = dynamic_cast<const game::PuzzleRoom*>(ref.get())) {
            // The order matters: the password is tested before its puzzle data is read through it.
            ASSERT_TRUE(room->thisPassword() && room->thisPassword()->PUZZLE_DATA())
                << room->gameObject()->name();
            const std::string id = room->thisPassword()->PUZZLE_DATA()->strPUZZLE_ID();
            EXPECT_EQ(puzzle[id], 1) << id;
        }
}

TEST_F(Chapter1Hints, EveryFindingHintHasItsMarkerInTheRoomThatOffersIt) {
    // The highlight glides the current room's camera, so the marker must stand, shown, in that very room.
    std::map<const game::FindingHint*, std::vector<const game::FindingHintPos*>> markers;
    // Groups the markers by hint and keeps repeats, so a second marker for one hint, or one marker
    // listed twice, shows up as a size of 2.
    for (const auto& ref : hints->findingHintPositions) {
        ASSERT_TRUE(ref) << "an empty entry in the hint manager's marker list";
        ASSERT_TRUE(ref->FindingHint()) << ref->gameObject()->name() << " marks no hint";
        markers[ref->FindingHint()].push_back(ref.get());
    }
    // The reverse check: a marker placed in the scene but left out of the manager's list would not
    // appear in the map above, so the scene's own markers are looked up in this set.
    std::set<const game::FindingHintPos*> listed;
    for (const auto& ref : hints->findingHintPositions) listed.insert(ref.get());
    for (auto* marker : engine::SceneManager::FindAll<game::FindingHintPos>(true))
        EXPECT_TRUE(listed.count(marker))
            << marker->gameObject()->name() << " is missing from the manager's list";
    for (const Room* room : mainRooms) {
        auto* chooser = room->gameObject()->GetComponent<game::TheRoomHint>();
        ASSERT_TRUE(chooser);
        for (game::FindingHint* h : chooser->LIST_FINDING_HINT) {
            // [] adds an empty list for a hint without a marker, so the size check reports 0.
            // front() may be called only after that check has passed.
            const auto& found = markers[h];
            ASSERT_EQ(found.size(), 1u) << h->strID() << " has " << found.size() << " markers";
            const game::FindingHintPos* marker = found.front();
            EXPECT_EQ(RoomOf(marker), room) << h->strID() << "'s marker stands in another room";
            EXPECT_TRUE(marker->gameObject()->activeSelf()) << h->strID();
            // activeSelf tells only an object's own flag, so each parent is asked in turn. The
            // climb stops below the room, whose own flag is not part of this rule.
            for (const engine::GameObject* o = marker->gameObject(); o && o != room->gameObject();
                 o = o->parent())
                EXPECT_TRUE(o->activeSelf()) << h->strID() << "'s marker is hidden under " << o->name()
                                             << ", so it never takes its place";
        }
    }
}

TEST_F(Chapter1Hints, EveryFindingHintMarksARoomWhereItsItemCanBeFound) {
    // The finding hint's item lies in the marker's room, or in a puzzle room that opens from it.
    for (const auto& ref : hints->findingHintPositions) {
        const game::FindingHintPos* marker = ref.get();
        ASSERT_TRUE(marker && marker->FindingHint() && marker->FindingHint()->ITEM_DATA());
        const game::CollectionItemData* item = marker->FindingHint()->ITEM_DATA();
        bool lies = false;
        for (auto* pickup : engine::SceneManager::FindAll<game::CollectionItem>(true)) {
            // Pickups are matched by the address of their data asset, not by id, so a pickup
            // pointing at another asset with an equal id does not count.
            if (pickup->DATA() != item) continue;
            const Room* where = RoomOf(pickup);
            lies = where == RoomOf(marker);
            // Only one step back is followed: a pickup in a puzzle room matches a marker in the
            // room that roomPreviousRoom names, but not one in a room further back.
            if (auto* puzzleRoom = dynamic_cast<const game::PuzzleRoom*>(where))
                lies = lies || puzzleRoom->roomPreviousRoom.get() == RoomOf(marker);
        }
        EXPECT_TRUE(lies) << item->strID() << " is marked in " << RoomOf(marker)->gameObject()->name()
                          << " but lies elsewhere";
    }
}

TEST_F(Chapter1Hints, TheHintManagerHasAHiddenHighlightWithParticlesAndASound) {
    engine::GameObject* highlight = hints->highlightObject.get();
    ASSERT_TRUE(highlight);
    // The highlight must be off in the scene as loaded, before any hint has been used.
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_TRUE(highlight->GetComponent<engine::ParticleSystem>());
    EXPECT_TRUE(hints->auEffect);
    EXPECT_TRUE(engine::SceneManager::FindFirstActive<game::TheUIHintManager>()) << "no hint panel";
}

TEST_F(Chapter1Hints, EveryHintPictureIsAShortEnglishCardWhoseLinesFitIt) {
    // The panel shows the picture at its own size: a line wider than its box runs off the card. Widths are
    // estimated at an average letter of 0.55 of the font size.
    constexpr float kAdvance = 0.55f;
    for (const Room* room : mainRooms) {
        auto* chooser = room->gameObject()->GetComponent<game::TheRoomHint>();
        ASSERT_TRUE(chooser);
        // The finding hints are copied in as base pointers and the chooser's grouped hints are
        // added after them. A hint present in both would merely be checked twice.
        std::vector<HintDataBase*> all(chooser->LIST_FINDING_HINT.begin(), chooser->LIST_FINDING_HINT.end());
        for (HintDataBase* h : chooser->AllHintsGroup()) all.push_back(h);
        for (HintDataBase* h : all) {
            ASSERT_TRUE(h);
            const engine::Sprite* picture = h->GetSprite();
            ASSERT_TRUE(picture) << h->strID();
            int lines = 0;
            for (const engine::SpriteShape& shape : picture->shapes) {
                // Each text shape counts as one line of the card, and other shapes are ignored. A
                // text holding a line break would fail the character check below.
                if (shape.kind != engine::ShapeKind::Text) continue;
                ++lines;
                EXPECT_FALSE(shape.text.empty()) << h->strID();
                EXPECT_LE(shape.text.size(), 32u) << h->strID() << ": \"" << shape.text << "\" is long";
                // Limits the text to printable ASCII, where one byte is one letter. The length
                // limit above and the width estimate below rely on this, since size() counts
                // bytes.
                for (char ch : shape.text)
                    EXPECT_TRUE(ch >= ' ' && ch <= '~') << h->strID() << ": \"" << shape.text << "\"";
                EXPECT_GE(shape.fontSize, 28.f) << h->strID() << ": \"" << shape.text << "\" is small";
                // For example, 20 letters at size 28 are estimated at 20 x 28 x 0.55 = 308, so the
                // box must be at least 308 wide. The longest allowed text, 32 letters, needs about
                // 493 at that size.
                EXPECT_LE(shape.text.size() * shape.fontSize * kAdvance, shape.rect.width)
                    << h->strID() << ": \"" << shape.text << "\" runs out of its box";
            }
            EXPECT_GE(lines, 2) << h->strID() << " needs a title and a line saying where or how";
            EXPECT_LE(lines, 3) << h->strID() << " says too much";
        }
    }
}

}  // namespace
