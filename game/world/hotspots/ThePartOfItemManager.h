#pragma once
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

// A hot-spot's or puzzle's required-item set: the items it needs, the object shown once each is placed, and
// the rule that the set is complete when every needed item is used. Giving an item is what makes it used.
// It keeps no state: placed objects and completion come from the current chapter record.
class ThePartOfItemManager {
  public:
    using EventManager = engine::Event<>;

    std::vector<CollectionItemData*> ARRAY_COLLECTION_ITEM_DATA;
    std::vector<engine::Ref<engine::GameObject>> ARRAY_OBJ_PART_OF_ITEM;  // empty, or one per item
    EventManager OnFinished;

    void Start() { UpdateState(); }
    void UpdateState();
    bool isComplete() const;
    void AddCollectionData(CollectionItemData* item);
    void OnEnable() {}

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
