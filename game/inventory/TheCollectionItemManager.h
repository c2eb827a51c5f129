#pragma once
#include <string>

#include "engine/content/Registry.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGeneric.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

// The chapter scene's working copy of the inventory: every item of the game, the bag and the used items.
// The bag and the used list are filled from the current chapter record shortly after the scene opens and
// then follow the item notices; the record stays the saved truth.
class TheCollectionItemManager : public MySingleton<TheCollectionItemManager> {
  public:
    ENGINE_TYPE_NAME(TheCollectionItemManager)

    class TheCollectionItemOnGame;

    // A list of items with a lookup by id (exact, case-sensitive).
    class ItemList : public TheGeneric<CollectionItemData*> {
      public:
        using TheGeneric<CollectionItemData*>::Get;
        CollectionItemData* Get(const std::string& id) const;
        // Appends the item of each id in order, once; an id no game item has appends an empty entry.
        void FillFrom(const std::vector<std::string>& ids, const TheCollectionItemOnGame& onGame);
    };

    // Every item of the game, filled in the editor.
    class TheCollectionItemOnGame : public ItemList {};

    // A working list that follows the item notices from Subscribe until Unsubscribe.
    class NoticeList : public ItemList {
      public:
        void Subscribe(const engine::Object* owner);
        void Unsubscribe();
        virtual void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                            CollectionItemData* item) = 0;

      private:
        uint64_t token = 0;
    };

    // The bag: collected items not used up, in the order they entered it.
    class ThePlayerCollectionItem : public NoticeList {
      public:
        void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                    CollectionItemData* item) override;
    };

    // The used items, in the order they became used.
    class TheCollectionItemUsed : public NoticeList {
      public:
        void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e,
                                    CollectionItemData* item) override;
    };

    TheCollectionItemOnGame thisTheCollectionItemOnGame;
    ThePlayerCollectionItem thisThePlayerCollectionItem;
    TheCollectionItemUsed thisTheCollectionItemUsed;

    // The item chosen in the bag, or null; every hot-spot offers it on each tap.
    CollectionItemData* COLLECTION_DATA_READY_TO_USE() const;
    // The same through the scene's manager; null without one.
    static CollectionItemData* ChosenItem();

    void Init();
    void ResetGame();
    void AutoUpdateCollectionItemData() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The Space key logs the chosen item, a desktop debugging aid.
    void Update() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOnGameEvents(TheEventManager::GAME_EVENTS e);
};

}  // namespace game
