// The paged and tabbed popups: tutorial wrapping and its kept page, shop tabs with their alphas and sounds,
// the mission panel of the current chapter, and the bounds of a tutorial without pages and a mission with
// fewer panels than chapters.
#include "game/ui/Mission.h"
#include "game/ui/Shop.h"
#include "game/ui/Tutorial.h"
#include "ui_smallpopups_fixture.h"

namespace {
using namespace smallpopups_test;
using CHAPTER = game::TheEnumManager::CHAPTER;

// Drives the tutorial, shop and mission popups through showings, hidings and presses, and compares
// the visible pages as strings of 1 and 0, one digit per page in list order. Each fixture builds
// its popup in code, so the tests choose the number of pages or panels, including none. Lists are
// filled before the popup is shown, because the showing already picks what is visible.
class TutorialPopup : public SmallPopupsTest {
  protected:
    game::Tutorial* AddTutorial(int pages) {
        game::Tutorial* tutorial = AddPopup<game::Tutorial>(POP_UP::tutorial, "Tutorial");
        for (int i = 0; i < pages; ++i)
            tutorial->ARRAY_CONTENT.push_back(AddChild(*tutorial->gameObject(), "Page" + std::to_string(i)));
        tutorial->buNextTut = AddButton(*tutorial->gameObject(), "Next");
        tutorial->buPreTut = AddButton(*tutorial->gameObject(), "Previous");
        return tutorial;
    }
};

TEST_F(TutorialPopup, NextAndPreviousWrapAtBothEndsAndEachPressClicks) {
    game::Tutorial* tutorial = AddTutorial(3);
    Show(POP_UP::tutorial);
    EXPECT_EQ(Shown(tutorial->ARRAY_CONTENT), "100") << "the first showing opens on page 0";
    struct Press {
        bool next;
        int index;
        const char* shown;
    };
    // The rows run on one tutorial and each starts from the page the previous row left, so their
    // order matters. Next goes 0, 1, 2 and wraps to 0; previous goes from 0 to 2, then 1, then 0.
    const Press presses[] = {{true, 1, "010"},  {true, 2, "001"},  {true, 0, "100"},
                             {false, 2, "001"}, {false, 1, "010"}, {false, 0, "100"}};
    for (const Press& p : presses) {
        engine::AudioDevice::ClearRecording();
        (p.next ? tutorial->buNextTut : tutorial->buPreTut)->onClick.Post();
        EXPECT_EQ(tutorial->iINDEX_TUT(), p.index);
        EXPECT_EQ(Shown(tutorial->ARRAY_CONTENT), p.shown);
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
    }
}

TEST_F(TutorialPopup, ReopeningShowsThePageLastSeen) {
    game::Tutorial* tutorial = AddTutorial(3);
    Show(POP_UP::tutorial);
    // From page 0 this wraps to page 2, a page that a tutorial starting afresh would not show, so
    // the check below can tell a kept page from a reset one.
    tutorial->buPreTut->onClick.Post();
    Hide(POP_UP::tutorial);
    Show(POP_UP::tutorial);
    EXPECT_EQ(tutorial->iINDEX_TUT(), 2);
    EXPECT_EQ(Shown(tutorial->ARRAY_CONTENT), "001");
}

TEST_F(TutorialPopup, WithoutPagesTheIndexStaysZeroWhateverIsPressed) {
    game::Tutorial* tutorial = AddTutorial(0);
    Show(POP_UP::tutorial);
    // With no pages there is no last page to wrap to: a plain count minus one would give -1, yet
    // the index has to stay 0.
    for (bool next : {false, true, false, false}) {
        (next ? tutorial->buNextTut : tutorial->buPreTut)->onClick.Post();
        EXPECT_EQ(tutorial->iINDEX_TUT(), 0);
    }
    // Writes the index directly, once below and once above the range; both read back as 0.
    for (int value : {-1, 5}) {
        tutorial->iINDEX_TUT(value);
        EXPECT_EQ(tutorial->iINDEX_TUT(), 0);
    }
}

class ShopPopup : public SmallPopupsTest {
  protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        shop = AddPopup<game::Shop>(POP_UP::shop, "Shop");
        for (int i = 0; i < 3; ++i) {
            engine::Button* tab = AddButton(*shop->gameObject(), "Tab" + std::to_string(i));
            tab->gameObject()->AddComponent<engine::CanvasGroup>();
            // Tab and page are added in the same pass, which keeps them paired by index.
            shop->ListShopGroupButton.push_back(tab);
            shop->ListShopGroup.push_back(AddChild(*shop->gameObject(), "Page" + std::to_string(i)));
        }
    }

