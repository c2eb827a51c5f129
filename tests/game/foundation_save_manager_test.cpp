// The save queue's frame timing and failures, the read errors, damaged files kept aside, refused names and
// a crash between write and rename.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation_fixture.h"
#include "saved_lines.h"

namespace {
using namespace foundation_test;
using engine::SecureFileStore;
using Chapter = game::TheEnumManager::CHAPTER;

// Checks when queued saves reach the store, what happens when one fails, and how damaged files are
// read. A save made while the queue is idle is written inside the call, and further saves follow
// one per frame, each writing the record as it is by then. The helpers look at two levels: Coins
// reads the record's text through the store, while Disk and SetDisk handle the sealed bytes in the
// folder. The store writes behind the caller and remembers contents, so tests flush it before they
// touch the disk and reset it to make it read again.
class SaveQueue : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        manager = Launch();
        engine::Log::Clear();
    }
    static int Saved(const std::string& name) { return saved_lines::SavedLines(name); }
    std::string Coins() {
        auto text = Stored("gameData");
        if (!text) return "none";
        // 7 is the length of "<iCOIN>". In "<iCOIN>12</iCOIN>" b is 0 and e is 9, so two
        // characters are taken from position 7: "12".
        auto b = text->find("<iCOIN>"), e = text->find("</iCOIN>");
        return text->substr(b + 7, e - b - 7);
    }
    // The sealed bytes on disk, once every queued write is there.
    std::string Disk(const std::string& name) {
        SecureFileStore::Flush();
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void SetDisk(const std::string& name, const std::string& bytes) {
        // A write still pending could otherwise land later and replace the planted bytes.
        SecureFileStore::Flush();
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
        SecureFileStore::Reset();  // read the disk again, not what the store remembers
    }
    game::TheDataManager* manager = nullptr;
};

TEST_F(SaveQueue, ThreeSavesInOneFrameWriteInThreeConsecutiveFrames) {
    manager->iPLAYER_COIN(1);
    manager->iPLAYER_COIN(2);
    manager->iPLAYER_COIN(3);
    EXPECT_EQ(Coins(), "1");  // the idle queue wrote inside the first call
    EXPECT_EQ(Saved("gameData"), 1);
    // The saves for 2 and 3 wait. The save for 1 is already written and is not counted.
    EXPECT_EQ(saver->PendingCount(), 2u);

    Step();
    EXPECT_EQ(Saved("gameData"), 2);
    EXPECT_EQ(Coins(), "3");  // a queued write writes the record as it is when it runs
    // This fourth save queues behind the third. The third write, in the next frame, already
    // carries 4, and the fourth writes 4 again a frame later.
    manager->iPLAYER_COIN(4);
    Step();
    EXPECT_EQ(Saved("gameData"), 3);
    EXPECT_EQ(Coins(), "4");
    Step();
    EXPECT_EQ(Saved("gameData"), 4);
    EXPECT_TRUE(saver->IsSaving());  // the last write still waits out its frame
    Step();
    EXPECT_FALSE(saver->IsSaving());
    manager->iPLAYER_COIN(5);
    EXPECT_EQ(Coins(), "5");  // idle again: at once
}

TEST_F(SaveQueue, AChapterWrittenAtOnceCarriesItsModifiedMarkAndAWaitingOneDoesNot) {
    auto chapter1 = manager->GetChapterData(Chapter::chapter1);
    chapter1->thisTheStatusOfPuzzles.SetUnlock("p1", true);
    // The write happens inside the setter, while the mark is still up. The second save waits for a
    // frame, and by then the mark is down.
    EXPECT_NE(Stored("chapter1")->find("<IsModified>true</IsModified>"), std::string::npos);
    chapter1->thisTheStatusOfPuzzles.SetUnlock("p2", true);
    Step();
    EXPECT_NE(Stored("chapter1")->find("<IsModified>false</IsModified>"), std::string::npos);
}

TEST_F(SaveQueue, ReadingSavesNothing) {
    Store("gameData",
          "<GameData><iPlayingCountTime>5</iPlayingCountTime><bSoundMuted>true</bSoundMuted>"
          "<bMusicMuted>true</bMusicMuted><iCOIN>21</iCOIN></GameData>");
    SecureFileStore::Flush();
    // Drops the lines of the set-up, so that only the load can add a queue line.
    engine::Log::Clear();
    manager->LoadPlayerData();
    // Frames for a save to show itself, if loading had queued one through the setters.
    Step(3);
    EXPECT_EQ(static_cast<int>(manager->iPLAYER_COIN()), 21);
    EXPECT_TRUE(manager->GAME_DATA()->bMusicMuted());
    EXPECT_EQ(LinesWith("saveQueue"), 0);
    EXPECT_FALSE(manager->GAME_DATA()->isModified);
}

