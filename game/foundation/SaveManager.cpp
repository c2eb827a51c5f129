#include "game/foundation/SaveManager.h"

#include <span>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/SecureFileStore.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameData.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SaveManager);

void SaveManager::Save(std::shared_ptr<ChapterData> data) {
    std::string name = data ? data->strChapterDataNameFile() : std::string();
    EnqueueSave(std::move(data), std::move(name));
}

void SaveManager::Save(std::shared_ptr<GameData> data) {
    EnqueueSave(std::move(data), GameData::kFileName);
}

void SaveManager::Enqueue(PendingWrite write) {
    engine::AssertMainThread("SaveManager::EnqueueSave");
    saveQueue.push_back(std::move(write));
    Log::Info("saveQueue: " + std::to_string(saveQueue.size()));
    // While the object is off no routine can run; OnEnable drains what waits.
    if (!isSaving && gameObject() && gameObject()->activeInHierarchy()) StartRoutine(ProcessSaveQueue());
}

void SaveManager::Awake() {
    MySingleton<SaveManager>::Awake();
    if (GetInstance() != this) return;
    // The process is ending: what waits in the queue goes out now, and the store's worker finishes it.
    engine::Application::onQuitting.Subscribe(this, nullptr, [this] {
        WritePendingNow();
        engine::SecureFileStore::Flush();
    });
}

void SaveManager::WritePendingNow() {
    while (!saveQueue.empty()) {
        PendingWrite next = std::move(saveQueue.front());
        saveQueue.pop_front();
        if (next.data) WriteNow(next);
    }
}

void SaveManager::WritePendingFirst() {
    WritePendingNow();
    engine::SecureFileStore::Barrier();
}

void SaveManager::DropPending(std::string_view fileName) {
    std::erase_if(saveQueue, [&](const PendingWrite& w) { return w.fileName == fileName; });
}

// Routines stop when the object is switched off (not when only this component is disabled, then the drain
// runs on); a queue left marked busy would never be drained again.
void SaveManager::OnDisable() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) isSaving = false;
}

// Writes left waiting while the object was off go out once it is back.
void SaveManager::OnEnable() {
    if (!isSaving && !saveQueue.empty()) StartRoutine(ProcessSaveQueue());
}

engine::Routine SaveManager::ProcessSaveQueue() {
    isSaving = true;
    while (!saveQueue.empty()) {
        PendingWrite next = std::move(saveQueue.front());
        saveQueue.pop_front();
        engine::Routine write = IeWriteData(std::move(next));
        co_await write;
    }
    isSaving = false;
}

engine::Routine SaveManager::IeWriteData(PendingWrite write) {
    if (!write.data) {
        Log::Info("❌ Error: Data to save is null!");
        co_return;
    }
    WriteNow(write);
    engine::NextFrame frame;
    co_await frame;
}

// The success line waits for the store's word that the bytes are on disk, so a write the disk refused
// (full, read-only) is never reported as saved.
bool SaveManager::WriteNow(const PendingWrite& write) {
    const std::string name = write.fileName;
    try {
        std::string text = write.serialize();
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        auto done = [name](const std::string& error) {
            if (error.empty()) {
                Log::Info("🔒 Data saved successfully! File: " + name);
                return;
            }
            Log::Info("❌ Unexpected error while writing data: " + error);
            engine::Log::Error("save: '" + name + "' was not written: " + error);
        };
        if (engine::SecureFileStore::WriteAllBytes(name, bytes, done)) return true;
        Log::Info("❌ Unexpected error while writing data: the store refused to write '" + name + "'");
        // A lost save must be visible without the debug switch.
        engine::Log::Error("save: '" + name + "' was not written");
    } catch (const std::exception& e) {
        Log::Info(std::string("❌ Unexpected error while writing data: ") + e.what());
        engine::Log::Error("save: '" + name + "' was not written");
    }
    return false;
}

std::optional<std::string> SaveManager::ReadRecordText(const std::string& fileName) {
    engine::AssertMainThread("SaveManager::LoadData");
    if (fileName.empty()) {
        Log::Info("❌ Error: File name is empty!");
        return std::nullopt;
    }
    if (!engine::SecureFileStore::Exists(fileName)) {
        Log::Info("❌ File " + fileName + " does not exist!");
        return std::nullopt;
    }
    using Failure = engine::SecureFileStore::ReadFailure;
    engine::SecureFileStore::ReadResult read = engine::SecureFileStore::Read(fileName, kMaxRecordBytes);
    if (read.bytes) return std::string(read.bytes->begin(), read.bytes->end());
    if (read.failure == Failure::Missing) {
        Log::Info("❌ File " + fileName + " does not exist!");
    } else if (read.failure == Failure::NoKey) {
        Log::Info("❌ Error while reading data: " + read.cause);  // nothing wrong with the file itself
    } else {
        Log::Info("❌ Error while reading data: the file does not open");
        KeepUnreadable(fileName, read.failure == Failure::Damaged
                                     ? "it does not open: damaged, cut short or sealed with another key"
                                     : read.cause);
    }
    return std::nullopt;
}

void SaveManager::ReadFailed(const std::string& fileName, const std::string& error) {
    Log::Info("❌ Error while reading data: " + error);
    KeepUnreadable(fileName, error);
}

void SaveManager::ReadSucceeded(const std::string& fileName) {
    Log::Info("✅ Read data successful! File: " + fileName);
}

void SaveManager::KeepUnreadable(const std::string& fileName, const std::string& reason) {
    std::string error;
    if (std::optional<std::string> aside = engine::SecureFileStore::KeepAside(fileName, error))
        engine::Log::Warning("save: '" + fileName + "' is unreadable (" + reason + "); kept as '" + *aside +
                             "', starting a fresh record");
    else
        engine::Log::Error("save: '" + fileName + "' is unreadable (" + reason +
                           ") and could not be moved aside (" + error +
                           "); it is left as it is and this record is not saved during this run");
}

}  // namespace game
