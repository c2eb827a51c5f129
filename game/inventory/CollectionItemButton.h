#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

// One slot of the bag board; its first child carries the item's icon. A tap chooses or unchooses the item.
class CollectionItemButton : public engine::Component {
  public:
    ENGINE_TYPE_NAME(CollectionItemButton)

    engine::Ref<engine::Button> buThis;  // found at creation
    bool isDontDestroy = false;          // an empty slot stays in place with a transparent icon
    CollectionItemData* _data = nullptr;
    bool isChoosing = false;

    CollectionItemData* DATA() const { return _data; }
    void DATA(CollectionItemData* data);
    bool IS_CHOOSING() const { return isChoosing; }
    void IS_CHOOSING(bool value) { isChoosing = value; }

    void Active(bool act);
    engine::Image* imaICON() const;
    void ClickMe();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
