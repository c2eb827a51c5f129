// The about popup's five links with the click before each, and the data-error popup's quit and reset.
#include "flow_scene_loader_fixture.h"
#include "game/ui/AboutUs.h"
#include "game/ui/DataError.h"
#include "ui_smallpopups_fixture.h"

namespace {
using namespace smallpopups_test;

// Presses popup buttons by posting their click events and reads the outcome from the recorded
// links, sounds, log lines and scene state. The about popup runs on the small popups fixture,
// whose game-info asset supplies the links. The data-error popup runs on the scene loader fixture
// instead, because its reset starts a scene load that has to be stepped to its end.
class AboutPopup : public SmallPopupsTest {
  protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        about = AddPopup<game::AboutUs>(POP_UP::about_us, "AboutUs");
        // Loops over the addresses of the fields, so each new button is stored in the popup itself
        // and not in a copy of the reference.
        for (engine::Ref<engine::Button>* field :
             {&about->buWeb, &about->buEmail, &about->buFacebook, &about->buMoreGame, &about->buLikeUs})
            *field = AddButton(*about->gameObject(), "Link");
    }
    game::AboutUs* about = nullptr;
};

TEST_F(AboutPopup, EachButtonClicksThenOpensItsOwnLinkAndThePopupStaysOpen) {
    Show(POP_UP::about_us);
    struct Case {
        // A pointer to member lets each row name its button, which is resolved against the popup
        // at the press.
        engine::Ref<engine::Button> game::AboutUs::*button;
        const char* opened;  // the start of the link
    };
    const Case cases[] = {{&game::AboutUs::buWeb, "https://example.org/web"},
                          {&game::AboutUs::buEmail, "mailto:support@example.org?subject="},
                          {&game::AboutUs::buFacebook, "https://example.org/social"},
                          {&game::AboutUs::buMoreGame, "https://example.org/more"},
                          {&game::AboutUs::buLikeUs, "https://example.org/store"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // The record of opened links grows from row to row, so each press is measured against the
        // count just before it.
        const size_t before = Opened().size();
        engine::AudioDevice::ClearRecording();
        (about->*c.button)->onClick.Post();
        ASSERT_EQ(Opened().size(), before + 1);
        // rfind with position 0 can match only at the start, so 0 means the link begins with the
        // expected text. The rest of the mail subject stays unchecked.
        EXPECT_EQ(Opened().back().rfind(c.opened, 0), 0u) << Opened().back();
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
        // Gives a hide time to take effect: the fixture's own Hide needs one step.
        Step(2);
        EXPECT_TRUE(about->isShowing());
    }
}

TEST_F(AboutPopup, AnEmptyLinkOpensNothingButStillClicks) {
    info->strFacebook.clear();
    Show(POP_UP::about_us);
    const size_t before = Opened().size();
    about->buFacebook->onClick.Post();
    EXPECT_EQ(Opened().size(), before);
    // The recording is not cleared after Show, so the single click also means that showing this
    // popup adds no effect.
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
}

class DataErrorPopup : public flow_test::SceneLoaderTest {
  protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        auto object = std::make_unique<engine::GameObject>("DataError");
        object->SetActive(false);
        popup = object->AddComponent<game::DataError>();
        popup->buQuit = AddButton(*object, "Quit");
        popup->buReset = AddButton(*object, "Reset");
        // The buttons have to be added before this move, which leaves object null. The popup
        // pointer stays valid, since only ownership changes hands.
        manager->gameObject()->AddChild(std::move(object));
        manager->LIST_POP_UP.push_back(popup);
        manager->ShowPopup(POP_UP::DataError);
        Step();
        // Drops whatever the showing played, so the silence expected below concerns the press
        // alone.
        engine::AudioDevice::ClearRecording();
    }
    game::DataError* popup = nullptr;
};

TEST_F(DataErrorPopup, ResetKeepsTheGoldStartsFreshRecordsAndOpensTheMenuSilently) {
    game::TheDataManager* data = game::TheDataManager::GetInstance();
    data->iPLAYER_COIN(37);
    data->CURRENT_CHAPTER_DATA()->IsFinished(true);
    popup->buReset->onClick.Post();
    // Read before any frame is stepped: the data is already reset when the click returns, while
    // the scene load has just begun.
    EXPECT_EQ(static_cast<int>(data->iPLAYER_COIN()), 37);
    EXPECT_FALSE(data->CURRENT_CHAPTER_DATA()->IsFinished());
    EXPECT_TRUE(loader->isLoadingScene);
    ASSERT_GT(FramesUntilIdle(), 0);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(popup->isShowing()) << "the loader hides the popups once the menu is ready";
    EXPECT_TRUE(Effects().empty());
}

TEST_F(DataErrorPopup, QuitLogsAndQuitsTheAppSilently) {
    popup->buQuit->onClick.Post();
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(LinesWith("Exiting the game..."), 1);
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
