// The escape command line, the data folder it prepares and the content folder it finds: flag values,
// clashes, emptying only our own folder, and content found beside the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/play/ContentFolder.h"
#include "engine/play/DataFolder.h"
#include "engine/play/LaunchOptions.h"

using engine::ContentFolder;
using engine::DataFolder;
using engine::LaunchOptions;
namespace fs = std::filesystem;

// Runs the steps that come before the game itself: reading flags into a LaunchOptions, preparing a
// data folder, and looking for content from the program's own path. Parse, Prepare and Locate each
// report trouble through an error string that the caller owns. The folder tests work on real files
// under one root in the temp folder, which is removed before and after each test.
// ContentFolderTest takes over that root and its cleaning from DataFolderTest.
TEST(LaunchOptionsParse, ReadsEveryFlagInBothSpellings) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::Parse(
        {"--headless", "--quiet", "--play", "a.play", "--data-dir=/tmp/d", "--fresh-data", "--settings",
         "s.json", "--store=amazon", "--size", "800x600", "--seed=42", "--content", "/opt/c"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.freshData);
    EXPECT_EQ(o.playFile, "a.play");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.store, "amazon");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.contentDir, "/opt/c");
    // An optional keeps "not given" apart from 0, which is a value the next parse accepts.
    EXPECT_FALSE(o.frames.has_value());

    // The same o still holds playFile from the first call, and --frames clashes with --play. Parse
    // succeeds all the same, so the clash is judged on the flags of this call alone.
    ASSERT_TRUE(LaunchOptions::Parse({"--frames", "0"}, o, error)) << error;
    EXPECT_EQ(o.frames, 0);
}

TEST(LaunchOptionsParse, RefusesBadFlagsWithOneLine) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fullscreen"}, "unknown flag '--fullscreen'"},
        {{"play.txt"}, "unknown flag 'play.txt'"},
        {{"--play"}, "--play needs a value"},
        {{"--store="}, "--store needs a value"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--frames", "-1"}, "--frames needs a whole number of at least 0, not '-1'"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x600x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "99999x600"}, "--size needs WIDTHxHEIGHT"},
        {{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        {{"--seed", "99999999999"}, "--seed needs a whole number"},
        {{"--frames", "5", "--play", "a.play"}, "--frames and --play do not combine"},
    };
    for (const auto& [args, reason] : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, o, error)) << args.front();
        // rfind at position 0 only looks at the start, so a reason may be cut short: "--frames
        // needs a whole number" also matches the longer message with its lower bound.
        EXPECT_EQ(error.rfind(reason, 0), 0u) << args.front() << " -> " << error;
    }
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("escape-datafolder-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process id may have left. The root is not made
        // here, so a test that writes straight into it has to create it first.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // The stream does not create folders, so the parent must exist. The temporary closes the file
    // at the end of the statement.
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    fs::path root;
};

TEST_F(DataFolderTest, NewFolderIsCreatedMarkedAndLaterEmptiedByFreshData) {
    std::string error;
    // Neither root nor d exists yet, so Prepare has to make the missing parent as well.
    ASSERT_TRUE(DataFolder::Prepare((root / "d").string(), false, error)) << error;
    EXPECT_TRUE(fs::exists(root / "d" / DataFolder::kMarker));
    Touch(root / "d" / "save.dat");
    fs::create_directories(root / "d" / "sub");
    Touch(root / "d" / "sub" / "x");
    ASSERT_TRUE(DataFolder::Prepare((root / "d").string(), false, error));
    EXPECT_TRUE(fs::exists(root / "d" / "save.dat")) << "without --fresh-data nothing is removed";
    ASSERT_TRUE(DataFolder::Prepare((root / "d").string(), true, error)) << error;
    EXPECT_FALSE(fs::exists(root / "d" / "save.dat"));
    EXPECT_FALSE(fs::exists(root / "d" / "sub"));
    // The marker must be there after the emptying too, or the next run with fresh data would
    // refuse the folder as not its own.
    EXPECT_TRUE(fs::exists(root / "d" / DataFolder::kMarker));
}

