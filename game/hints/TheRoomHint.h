#pragma once
#include <functional>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/TheEventManager.h"

namespace game {

class CollectionItemData;
class FindingHint;
class HintDataBase;

// The hint chooser of one room: keeps the next hint the player can buy there. While an item of the
// finding list is missing the room offers finding hints in list order, round and round; the using,
// combining and puzzle hints come after.
class TheRoomHint : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheRoomHint)

    std::vector<FindingHint*> LIST_FINDING_HINT;
    std::vector<HintDataBase*> LIST_USING_HINT;
    std::vector<HintDataBase*> LIST_COMBING_HINT;
    std::vector<HintDataBase*> LIST_PUZZLE_HINT;
    std::vector<FindingHint*> LIST_FINDING_HINT_TEMP;  // run time only

    HintDataBase* CurrentHint() const { return _currentHint; }
    void CurrentHint(HintDataBase* hint) { _currentHint = hint; }
    bool isReadyToShow() const { return _currentHint != nullptr; }
    std::vector<HintDataBase*> AllHintsGroup() const;

    void FindNewHint(const std::function<void(bool)>& OnCompleted);
    void OnCompleted(bool complete);
    void UpdateListReadyToShowFindingHint();
    void UpdateShownHintList();
    void Init();
    void HandleOnOnHintShow(HintDataBase* hint);
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e, CollectionItemData* item);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void Choose();
    void DropCollectedFindingHints();

    HintDataBase* _currentHint = nullptr;
};

}  // namespace game
