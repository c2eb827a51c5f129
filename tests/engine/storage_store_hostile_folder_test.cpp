// The store in a folder that works against it: links planted at temp names, stale temp files, huge files,
// folders and pipes at a file's name, files it may not open and a folder it may not change.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/PlayerPrefs.h"
#include "storage_store_fixture.h"

namespace {
using namespace store_test;
using engine::SecureFileStore;
using Failure = SecureFileStore::ReadFailure;

// Opening the temp name as it stands would follow the link and overwrite a file outside the
// folder. The store has to remove the link and make a file of its own, for saves, the key and the
// preferences alike.
TEST_F(StoreTest, ALinkPlantedAtATempNameIsRemovedNotWrittenThrough) {
    // The key case has to come first: its write is the first in this folder and so makes the key,
    // which the later cases merely reuse.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"cipher.key", [] { SecureFileStore::WriteAllBytes("chapter1", Text("c1")); }},
        {"gameData", [] { SecureFileStore::WriteAllBytes("gameData", Text("g1")); }},
        {"prefs.json", [] { engine::PlayerPrefs::SetInt("player_gem", 3); }},
    };
    // Lies beside the data folder, where TearDown does not reach, so the test removes it itself.
    const std::string victim = dir + "-victim";
    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        std::ofstream(victim) << "not yours";
        fs::create_symlink(victim, PathOf(std::string(name) + ".tmp"));
        write();
        SecureFileStore::Flush();
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not yours");
        // symlink_status looks at the entry itself. A plain status would follow a link and report
        // the file behind it as a regular one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf(name))));
        EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf(std::string(name) + ".tmp"))));
    }
    fs::remove(victim);
    engine::PlayerPrefs::Reset();
}

// The first write clears away temp files of other names too, not just the one it needs, so
// leftovers of an earlier run do not pile up.
TEST_F(StoreTest, ATempFileIsOwnerOnlyAndStaleOnesGoWhenTheFolderIsFirstUsed) {
    for (const char* stale : {"gameData.tmp", "prefs.json.tmp", "cipher.key.tmp"})
        SetDisk(stale, Text("old"));
    ::chmod(PathOf("gameData.tmp").c_str(), 0666);
    // Stopping before the rename leaves chapter1.tmp in the folder, where its permissions can be
    // looked at.
    SecureFileStore::SetCrashBeforeRenameForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
    SecureFileStore::Flush();
    EXPECT_FALSE(fs::exists(PathOf("gameData.tmp")));
    EXPECT_FALSE(fs::exists(PathOf("prefs.json.tmp")));
    EXPECT_FALSE(fs::exists(PathOf("cipher.key.tmp")));
    struct stat st {};
    ASSERT_EQ(::stat(PathOf("chapter1.tmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The kind and size must be checked before reading: opening a pipe that has no writer can block
// for good, and the huge file would be pulled into memory.
TEST_F(StoreTest, WhatIsNotASaveAtAFilesNameIsRefusedUnreadWithItsCause) {
    WriteToDisk("gameData", Text("g"));  // makes the key
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;
        Failure failure;
        const char* cause;
    };
    const Case cases[] = {
        {"huge",
         [](const std::string& p) {
             std::ofstream{p};  // a sparse gibibyte: no disk space, but far too large to be a save
             // 1L << 30 is 1073741824, the number the cause has to quote.
             ASSERT_EQ(::truncate(p.c_str(), 1L << 30), 0);
         },
         Failure::TooLarge, "1073741824 bytes"},
        {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, Failure::NotAFile,
         "it is a folder"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, Failure::NotAFile,
         "not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(PathOf(c.name));
        engine::Log::Clear();
        EXPECT_TRUE(SecureFileStore::Exists(c.name));
        // The limit is 1 MiB, 1048576 bytes. It matters for the huge file; the folder and the pipe
        // are turned down for what they are, whatever their size.
        auto read = SecureFileStore::Read(c.name, size_t(1) << 20);
        EXPECT_FALSE(read.bytes);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_NE(read.cause.find(c.cause), std::string::npos) << read.cause;
        EXPECT_EQ(LinesWith(std::string("\"") + c.name + "\" could not be opened"), 1);
        std::string error;
        // Things that cannot be read as a save can still be moved, even a folder with something in
        // it. That frees the name, so the fresh save below goes through.
        EXPECT_EQ(SecureFileStore::KeepAside(c.name, error), std::string(c.name) + ".bad");
        EXPECT_FALSE(SecureFileStore::Exists(c.name));
        ASSERT_TRUE(SecureFileStore::WriteAllBytes(c.name, Text("fresh")));
        SecureFileStore::Flush();
        EXPECT_EQ(SecureFileStore::ReadAllBytes(c.name), Text("fresh"));
    }
}

// Root may open anything: the process tests cover it with an unprivileged child.
TEST_F(StoreTest, AFileItMayNotOpenIsMovedAsideAndWhenEvenThatFailsItIsNeverTouched) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root; tests/process covers this with an unprivileged child";
    WriteToDisk("gameData", Text("the player's"));
    const Bytes sealed = Disk("gameData");
    ::chmod(PathOf("gameData").c_str(), 0);
    auto read = SecureFileStore::Read("gameData");
    EXPECT_EQ(read.failure, Failure::Unopenable);
    EXPECT_NE(read.cause.find("Permission denied"), std::string::npos) << read.cause;

    ::chmod(dir.c_str(), 0555);
    std::string error;
    // A rename changes the folder, and mode 0555 takes away the right to do that, so the file has
    // to stay where it is.
    EXPECT_FALSE(SecureFileStore::KeepAside("gameData", error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    engine::Log::Clear();
    // Once the move has failed, the name is closed to writes and deletes, because either would
    // destroy the file that could not be kept. Both are refused at the call and log the reason,
    // hence two lines.
    EXPECT_FALSE(SecureFileStore::WriteAllBytes("gameData", Text("fresh")));
    EXPECT_FALSE(SecureFileStore::Delete("gameData"));
    EXPECT_EQ(LinesWith("\"gameData\": the player's file there could not be moved aside (Permission denied)"),
              2);
    ::chmod(dir.c_str(), 0755);
    EXPECT_TRUE(SecureFileStore::KeepAside("gameData", error)) << "a rename needs no right to read the file";
    ::chmod(PathOf("gameData.bad").c_str(), 0600);
    // The mode was put back so the test can read the file; the bytes match those taken before, so
    // none of the refused operations changed it.
    EXPECT_EQ(Disk("gameData.bad"), sealed);
}

}  // namespace
