// The enciphering file store: round trips, damaged and foreign files, refused names, the queue, its
// failures, and where the key comes from.
#include "storage_store_fixture.h"

namespace {
using namespace store_test;

// Each payload is read twice: right after the write, when it may still be only in memory, and
// after Flush and Reset, when the file has to supply it. The empty case shows that zero bytes come
// back as an empty value and not as the nullopt of a missing file.
TEST_F(StoreTest, BytesComeBackExactlyBeforeAndAfterReachingTheDisk) {
    Bytes large(3 << 20);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (auto& b : large) b = static_cast<uint8_t>(rng());
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}}, {"gameData", Text("<?xml version=\"1.0\"?><GameData/>")}, {"large", large}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SecureFileStore::WriteAllBytes(name, bytes));
        EXPECT_TRUE(SecureFileStore::Exists(name));
        EXPECT_TRUE(SecureFileStore::ReadAllBytes(name) == bytes);  // no 3 MiB dump on failure
        SecureFileStore::Flush();
        // The file is 44 bytes longer than its content, starting with the 4-byte magic: 44 bytes
        // for the empty case, 3145772 for the 3 MiB one.
        EXPECT_EQ(Disk(name).size(), 4 + 24 + 16 + bytes.size()) << "Flush returns once the file is on disk";
        SecureFileStore::Reset();
        EXPECT_TRUE(SecureFileStore::Exists(name));
        EXPECT_TRUE(SecureFileStore::ReadAllBytes(name) == bytes);  // no 3 MiB dump on failure
    }
    EXPECT_EQ(engine::Log::Lines().size(), 0u);
}

// Looks at the raw file instead of asking the store, because a store that saved plain text would
// pass a round trip just as well.
TEST_F(StoreTest, TheFileIsSealedAndTwoWritesOfTheSameBytesDiffer) {
    const Bytes plain = Text("iCOIN 12345 iCOIN 12345");
    WriteToDisk("gameData", plain);
    Bytes first = Disk("gameData");
    ASSERT_EQ(first.size(), 4 + 24 + 16 + plain.size());
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "HMS1");
    // Searches for the first five plain bytes, "iCOIN", so even that short a readable run in the
    // file fails the test.
    EXPECT_EQ(std::search(first.begin(), first.end(), plain.begin(), plain.begin() + 5), first.end());
    // Name, bytes and folder are the same as before, so a difference between the two files can
    // come only from what the store varies per write.
    WriteToDisk("gameData", plain);
    EXPECT_NE(Disk("gameData"), first) << "each file must get its own nonce";
    // A write goes to the temp name and is then renamed into place, so nothing may be left there
    // once it has finished.
    EXPECT_FALSE(fs::exists(PathOf("gameData.tmp")));
}

// Exists asks whether a file is there, not whether it can be opened, so it stays true in every
// case while the read gives nullopt and no partial bytes.
TEST_F(StoreTest, ADamagedFileReadsAsNothingWithOneLineNamingIt) {
    WriteToDisk("gameData", Text("some record text"));
    const Bytes good = Disk("gameData");
    const std::pair<const char*, std::function<void(Bytes&)>> cases[] = {
        {"flipped ciphertext byte", [](Bytes& b) { b.back() ^= 0x01; }},
        {"flipped nonce byte", [](Bytes& b) { b[10] ^= 0x80; }},
        {"truncated inside the header", [](Bytes& b) { b.resize(20); }},
        {"truncated to the magic", [](Bytes& b) { b.resize(2); }},
        {"cut by one byte", [](Bytes& b) { b.pop_back(); }},
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"bad magic", [](Bytes& b) { b[0] = 'X'; }},
        {"plain text", [](Bytes& b) { b = Text("<GameData><iCOIN>99999</iCOIN></GameData>"); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // Starts again from the good file, so the damage of one case does not carry over into the
        // next.
        Bytes bad = good;
        damage(bad);
        // Goes round the store and straight to the disk. This works because WriteToDisk has made
        // the store forget its copy; otherwise the read could be answered from memory.
        SetDisk("gameData", bad);
        engine::Log::Clear();
        EXPECT_TRUE(SecureFileStore::Exists("gameData"));
        EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), std::nullopt);
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(LinesWith("\"gameData\""), 1);
    }
}

