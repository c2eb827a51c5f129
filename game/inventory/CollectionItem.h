#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "game/foundation/TheEnumManager.h"
#include "game/inventory/CollectionItemData.h"

namespace game {

// The pick-up of one item in a room: a tap collects the item and the pick-up goes. A pick-up whose item is
// already collected or used removes itself when created, so a reopened chapter shows only what is left.
class CollectionItem : public engine::Component, public engine::PointerHandler {
  public:
    ENGINE_TYPE_NAME(CollectionItem)

    TheEnumManager::CHAPTER _chapter = TheEnumManager::CHAPTER::chapter1;
    CollectionItemData* _data = nullptr;

    TheEnumManager::CHAPTER eChapter() const { return _chapter; }
    CollectionItemData* DATA() const { return _data; }
    void DATA(CollectionItemData* data) { _data = data; }

    void Awake() override;
    void OnMouseUpAsButton() override;
    virtual void Use();
    virtual void Collect();

    // Editor commands.
    void AutoSetData() {}
    void ReSetSpriteToData() {}

    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void WarnOfOtherChapter() const;
};

}  // namespace game