// A record whose archiving throws, to bring an exception into the middle of a write.
struct Exploding {
    static constexpr const char* kXmlRoot = "Exploding";
    void ArchiveMembers(engine::XmlArchive&) { throw std::runtime_error("boom"); }
};

TEST_F(SaveQueue, AThrowingOrNullWriteIsLoggedAndTheQueueDrainsOn) {
    saver->EnqueueSave(std::make_shared<Exploding>(), "exploding");
    EXPECT_EQ(LinesWith("❌ Unexpected error while writing data: boom"), 1);
    EXPECT_EQ(LinesWith("save: 'exploding' was not written"), 1);
    // The failed entry still holds the queue for its frame, so this null entry waits, and the gold
    // save waits behind it. One step then runs both.
    saver->EnqueueSave(std::shared_ptr<game::GameData>(), "gameData");
    manager->iPLAYER_COIN(9);
    Step();
    EXPECT_EQ(LinesWith("❌ Error: Data to save is null!"), 1);
    EXPECT_EQ(Coins(), "9");  // a null entry ends at once, so the next write runs in the same frame
    Step(2);
    EXPECT_FALSE(saver->IsSaving());
}

TEST_F(SaveQueue, ARefusedNameIsAnErrorNotASuccess) {
    // The record of a chapter without a file has the empty name, which the store refuses.
    auto chapter4 = manager->GetChapterData(Chapter::chapter4);
    EXPECT_EQ(chapter4->strChapterDataNameFile(), "");
    // The change is real, so a save is tried, and it fails on the empty name.
    chapter4->IsFinished(true);
    EXPECT_EQ(LinesWith("❌ Unexpected error while writing data"), 1);
    EXPECT_EQ(LinesWith("Data saved successfully"), 0);
    // A path to the parent folder, one into a subfolder and one with a backslash: a record name
    // must be a plain file name.
    for (const char* name : {"../escape", "sub/file", "a\\b"}) {
        saver->EnqueueSave(manager->GAME_DATA(), name);
        // Lets the queue go idle before the next name is tried.
        Step(2);
        EXPECT_GE(LinesWith(std::string("save: '") + name + "' was not written"), 1) << name;
    }
    // The log is not enough: these look for anything created outside the data folder or below it.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "sub"));
}

TEST_F(SaveQueue, AFailingDiskLeavesTheOldFileAndTheNextSaveWritesItAll) {
    manager->iPLAYER_COIN(11);
    Step(2);  // the queue is idle again, so the next save writes at once
    // The file with 11 must be on disk before writes start to fail, or there is no old file to
    // keep.
    SecureFileStore::Flush();
    SecureFileStore::SetFailWritesForTests(true);
    // The mute changes in memory although its write fails, so memory and disk now differ.
    manager->GAME_DATA()->bSoundMuted(true);
    SecureFileStore::Flush();
    EXPECT_TRUE(engine::Log::Contains("could not write"));
    EXPECT_EQ(Coins(), "11");
    EXPECT_EQ(Stored("gameData")->find("<bSoundMuted>true"), std::string::npos);
    // A failed write must still leave the queue, or later saves would wait for ever.
    Step(3);
    EXPECT_FALSE(saver->IsSaving());

    SecureFileStore::SetFailWritesForTests(false);
    // Only the gold is set here, but a save writes the whole record, so the earlier mute reaches
    // the disk with it.
    manager->iPLAYER_COIN(12);
    EXPECT_EQ(Coins(), "12");
    EXPECT_NE(Stored("gameData")->find("<bSoundMuted>true</bSoundMuted>"), std::string::npos);
}

TEST_F(SaveQueue, ACrashBetweenWriteAndRenameLeavesTheOldFileReadable) {
    manager->iPLAYER_COIN(30);
    // Completes the file with 30 before the crash is armed. Only the write of 31 is cut off before
    // its rename.
    SecureFileStore::Flush();
    SecureFileStore::SetCrashBeforeRenameForTests(true);
    manager->iPLAYER_COIN(31);
    SecureFileStore::Flush();
    SecureFileStore::Reset();  // the process "restarts": nothing pending in memory
    auto game = game::SaveManager::LoadData<game::GameData>("gameData");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->iCOIN(), 30);
}

// A stored text, the log line that reading it must give, and whether the file is moved aside. A
// missing file leaves nothing to move.
struct ReadCase {
    const char* name;
    std::string file;  // what the store holds under "gameData"; empty: no file
    const char* infoLine;
    bool keptAside;
};