// The file is whole here and only the key differs. Reading it again with key A shows that the
// failed read left the file as it was.
TEST_F(StoreTest, AFileSealedWithAnotherKeyReadsAsNothing) {
    engine::Settings::Override("storage.cipherKey", kKeyA);
    WriteToDisk("chapter1", Text("chapter"));
    engine::Settings::Override("storage.cipherKey", kKeyB);
    EXPECT_EQ(SecureFileStore::ReadAllBytes("chapter1"), std::nullopt);
    EXPECT_EQ(LinesWith("\"chapter1\""), 1);
    // No Reset comes between the two reads, so a changed key setting has to count from the next
    // operation on.
    engine::Settings::Override("storage.cipherKey", kKeyA);
    EXPECT_EQ(SecureFileStore::ReadAllBytes("chapter1"), Text("chapter"));
}

// All five operations must turn a bad name down before the folder is touched. The names are empty,
// hold a separator, a NUL or two dots in a row, are a lone dot, or belong to files that are not
// saves, such as the key, the preferences and their kept copies.
TEST_F(StoreTest, RefusedNamesTouchNothingAndLogOneLineEach) {
    // The explicit length of 9 keeps the NUL inside "game\0Data"; without it the string would end
    // after "game" and test something else.
    const std::string refused[] = {
        "", "a/b", "/etc/passwd", "a\\b", "..", "../gameData", "a..b", ".", "cipher.key", "prefs.json",
        "settings.json", std::string("game\0Data", 9),
        // The temporary file of a write to "gameData", and where damaged key and preference files are kept.
        "gameData.tmp", "cipher.key.bad", "prefs.json.bad", "cipher.key.bad.2", "prefs.json.bad.5"};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SecureFileStore::IsValidName(name));
        engine::Log::Clear();
        EXPECT_FALSE(SecureFileStore::WriteAllBytes(name, Text("x")));
        EXPECT_FALSE(SecureFileStore::Exists(name));
        EXPECT_EQ(SecureFileStore::ReadAllBytes(name), std::nullopt);
        EXPECT_FALSE(SecureFileStore::Delete(name));
        std::string error;
        EXPECT_FALSE(SecureFileStore::KeepAside(name, error));
        // Write, exists, read, delete and keep aside log one line each, which makes five.
        // IsValidName ran before the log was cleared, so it is not counted.
        EXPECT_EQ(LinesWith("refused"), 5);
    }
    SecureFileStore::Flush();
    EXPECT_TRUE(fs::is_empty(dir)) << "not even the key file is made for a refused name";
    // Single dots are fine, at the front or between letters. "gameData.bad" has to be valid too,
    // because a save that was kept aside is read back through the store under that name.
    for (const char* name : {"gameData", "chapter1", "gameData.bad", ".hidden", "a.b.c"})
        EXPECT_TRUE(SecureFileStore::IsValidName(name)) << name;
}

