// A code-made main menu (its eight buttons, the starting panel and the loading bar) over the scene
// loader's fixture, with the settings and tutorial popups registered and a game-info asset for the store.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "flow_scene_loader_fixture.h"
#include "game/foundation/InfoGame.h"
#include "game/frontend/MainCode_Menu.h"

namespace frontend_test {

using game::MainCode_Menu;
using ui_test::POP_UP;
using ui_test::STATE;

// Public, so the tables of cases can reach the menu and the popups.
class MenuTest : public flow_test::SceneLoaderTest {
  public:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        AddPopup(POP_UP::setting, "Setting");
        AddPopup(POP_UP::tutorial, "Tutorial");
        info.ePlatform = game::TheEnumManager::PLATFORM::google_play;
        info.strLinkMoreGame = "https://example.org/more-games";
        data()->INFO_GAME_MANAGER._list = {&info};
        data()->INFO_GAME_MANAGER.eTargetStore = game::TheEnumManager::PLATFORM::google_play;
    }

    static game::TheDataManager* data() { return game::TheDataManager::GetInstance(); }

    // The player has played a chapter `plays` times.
    static void SetPlays(int plays) { data()->GAME_DATA()->iPlayingCountTime(plays); }

    // The menu on its own root, woken and started.
    MainCode_Menu* AddMenu() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("Menu");
        root->SetActive(false);
        menu = root->AddComponent<MainCode_Menu>();
        menu->buSetting = Button(*root, "Setting");
        menu->buTutorial = Button(*root, "Tutorial");
        menu->buMoreGames = Button(*root, "MoreGames");
        menu->buTabToplay = Button(*root, "TapToPlay");
        menu->buCallPrivacyForm = Button(*root, "Privacy");
        menu->buResetConsent = Button(*root, "ResetConsent");
        engine::GameObject* panel = root->AddChild(std::make_unique<engine::GameObject>("StartingPanel"));
        menu->objStartingPopup = panel;
        menu->buContinue = Button(*panel, "Continue");
        continueGroup = menu->buContinue->gameObject()->AddComponent<engine::CanvasGroup>();
        menu->buNewGame = Button(*panel, "NewGame");
        engine::GameObject* bar = root->AddChild(std::make_unique<engine::GameObject>("LoadingBar"));
        bar->SetActive(false);
        menu->thisLoadingBar.objPopup = bar;
        engine::GameObject* fill = bar->AddChild(std::make_unique<engine::GameObject>("Fill"));
        menu->thisLoadingBar.imaLoadingBar = fill->AddComponent<engine::Image>();
        menu->thisLoadingBar.imaLoadingBar->fillAmount = 0;
        root->SetActive(true);
        Step();
        return menu;
    }

    static engine::Button* Button(engine::GameObject& parent, const std::string& name) {
        return AddButton(parent, name);
    }

    static int Clicks() {
        int n = 0;
        for (const std::string& fx : Effects())
            if (fx == Click()) ++n;
        return n;
    }

    bool Shown(POP_UP id) const { return manager->IsShowing(id); }

    game::InfoGame info;
    MainCode_Menu* menu = nullptr;
    engine::CanvasGroup* continueGroup = nullptr;
};

}  // namespace frontend_test
