// The launch scene's popup canvas: every popup id the game's code shows, hides or looks up (found in the
// game's own sources) is registered exactly once, on the persistent canvas of the front-most sorting layer,
// with the pieces its code drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/Loading.h"
#include "game/ui/Note.h"
#include "game/ui/Popup.h"
#include "game/ui/TheUIManager.h"
#include "tests/content/game_content_fixture.h"

namespace {
using game::TheUIManager;

// The popup ids named in the game code's calls to the popup manager (ShowPopup, HidePopup, FindPopup, and
// the menu's own ShowPopup helper), with the first file naming each. Read from the sources, so a popup a
// new call starts showing is required at once.
std::map<std::string, std::string> PopupIdsTheCodeCalls() {
    // The macro names the tests folder, so its parent is the root that holds the game and app
    // folders.
    const std::filesystem::path root = std::filesystem::path(ESCAPE_TEST_DIR).parent_path();
    // For ShowPopup(TheUIManager::POP_UP::note the third group is "note". Only an id written out
    // in the call is caught; one passed through a variable is not.
    const std::regex call(R"(\b(Show|Hide|Find)Popup\s*\(\s*(TheUIManager::)?POP_UP::(\w+))");
    std::map<std::string, std::string> ids;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators point into this string, so it needs a name and must outlive the
            // loop. Holding the whole file in one string also lets a call broken after its
            // parenthesis match.
            const std::string source = text.str();
            // emplace leaves a key that is already present alone, so a later file naming the same
            // id does not replace the first.
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                ids.emplace((*it)[3].str(), std::filesystem::relative(entry.path(), root).string());
        }
    }
    return ids;
}

// Loads the launch scene and takes the popup manager from it; a fatal failure in SetUp keeps the
// test body from running with a null manager.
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
    // Looking up an id that was never registered yields 0, so a missing popup fails below as 0
    // against 1.
    std::map<TheUIManager::POP_UP, int> count;
    for (const auto& ref : manager->LIST_POP_UP) {
        EXPECT_TRUE(ref) << "the registry holds an unset entry";
        if (ref) ++count[ref->ePopup];
    }
    const std::map<std::string, std::string> called = PopupIdsTheCodeCalls();
    // With no ids found the loop below would check nothing and pass, so a minimum number is
    // demanded first.
    EXPECT_GE(called.size(), 10u) << "the game's sources were not found or not read";
    const engine::EnumInfo& names = engine::EnumInfoOf<TheUIManager::POP_UP>();
    for (const auto& [name, file] : called) {
        int value = 0;
        // This is fatal because value would otherwise stay 0 and the count of an unrelated id
        // would be tested.
        ASSERT_TRUE(names.ValueOf(name, value)) << name << " in " << file << " is no popup id";
        EXPECT_EQ(count[static_cast<TheUIManager::POP_UP>(value)], 1)
            << "popup " << name << ", used in " << file;
    }
    // The loop above covers only ids named in calls; this one also catches duplicates among the
    // registered popups that no call names.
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
    // The last index counts as the front-most, so a layer added after this one makes the test
    // fail.
    EXPECT_EQ(engine::SortingLayer::IndexOf("global_ui"), static_cast<int>(layers.size()) - 1)
        << "the popups' layer must be the front-most";
    EXPECT_TRUE(manager->GetComponent<engine::EventSystem>()) << "the UI input must survive scene loads too";
    // Having no parent and sitting in the first loaded scene is what the test takes as being kept
    // when another scene loads.
    EXPECT_EQ(manager->gameObject()->parent(), nullptr);
    EXPECT_EQ(manager->gameObject()->scene(), engine::SceneManager::LoadedSceneAt(0))
        << "not kept across loads";

    // Unset entries are skipped here because the registration test already reports them.
    for (const auto& ref : manager->LIST_POP_UP) {
        if (!ref) continue;
        const char* name = TheUIManager::NameOf(ref->ePopup);
        EXPECT_EQ(ref->gameObject()->GetComponentInParent<TheUIManager>(), manager) << name;
        EXPECT_FALSE(ref->gameObject()->activeSelf()) << name << " must start hidden";
    }
    EXPECT_FALSE(manager->IsShowing());
}

TEST_F(PopupRegistry, TheCurtainAndTheNoteCarryThePiecesTheirCodeDrives) {
    // The cast gives null both for a popup that is not found and for one of another type, so the
    // next assertion covers both.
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
    // The expectations above do not stop the test, so a missing piece can still be null here and
    // is skipped after being reported once.
    const engine::Component* pieces[] = {note->buOK.get(), note->buBack.get(), note->txtContent.get()};
    for (const engine::Component* piece : pieces) {
        if (!piece) continue;
        // A reference may be set and still point at another popup's button or text; the nearest
        // Note above each piece must be this one.
        EXPECT_EQ(piece->gameObject()->GetComponentInParent<game::Note>(), note);
    }
}

}  // namespace