// While the worker is held the disk still says v1, so the right answers can only come from the
// queue. A queued delete has to hide the file just as a queued write has to show it.
TEST_F(StoreTest, ReadsSeeQueuedWritesAndDeletesBeforeTheDiskDoes) {
    WriteToDisk("gameData", Text("v1"));
    SecureFileStore::SetHoldWorkerForTests(true);

    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v2")));
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v2"));
    EXPECT_TRUE(SecureFileStore::Exists("chapter1"));
    EXPECT_FALSE(fs::exists(PathOf("chapter1"))) << "the worker is held: nothing may be on disk yet";

    ASSERT_TRUE(SecureFileStore::Delete("chapter1"));
    EXPECT_FALSE(SecureFileStore::Exists("chapter1"));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("chapter1"), std::nullopt);
    EXPECT_FALSE(SecureFileStore::Delete("chapter1")) << "already deleted, as far as anyone can see";

    // Keeping a file aside waits for the queue, so what moves is the newest content.
    std::string error;
    EXPECT_EQ(SecureFileStore::KeepAside("gameData", error), "gameData.bad");
    EXPECT_FALSE(SecureFileStore::Exists("gameData"));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData.bad"), Text("v2"));

    // With memory dropped the disk must tell the same story: v2 was written before the move, and
    // chapter1 was not left behind by its cancelled write.
    SecureFileStore::Reset();
    EXPECT_FALSE(SecureFileStore::Exists("gameData"));
    EXPECT_FALSE(SecureFileStore::Exists("chapter1"));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData.bad"), Text("v2"));
    EXPECT_EQ(engine::Log::Lines().size(), 0u);
}

// The risky moment is when the worker has finished the first write while the second still waits.
// If the end of the first made the store forget the file, a read would fetch the 4 MiB of older
// bytes from the disk.
TEST_F(StoreTest, WhileALaterWriteIsQueuedReadsNeverFallBackToTheEarlierOne) {
    // Both writes are big enough that the worker spends a while on each.
    const Bytes earlier(4 << 20, 0x5a), latest(2 << 20, 0xa5);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", earlier));
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", latest));
    // Bounds the loop in case the newest file never appears; the check after Flush then decides
    // the outcome.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto latestOnDisk = [&] {
        // With an error_code, file_size returns the largest possible value for a missing file
        // instead of throwing, so the comparison is just false. The two writes differ in size on
        // disk, 4194348 bytes and then 2097196, which is how the newer one is recognised.
        std::error_code ec;
        return fs::file_size(PathOf("gameData"), ec) == 4 + 24 + 16 + latest.size();
    };
    int reads = 0;
    while (!latestOnDisk() && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(SecureFileStore::ReadAllBytes("gameData") == latest)
            << "read " << reads << " saw older bytes";
        ++reads;
    }
    SecureFileStore::Flush();
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), latest);
}

// The operations of a case are issued without waiting in between, and the result is checked
// through the store and in the folder itself. For "w:a", "d", "w:b" the file must end up holding
// "b".
TEST_F(StoreTest, OperationsOnOneFileEndInTheOrderTheyWereMade) {
    struct Case {
        const char* what;
        std::vector<const char*> ops;  // "w:<text>" writes, "d" deletes
        // What the file holds at the end; nullopt means that there must be no file.
        std::optional<std::string> end;
    };
    const Case cases[] = {
        {"delete after write", {"w:a", "d"}, std::nullopt},
        {"write after delete", {"w:a", "d", "w:b"}, "b"},
        {"last write wins", {"w:a", "w:b", "w:c"}, "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* op : c.ops) {
            // The text starts after the two characters "w:", so "w:b" writes "b".
            bool done = op[0] == 'w' ? SecureFileStore::WriteAllBytes("f", Text(op + 2))
                                     : SecureFileStore::Delete("f");
            // A delete straight after a write has to succeed even if the file has not reached the
            // disk yet.
            ASSERT_TRUE(done) << op;
        }
        SecureFileStore::Flush();
        SecureFileStore::Reset();
        std::optional<Bytes> want;
        if (c.end) want = Text(*c.end);
        EXPECT_EQ(SecureFileStore::ReadAllBytes("f"), want);
        EXPECT_EQ(fs::exists(PathOf("f")), c.end.has_value());
        // Clears the name, so that the file found after the next case is that case's own work.
        if (SecureFileStore::Exists("f")) SecureFileStore::Delete("f");
        SecureFileStore::Flush();
    }
}

