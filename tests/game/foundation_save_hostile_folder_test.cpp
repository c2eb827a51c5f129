// Start-up over a data folder holding what no save can be: a huge file or a folder at a record's name.
#include <unistd.h>

#include <fstream>

#include "foundation_fixture.h"

namespace {
using namespace foundation_test;
using engine::SecureFileStore;

// Plants something unusable under a record's file name, launches the game over it and then plays
// and saves. A case holds the file name, the function that plants it and the cause expected in the
// log. The planted thing has to move to a ".bad" name once, after which the record saves under its
// own name as usual.
struct Planted {
    const char* name;
    const char* file;
    void (*plant)(const std::string& path);
    const char* cause;
};

class HostileFolder : public FoundationTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(HostileFolder, WhatIsPlantedIsKeptAsideOnceAndTheRecordSavesAfresh) {
    const Planted& c = GetParam();
    // Planted before Launch, because start-up is what reads the records.
    c.plant(dir + "/" + c.file);
    game::TheDataManager* manager = Launch();
    manager->iPLAYER_COIN(12);
    manager->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.SetUnlock("p1", true);
    Step(3);
    // A second save shows that the fresh file is not set aside in its turn.
    manager->iPLAYER_COIN(13);
    Step(3);
    EXPECT_EQ(LinesWith(std::string("save: '") + c.file + "' is unreadable (" + c.cause), 1);
    // The line above checks the cause. This one shows that no other record was reported.
    EXPECT_EQ(LinesWith("is unreadable"), 1);
    EXPECT_EQ(LinesWith("could not write"), 0);
    SecureFileStore::Flush();
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + c.file + ".bad"));
    EXPECT_NE(Stored("gameData")->find("<iCOIN>13</iCOIN>"), std::string::npos);
    EXPECT_NE(Stored("chapter1")->find("<string>p1</string>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFolder,
    ::testing::Values(Planted{"AGibibyteGameData", "gameData",
                              [](const std::string& p) {
                                  std::ofstream{p};  // sparse: costs no disk, and must cost no memory
                                  // 1L << 30 is 1073741824, the size named in the expected cause.
                                  // A failed assertion here returns from the lambda only, and the
                                  // test goes on.
                                  ASSERT_EQ(::truncate(p.c_str(), 1L << 30), 0);
                              },
                              "it is 1073741824 bytes"},
                      Planted{"AFolderAtChapter1", "chapter1",
                              [](const std::string& p) { std::filesystem::create_directories(p + "/x"); },
                              "it is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
