// The end scene: the rating popup two real seconds in (also while the game is paused), the ending music,
// the seven buttons with their click, links skipped without game info, and the game state left alone.
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "flow_scene_loader_fixture.h"
#include "game/foundation/InfoGame.h"
#include "game/frontend/MainCode_TheEnd.h"

namespace {
using namespace flow_test;
using game::MainCode_TheEnd;

// Sets up the rating popup and one set of game info, then lets each test add the end screen.
// Results are read from outside the screen: the URLs the application opened, the recorded click
// sounds, the loader and the popup manager.
class TheEndTest : public SceneLoaderTest {
  public:
    // Public because the button cases are lambdas outside the class and cannot reach the protected
    // loader.
    bool Loading() const { return loader->isLoadingScene; }

  protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        // The popup has to be known to the manager before the end screen asks for it.
        AddPopup(POP_UP::rate_us, "RateUs");
        info.ePlatform = game::TheEnumManager::PLATFORM::google_play;
        info.strLinkLike = "https://example.org/store/hollow-manor";
        info.strLinkMoreGame = "https://example.org/store/more";
        info.strWebsite = "https://example.org";
        info.strPrivacyPolicyLink = "https://example.org/privacy";
        info.strEmailReport = "mail@example.org";
        // The list holds the address of the fixture's own info, whose platform equals the target
        // store set below.
        data()->INFO_GAME_MANAGER._list = {&info};
        data()->INFO_GAME_MANAGER.eTargetStore = game::TheEnumManager::PLATFORM::google_play;
    }

    static game::TheDataManager* data() { return game::TheDataManager::GetInstance(); }

    // The end screen with its seven buttons, started.
    MainCode_TheEnd* AddEnd() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("TheEnd");
        // Off until the buttons are assigned, so the screen is enabled with all seven in place.
        root->SetActive(false);
        end = root->AddComponent<MainCode_TheEnd>();
        end->buExit = AddButton(*root, "Exit");
        end->buMainMenu = AddButton(*root, "MainMenu");
        end->buLikeUs = AddButton(*root, "LikeUs");
        end->buMoreGame = AddButton(*root, "MoreGame");
        end->buWeb = AddButton(*root, "Web");
        end->buContact = AddButton(*root, "Contact");
        end->buPrivacy = AddButton(*root, "Privacy");
        root->SetActive(true);
        Step();
        return end;
    }

    static int Clicks() {
        int n = 0;
        for (const std::string& fx : Effects())
            if (fx == Click()) ++n;
        return n;
    }
    static std::string LastUrl() {
        const auto& urls = engine::Application::OpenedUrls();
        // With nothing opened this gives an empty string, so a comparison fails instead of reading
        // the back of an empty list.
        return urls.empty() ? std::string() : urls.back();
    }
    // Real seconds until the rating popup shows, or -1 after 5 s.
    float RealSecondsUntilRating() {
        // Measured on the real clock, because game time stands still at time scale 0.
        const float start = engine::Time::realtimeSinceStartup();
        // 300 frames of a sixtieth of a second make the five seconds.
        for (int i = 0; i < 300; ++i) {
            if (manager->IsShowing(POP_UP::rate_us)) return engine::Time::realtimeSinceStartup() - start;
            Step();
        }
        return -1;
    }

    game::InfoGame info;
    MainCode_TheEnd* end = nullptr;
};

TEST_F(TheEndTest, TheRatingPopupComesTwoRealSecondsInEvenWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        // The popup of the first round would otherwise still be showing, and the second would
        // measure zero seconds.
        manager->HideAllPopup();
        engine::Time::timeScale(scale);
        AddEnd();
        const float took = RealSecondsUntilRating();
        // AddEnd has already stepped a frame before the measuring starts, and the popup is only
        // looked for between frames. Two steps of slack accept about 1.97 to 2.03 s, and the -1 of
        // a popup that does not come fails here.
        EXPECT_GE(took, 2.0f - 2 * engine::Engine::kHeadlessStep) << "time scale " << scale;
        EXPECT_LE(took, 2.0f + 2 * engine::Engine::kHeadlessStep) << "time scale " << scale;
        engine::DestroyImmediate(end->gameObject());
    }
}

TEST_F(TheEndTest, TheEndingMusicPlaysAndTheStateIsLeftAlone) {
    // Set by hand first: an end screen that chose a state of its own would replace it.
    game::GameLoop::SetState(STATE::Cutscene);
    AddEnd();
    engine::AudioSource* music = audio_test::TheAudioManager::GetInstance()->MUSIC._audioSource.get();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip(), theEnd.get());
    EXPECT_EQ(game::GameLoop::Current(), STATE::Cutscene);
}

// One button and the effect expected of it. The button is fetched through a function because the
// table is filled before the screen exists.
struct EndButtonCase {
    const char* name;
    std::function<engine::Button*(MainCode_TheEnd&)> button;
    std::function<bool(TheEndTest&)> acted;
};

TEST_F(TheEndTest, EachButtonDoesItsOwnThingAndThenClicks) {
    // The five links have different targets, so the newest URL tells which button acted. The mail
    // link is compared by its beginning only, up to the subject.
    const EndButtonCase cases[] = {
        {"rate us", [](MainCode_TheEnd& e) { return e.buLikeUs.get(); },
         [](TheEndTest&) { return LastUrl() == "https://example.org/store/hollow-manor"; }},
        {"more games", [](MainCode_TheEnd& e) { return e.buMoreGame.get(); },
         [](TheEndTest&) { return LastUrl() == "https://example.org/store/more"; }},
        {"website", [](MainCode_TheEnd& e) { return e.buWeb.get(); },
         [](TheEndTest&) { return LastUrl() == "https://example.org"; }},
        {"contact", [](MainCode_TheEnd& e) { return e.buContact.get(); },
         [](TheEndTest&) { return LastUrl().rfind("mailto:mail@example.org?subject=", 0) == 0; }},
        {"privacy", [](MainCode_TheEnd& e) { return e.buPrivacy.get(); },
         [](TheEndTest&) { return LastUrl() == "https://example.org/privacy"; }},
        {"main menu", [](MainCode_TheEnd& e) { return e.buMainMenu.get(); },
         [](TheEndTest& t) { return t.Loading(); }},
        {"exit", [](MainCode_TheEnd& e) { return e.buExit.get(); },
         [](TheEndTest&) { return engine::Application::isQuitting(); }},
    };
    AddEnd();
    for (const EndButtonCase& c : cases) {
        // Cleared for each button, so exactly one click must come from this press.
        engine::AudioDevice::ClearRecording();
        c.button(*end)->onClick.Post();
        EXPECT_TRUE(c.acted(*this)) << c.name;
        EXPECT_EQ(Clicks(), 1) << c.name;
    }
    // The loop steps no frame, so the load begun by the main menu button is still under way after
    // exit was pressed, and it finishes here.
    EXPECT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(TheEndTest, WithoutGameInfoTheLinksOnlyClick) {
    // The end screen and its buttons stay complete; only the info behind the links is gone.
    data()->INFO_GAME_MANAGER._list.clear();
    AddEnd();
    for (engine::Button* b : {end->buLikeUs.get(), end->buMoreGame.get(), end->buWeb.get(),
                              end->buContact.get(), end->buPrivacy.get()})
        b->onClick.Post();
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(Clicks(), 5);
    // One log line for each of the five link buttons.
    EXPECT_EQ(LinesWith("no game info"), 5);
}

}  // namespace