// The first copy takes ".bad", the next four ".bad.2" to ".bad.5", and the sixth replaces the one
// at ".bad.5". So at most five copies are kept, the first four stay as they were, and the newest
// is at hand. The planted text cannot be opened as a save, so the move may not depend on reading
// it.
TEST_F(StoreTest, KeepAsideMovesTheFileAsItIsAndNumbersTheCopiesItKeeps) {
    const char* expected[] = {"gameData.bad",   "gameData.bad.2", "gameData.bad.3",
                              "gameData.bad.4", "gameData.bad.5", "gameData.bad.5"};
    std::vector<Bytes> moved;
    for (const char* aside : expected) {
        SCOPED_TRACE(aside);
        // The number runs from 0 to 5, so each copy has its own content and a replaced one can be
        // told from a kept one.
        moved.push_back(Text("HMS1 damaged copy " + std::to_string(moved.size())));
        SetDisk("gameData", moved.back());
        std::string error;
        EXPECT_EQ(SecureFileStore::KeepAside("gameData", error), aside);
        EXPECT_FALSE(fs::exists(PathOf("gameData")));
        EXPECT_EQ(Disk(aside), moved.back());
    }
    EXPECT_EQ(Disk("gameData.bad"), moved.front()) << "the first copy is never replaced";
    std::string error;
    EXPECT_FALSE(SecureFileStore::KeepAside("gameData", error)) << "nothing left to move";
    EXPECT_EQ(error, "there is no such file");
}

// WriteAllBytes returns true once the change is queued, so a failure on the disk comes too late
// for its result and shows up as a log line for the file.
TEST_F(StoreTest, AFailedDiskWriteIsLoggedAndLeavesTheOldFile) {
    WriteToDisk("gameData", Text("v1"));
    SecureFileStore::SetFailWritesForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v2")));
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
    SecureFileStore::Flush();
    EXPECT_EQ(LinesWith("could not write \"gameData\""), 1);
    EXPECT_EQ(LinesWith("could not write \"chapter1\""), 1);
    // Once the queue is done, reads tell what the disk holds, not what was meant to be there.
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
    EXPECT_FALSE(SecureFileStore::Exists("chapter1"));
    SecureFileStore::Reset();
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
    EXPECT_FALSE(SecureFileStore::Exists("chapter1"));
}

// New bytes go to the temp file first and the rename puts them in place, so stopping between the
// two leaves v1 whole under its own name.
TEST_F(StoreTest, ACrashBeforeTheRenameLeavesTheOldFileReadable) {
    WriteToDisk("gameData", Text("v1"));
    SecureFileStore::SetCrashBeforeRenameForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v2")));
    SecureFileStore::Flush();
    SecureFileStore::Reset();  // the next run
    EXPECT_TRUE(fs::exists(PathOf("gameData.tmp")));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
    WriteToDisk("gameData", Text("v3"));  // a stale temp file does not get in the way
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v3"));
}

// The worker is held and nobody calls Flush, so the engine's reset itself has to push the queue
// out. Without that, a save made just before a reset would be lost.
TEST_F(StoreTest, PendingWritesReachTheDiskOnAnEngineReset) {
    SecureFileStore::SetHoldWorkerForTests(true);
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v1")));
    engine::Engine::Reset();
    EXPECT_TRUE(fs::exists(PathOf("gameData")));
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
}

// An operation belongs to the folder that was set when it was called, not when the worker gets to
// it. The first write may still be queued when the path changes, and must land in the old folder
// all the same.
TEST_F(StoreTest, EachOperationUsesTheDataFolderOfItsTime) {
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("here")));
    const std::string other = dir + "/other";
    engine::Application::persistentDataPath(other);
    // A write meant for the first folder must not answer for the same name in the second.
    EXPECT_FALSE(SecureFileStore::Exists("gameData"));
    ASSERT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("there")));
    SecureFileStore::Flush();
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("there"));
    engine::Application::persistentDataPath(dir);
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("here"));
    EXPECT_NE(Disk("cipher.key"), Bytes()) << "each folder keeps its own key";
    EXPECT_NE(Disk("other/cipher.key"), Disk("cipher.key"));
}

