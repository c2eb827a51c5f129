#pragma once
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"

namespace game {

// Names one puzzle by a text id; whether it is solved lives in the current chapter record.
class PuzzleIDData : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(PuzzleIDData)

    const std::string& strPUZZLE_ID() const { return strPuzzleID; }
    void strPUZZLE_ID(std::string id) { strPuzzleID = std::move(id); }

    // Read from and written to the current chapter record; false and no change without one.
    bool isUnlocked() const;
    void isUnlocked(bool value);

    void SetUpPuzzleID();  // editor command: the id becomes the asset's own name

    void VisitFields(engine::FieldVisitor& v) override { v("strPuzzleID", strPuzzleID); }

  private:
    std::string strPuzzleID;
};

}  // namespace game
