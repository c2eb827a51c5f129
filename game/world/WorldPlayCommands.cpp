/*
 * Adds commands to the play runner that check a chapter scene: the current and the saved room, an
 * object's position and the button group in front. A handler returns true when its check holds,
 * and otherwise false with the reason in error. The handlers look up the singletons anew on each
 * call, so they see the state at that moment. Registration happens during static initialization.
 */
#include "game/world/WorldPlayCommands.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/play/PlayRunner.h"
#include "game/foundation/TheDataManager.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/TheRoomManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool ExpectRoom(engine::PlayRunner&, Cmd c, std::string& error) {
    TheRoomManager* rooms = TheRoomManager::GetInstance();
    if (!rooms) {
        error = "expect-room: there is no room manager";
        return false;
    }
    Room* current = rooms->CURRENT_ROOM();
    // Without a current room the name becomes "none", so expecting "none" passes then.
    std::string name = current ? current->gameObject()->name() : std::string("none");
    if (name == c.args[0]) return true;
    error = "expected the room '" + c.args[0] + "', the current room is '" + name + "'";
    return false;
}

bool ExpectSavedRoom(engine::PlayRunner&, Cmd c, std::string& error) {
    int want = 0;
    if (!engine::PlayRunner::ParseInt(c.args[0], want)) {
        error = "expect-saved-room needs a whole number, not '" + c.args[0] + "'";
        return false;
    }
    TheDataManager* data = TheDataManager::GetInstance();
    // A manager without a record ends here as well, with the same message.
    if (!data || !data->GAME_DATA()) {
        error = "expect-saved-room: there is no data manager";
        return false;
    }
    // This is a position in the room manager's ListAllRoom, puzzle rooms included, not a count of
    // main rooms.
    int saved = data->GAME_DATA()->isCurrentRoom();
    if (saved == want) return true;
    error = "expected the saved room " + c.args[0] + ", the record holds " + std::to_string(saved);
    return false;
}

// An object's world x (axis 0) or y (axis 1), to a hundredth of a unit.
bool ExpectAxis(Cmd c, int axis, std::string& error) {
    const std::string name = axis == 0 ? "x" : "y";
    double want = 0;
    if (!engine::PlayRunner::ParseNumber(c.args[1], want)) {
        error = "expect-" + name + " needs a number, not '" + c.args[1] + "'";
        return false;
    }
    engine::GameObject* object = engine::PlayRunner::FindObject(c.args[0], error);
    if (!object) return false;
    const auto p = object->transform().position();
    const float got = axis == 0 ? p.x : p.y;
    // The bound is exclusive and leaves room for float rounding: for a wanted 2.5, 2.504 passes
    // and 2.52 fails.
    if (std::fabs(got - want) < 0.01) return true;
    error = "expected " + c.args[0] + " at " + name + " " + c.args[1] + ", it is at " + name + " " +
            std::to_string(got);
    return false;
}

bool ExpectX(engine::PlayRunner&, Cmd c, std::string& error) {
    return ExpectAxis(c, 0, error);
}

bool ExpectY(engine::PlayRunner&, Cmd c, std::string& error) {
    return ExpectAxis(c, 1, error);
}

bool ExpectCameraGroup(engine::PlayRunner&, Cmd c, std::string& error) {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    if (!gameplay) {
        error = "expect-camera-group: there is no chapter scene controller";
        return false;
    }
    const GameplayUI& ui = gameplay->thisGameplayUI;
    auto shown = [](const engine::Ref<CanvasGroupController>& g) { return g && g->isShowing(); };
    // The first group that shows wins, so the order ranks them: with zoom and room both showing,
    // the front is "zoom". An empty reference counts as not showing.
    std::string front = shown(ui.UiGroup_ZoomeItem)    ? "zoom"
                        : shown(ui.UiGroup_PuzzleRoom) ? "puzzle"
                        : shown(ui.UiGroup_NormalRoom) ? "room"
                                                       : "none";
    // An unknown word gets no message of its own; it simply fails to match. The word "none" passes
    // when no group shows.
    if (c.args[0] == front) return true;
    error = "expected the " + c.args[0] + " button group in front, it is " + front;
    return false;
}

// The comma expression runs Register for its effect and yields true, so the constant is there for
// its initializer.
const bool g_registered = (WorldPlayCommands::Register(), true);
}  // namespace

// The handlers index c.args without checking its size, so the counts given here must cover what
// they read: two for expect-x and expect-y, one for the others.
void WorldPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-room", 1, 1, "expect-room NAME", ExpectRoom);
    engine::PlayRunner::RegisterCommand("expect-saved-room", 1, 1, "expect-saved-room N", ExpectSavedRoom);
    engine::PlayRunner::RegisterCommand("expect-x", 2, 2, "expect-x PATH X", ExpectX);
    engine::PlayRunner::RegisterCommand("expect-y", 2, 2, "expect-y PATH Y", ExpectY);
    engine::PlayRunner::RegisterCommand("expect-camera-group", 1, 1, "expect-camera-group room|puzzle|zoom",
                                        ExpectCameraGroup);
}

}  // namespace game
