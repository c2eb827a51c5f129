// Settings read as whole numbers: values beyond int keep the caller's default with a log line.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {
using engine::Settings;

TEST(SettingsValues, WholeNumbersOutsideIntKeepTheDefault) {
    engine::Engine::Reset();
    struct Case {
        const char* json;
        int expected;
    };
    // Fractions are dropped, so 2.9 gives 2, and 2147483647 is the largest value an int can hold.
    // Strings and booleans are not converted: "12" and true both give the default. No valid row
    // expects 640, so a fallback cannot pass for a value that was read.
    const Case cases[] = {{"3", 3},
                          {"-7", -7},
                          {"2.9", 2},
                          {"2147483647", 2147483647},
                          {"3000000000", 640},
                          {"-3000000000", 640},
                          {"1e40", 640},
                          {"-1e40", 640},
                          {"\"12\"", 640},
                          {"true", 640}};
    for (const Case& c : cases) {
        Settings::Override("window.width", nlohmann::json::parse(c.json));
        EXPECT_EQ(Settings::GetInt("window.width", 640), c.expected) << c.json;
    }
    EXPECT_TRUE(engine::Log::Contains("settings: \"window.width\" is out of range; 640 is used"));
    // Clears the override again so that later tests do not see it.
    engine::Engine::Reset();
}

}  // namespace
