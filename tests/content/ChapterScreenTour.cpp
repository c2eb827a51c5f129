/*
 * Drives the game on the headless backend into chapter 1 and brings its rooms on screen for the
 * rule checker. Open has to succeed first, since the room list comes from the live TheRoomManager.
 * CheckRoom then finds a room by name, waits until it is shown and the fade is over, and passes
 * the checker one view, or two for a room that pans. A false result with a text in error means the
 * tour could not get that far; broken screen rules go to out instead.
 */
#include "tests/content/ChapterScreenTour.h"

#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/play/PlayRunner.h"
#include "engine/ui/Image.h"
#include "game/world/CameraFader.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/RoomCameraSwipeMove.h"
#include "game/world/TheRoomManager.h"

namespace content_test {

namespace {
void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::HeadlessBackend::Step();
}

bool RunScript(const std::string& text, std::string& error) {
    engine::PlayScript script;
    if (!engine::PlayScript::Parse(text, "screen-tour", script, error)) return false;
    engine::PlayRunner runner(std::move(script), engine::HeadlessBackend::Step);
    if (runner.Run()) return true;
    // Copied out here because the runner and its text end with this function.
    error = runner.error();
    return false;
}

game::Room* RoomNamed(const std::string& name) {
    game::TheRoomManager* manager = game::TheRoomManager::GetInstance();
    if (!manager) return nullptr;
    // Empty entries are skipped, and if two rooms share a name the first in the list is taken.
    for (const auto& ref : manager->ListAllRoom)
        if (ref && ref->gameObject()->name() == name) return ref.get();
    return nullptr;
}

// The room shown and the screen clear again, as a player would wait for it.
bool ShowRoom(game::Room& room, std::string& error) {
    // Used without a null test: the room passed in was found by RoomNamed, which needs the manager
    // to find one.
    game::TheRoomManager* manager = game::TheRoomManager::GetInstance();
    // A room that is already current is not loaded again, but the loop still waits for a fade that
    // may be running.
    if (manager->CURRENT_ROOM() != &room) manager->Load(&room);
    // The limit is 600 frames, the 10 s of the error text at 60 frames a second, so a fade that
    // never ends fails the check instead of hanging it.
    for (int frame = 0; frame < 600; ++frame) {
        Step(1);
        const game::CameraFader* fader = game::CameraFader::GetInstance();
        const engine::Image* sheet = fader ? fader->fadeImage.get() : nullptr;
        const bool dark = sheet && sheet->gameObject()->activeInHierarchy();
        // The room can be current while the fade sheet still covers it, so all three conditions
        // are needed. Without a fader or a sheet the screen counts as clear.
        if (manager->CURRENT_ROOM() == &room && !manager->isLoading && !dark) {
            Step(2);
            return true;
        }
    }
    error = "the room '" + room.gameObject()->name() + "' did not come on screen within 10 s";
    return false;
}
}  // namespace

const std::vector<ChapterScreenTour::Aspect>& ChapterScreenTour::Aspects() {
    // The height stays 720 and only the width changes: 1680 / 720 is 2.33 for 21:9, and 960 / 720
    // is 1.33 for 4:3. Being static, the list outlives the call that returns a reference to it.
    static const std::vector<Aspect> aspects = {
        {"16:9 (1280x720)", 1280, 720}, {"21:9 (1680x720)", 1680, 720}, {"4:3 (960x720)", 960, 720}};
    return aspects;
}

bool ChapterScreenTour::Open(const Aspect& aspect, const std::string& dataDir, std::string& error) {
    engine::Engine::Reset();
    engine::Settings::Reset();
    std::error_code ec;
    // Everything in dataDir is deleted, so it must be a folder kept for this tour. Progress saved
    // by an earlier run would otherwise change what the chapter shows.
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir, ec);
    engine::Application::persistentDataPath(dataDir);
    engine::Settings::Load(engine::Application::contentPath(), dataDir);
    // No ad, consent form or network gets between the player and the chapter.
    engine::Settings::Override("reachability", "on");
    engine::Settings::Override("ads.primary.fill", 0);
    engine::Settings::Override("ads.secondary.fill", 0);
    engine::Settings::Override("consent.region", "other");
    engine::MountContent(engine::Application::contentPath());
    // Set before the first scene loads, so the screens are laid out for this shape from the
    // beginning.
    engine::Screen::SetSize(aspect.width, aspect.height);
    if (!engine::SceneManager::LoadScene("Menu")) {
        error = "the title screen did not load";
        return false;
    }
    // The two expectations at the end make Open succeed only when Chapter1 is the scene and the
    // game is Running.
    return RunScript(
        "frames 2\nset-play-count 1\nrequest-scene Chapter1\nwait 4\nexpect-scene Chapter1\n"
        "expect-state Running\n",
        error);
}

std::vector<std::string> ChapterScreenTour::RoomNames() {
    std::vector<std::string> names;
    if (game::TheRoomManager* manager = game::TheRoomManager::GetInstance())
        for (const auto& ref : manager->ListAllRoom)
            if (ref) names.push_back(ref->gameObject()->name());
    return names;
}

bool ChapterScreenTour::CheckRoom(const std::string& name, const Aspect& aspect, ScreenRuleChecker& checker,
                                  std::vector<ScreenViolation>& out, std::string& error) {
    game::Room* room = RoomNamed(name);
    if (!room) {
        error = "the chapter has no room '" + name + "'";
        return false;
    }
    if (!ShowRoom(*room, error)) return false;
    engine::Camera* camera = room->thisRoomCamera.get();
    ScreenRuleChecker::View view{name, aspect.name, "fixed view", room->gameObject(), camera};
    auto* pan = room->gameObject()->GetComponent<game::RoomCameraSwipeMove>();
    // A room that cannot pan, or has no camera to move, is checked once as it stands and with
    // coverScreen off. The panning views below leave coverScreen at its default.
    if (!pan || !camera) {
        view.coverScreen = false;
        checker.Check(view, out);
        return true;
    }
    view.panFrom = pan->minX;
    view.panTo = pan->maxX;
    engine::Transform& tr = camera->gameObject()->transform();
    // Only the two ends are checked: with minX -3 and maxX 3 the camera is looked through at x -3
    // and then at x 3.
    const std::pair<const char*, float> ends[] = {{"left pan end", pan->minX}, {"right pan end", pan->maxX}};
    for (const auto& [label, x] : ends) {
        engine::Vector3 p = tr.position();
        // Only x changes; y and z keep the values the camera has at that moment.
        tr.position({x, p.y, p.z});
        // Lets frames pass with the camera at its new place before the checker looks.
        Step(2);
        view.pan = label;
        checker.Check(view, out);
    }
    // True says that the room was examined, even if the checker found broken rules. The camera is
    // not put back to where it was before the check.
    return true;
}

}  // namespace content_test
