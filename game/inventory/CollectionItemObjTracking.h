#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

// Shows or hides scene objects by whether their items are used (a key in its lock, a lit lamp), at start and
// after every item notice.
class CollectionItemObjTracking : public engine::Component {
  public:
    ENGINE_TYPE_NAME(CollectionItemObjTracking)

    bool isObjActiveResuft = true;  // false: an object shows while its item is not used
    std::vector<engine::Ref<engine::GameObject>> arrGameobject;
    std::vector<CollectionItemData*> arrItemCollectionData;  // same index as the objects

    void UpdateState();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e, CollectionItemData* item);
};

// Whether a tracked object shows for an item in that used state.
bool TrackedObjectShows(bool isUsed, bool isObjActiveResuft);

}  // namespace game
