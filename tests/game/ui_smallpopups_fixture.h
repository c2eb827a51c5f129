// The small popups over the popup manager fixture: a game-info asset with every link set, and code-made
// buttons with caption texts and pages.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/InfoGame.h"
#include "ui_fixture.h"

namespace smallpopups_test {

using namespace ui_test;

class SmallPopupsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        info = std::make_unique<game::InfoGame>();
        info->ePlatform = game::TheEnumManager::PLATFORM::google_play;
        info->NAME_GAME = "Hollow Manor";
        info->strEmailReport = "support@example.org";
        info->strWebsite = "https://example.org/web";
        info->strFacebook = "https://example.org/social";
        info->strLinkMoreGame = "https://example.org/more";
        info->strLinkLike = "https://example.org/store";
        data()->INFO_GAME_MANAGER._list = {info.get()};
        data()->INFO_GAME_MANAGER.eTargetStore = info->ePlatform;
    }

    static game::TheDataManager* data() { return game::TheDataManager::GetInstance(); }

    // A button with a caption text on a child, as the content makes them.
    static engine::Button* AddCaptionedButton(engine::GameObject& parent, const std::string& name) {
        engine::Button* button = AddButton(parent, name);
        engine::GameObject* label =
            button->gameObject()->AddChild(std::make_unique<engine::GameObject>("Label"));
        label->AddComponent<engine::Text>();
        return button;
    }
    static std::string Caption(const engine::Button* button) {
        return button->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
    }

    static engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(std::make_unique<engine::GameObject>(name));
    }

    // Which of the objects are active, as a string of 1 and 0.
    static std::string Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::string out;
        for (const auto& o : objects) out += o->activeSelf() ? '1' : '0';
        return out;
    }

    // Shows the popup and runs its start step.
    void Show(POP_UP id) {
        manager->ShowPopup(id);
        Step();
    }
    // Asks for the hide and steps to the frame it takes effect.
    void Hide(POP_UP id) {
        manager->HidePopup(id, 0);
        Step();
    }

    static const std::vector<std::string>& Opened() { return engine::Application::OpenedUrls(); }

    std::unique_ptr<game::InfoGame> info;
};

}  // namespace smallpopups_test