    // The alphas are compared exactly, which holds as long as the shop assigns 1 and .8f directly.
    // A fade or a computed value would need a tolerance.
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (const auto& tab : shop->ListShopGroupButton)
            out.push_back(tab->gameObject()->GetComponent<engine::CanvasGroup>()->alpha);
        return out;
    }

    game::Shop* shop = nullptr;
};

TEST_F(ShopPopup, EachTabShowsItsPageOnlyAtFullAlphaWithTheOthersDimmed) {
    Show(POP_UP::shop);
    EXPECT_EQ(Shown(shop->ListShopGroup), "100") << "the first showing opens on the first tab";
    EXPECT_EQ(Alphas(), (std::vector<float>{1.f, .8f, .8f}));
    EXPECT_EQ(Effects(), std::vector<std::string>{Click()}) << "with a click";
    struct Case {
        int tab;
        const char* shown;
        std::vector<float> alphas;
    };
    // Starts with tab 1 because tab 0 is already open, and ends with tab 0 to show that the first
    // page comes back.
    const Case cases[] = {
        {1, "010", {.8f, 1.f, .8f}}, {2, "001", {.8f, .8f, 1.f}}, {0, "100", {1.f, .8f, .8f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        engine::AudioDevice::ClearRecording();
        shop->ListShopGroupButton[c.tab]->onClick.Post();
        EXPECT_EQ(Shown(shop->ListShopGroup), c.shown);
        EXPECT_EQ(Alphas(), c.alphas);
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
    }
}

TEST_F(ShopPopup, ReopeningKeepsTheTabLastChosen) {
    Show(POP_UP::shop);
    // Tab 1 is not the one a first showing opens, so finding it again proves that the choice was
    // kept.
    shop->ListShopGroupButton[1]->onClick.Post();
    Hide(POP_UP::shop);
    Show(POP_UP::shop);
    EXPECT_EQ(Shown(shop->ListShopGroup), "010");
    EXPECT_EQ(Alphas(), (std::vector<float>{.8f, 1.f, .8f}));
}

TEST_F(ShopPopup, AButtonThatIsNoTabHidesEveryPageAndDimsEveryTab) {
    Show(POP_UP::shop);
    // The button lies inside the shop but is not in ListShopGroupButton, so it matches no tab and
    // no page is chosen.
    engine::Button* stranger = AddButton(*shop->gameObject(), "Stranger");
    shop->ShowShopGroup(stranger);
    EXPECT_EQ(Shown(shop->ListShopGroup), "000");
    EXPECT_EQ(Alphas(), (std::vector<float>{.8f, .8f, .8f}));
}

class MissionPopup : public SmallPopupsTest {};

TEST_F(MissionPopup, OnlyThePanelOfTheCurrentChapterShowsAndMissingPanelsAreSkipped) {
    struct Case {
        CHAPTER chapter;
        int panels;
        const char* shown;
    };
    // The panel index is the chapter's place counted from 0: chapter3 with 4 panels shows index 2,
    // "0010". Chapter4 with 2 panels would need index 3, so nothing shows and nothing is read past
    // the end.
    const Case cases[] = {{CHAPTER::chapter1, 4, "1000"}, {CHAPTER::chapter3, 4, "0010"},
                          {CHAPTER::chapter4, 4, "0001"}, {CHAPTER::chapter2, 2, "01"},
                          {CHAPTER::chapter4, 2, "00"},   {CHAPTER::chapter1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.chapter)) + " with " + std::to_string(c.panels));
        // Each row adds another popup under the same id, so the earlier one has to leave the list
        // or the manager could find it instead.
        manager->LIST_POP_UP.clear();
        game::Mission* mission = AddPopup<game::Mission>(POP_UP::mission, "Mission");
        for (int i = 0; i < c.panels; ++i)
            mission->ListMission.push_back(AddChild(*mission->gameObject(), "Panel" + std::to_string(i)));
        // Set before the showing, which is when the panel is chosen.
        data()->CURRENT_CHAPTER(c.chapter);
        Show(POP_UP::mission);
        EXPECT_EQ(Shown(mission->ListMission), c.shown);
        Hide(POP_UP::mission);
    }
}

TEST_F(MissionPopup, EveryShowingFollowsTheChapterCurrentThen) {
    game::Mission* mission = AddPopup<game::Mission>(POP_UP::mission, "Mission");
    for (int i = 0; i < 4; ++i)
        mission->ListMission.push_back(AddChild(*mission->gameObject(), "Panel" + std::to_string(i)));
    Show(POP_UP::mission);
    Hide(POP_UP::mission);
    // Changed while the popup is hidden, after it has already been shown once. A panel chosen just
    // at the first start would fail here.
    data()->CURRENT_CHAPTER(CHAPTER::chapter2);
    Show(POP_UP::mission);
    EXPECT_EQ(Shown(mission->ListMission), "0100");
}

}  // namespace
