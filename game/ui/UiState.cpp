/*
 * Works out the game state from what is showing now, with no count of openings and closings to
 * keep in step. Refresh asks the popup manager, the registered screens and the scene loader, and
 * sets one of two states. The screens live in one static list.
 */
#include "game/ui/UiState.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/StaticReset.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/GameLoop.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {
// owner serves only as an identity to compare; life tells whether it still exists.
struct Screen {
    const engine::Object* owner;
    std::weak_ptr<const void> life;
    std::function<bool()> isShowing;
};
// A function-local static exists from its first use, whatever the order of static initialisation.
std::vector<Screen>& Screens() {
    static std::vector<Screen> screens;
    return screens;
}
const bool g_registered = (engine::StaticReset::Register([] { UiState::Reset(); }), true);
}  // namespace

bool UiState::IsAnyShowing() {
    (void)g_registered;
    if (TheUIManager* manager = TheUIManager::GetInstance(); manager && manager->IsShowing()) return true;
    auto& screens = Screens();
    // Entries of destroyed owners go before the tests run, since a test may reach into its owner.
    std::erase_if(screens, [](const Screen& s) { return s.life.expired(); });
    // A copy, so a screen whose test registers or removes screens cannot upset the walk.
    const std::vector<Screen> snapshot = screens;
    return std::any_of(snapshot.begin(), snapshot.end(), [](const Screen& s) { return s.isShowing(); });
}

bool UiState::IsLoadingScene() {
    const TheSceneManager* loader = TheSceneManager::GetInstance();
    return loader && loader->isLoadingScene;
}

void UiState::Refresh() {
    const bool blocked = IsAnyShowing() || IsLoadingScene();
    GameLoop::SetState(blocked ? GameLoop::STATE::ShowingUI : GameLoop::STATE::Running);
}

void UiState::AddScreen(const engine::Object* owner, std::function<bool()> isShowing) {
    if (!owner || !isShowing) return;
    RemoveScreen(owner);
    Screens().push_back(Screen{owner, owner->Life(), std::move(isShowing)});
}

void UiState::RemoveScreen(const engine::Object* owner) {
    std::erase_if(Screens(), [owner](const Screen& s) { return s.owner == owner; });
}

void UiState::Reset() {
    Screens().clear();
}

}  // namespace game
