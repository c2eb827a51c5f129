// The launch scene's popup canvas: every popup id the game's code shows is registered exactly once, on
// the persistent canvas of the front-most sorting layer, with the pieces its code drives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/Loading.h"
#include "game/ui/Note.h"
#include "game/ui/Popup.h"
#include "game/ui/RequiredPopups.h"
#include "game/ui/TheUIManager.h"
#include "tests/content/game_content_fixture.h"

namespace {
using game::TheUIManager;

class PopupRegistry : public content_test::GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
        manager = TheUIManager::GetInstance();
        ASSERT_TRUE(manager) << "the launch scene has no popup manager";
    }

    TheUIManager* manager = nullptr;
};

TEST_F(PopupRegistry, EveryPopupTheCodeShowsIsRegisteredExactlyOnce) {
    std::map<TheUIManager::POP_UP, int> count;
    for (const auto& ref : manager->LIST_POP_UP) {
        EXPECT_TRUE(ref) << "the registry holds an unset entry";
        if (ref) ++count[ref->ePopup];
    }
    for (TheUIManager::POP_UP id : game::RequiredPopups::Ids())
        EXPECT_EQ(count[id], 1) << "popup " << TheUIManager::NameOf(id);
    for (const auto& [id, n] : count)
        EXPECT_LE(n, 1) << "popup " << TheUIManager::NameOf(id) << " is registered twice";
}

TEST_F(PopupRegistry, ThePopupsLiveOnThePersistentCanvasOfTheFrontLayerAndStartHidden) {
    auto* canvas = manager->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(manager->thisCanvas.get(), canvas);
    EXPECT_EQ(canvas->sortingLayerName, "global_ui");
    EXPECT_EQ(canvas->sortingOrder, 10000);
    const auto& layers = engine::SortingLayer::names();
    EXPECT_EQ(engine::SortingLayer::IndexOf("global_ui"), static_cast<int>(layers.size()) - 1)
        << "the popups' layer must be the front-most";
    EXPECT_TRUE(manager->GetComponent<engine::EventSystem>()) << "the UI input must survive scene loads too";
    EXPECT_EQ(manager->gameObject()->parent(), nullptr);
    EXPECT_EQ(manager->gameObject()->scene(), engine::SceneManager::LoadedSceneAt(0))
        << "not kept across loads";

    for (const auto& ref : manager->LIST_POP_UP) {
        if (!ref) continue;
        const char* name = TheUIManager::NameOf(ref->ePopup);
        EXPECT_EQ(ref->gameObject()->GetComponentInParent<TheUIManager>(), manager) << name;
        EXPECT_FALSE(ref->gameObject()->activeSelf()) << name << " must start hidden";
    }
    EXPECT_FALSE(manager->IsShowing());
}

TEST_F(PopupRegistry, TheCurtainAndTheNoteCarryThePiecesTheirCodeDrives) {
    auto* curtain = dynamic_cast<game::Loading*>(manager->FindPopup(TheUIManager::POP_UP::loading));
    ASSERT_TRUE(curtain) << "the loading popup is not a Loading";
    EXPECT_TRUE(curtain->imaLoading);
    EXPECT_TRUE(curtain->txtLoading);
    EXPECT_FALSE(curtain->buBack) << "the curtain cannot be closed by the player";

    auto* note = dynamic_cast<game::Note*>(manager->FindPopup(TheUIManager::POP_UP::note));
    ASSERT_TRUE(note) << "the note popup is not a Note";
    EXPECT_TRUE(note->buOK);
    EXPECT_TRUE(note->buBack);
    EXPECT_TRUE(note->txtContent);
    const engine::Component* pieces[] = {note->buOK.get(), note->buBack.get(), note->txtContent.get()};
    for (const engine::Component* piece : pieces) {
        if (!piece) continue;
        EXPECT_EQ(piece->gameObject()->GetComponentInParent<game::Note>(), note);
    }
}

}  // namespace
