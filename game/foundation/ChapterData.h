#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/XmlArchive.h"
#include "game/foundation/ISaveable.h"
#include "game/foundation/TheEnumManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {

// The record of one chapter: what was collected, used, unlocked and shown there, and whether it is
// finished. Every chapter record listens to the item events of the bus and keeps its lists up to date.
class ChapterData : public ISaveable, public std::enable_shared_from_this<ChapterData> {
  public:
    static constexpr const char* kXmlRoot = "ChapterData";

    // The puzzles solved in the chapter.
    class TheStatusOfPuzzles {
      public:
        ChapterData* thisChapterData = nullptr;  // the owning record; not saved
        std::vector<std::string> ListUnlockedPuzzleID;

        void Init(ChapterData* owner) { thisChapterData = owner; }
        bool GetUnlocked(const std::string& puzzleID) const;
        // Marks the owner and saves the current chapter's record, also when nothing changed.
        void SetUnlock(const std::string& puzzleID, bool unlock);
        void ArchiveMembers(engine::XmlArchive& a) { a("ListUnlockedPuzzleID", ListUnlockedPuzzleID); }
    };

    // The hints shown in the chapter.
    class TheShowedHint {
      public:
        ChapterData* thisChapterData = nullptr;  // the owning record; not saved
        std::vector<std::string> LIST_SHOWN_HINT;

        void Init(ChapterData* owner) { thisChapterData = owner; }
        bool isShown(const std::string& hintID) const;
        // Adds the hint's id once; only an addition marks and saves.
        void Add(const std::string& hintID);
        void ArchiveMembers(engine::XmlArchive& a) { a("LIST_SHOWN_HINT", LIST_SHOWN_HINT); }
    };

    ChapterData();
    ~ChapterData() override;
    ChapterData(const ChapterData&) = delete;
    ChapterData& operator=(const ChapterData&) = delete;

    TheEnumManager::CHAPTER eChapter = TheEnumManager::CHAPTER::chapter1;
    std::optional<std::string> strChapterName;  // the title chapter selection shows; unset, so not saved
    int iCurrentRoom = 0;
    std::vector<std::string> ListPlayerCollectionItem;  // collected and not used up, in collection order
    std::vector<std::string> ListPlayerUsedItem;        // used, in order of use
    TheStatusOfPuzzles thisTheStatusOfPuzzles;
    TheShowedHint thisTheShowedHint;

    bool IsModified() const { return isModified; }
    void IsModified(bool value) { isModified = value; }  // no save
    bool IsFinished() const { return _isFinished; }
    void IsFinished(bool value);  // saving property

    std::string strChapterDataNameFile() const;
    bool isUnlocked() const;  // chapter1 always; any other when the chapter before it is finished
    bool isSubscribedEvents() const { return subscribed; }

    void SubscribeEvents();
    void UnsubscribeEvents();
    void Init() override;                        // listen to the bus, link the nested parts
    void Init(TheEnumManager::CHAPTER chapter);  // a fresh record for `chapter`
    void Open();                                 // makes this chapter the current one and opens its scene
    void Load() override {}
    void Save() override;  // queues a write when marked modified
    void ReNew() override {}
    void Delete() override;  // removes this chapter's file (none for a chapter without one)

    void HandleOnRoomEvent(TheEventManager::ROOM_EVENT e, Room* room);
    void HandleOnCollectionItem(TheEventManager::COLLECTION_ITEM_EVENTS e, CollectionItemData* item);
    // The list changes an item event makes; false when it is not this chapter's item or not an item event.
    bool ApplyItemEvent(TheEventManager::COLLECTION_ITEM_EVENTS e, TheEnumManager::CHAPTER itemChapter,
                        const std::string& itemId, bool isOnlyOneTimeToUse);

    void ArchiveMembers(engine::XmlArchive& a);

  private:
    bool isModified = false;
    bool subscribed = false;
    bool _isFinished = false;
    uint64_t roomToken = 0;
    uint64_t itemToken = 0;
};

}  // namespace game
