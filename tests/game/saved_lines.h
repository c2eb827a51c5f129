// The save queue's success line comes once the store's worker has the bytes on disk: wait for the worker
// and take its word (through the main thread's queue) before counting the lines.
#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/SecureFileStore.h"

namespace saved_lines {

inline int SavedLines(const std::string& file) {
    engine::SecureFileStore::Flush();
    engine::MainThread::Drain();
    const std::string line = "🔒 Data saved successfully! File: " + file;
    int n = 0;
    for (const auto& l : engine::Log::Lines()) n += l.find(line) != std::string::npos;
    return n;
}

}  // namespace saved_lines
