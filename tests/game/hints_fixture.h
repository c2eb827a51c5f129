// Items, hint assets made in code, a hint manager and room choosers over the loaded records.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/foundation/TheEventManager.h"
#include "game/hints/FindingHint.h"
#include "game/hints/FindingHintPos.h"
#include "game/hints/PuzzleHint.h"
#include "game/hints/TheHintManager.h"
#include "game/hints/TheRoomHint.h"
#include "game/hints/UsingHint.h"
#include "game/inventory/CollectionItemData.h"
#include "game/world/Room.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "ui_fixture.h"

namespace hints_test {

using game::FindingHint;
using game::HintDataBase;
using game::PuzzleHint;
using game::TheHintManager;
using game::TheRoomHint;
using game::UsingHint;
using ITEM = game::TheEventManager::COLLECTION_ITEM_EVENTS;

// Makes hint data in code and keeps it alive for the length of a test. The factories hand out
// plain pointers that stay valid as the vectors grow, since each element is allocated on its own.
// A test calls AddHintManager first, then AddRoom and Open; markers also need the manager, because
// they are entered in its list.
class HintsTest : public ui_test::UiTest {
  protected:
    game::CollectionItemData* Item(const std::string& id) {
        auto item = std::make_unique<game::CollectionItemData>();
        item->strId = id;
        items.push_back(std::move(item));
        return items.back().get();
    }
    game::PuzzleIDData* Puzzle(const std::string& id) {
        auto puzzle = std::make_unique<game::PuzzleIDData>();
        puzzle->strPUZZLE_ID(id);
        puzzles.push_back(std::move(puzzle));
        return puzzles.back().get();
    }
    template <class H>
    H* Hint(const std::string& id, int price, game::CollectionItemData* item = nullptr) {
        // The item may be left null for hints that only need an id.
        auto hint = std::make_unique<H>();
        hint->strID(id);
        hint->iPRICE(price);
        hint->itemData = item;
        // The type tag follows from the class H and is chosen at compile time. The match is exact,
        // so any other class keeps the tag it was constructed with.
        if constexpr (std::is_same_v<H, FindingHint>)
            hint->eHintType = TheHintManager::HintType::finding_hint;
        else if constexpr (std::is_same_v<H, UsingHint>)
            hint->eHintType = TheHintManager::HintType::using_hint;
        else if constexpr (std::is_same_v<H, PuzzleHint>)
            hint->eHintType = TheHintManager::HintType::puzzle_hint;
        // Taken before the move, which empties the unique_ptr. The vector knows only the base
        // class, so the H pointer could not be returned from it without a cast.
        H* raw = hint.get();
        hints.push_back(std::move(hint));
        return raw;
    }

    TheHintManager* AddHintManager() {
        hintManager = engine::SceneManager::CreateGameObject("HintManager")->AddComponent<TheHintManager>();
        engine::GameObject* highlight =
            hintManager->gameObject()->AddChild(std::make_unique<engine::GameObject>("Highlight"));
        // Off from the start, so a visible highlight in a test was switched on by the manager.
        highlight->SetActive(false);
        hintManager->highlightObject = highlight;
        return hintManager;
    }

    // A room root with its chooser (lists filled before it is first enabled) and a camera mover.
    TheRoomHint* AddRoom(const std::string& name, std::vector<FindingHint*> finding,
                         std::vector<HintDataBase*> using_ = {}, std::vector<HintDataBase*> puzzle = {}) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->SetActive(false);
        // The room and its chooser share one object, which is how Open gets from the chooser to
        // the room.
        object->AddComponent<game::Room>();
        auto* chooser = object->AddComponent<TheRoomHint>();
        chooser->LIST_FINDING_HINT = std::move(finding);
        chooser->LIST_USING_HINT = std::move(using_);
        chooser->LIST_PUZZLE_HINT = std::move(puzzle);
        // The camera sits on a child while its mover sits on the room object itself.
        engine::GameObject* camera = object->AddChild(std::make_unique<engine::GameObject>("Camera"));
        auto* mover = object->AddComponent<game::RoomCameraSwipeMove>();
        mover->thisCamera = camera->AddComponent<engine::Camera>();
        object->SetActive(true);
        return chooser;
    }

    // The room becomes current; it starts and its delayed first choice runs.
    TheRoomHint* Open(TheRoomHint* room) {
        // Needs the hint manager, so AddHintManager must have run before.
        hintManager->InitializeRoomHint(room->gameObject()->GetComponent<game::Room>());
        // Half a second of frames, enough for the delayed choice.
        Step(30);
        return room;
    }

    game::FindingHintPos* AddMarker(FindingHint* hint, float x, float y) {
        auto* marker = engine::SceneManager::CreateGameObject("Marker")->AddComponent<game::FindingHintPos>();
        marker->_dataHint = hint;
        marker->transform().position({x, y, 0});
        // Entered in the manager's list by hand; a finding hint without a marker in it is reported
        // as failed.
        hintManager->findingHintPositions.push_back(marker);
        return marker;
    }

    static void Post(ITEM e, game::CollectionItemData* item) {
        game::TheEventManager::PostCollectionItemEvent(e, item);
    }
    // Gives "none" both without a manager and without a chosen hint, so tests can compare ids
    // without checking for null.
    std::string Current() const {
        HintDataBase* hint = hintManager ? hintManager->CurrentHint() : nullptr;
        return hint ? hint->strID() : "none";
    }
    // The current chapter's record, where shown hints are noted by id.
    static std::shared_ptr<game::ChapterData> Record() {
        return game::TheDataManager::GetInstance()->CURRENT_CHAPTER_DATA();
    }

    std::vector<std::unique_ptr<game::CollectionItemData>> items;
    std::vector<std::unique_ptr<game::PuzzleIDData>> puzzles;
    std::vector<std::unique_ptr<HintDataBase>> hints;
    TheHintManager* hintManager = nullptr;
};

}  // namespace hints_test
