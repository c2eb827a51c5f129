// Chapter 1's drawn screens, each room at both pan ends and each puzzle room, at 16:9, 21:9 and 4:3: tap
// targets of at least 48 x 48 pixels, none under a screen button, no text cut off at the screen edge, and
// room art over the whole screen. Run one room with --gtest_filter='*ScreenRules*/Hall'.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/core/Settings.h"
#include "tests/content/ChapterScreenTour.h"
#include "tests/content/ScreenRuleChecker.h"
#include "tests/content/game_content_fixture.h"

namespace {

using content_test::ChapterScreenTour;
using content_test::ScreenViolation;

// Every room of the chapter, in the room manager's order.
const char* const kRooms[] = {"Hall",
                              "Study",
                              "Workshop",
                              "Conservatory",
                              "PuzzleRoom_TileSlide",
                              "PuzzleRoom_NumberCards",
                              "PuzzleRoom_BeetlePath",
                              "PuzzleRoom_SlidingKnobs",
                              "PuzzleRoom_RuneBoard",
                              "PuzzleRoom_RingLock",
                              "PuzzleRoom_GearTrain",
                              "PuzzleRoom_Torches",
                              "PuzzleRoom_Stones",
                              "PuzzleRoom_CompassArrows",
                              "PuzzleRoom_LampOrder",
                              "PuzzleRoom_PortraitCards",
                              "PuzzleRoom_MusicBox"};

// Rooms whose drawing is still being redone: checked and reported, but skipped rather than failed. A room
// leaves this list when its screens keep every rule (the test then says so).
const std::set<std::string> kPendingScreens = {};

bool Pending(const std::string& room) {
    return kPendingScreens.count(room) > 0;
}

std::string FontPath() {
    return engine::Settings::GetString("window.font", "");  // empty: the window's own default
}

class ScreenRules : public content_test::GameContentTest,
                    public ::testing::WithParamInterface<const char*> {};
using ScreenRulesRooms = content_test::GameContentTest;

TEST_F(ScreenRulesRooms, TheScreenRulesCheckEveryRoomOfTheChapter) {
    std::string error;
    ASSERT_TRUE(ChapterScreenTour::Open(ChapterScreenTour::Aspects().front(), dir + "/tour", error)) << error;
    EXPECT_EQ(ChapterScreenTour::RoomNames(), std::vector<std::string>(std::begin(kRooms), std::end(kRooms)));
}

TEST_P(ScreenRules, TapTargetsAreLargeAndUncoveredTextsWholeAndTheArtFillsTheScreen) {
    const std::string room = GetParam();
    engine::SdlTextMeasure measure(FontPath());
    std::string error;
    ASSERT_TRUE(measure.ok(error)) << error;
    content_test::ScreenRuleChecker checker(measure);
    std::vector<ScreenViolation> found;
    for (const auto& aspect : ChapterScreenTour::Aspects()) {
        ASSERT_TRUE(ChapterScreenTour::Open(aspect, dir + "/tour", error)) << aspect.name << ": " << error;
        ASSERT_TRUE(ChapterScreenTour::CheckRoom(room, aspect, checker, found, error)) << error;
    }
    std::string report;
    for (const ScreenViolation& v : found) report += "  " + v.Line() + "\n";
    if (Pending(room)) {
        EXPECT_FALSE(found.empty()) << room << " keeps every screen rule now: take it off kPendingScreens";
        if (!found.empty())
            GTEST_SKIP() << room << " is on kPendingScreens (its drawing is being redone); " << found.size()
                         << " rule(s) broken:\n"
                         << report;
        return;
    }
    EXPECT_TRUE(found.empty()) << room << " breaks " << found.size() << " screen rule(s):\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Chapter1, ScreenRules, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
