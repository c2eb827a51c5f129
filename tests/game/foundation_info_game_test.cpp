// The game-info asset: its link actions, the contact mail and the URL escaping.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/foundation/InfoGame.h"

namespace {
using game::InfoGame;

// Checks which URLs the info asset passes to the application, reading them back from the
// application's list of opened URLs. The fixture's asset carries the game name and mail address
// that the contact mail needs, while the link test builds its own assets with empty links. The
// engine is reset around each test, because the checks count opened URLs from zero.
class InfoGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        info.NAME_GAME = "Hollow Manor";
        info.strEmailReport = "support@example.org";
    }
    void TearDown() override { engine::Engine::Reset(); }
    static std::vector<std::string> Opened() { return engine::Application::OpenedUrls(); }
    InfoGame info;
};

TEST_F(InfoGameTest, EachLinkActionOpensItsOwnLinkAndAnEmptyLinkNothing) {
    struct Case {
        std::string InfoGame::*field;
        void (InfoGame::*open)() const;
    };
    // Pairs a link field with the action that has to read it.
    const Case cases[] = {{&InfoGame::strWebsite, &InfoGame::OpenTuvrekWeb},
                          {&InfoGame::strFacebook, &InfoGame::OpenFacebook},
                          {&InfoGame::strLinkMoreGame, &InfoGame::OpenStoreLink},
                          {&InfoGame::strLinkLike, &InfoGame::OpenGameLink},
                          {&InfoGame::strPrivacyPolicyLink, &InfoGame::OpenPrivacypolicy}};
    int n = 0;
    for (const Case& c : cases) {
        // A new asset for each pair has just one link set, so an action that reads another field
        // opens nothing and fails the count below.
        InfoGame links;
        (links.*c.open)();
        // n is the number of links opened so far. In the second pass it is 1 before the link is
        // set and 2 after it is opened.
        EXPECT_EQ(Opened().size(), static_cast<size_t>(n)) << "an empty link opened something";
        const std::string url = "https://example.org/link" + std::to_string(n);
        links.*c.field = url;
        (links.*c.open)();
        ASSERT_EQ(Opened().size(), static_cast<size_t>(++n));
        EXPECT_EQ(Opened().back(), url);
    }
}

TEST_F(InfoGameTest, ContactMailEscapesEverySpaceAsPercent20) {
    const std::string platform = engine::Application::platform();
    const std::string version = engine::Application::version();
    // The expected URL below holds both strings unescaped, so they may contain only characters
    // that escaping leaves alone.
    ASSERT_TRUE(std::regex_match(platform + version, std::regex("[A-Za-z0-9._-]*")));
    info.SentContactMail();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "mailto:support@example.org?subject=" + platform + "%20-%20Hollow%20Manor%20-v" +
                               version + "&body=Hi%20Tuvrek%2C%20%0A");
}

TEST_F(InfoGameTest, EscapingKeepsOnlyUnreservedBytes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Escaping works on bytes: "é" is two bytes in UTF-8 and gives two escapes. A plus sign is
    // escaped too, since form decoding would read it as a space.
    const Case cases[] = {{"", ""},
                          {"a b", "a%20b"},
                          {"a+b", "a%2Bb"},
                          {"x/y?z=1&w#", "x%2Fy%3Fz%3D1%26w%23"},
                          {"v1.0_beta-2~", "v1.0_beta-2~"},
                          {"é", "%C3%A9"},
                          {"line\nfeed", "line%0Afeed"}};
    for (const Case& c : cases) EXPECT_EQ(InfoGame::MyEscapeURL(c.in), c.out) << c.in;
}

}  // namespace
