/*
 * Gives the play runner two script commands for scene changes. Both handlers look the loader up
 * through one shared helper at each call, and report a failure by filling the error text and
 * returning false.
 */
#include "game/flow/FlowPlayCommands.h"

#include <string>

#include "engine/play/PlayRunner.h"
#include "game/flow/TheSceneManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

TheSceneManager* Loader(Cmd c, std::string& error) {
    TheSceneManager* loader = TheSceneManager::GetInstance();
    if (!loader) error = c.name + ": there is no scene loader";
    return loader;
}

bool RequestScene(engine::PlayRunner& r, Cmd c, std::string& error) {
    int value = 0;
    if (!engine::EnumInfoOf<TheSceneManager::SCENE>().ValueOf(c.args[0], value)) {
        error = "request-scene: '" + c.args[0] + "' names no scene of the loader";
        return false;
    }
    TheSceneManager* loader = Loader(c, error);
    if (!loader) return false;
    // The request returns at once and is dropped while another load runs, so success here means a
    // known name and an existing loader, not an opened scene.
    loader->OpenScene(static_cast<TheSceneManager::SCENE>(value));
    r.Step(1);
    return true;
}

bool ExpectLoading(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[0], want)) {
        error = "expect-loading needs true or false, not '" + c.args[0] + "'";
        return false;
    }
    TheSceneManager* loader = Loader(c, error);
    if (!loader) return false;
    if (loader->isLoadingScene == want) return true;
    error = want ? "expected a scene load to run, none does" : "expected no scene load, one is running";
    return false;
}

// Initialising this constant is what runs the registration; the comma operator drops the void
// result and yields true.
const bool g_registered = (FlowPlayCommands::Register(), true);
}  // namespace

void FlowPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("request-scene", 1, 1, "request-scene NAME", RequestScene);
    engine::PlayRunner::RegisterCommand("expect-loading", 1, 1, "expect-loading true|false", ExpectLoading);
}

}  // namespace game
