// A private data folder for the enciphering file store, with helpers to look at and plant raw files.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/storage/SecureFileStore.h"

namespace store_test {
using engine::SecureFileStore;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Two well-formed keys of 64 hex digits with different values, so what one seals the other cannot
// open.
constexpr const char* kKeyA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
constexpr const char* kKeyB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

inline Bytes Text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so it needs an array it may change, not
        // a literal.
        char tmpl[] = "/tmp/store_test_XXXXXX";
        dir = mkdtemp(tmpl);
        engine::Application::persistentDataPath(dir);
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override {
        // The reset comes first because it writes out pending saves, which still need the folder.
        engine::Engine::Reset();
        fs::remove_all(dir);
    }
    std::string PathOf(const std::string& name) const { return dir + "/" + name; }
    // A missing file gives empty bytes just like an empty one, so use fs::exists where the
    // difference matters.
    Bytes Disk(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file behind the store's back. The stream closes at the end of the
    // statement, so the bytes can be read on return.
    void SetDisk(const std::string& name, const Bytes& b) const {
        std::ofstream(PathOf(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // Write, wait for the disk, and forget everything in memory, so the next read comes from the file.
    void WriteToDisk(const std::string& name, const Bytes& b) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(SecureFileStore::WriteAllBytes(name, b));
        SecureFileStore::Flush();
        SecureFileStore::Reset();
    }
    // Counts lines, not matches: a line with the text in it twice adds 1.
    static int LinesWith(std::string_view text) {
        int n = 0;
        for (const auto& l : engine::Log::Lines()) n += l.find(text) != std::string::npos;
        return n;
    }
    std::string dir;
};

}  // namespace store_test
