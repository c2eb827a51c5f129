/*
 * Lets play scripts check the bag, the used items, the chosen item, pick-ups and chapter records,
 * and collect an item. Each handler returns true on success, or fills the error text and returns
 * false. Handlers read c.args by index without checking its size, so they depend on the argument
 * counts given at registration.
 */
#include "game/inventory/InventoryPlayCommands.h"

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/EnumInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/play/PlayRunner.h"
#include "game/foundation/TheDataManager.h"
#include "game/inventory/CollectionItem.h"
#include "game/inventory/TheCollectionItemManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

// For example, "key" and "lamp" give "key lamp"; the separator is added only once there is text
// before it.
std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : " ") + id;
    return out.empty() ? "(nothing)" : out;
}

// Count and order matter: "key lamp" does not match "lamp key". The wording of what must fit the
// message, as in "expected the bag to hold key, it holds (nothing)".
bool Compare(const char* what, const std::vector<std::string>& have, const std::vector<std::string>& want,
             std::string& error) {
    if (have == want) return true;
    error = std::string("expected ") + what + " " + Joined(want) + ", it holds " + Joined(have);
    return false;
}

// Without arguments this expects an empty bag.
bool ExpectBag(engine::PlayRunner&, Cmd c, std::string& error) {
    TheCollectionItemManager* manager = TheCollectionItemManager::GetInstance();
    if (!manager) {
        error = "expect-bag: there is no bag manager in this scene";
        return false;
    }
    std::vector<std::string> have;
    // The bag can hold null entries for ids the game does not know; each shows as "-", which a
    // script can also write as an expected entry.
    for (CollectionItemData* item : manager->thisThePlayerCollectionItem.MAIN_LIST())
        have.push_back(item ? item->strID() : "-");
    return Compare("the bag to hold", have, c.args, error);
}

bool ExpectUsed(engine::PlayRunner&, Cmd c, std::string& error) {
    TheDataManager* data = TheDataManager::GetInstance();
    std::shared_ptr<ChapterData> record = data ? data->CURRENT_CHAPTER_DATA() : nullptr;
    if (!record) {
        error = "expect-used: there is no current chapter record";
        return false;
    }
    // This reads the record's own list, not the manager's used list, so it needs no bag manager in
    // the scene.
    return Compare("the used items to be", record->ListPlayerUsedItem, c.args, error);
}

bool ExpectChosen(engine::PlayRunner&, Cmd c, std::string& error) {
    CollectionItemData* chosen = TheCollectionItemManager::ChosenItem();
    // "none" also results when the scene has no bag manager or no bag UI.
    std::string have = chosen ? chosen->strID() : "none";
    if (have == c.args[0]) return true;
    error = "expected the chosen item " + c.args[0] + ", it is " + have;
    return false;
}

// The item is found as a pick-up would find it (the notice the records and the bag hear), for scripts that
// need an item whose room is not built yet.
bool CollectItem(engine::PlayRunner& r, Cmd c, std::string& error) {
    auto* item = engine::Assets::Load<CollectionItemData>(c.args[0]);
    if (!item) {
        error = "collect-item: no item asset '" + c.args[0] + "'";
        return false;
    }
    // Only the notice is posted: no note text appears, and a pick-up of the item in the scene
    // stays there.
    TheEventManager::PostCollectionItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS::collect_new_item, item);
    // The runner steps once before the command reports success, so the script's next command comes
    // after that step.
    r.Step(1);
    return true;
}

// Whether a pick-up of the item lies in the loaded scenes (in an active room or not).
bool ExpectPickup(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-pickup needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    bool have = false;
    // A tapped pick-up can still be found while its destruction is pending, so it is not counted.
    // One matching pick-up is enough; duplicates make no difference.
    for (CollectionItem* pickUp : engine::SceneManager::FindAll<CollectionItem>(true))
        if (pickUp->DATA() && pickUp->DATA()->strID() == c.args[0] &&
            !pickUp->gameObject()->isPendingDestroy())
            have = true;
    if (have == want) return true;
    error = "expected " + std::string(want ? "a" : "no") + " pick-up of " + c.args[0] + " in the scene";
    return false;
}

// Whether a chapter record is finished, as the final door leaves it.
bool ExpectChapterFinished(engine::PlayRunner&, Cmd c, std::string& error) {
    int chapter = 0;
    // An unknown name stops here, so the cast below gets only a value that belongs to the enum.
    if (!engine::EnumInfoOf<TheEnumManager::CHAPTER>().ValueOf(c.args[0], chapter)) {
        error = "expect-chapter-finished: '" + c.args[0] + "' names no chapter (chapter1 to chapter4)";
        return false;
    }
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-chapter-finished needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    TheDataManager* data = TheDataManager::GetInstance();
    auto record = data ? data->GetChapterData(static_cast<TheEnumManager::CHAPTER>(chapter)) : nullptr;
    if (!record) {
        error = "expect-chapter-finished: there is no record for " + c.args[0];
        return false;
    }
    // Works both ways: "chapter2 false" passes while that record is unfinished and otherwise
    // reports "expected chapter2 not to be finished".
    if (record->IsFinished() == want) return true;
    error = "expected " + c.args[0] + (want ? " to be finished" : " not to be finished");
    return false;
}

// The comma expression runs Register while this constant is initialized, then yields true as its
// value.
const bool g_registered = (InventoryPlayCommands::Register(), true);
}  // namespace

void InventoryPlayCommands::Register() {
    (void)g_registered;
    using engine::PlayRunner;
    // The two numbers are the least and the most arguments accepted. A handler that reads args[1]
    // needs a least count of 2.
    PlayRunner::RegisterCommand("expect-bag", 0, PlayRunner::kAnyCount, "expect-bag [ID...]", ExpectBag);
    PlayRunner::RegisterCommand("expect-used", 0, PlayRunner::kAnyCount, "expect-used [ID...]", ExpectUsed);
    PlayRunner::RegisterCommand("collect-item", 1, 1, "collect-item ID", CollectItem);
    PlayRunner::RegisterCommand("expect-pickup", 2, 2, "expect-pickup ID true|false", ExpectPickup);
    PlayRunner::RegisterCommand("expect-chosen", 1, 1, "expect-chosen ID|none", ExpectChosen);
    PlayRunner::RegisterCommand("expect-chapter-finished", 2, 2, "expect-chapter-finished CHAPTER true|false",
                                ExpectChapterFinished);
}

}  // namespace game