// A folder that already holds files may be used but gets no marker, and without the marker it is
// not emptied.
TEST_F(DataFolderTest, FreshDataRefusesAFolderThisGameDidNotMake) {
    fs::create_directories(root / "documents");
    Touch(root / "documents" / "thesis.txt");
    std::string error;
    ASSERT_TRUE(DataFolder::Prepare((root / "documents").string(), false, error)) << error;
    EXPECT_FALSE(fs::exists(root / "documents" / DataFolder::kMarker)) << "a folder in use is not claimed";
    EXPECT_FALSE(DataFolder::Prepare((root / "documents").string(), true, error));
    EXPECT_NE(error.find("refusing to empty"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists(root / "documents" / "thesis.txt"));
}

TEST_F(DataFolderTest, UncreatableFolderIsAnError) {
    fs::create_directories(root);
    // A plain file stands where the parent folder should be, so creation fails whatever rights the
    // user has.
    Touch(root / "file");
    std::string error;
    EXPECT_FALSE(DataFolder::Prepare((root / "file" / "d").string(), false, error));
    EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
}

TEST(DataFolderDefault, FollowsXdgThenHome) {
    // Copied into strings at once, because setenv may invalidate the pointer getenv returned.
    std::string xdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/x/share", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/x/share/hollow-manor");
    // A relative XDG_DATA_HOME is passed over and HOME decides; with neither usable the path is
    // the relative "data".
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/u/.local/share/hollow-manor");
    unsetenv("HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), "data");
    if (xdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

class ContentFolderTest : public DataFolderTest {
  protected:
    // A folder that looks like content: settings and a scenes folder.
    void MakeContent(const fs::path& dir) {
        fs::create_directories(dir / "scenes");
        Touch(dir / "settings.json");
    }
};

TEST_F(ContentFolderTest, ProgramFindsTheContentOfItsOwnLayout) {
    struct Case {
        const char* name;
        std::vector<std::string> contentAt;  // relative to root
        const char* exe;
        const char* found;  // empty: none
    };
    // In the third case p/bin is two folders deep under root, just as build/default is under
    // checkout. So root/content would fit as a checkout's content, and the case shows that the
    // installed folder is taken first.
    const Case cases[] = {
        {"installed",
         {"prefix/share/hollow-manor/content"},
         "prefix/bin/escape",
         "prefix/share/hollow-manor/content"},
        {"build tree of a checkout",
         {"checkout/content"},
         "checkout/build/default/escape",
         "checkout/content"},
        {"installed beats a checkout",
         {"p/share/hollow-manor/content", "content"},
         "p/bin/escape",
         "p/share/hollow-manor/content"},
        {"nothing beside the program", {}, "elsewhere/bin/escape", ""},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        for (const auto& dir : c.contentAt) MakeContent(root / dir);
        std::string error;
        auto found = ContentFolder::Locate((root / c.exe).string(), error);
        // An empty c.found must not be joined to root, since that would give root with a slash at
        // its end.
        EXPECT_EQ(found, std::string(c.found).empty() ? "" : (root / c.found).string()) << c.name;
        if (found.empty()) {
            EXPECT_NE(error.find((root / "elsewhere/share/hollow-manor/content").string()), std::string::npos)
                << c.name << ": " << error;
            EXPECT_NE(error.find("--content DIR"), std::string::npos) << error;
        }
    }
}

TEST_F(ContentFolderTest, AFolderWithoutScenesOrSettingsIsNotContent) {
    fs::create_directories(root / "only-settings");
    Touch(root / "only-settings" / "settings.json");
    fs::create_directories(root / "only-scenes" / "scenes");
    EXPECT_FALSE(ContentFolder::Holds((root / "only-settings").string()));
    EXPECT_FALSE(ContentFolder::Holds((root / "only-scenes").string()));
    EXPECT_FALSE(ContentFolder::Holds((root / "missing").string()));
    MakeContent(root / "real");
    EXPECT_TRUE(ContentFolder::Holds((root / "real").string()));
}
