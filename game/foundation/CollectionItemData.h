#pragma once
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// A collectable item: what the chapter records need to know of it (its chapter, its id and whether using it
// takes it out of the bag). Whether it is collected or used lives in the chapter record, never here.
class CollectionItemData : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(CollectionItemData)

    TheEnumManager::CHAPTER eChapter = TheEnumManager::CHAPTER::chapter1;
    bool isOnlyOneTimeToUse = true;
    std::string strId;
    std::string strName;

    const std::string& strID() const { return strId; }
    bool ONLY_ONE_TIME_TO_USE() const { return isOnlyOneTimeToUse; }

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
