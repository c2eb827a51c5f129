/*
 * Reads and changes a puzzle's solved state through the current chapter's record, fetched anew on
 * each call, so the answer follows the current chapter.
 */
#include "game/foundation/PuzzleIDData.h"

#include "game/foundation/ChapterData.h"
#include "game/foundation/TheDataManager.h"

namespace game {

ENGINE_REGISTER_ASSET(PuzzleIDData);

namespace {
// Can be null, so both isUnlocked overloads test it before use.
std::shared_ptr<ChapterData> CurrentRecord() {
    TheDataManager* manager = TheDataManager::GetInstance();
    return manager ? manager->CURRENT_CHAPTER_DATA() : nullptr;
}
}  // namespace

bool PuzzleIDData::isUnlocked() const {
    auto record = CurrentRecord();
    return record && record->thisTheStatusOfPuzzles.GetUnlocked(strPuzzleID);
}

void PuzzleIDData::isUnlocked(bool value) {
    if (auto record = CurrentRecord()) record->thisTheStatusOfPuzzles.SetUnlock(strPuzzleID, value);
}

void PuzzleIDData::SetUpPuzzleID() {
    // An asset without a name takes its id instead.
    strPuzzleID = name().empty() ? id() : name();
}

}  // namespace game