TEST_F(StoreTest, TheKeyFileIsMadeOnceForTheOwnerOnlyAndReused) {
    WriteToDisk("gameData", Text("v1"));
    struct stat st {};
    ASSERT_EQ(::stat(PathOf("cipher.key").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: read
    // and write for the owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const Bytes key = Disk("cipher.key");
    EXPECT_EQ(key.size(), 65u);  // hex and a newline

    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
    // The store has been reset since the key was made, so it must read the key back from the file.
    // A new key here would make gameData unreadable.
    WriteToDisk("chapter1", Text("c1"));
    EXPECT_EQ(Disk("cipher.key"), key);

    // Another folder's key does not open this folder's files.
    fs::create_directories(dir + "/copy");
    fs::copy_file(PathOf("gameData"), dir + "/copy/gameData");
    // The copied save is the same byte for byte; only the folder, and with it the key, has
    // changed.
    engine::Application::persistentDataPath(dir + "/copy");
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), std::nullopt);

    const std::string hex(key.begin(), key.begin() + 64);
    EXPECT_EQ(LinesWith(hex), 0) << "the key is never logged";
}

// While the setting holds a usable key, no key file is made at all, so the save can be opened only
// as long as that setting is there.
TEST_F(StoreTest, TheKeySettingWinsOverTheKeyFileAndIsNeverLogged) {
    engine::Settings::Override("storage.cipherKey", kKeyA);
    WriteToDisk("gameData", Text("v1"));
    EXPECT_FALSE(fs::exists(PathOf("cipher.key")));
    engine::Settings::Override("storage.cipherKey", kKeyA);
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));

    engine::Settings::Reset();  // without the setting, the folder's own (new) key cannot open it
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), std::nullopt);
    EXPECT_EQ(LinesWith(kKeyA), 0);
}

// A setting that is not a key does not stop a save: the store turns to cipher.key, and does so
// again after the Reset, which is why the read succeeds.
TEST_F(StoreTest, AMalformedKeySettingFallsBackToTheKeyFileWithOneWarning) {
    engine::Settings::Override("storage.cipherKey", "not-a-key");
    WriteToDisk("gameData", Text("v1"));
    engine::Settings::Override("storage.cipherKey", "not-a-key");
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
    EXPECT_TRUE(SecureFileStore::WriteAllBytes("chapter1", Text("c1")));
    // The write inside WriteToDisk gives the first warning; the read and the chapter1 write come
    // after its Reset and share the second. The warning names the setting but leaves its value
    // out.
    EXPECT_EQ(LinesWith("storage.cipherKey"), 2) << "one per run, and the test made two runs";
    EXPECT_EQ(LinesWith("not-a-key"), 0);
    EXPECT_TRUE(fs::exists(PathOf("cipher.key")));
}

// The unusable key is moved to the first free name, ".bad.2" because ".bad" is taken, and a new
// key takes its place without failing the write.
TEST_F(StoreTest, ADamagedKeyFileIsKeptAsideBesideAnEarlierOneAndReplaced) {
    SetDisk("cipher.key.bad", Text("damaged before"));
    SetDisk("cipher.key", Text("too short"));
    EXPECT_TRUE(SecureFileStore::WriteAllBytes("gameData", Text("v1")));
    EXPECT_EQ(LinesWith("cipher.key"), 1);
    EXPECT_EQ(Disk("cipher.key.bad"), Text("damaged before"));
    EXPECT_EQ(Disk("cipher.key.bad.2"), Text("too short"));
    SecureFileStore::Flush();
    SecureFileStore::Reset();
    // After the Reset the new key has to come from the disk, so this also shows that it was saved
    // and not just held in memory.
    EXPECT_EQ(SecureFileStore::ReadAllBytes("gameData"), Text("v1"));
}

}  // namespace
