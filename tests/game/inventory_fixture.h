// The records, an audio manager, code-made item assets, the bag manager and a bag screen with two slots.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/CollectionItemData.h"
#include "game/inventory/TheCollectionItemManager.h"
#include "game/inventory/TheCollectionItemUI.h"
#include "game/world/hotspots/Closet.h"

namespace inventory_test {

using game::CollectionItemData;
using game::TheCollectionItemManager;
using game::TheCollectionItemUI;
using ITEM = game::TheEventManager::COLLECTION_ITEM_EVENTS;
using STATE = game::GameLoop::STATE;
using Chapter = game::TheEnumManager::CHAPTER;

// Path of the audio source whose one-shot sounds Effects reads.
inline const std::string kSound = "AudioManager/Sound";

// SetUp provides the records, the audio manager and a running world. The bag manager and the
// screen are added by each test or derived fixture, normally with the manager first and some steps
// afterwards.
class InventoryTest : public audio_test::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        data = Launch();
        AddAudioManager();
        Step();
        // The world has to run, since giving items and tapping hot-spots do nothing while it is
        // stopped.
        game::GameLoop::SetState(STATE::Running);
        // Sounds and log lines are cleared last, so those made during launch cannot enter a test's
        // exact comparisons.
        engine::AudioDevice::ClearRecording();
        engine::Log::Clear();
    }

    // An item asset with its own pick-up and use clips ("<id>_collect", "<id>_use").
    CollectionItemData* MakeItem(const std::string& id, bool oneTime = true,
                                 Chapter chapter = Chapter::chapter1) {
        auto item = std::make_unique<CollectionItemData>();
        // The asset id and strId are set alike, matching what the content test demands of the
        // shipped items.
        item->id(id);
        item->strId = id;
        item->strName = "The " + id;
        item->isOnlyOneTimeToUse = oneTime;
        item->eChapter = chapter;
        clips.push_back(audio_test::Effect(id + "_collect"));
        item->auCollect = clips.back().get();
        clips.push_back(audio_test::Effect(id + "_use"));
        item->auUse = clips.back().get();
        // The fixture keeps ownership and hands out a plain pointer. It stays valid as the vector
        // grows, because growth moves the unique_ptr and not the item.
        items.push_back(std::move(item));
        return items.back().get();
    }

    // The bag manager knowing `known`; its start-up fill is 0.3 s away.
    TheCollectionItemManager* AddManager(const std::vector<CollectionItemData*>& known) {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Bag");
        // Off until the known items are in place, so the manager cannot start with an empty list.
        // Callers must step past the fill before relying on the bag.
        root->SetActive(false);
        bag = root->AddComponent<TheCollectionItemManager>();
        bag->thisTheCollectionItemOnGame._list = known;
        root->SetActive(true);
        return bag;
    }

    // The bag screen: a closed board with `slots` slots (first child "Icon" with an image), a slot template
    // outside the board, the bag, back and chosen-item buttons, and the chosen look as a closet.
    TheCollectionItemUI* AddScreen(int slots = 2, bool dontDestroy = false) {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("BagScreen");
        // Nothing on the screen becomes active until all its references are wired; the last
        // SetActive starts everything together.
        root->SetActive(false);
        ui = root->AddComponent<TheCollectionItemUI>();
        engine::GameObject* board = Child(root, "Board");
        board->SetActive(false);
        ui->objUI = board;
        engine::GameObject* grid = Child(board, "Slots");
        ui->tranTrackButtonParent = grid;
        for (int i = 0; i < slots; ++i)
            ui->LIST_COLLECTION_ITEM_BUTTON.push_back(MakeSlot(grid, "Slot", dontDestroy));
        engine::GameObject* sampleHolder = Child(root, "Templates");
        // MakeSlot leaves the template itself active, so it is this inactive holder that keeps it
        // from showing.
        sampleHolder->SetActive(false);
        ui->objTrackButtonSample = MakeSlot(sampleHolder, "SlotTemplate", dontDestroy)->gameObject();
        // The bag button and the chosen-item button hang on the root and remain when the board is
        // closed, while the back button sits on the board and goes away with it.
        ui->buBag = Child(root, "BagButton")->AddComponent<engine::Button>();
        ui->buBack = Child(board, "Back")->AddComponent<engine::Button>();
        engine::GameObject* chosen = Child(root, "Chosen");
        ui->buChoosingItem = chosen->AddComponent<engine::Button>();
        ui->imaChoosingItemIcon = Child(chosen, "Icon")->AddComponent<engine::Image>();
        game::Closet* look = chosen->AddComponent<game::Closet>();
        look->thisOpenStatus.objObjectStatus = Child(chosen, "Open");
        look->thisClosetatus.objObjectStatus = Child(chosen, "Closed");
        ui->closetBag = look;
        root->SetActive(true);
        return ui;
    }

    // The button and the icon image are added before the slot component, and the object is
    // activated last. buThis and the icon are not assigned here, so the component has to find them
    // itself.
    static game::CollectionItemButton* MakeSlot(engine::GameObject* parent, const std::string& name,
                                                bool dontDestroy) {
        engine::GameObject* object = Child(parent, name);
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        Child(object, "Icon")->AddComponent<engine::Image>();
        auto* slot = object->AddComponent<game::CollectionItemButton>();
        slot->isDontDestroy = dontDestroy;
        object->SetActive(true);
        return slot;
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return parent->AddChild(std::make_unique<engine::GameObject>(name));
    }

    // Item ids in a list, "-" for an empty entry.
    static std::vector<std::string> Ids(const std::vector<CollectionItemData*>& list) {
        std::vector<std::string> out;
        for (CollectionItemData* item : list) out.push_back(item ? item->strID() : "-");
        return out;
    }
    std::vector<std::string> BagIds() const { return Ids(bag->thisThePlayerCollectionItem.MAIN_LIST()); }
    std::vector<std::string> UsedIds() const { return Ids(bag->thisTheCollectionItemUsed.MAIN_LIST()); }
    // A live reference into the first chapter's record: tests may write to it to set up a state,
    // and doing so posts no event.
    game::ChapterData& Record() { return *data->GetChapterData(Chapter::chapter1); }

    // Goes through the event manager like a pick-up in the game, so each subscriber reacts: the
    // bag, the screen and any listener of the test.
    static void Collect(CollectionItemData* item) {
        game::TheEventManager::PostCollectionItemEvent(ITEM::collect_new_item, item);
    }
    static void Use(CollectionItemData* item) {
        game::TheEventManager::PostCollectionItemEvent(ITEM::use_item, item);
    }

    // Collects the item and chooses it in the bag screen, as a player would.
    void CollectAndChoose(CollectionItemData* item) {
        Collect(item);
        Click(ui->buBag.get());
        for (const auto& ref : ui->LIST_COLLECTION_ITEM_BUTTON)
            if (ref && ref->DATA() == item) Click(ref->buThis.get());
    }

    static std::vector<std::string> Effects() { return Played(kSound, engine::AudioEventKind::OneShot); }
    // Posts the click signal directly, without pointer input or a check that the button is
    // showing, so no canvas or event system is needed.
    static void Click(engine::Button* button) { button->onClick.Post(); }
    // An index past the end throws instead of reading outside the list.
    game::CollectionItemButton* Slot(size_t i) const { return ui->LIST_COLLECTION_ITEM_BUTTON.at(i).get(); }

    game::TheDataManager* data = nullptr;
    // Not owned, and null until AddManager runs; calling it again points this at the newer
    // manager.
    TheCollectionItemManager* bag = nullptr;
    TheCollectionItemUI* ui = nullptr;
    // Owns the items, as `clips` owns their sounds; the assets hold plain pointers to the clips,
    // so both last for the whole test.
    std::vector<std::unique_ptr<CollectionItemData>> items;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace inventory_test
