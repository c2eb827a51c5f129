// The command line opens the window unless told --headless, and takes a screenshot only of a windowed run
// of a set number of frames.
#include <gtest/gtest.h>

#include "engine/play/LaunchOptions.h"

using engine::LaunchOptions;

// Feeds a table of argument lists to LaunchOptions::Parse, each into a fresh LaunchOptions, and
// compares the verdict and the resulting fields with the row. Both spellings of a value are
// covered, --frames 60 and --frames=3, and so are a missing value and a screenshot asked for
// together with --play.
TEST(WindowLaunchOptions, WindowIsTheDefaultAndScreenshotNeedsItAndAFrameCount) {
    const struct {
        std::vector<std::string> args;
        bool ok;
        bool headless;
        const char* screenshot;
    } cases[] = {
        {{}, true, false, ""},
        {{"--headless"}, true, true, ""},
        {{"--frames", "60", "--screenshot", "/tmp/a.png"}, true, false, "/tmp/a.png"},
        {{"--screenshot=b.png", "--frames=3"}, true, false, "b.png"},
        {{"--screenshot", "a.png"}, false, false, ""},
        {{"--headless", "--frames", "60", "--screenshot", "a.png"}, false, false, ""},
        {{"--play", "t.play", "--screenshot", "a.png"}, false, false, ""},
        {{"--frames", "60", "--screenshot"}, false, false, ""},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        std::string error;
        const bool ok = LaunchOptions::Parse(c.args, o, error);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(ok, c.ok) << line << error;
        // A refused row must explain itself in error and ends there. Its headless and screenshot
        // columns are fillers, as this test asks nothing of o after a failed parse.
        if (!ok) {
            EXPECT_FALSE(error.empty()) << line;
            continue;
        }
        EXPECT_EQ(o.headless, c.headless) << line;
        EXPECT_EQ(o.screenshot, c.screenshot) << line;
    }
}