class LoadErrors : public SaveQueue, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LoadErrors, GiveNothingWithTheirLine) {
    const ReadCase& c = GetParam();
    if (!c.file.empty()) {
        Store("gameData", c.file);
        SecureFileStore::Flush();
    }
    engine::Log::Clear();
    // Each of these failures comes back as null and not as an exception, so a caller has to test
    // the result.
    EXPECT_EQ(game::SaveManager::LoadData<game::GameData>("gameData"), nullptr);
    EXPECT_EQ(LinesWith(c.infoLine), 1) << c.infoLine;
    EXPECT_EQ(SecureFileStore::Exists("gameData.bad"), c.keptAside);
    EXPECT_EQ(LinesWith("kept as 'gameData.bad'"), c.keptAside ? 1 : 0);
}

// The damaged texts fail at different stages: XML that does not parse, sound XML with another
// record's root, and the right root with a value that is no number.
INSTANTIATE_TEST_SUITE_P(Cases, LoadErrors,
                         ::testing::Values(ReadCase{"Missing", "", "❌ File gameData does not exist!", false},
                                           ReadCase{"Malformed", "<GameData><iCOIN>",
                                                    "❌ Error while reading data: malformed XML", true},
                                           ReadCase{"WrongRoot", "<ChapterData/>",
                                                    "❌ Error while reading data: root element", true},
                                           ReadCase{"BadValue", "<GameData><iCOIN>many</iCOIN></GameData>",
                                                    "❌ Error while reading data: bad value 'many'", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveQueue, AnEmptyNameIsRefusedBeforeTheStore) {
    EXPECT_EQ(game::SaveManager::LoadData<game::ChapterData>(""), nullptr);
    EXPECT_EQ(LinesWith("❌ Error: File name is empty!"), 1);
}

TEST_F(SaveQueue, TamperedAndTruncatedFilesAreKeptAsideInTurnAndTheGameGoesOnFresh) {
    // The second round expects ".bad.2" because ".bad" is taken by the first.
    const std::pair<const char*, const char*> cases[] = {{"tamper", "gameData.bad"},
                                                         {"truncate", "gameData.bad.2"}};
    std::string first;
    for (const auto& [damage, aside] : cases) {
        // 44 differs from the fresh balance of 8, so the check after the load can tell a kept
        // record from a new one.
        manager->iPLAYER_COIN(44);
        std::string sealed = Disk("gameData");
        // Makes sure there are enough bytes for the middle to exist and for half of them to be a
        // real cut.
        ASSERT_GT(sealed.size(), 40u);
        if (std::string(damage) == "tamper")
            sealed[sealed.size() / 2] ^= 0x20;
        else
            sealed.resize(sealed.size() / 2);
        // Puts the damaged bytes under the record's name and makes the store forget the good ones.
        SetDisk("gameData", sealed);
        engine::Log::Clear();

        manager->LoadPlayerData();
        EXPECT_EQ(static_cast<int>(manager->iPLAYER_COIN()), 8) << damage;
        EXPECT_EQ(LinesWith("save: 'gameData' is unreadable"), 1) << damage;
        EXPECT_EQ(LinesWith(std::string("kept as '") + aside + "'"), 1) << damage;
        EXPECT_EQ(Disk(aside), sealed) << damage;  // the player's bytes, as they were
        // The fresh record lives in memory only and gets a file with its first change.
        EXPECT_FALSE(SecureFileStore::Exists("gameData")) << damage;
        if (first.empty()) first = sealed;
        // Lets the queue go idle, so that the next round's 44 is written at once and Disk finds
        // it.
        Step(2);
    }
    EXPECT_EQ(Disk("gameData.bad"), first) << "a second damaged copy does not replace the first";
}

TEST_F(SaveQueue, AChapterFileHoldingAnotherChapterIsTreatedAsUnreadable) {
    // Readable XML with the right root, but its chapter does not match the file name. Accepting it
    // would give two records for chapter 1 and none for chapter 2.
    Store("chapter2",
          "<ChapterData><eChapter>chapter1</eChapter><ListPlayerCollectionItem><string>x</string>"
          "</ListPlayerCollectionItem></ChapterData>");
    SecureFileStore::Flush();
    manager->LoadPlayerData();
    auto chapter2 = manager->GetChapterData(Chapter::chapter2);
    ASSERT_TRUE(chapter2);
    EXPECT_EQ(chapter2->eChapter, Chapter::chapter2);
    EXPECT_TRUE(chapter2->ListPlayerCollectionItem.empty());
    // The item "x" must not reach chapter 1 either, although the file names that chapter.
    EXPECT_TRUE(manager->GetChapterData(Chapter::chapter1)->ListPlayerCollectionItem.empty());
    EXPECT_EQ(manager->ListPlayerChapterData.size(), 4u);
    EXPECT_TRUE(SecureFileStore::Exists("chapter2.bad"));
    EXPECT_EQ(LinesWith("it holds the record of chapter1"), 1);
}

}  // namespace
