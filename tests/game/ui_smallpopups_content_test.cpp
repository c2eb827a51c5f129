// The small popups as the launch scene carries them and the intro scene as a new game opens it: every
// piece their code drives is set, the tutorial teaches in at least three pages, the mission has a panel per
// chapter, the shop a page per tab, and the story four or more pages of one to three lines with a picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/TheEnumManager.h"
#include "game/frontend/MainCode_Intro.h"
#include "game/ui/AboutUs.h"
#include "game/ui/DataError.h"
#include "game/ui/Mission.h"
#include "game/ui/RateUs.h"
#include "game/ui/Shop.h"
#include "game/ui/Tutorial.h"
#include "tests/content/game_content_fixture.h"

namespace {
using game::TheUIManager;
using POP_UP = TheUIManager::POP_UP;

// Loads the launch and intro scenes from the game's content and checks the references that the
// popup and intro code relies on, without pressing a button. Registered fetches a popup from the
// manager by id and casts it to its concrete type; the two ExpectInside overloads then check that
// a reference is set and belongs to that same popup. The scene has to be loaded before any lookup,
// because the manager and the popups come from it.
class SmallPopupsContent : public content_test::GameContentTest {
  protected:
    // Gives null when there is no manager, when the lookup finds nothing and when the popup is of
    // another type than P, so callers assert the result before they read its fields.
    template <class P>
    P* Registered(POP_UP id) {
        TheUIManager* manager = TheUIManager::GetInstance();
        return manager ? dynamic_cast<P*>(manager->FindPopup(id)) : nullptr;
    }
    // The piece is set and lies inside the popup.
    static void ExpectInside(const engine::Component* piece, const game::Popup* popup, const char* what) {
        // A fatal assertion in a helper leaves only the helper. The calling test runs on with the
        // null piece, so callers that use the piece afterwards test it again.
        ASSERT_TRUE(piece) << what << " is not set";
        // Compares the owning popup by address, so a button that is set but lies under a different
        // popup fails as well.
        EXPECT_EQ(piece->gameObject()->GetComponentInParent<game::Popup>(), popup) << what;
    }
    // Serves references to whole objects, such as panels and pages; the overload above serves
    // components, such as buttons and texts.
    static void ExpectInside(const engine::GameObject* piece, const game::Popup* popup, const char* what) {
        ASSERT_TRUE(piece) << what << " is not set";
        EXPECT_EQ(piece->GetComponentInParent<game::Popup>(), popup) << what;
    }
};

TEST_F(SmallPopupsContent, EachSmallPopupCarriesItsShowClipBackButtonAndThePiecesItsCodeDrives) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    const POP_UP ids[] = {POP_UP::rate_us, POP_UP::about_us, POP_UP::DataError,
                          POP_UP::mission, POP_UP::tutorial, POP_UP::shop};
    for (POP_UP id : ids) {
        // The messages below say just "the back button", so the trace is what tells which of the
        // popups failed.
        SCOPED_TRACE(TheUIManager::NameOf(id));
        game::Popup* popup = Registered<game::Popup>(id);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->auShow);
        ExpectInside(popup->buBack.get(), popup, "the back button");
    }

    auto* rate = Registered<game::RateUs>(POP_UP::rate_us);
    ASSERT_TRUE(rate);
    ExpectInside(rate->txtContent.get(), rate, "the question");
    for (const auto* button : {rate->buYes.get(), rate->buNo.get()}) {
        ExpectInside(button, rate, "an answer");
        // The null test comes first because ExpectInside does not stop this loop when the button
        // is missing.
        EXPECT_TRUE(button && button->gameObject()->GetComponentInChildren<engine::Text>(true))
            << "no caption";
    }

    auto* about = Registered<game::AboutUs>(POP_UP::about_us);
    ASSERT_TRUE(about);
    for (const auto* button : {about->buWeb.get(), about->buEmail.get(), about->buFacebook.get(),
                               about->buMoreGame.get(), about->buLikeUs.get()})
        ExpectInside(button, about, "a link");

    auto* error = Registered<game::DataError>(POP_UP::DataError);
    ASSERT_TRUE(error);
    ExpectInside(error->buQuit.get(), error, "quit");
    ExpectInside(error->buReset.get(), error, "reset");

    auto* mission = Registered<game::Mission>(POP_UP::mission);
    ASSERT_TRUE(mission);
    // Tied to the chapter table, so a chapter added there without a panel fails here. The popup
    // itself would merely show no panel for it.
    EXPECT_EQ(mission->ListMission.size(), std::size(game::TheEnumManager::kAllChapters));
    for (const auto& panel : mission->ListMission) ExpectInside(panel.get(), mission, "a chapter panel");

    auto* tutorial = Registered<game::Tutorial>(POP_UP::tutorial);
    ASSERT_TRUE(tutorial);
    // A lower bound, so pages can be added without touching the test.
    EXPECT_GE(tutorial->ARRAY_CONTENT.size(), 3u);
    for (const auto& page : tutorial->ARRAY_CONTENT) ExpectInside(page.get(), tutorial, "a page");
    ExpectInside(tutorial->buNextTut.get(), tutorial, "next");
    ExpectInside(tutorial->buPreTut.get(), tutorial, "previous");

    auto* shop = Registered<game::Shop>(POP_UP::shop);
    ASSERT_TRUE(shop);
    EXPECT_GE(shop->ListShopGroupButton.size(), 2u);
    // Tab i opens page i, so lists of different length would leave a tab without a page or a page
    // out of reach.
    EXPECT_EQ(shop->ListShopGroupButton.size(), shop->ListShopGroup.size()) << "a page per tab";
    for (const auto& tab : shop->ListShopGroupButton) {
        ExpectInside(tab.get(), shop, "a tab");
        EXPECT_TRUE(tab && tab->gameObject()->GetComponent<engine::CanvasGroup>())
            << "a tab dims by its group";
    }
    for (const auto& page : shop->ListShopGroup) ExpectInside(page.get(), shop, "a tab page");
}

TEST_F(SmallPopupsContent, TheIntroTellsFourOrMorePagesOfOneToThreeLinesEachWithAHiddenPicture) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Intro"));
    auto* intro = engine::SceneManager::FindFirstActive<game::MainCode_Intro>();
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->txtTextVoice);
    for (const auto* button :
         {intro->buReset.get(), intro->buSkip.get(), intro->buSetting.get(), intro->buNextTextVoice.get()}) {
        // Asserted in the test body itself, so a missing button ends the test before the next line
        // dereferences it.
        ASSERT_TRUE(button);
        EXPECT_NE(button->gameObject(), intro->gameObject())
            << "hiding Next must not stop the intro's routines";
    }
    EXPECT_TRUE(intro->auStartingGameplay);
    ASSERT_GE(intro->LIST_INTRO_VOICE.size(), 4u);
    for (const auto& page : intro->LIST_INTRO_VOICE) {
        ASSERT_TRUE(page.objImage);
        // activeSelf is the picture's own flag, so a picture left on under a hidden parent still
        // fails.
        EXPECT_FALSE(page.objImage->activeSelf()) << page.objImage->name();
        const auto* picture = page.objImage->GetComponent<engine::Image>();
        EXPECT_TRUE(picture && picture->sprite) << page.objImage->name();
        // One to three lines pass; a page with 0 or 4 lines fails.
        EXPECT_GE(page.LIST_TEXTVOICE.size(), 1u);
        EXPECT_LE(page.LIST_TEXTVOICE.size(), 3u);
        for (const auto& line : page.LIST_TEXTVOICE) EXPECT_FALSE(line.strText.empty());
    }
}

}  // namespace
