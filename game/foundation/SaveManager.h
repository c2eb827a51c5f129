#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/core/Routine.h"
#include "engine/storage/XmlArchive.h"
#include "game/foundation/MySingleton.h"

namespace game {

class ChapterData;
class GameData;

// Writes the player's records as XML into the enciphering file store and reads them back. Writes go
// through a queue: an idle queue writes at once, inside the call that saved, and further writes follow
// one a frame. A queued write shares ownership of its record and writes the record as it is when the
// write runs.
class SaveManager : public MySingleton<SaveManager> {
  public:
    ENGINE_TYPE_NAME(SaveManager)

    void Save(std::shared_ptr<ChapterData> data);
    void Save(std::shared_ptr<GameData> data);

    template <class T>
    void EnqueueSave(std::shared_ptr<T> data, std::string fileName) {
        PendingWrite write;
        write.fileName = std::move(fileName);
        write.data = data;
        if (data) write.serialize = [data] { return engine::XmlArchive::Write(T::kXmlRoot, *data); };
        Enqueue(std::move(write));
    }

    // The record in `fileName`, or null for a missing, empty-named or unreadable file. Reading saves
    // nothing. An unreadable file (damaged, not ours to open, larger than any save, not a file) is kept
    // aside as "<name>.bad" (numbered after the first) with one line in the engine log naming the cause,
    // so the fresh record that replaces it never destroys the player's progress for good.
    template <class T>
    static std::shared_ptr<T> LoadData(const std::string& fileName) {
        std::optional<std::string> text = ReadRecordText(fileName);
        if (!text) return nullptr;
        auto record = std::make_shared<T>();
        std::string error;
        bool ok = false;
        try {
            ok = engine::XmlArchive::Read(*text, T::kXmlRoot, *record, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!ok) {
            ReadFailed(fileName, error);
            return nullptr;
        }
        ReadSucceeded(fileName);
        return record;
    }

    // Moves an unreadable save out of the way and says so in the engine log. When it cannot be moved,
    // the store leaves that file alone (the record is not saved during this run) and the log says why.
    static void KeepUnreadable(const std::string& fileName, const std::string& reason);
    static constexpr size_t kMaxRecordBytes = size_t(1) << 20;  // far beyond any record's size

    // Hands `data` to the store at once, past the queue; false when it was not accepted (logged).
    template <class T>
    static bool WriteRecordNow(std::shared_ptr<T> data, std::string fileName) {
        PendingWrite write;
        write.fileName = std::move(fileName);
        write.data = data;
        write.serialize = [data] { return engine::XmlArchive::Write(T::kXmlRoot, *data); };
        return WriteNow(write);
    }
    // Writes every queued record now and puts a store barrier after them, so whatever is saved next lands
    // after what was saved so far.
    void WritePendingFirst();

    // Forgets queued writes of `fileName` that have not run yet (its file is being deleted).
    void DropPending(std::string_view fileName);
    bool IsSaving() const { return isSaving; }
    // Writes every queued record now, in order: the process is ending and later frames will not come.
    void WritePendingNow();
    size_t PendingCount() const { return saveQueue.size(); }

    void OnEnable() override;
    void Awake() override;
    void OnDisable() override;

  private:
    struct PendingWrite {
        std::string fileName;
        std::shared_ptr<void> data;
        std::function<std::string()> serialize;
    };

    void Enqueue(PendingWrite write);
    engine::Routine ProcessSaveQueue();
    engine::Routine IeWriteData(PendingWrite write);
    static bool WriteNow(const PendingWrite& write);
    static std::optional<std::string> ReadRecordText(const std::string& fileName);
    static void ReadFailed(const std::string& fileName, const std::string& error);
    static void ReadSucceeded(const std::string& fileName);

    std::deque<PendingWrite> saveQueue;
    bool isSaving = false;
};

}  // namespace game
