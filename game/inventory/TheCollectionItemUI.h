#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEventManager.h"
#include "game/inventory/CollectionItemButton.h"
#include "game/inventory/CollectionItemData.h"
#include "game/world/hotspots/Closet.h"

namespace game {

// The bag screen: a board of item slots opened by the bag button, the chosen-item slot on the play screen
// (open while an item is chosen) and a short animation when an item is collected. The chosen item is the
// item of the marked slot; the next tapped hot-spot receives it.
class TheCollectionItemUI : public MySingleton<TheCollectionItemUI> {
  public:
    ENGINE_TYPE_NAME(TheCollectionItemUI)

    engine::Ref<engine::GameObject> objUI;
    engine::Ref<engine::GameObject> objTrackButtonSample;
    engine::Ref<engine::GameObject> tranTrackButtonParent;  // its transform is the copies' parent
    engine::Ref<engine::Button> buBag;
    engine::Ref<engine::Button> buChoosingItem;
    engine::Ref<engine::Button> buBack;
    engine::Ref<Closet> closetBag;
    engine::Ref<engine::Image> imaChoosingItemIcon;
    engine::Ref<engine::Animator> aniGetNewItem;
    CollectionItemData* thisCurrentCollectionItemData = nullptr;
    std::vector<engine::Ref<CollectionItemButton>> LIST_COLLECTION_ITEM_BUTTON;
    engine::Event<> OnUIStateChanged;

    bool IS_ACTIVE() const;
    void IS_ACTIVE(bool value);
    bool isShowing() const { return IS_ACTIVE(); }

    void ShowBoard(bool act);
    void UpdateUI();
    void Choose(CollectionItemButton* slot);
    CollectionItemData* GetCurrentCollectionDataToChoosed() const;
    void ResetChoosingItem();
    void AddToListCollectionItemButton(CollectionItemButton* slot);
    CollectionItemButton* CreateNewTrackButton();
    // Closes the chosen look, without a sound; the marks are the caller's.
    void CloseChosenLook();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e, CollectionItemData* item);
};

}  // namespace game
