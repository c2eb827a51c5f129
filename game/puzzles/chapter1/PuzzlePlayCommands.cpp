/*
 * Gives play scripts one command that enters a puzzle room and one that checks its puzzle. Both
 * resolve their path through RoomAt and report failure by returning false. Initialising
 * g_registered calls Register, which hands both handlers to the runner.
 */
#include "game/puzzles/chapter1/PuzzlePlayCommands.h"

#include <string>

#include "engine/play/PlayRunner.h"
#include "game/puzzles/Password.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/TheRoomManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

PuzzleRoom* RoomAt(const std::string& path, std::string& error) {
    engine::GameObject* object = engine::PlayRunner::FindObject(path, error);
    if (!object) return nullptr;
    PuzzleRoom* room = object->GetComponent<PuzzleRoom>();
    // Only an object without a room component gets its message here; a failed lookup is left to
    // FindObject, which receives the same `error`.
    if (!room) error = "'" + path + "' is no puzzle room";
    return room;
}

bool EnterPuzzleRoom(engine::PlayRunner&, Cmd c, std::string& error) {
    PuzzleRoom* room = RoomAt(c.args[0], error);
    if (!room) return false;
    TheRoomManager* manager = TheRoomManager::GetInstance();
    if (!manager) {
        error = "enter-puzzle-room: the scene has no room manager";
        return false;
    }
    // Success means only that Load was called; whether the room opened is not tested here.
    manager->Load(room);
    return true;
}

bool ExpectSolved(engine::PlayRunner&, Cmd c, std::string& error) {
    // Only the exact words pass, so "True" or "1" is rejected. The later comparison can therefore
    // take anything other than "true" as false.
    if (c.args[1] != "true" && c.args[1] != "false") {
        error = "expect-solved needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    PuzzleRoom* room = RoomAt(c.args[0], error);
    if (!room) return false;
    Password* puzzle = room->thisPassword();
    if (!puzzle) {
        error = "'" + c.args[0] + "' holds no puzzle";
        return false;
    }
    bool expected = c.args[1] == "true";
    if (puzzle->UNLOCKED() == expected) return true;
    error = "expected the puzzle in '" + c.args[0] + "' " + (expected ? "solved" : "unsolved") + ", it is " +
            (puzzle->UNLOCKED() ? "solved" : "unsolved");
    return false;
}

const bool g_registered = (PuzzlePlayCommands::Register(), true);
}  // namespace

void PuzzlePlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("enter-puzzle-room", 1, 1, "enter-puzzle-room PATH", EnterPuzzleRoom);
    engine::PlayRunner::RegisterCommand("expect-solved", 2, 2, "expect-solved PATH true|false", ExpectSolved);
}

}  // namespace game
