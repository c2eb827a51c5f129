#pragma once
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/render/Sprite.h"
#include "game/hints/TheHintManager.h"

namespace game {

class CollectionItemData;

// One hint, made in the editor. It holds no run-time state: whether it counts as given is read from the
// current chapter record each time.
class HintDataBase : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(HintDataBase)

    std::string _id;
    int iHintPrice = 0;
    TheHintManager::HintType eHintType = TheHintManager::HintType::finding_hint;
    CollectionItemData* itemData = nullptr;
    engine::Sprite* sprHintSprite = nullptr;

    const std::string& strID() const { return _id; }
    void strID(std::string id) { _id = std::move(id); }
    int iPRICE() const { return iHintPrice; }
    void iPRICE(int price) { iHintPrice = price; }
    CollectionItemData* ITEM_DATA() const { return itemData; }

    // The id is in the shown-hint list of the current chapter's record.
    virtual bool IsShown() const;
    virtual bool IsReadyToShown() const { return true; }
    virtual void Init() {}
    virtual engine::Sprite* GetSprite() const { return sprHintSprite; }
    virtual void ResetHint() {}
    virtual void AutoSetID() {}  // editor command; the base names nothing

    void VisitFields(engine::FieldVisitor& v) override;

  protected:
    bool IsInShownList() const;
};

}  // namespace game
