/*
 * Adds two checks to the play runner. Each handler finds an object, reads its state and returns
 * true on a match, or false with the mismatch described in `error`. Both read their two arguments
 * without testing the count, so they depend on a call that carries both.
 */
#include "game/puzzles/chapter1/PuzzleCardPlayCommands.h"

#include <string>

#include "engine/play/PlayRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/PasswordCard.h"
#include "game/world/PuzzleRoom.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool ExpectSprite(engine::PlayRunner&, Cmd c, std::string& error) {
    engine::GameObject* object = engine::PlayRunner::FindObject(c.args[0], error);
    if (!object) return false;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        error = "'" + c.args[0] + "' has no sprite renderer";
        return false;
    }
    // A renderer without a sprite reads as "none", so a script can expect an empty picture by that
    // word.
    std::string shown = renderer->sprite ? renderer->sprite->id() : "none";
    if (shown == c.args[1]) return true;
    error = "expected '" + c.args[0] + "' to show " + c.args[1] + ", it shows " + shown;
    return false;
}

bool ExpectCardLock(engine::PlayRunner&, Cmd c, std::string& error) {
    bool want = false;
    // Parsed before the lookup, so a malformed value is reported even when the path is wrong too.
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-card-lock needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    engine::GameObject* object = engine::PlayRunner::FindObject(c.args[0], error);
    if (!object) return false;
    auto* room = object->GetComponent<PuzzleRoom>();
    // The cast gives null for a puzzle of another kind, so an object without a room, a room
    // without a puzzle and a room with a different puzzle share one message.
    auto* cards = room ? dynamic_cast<PasswordCard*>(room->thisPassword()) : nullptr;
    if (!cards) {
        error = "'" + c.args[0] + "' holds no card puzzle";
        return false;
    }
    if (cards->IS_LOCKED_PUZZLE() == want) return true;
    error = "expected the cards in '" + c.args[0] + "' " + (want ? "blocked" : "free") + ", they are " +
            (cards->IS_LOCKED_PUZZLE() ? "blocked" : "free");
    return false;
}

// The comma expression runs Register for its effect during static initialisation and then stores
// true.
const bool g_registered = (PuzzleCardPlayCommands::Register(), true);
}  // namespace

void PuzzleCardPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-sprite", 2, 2, "expect-sprite PATH ID", ExpectSprite);
    engine::PlayRunner::RegisterCommand("expect-card-lock", 2, 2, "expect-card-lock PATH true|false",
                                        ExpectCardLock);
}

}  // namespace game
