#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/render/Sprite.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// A collectable item: its chapter, id, name, icons and sounds. Whether it is collected or used lives in the
// current chapter record, never here, so one asset serves every run.
class CollectionItemData : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(CollectionItemData)

    TheEnumManager::CHAPTER eChapter = TheEnumManager::CHAPTER::chapter1;
    bool isOnlyOneTimeToUse = true;
    std::string strId;
    std::string strName;
    engine::Sprite* _sprIcon = nullptr;
    engine::Sprite* _sprIcon_Prefab = nullptr;
    engine::AudioClip* auCollect = nullptr;
    engine::AudioClip* auUse = nullptr;

    const std::string& strID() const { return strId; }
    bool ONLY_ONE_TIME_TO_USE() const { return isOnlyOneTimeToUse; }
    engine::Sprite* sprICON_UI() const { return _sprIcon; }
    engine::Sprite* sprICON_PREFAB() const { return _sprIcon_Prefab ? _sprIcon_Prefab : _sprIcon; }
    void sprICON_PREFAB(engine::Sprite* sprite) { _sprIcon_Prefab = sprite; }

    // Read from the current chapter record; false while there is none.
    bool IS_USED() const;
    // A used item counts as collected.
    bool IS_COLLECTED() const;
    // Writing only announces the item (the value is ignored): the chapter record is what stores it.
    void IS_COLLECTED(bool value);
    void IS_USED(bool value);

    void PlayCollectingSound() const;
    void PlayUsingSound() const;

    // Editor commands.
    void AutoSetId() { strId = id(); }
    void SetPrefabSprite() {
        if (_sprIcon) _sprIcon_Prefab = _sprIcon;
    }

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
