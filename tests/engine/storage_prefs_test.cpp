// The integer preference store: defaults, changes, deletion, the file on disk and damaged files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Runs the preference store on a temporary data folder and checks both its answers and the files
// it leaves. PlayerPrefs::Reset stands in for a restart: it drops what is held in memory, so the
// next read has to come from disk. Tests that write the file by hand therefore reset before they
// read.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/prefs_test_XXXXXX";
        dir = mkdtemp(tmpl);
        engine::Application::persistentDataPath(dir);
        engine::Engine::Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        fs::remove_all(dir);
    }
    std::string FilePath() const { return dir + "/prefs.json"; }
    std::string FileText() const {
        std::ifstream in(FilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    void WriteFile(const std::string& text) const { std::ofstream(FilePath()) << text; }
    std::string dir;
};

TEST_F(PrefsTest, MissingKeyAnswersTheDefaultAndIsNotThere) {
    EXPECT_EQ(PlayerPrefs::GetInt("player_gem"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("player_gem", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("player_gem"));
    EXPECT_FALSE(fs::exists(FilePath())) << "reading must not create the file";
}

TEST_F(PrefsTest, ValuesSurviveAResetBecauseEverySetIsWrittenAtOnce) {
    for (int v : {0, -1, INT_MIN, INT_MAX, 42}) {
        PlayerPrefs::SetInt("k", v);
        PlayerPrefs::Reset();
        EXPECT_TRUE(PlayerPrefs::HasKey("k"));
        // The default 5 is not among the stored values, so a lost one can't pass as found.
        EXPECT_EQ(PlayerPrefs::GetInt("k", 5), v);
    }
    // No temporary file may stay behind after the writes.
    EXPECT_FALSE(fs::exists(FilePath() + ".tmp"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreWrittenToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -3), -3);
}

TEST_F(PrefsTest, SaveWritesTheCurrentValues) {
    PlayerPrefs::SetInt("a", 1);
    // SetInt has already written the file, so it is removed to prove that Save writes it again by
    // itself.
    fs::remove(FilePath());
    PlayerPrefs::Save();
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, EachDataFolderHasItsOwnPreferences) {
    PlayerPrefs::SetInt("a", 1);
    const std::string other = dir + "/other";
    engine::Application::persistentDataPath(other);
    // Changing the folder takes effect at once, without a Reset, and going back finds the first
    // folder's 1 and not the 2.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 2);
    engine::Application::persistentDataPath(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, DamagedFileGivesOneWarningAndKeepsTheUsableIntegers) {
    struct Case {
        const char* text;
        int expectA;     // -1: not there
        bool keptAside;  // unreadable as a whole: kept as prefs.json.bad, untouched by the next change
    };
    // Numbers that don't fit are dropped, not converted: 1.5 must not become 1, and
    // 18446744073709551615 must not wrap to -1. INT_MIN still fits and is kept.
    const Case cases[] = {
        {"{not json", -1, true},
        {"[1, 2]", -1, true},
        {R"({"a": 3, "b": "text", "c": 1.5, "d": 99999999999, "e": null})", 3, false},
        {R"({"a": -2147483648, "big": 18446744073709551615})", INT_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the copy from the previous case, which would otherwise make the .bad check below
        // pass or fail for the wrong reason.
        fs::remove(FilePath() + ".bad");
        WriteFile(c.text);
        PlayerPrefs::Reset();
        engine::Log::Clear();
        // This first read loads the file and gives the warning; the lookups after it must not add
        // more.
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), c.expectA);
        for (const char* other : {"b", "c", "d", "e", "big"}) EXPECT_FALSE(PlayerPrefs::HasKey(other));
        int warnings = 0;
        for (const auto& l : engine::Log::Lines()) warnings += l.find("prefs.json") != std::string::npos;
        EXPECT_EQ(warnings, 1);

        PlayerPrefs::SetInt("z", 9);  // the next change writes a sound file
        PlayerPrefs::Reset();
        EXPECT_EQ(PlayerPrefs::GetInt("z"), 9);
        // The usable value survives the rewrite caused by setting z, so a partly damaged file
        // loses only its bad entries.
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), c.expectA);
        ASSERT_EQ(fs::exists(FilePath() + ".bad"), c.keptAside);
        if (c.keptAside) {
            std::ifstream in(FilePath() + ".bad");
            std::stringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), c.text);
        }
    }
}

TEST_F(PrefsTest, ASecondDamagedFileIsKeptBesideTheFirst) {
    for (const char* text : {"{first", "{second"}) {
        WriteFile(text);
        PlayerPrefs::Reset();
        // The read is what makes the store notice the damage and move the file aside, so it has to
        // happen before the next text is written over it.
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    }
    std::ifstream first(FilePath() + ".bad"), second(FilePath() + ".bad.2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "{first");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "{second");
}

}  // namespace
