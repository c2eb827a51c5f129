/*
 * Adds a play-script check that finds an object, reads the sprite id of its image and compares it
 * with the expected one. A mismatch reports both values in error. Registration happens in the
 * initializer of a namespace-scope constant.
 */
#include "game/hints/HintPlayCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/play/PlayRunner.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

bool ExpectImage(engine::PlayRunner&, Cmd c, std::string& error) {
    engine::GameObject* object = engine::PlayRunner::FindObject(c.args[0], error);
    if (!object) return false;
    auto* image = object->GetComponent<engine::Image>();
    if (!image) {
        error = "'" + c.args[0] + "' has no image";
        return false;
    }
    // An image without a sprite reads as "none", so a script can also check that a picture is
    // empty.
    const std::string shown = image->sprite ? image->sprite->id() : "none";
    if (shown == c.args[1]) return true;
    error = "expected the image '" + c.args[0] + "' to show " + c.args[1] + ", it shows " + shown;
    return false;
}

const bool g_registered = (HintPlayCommands::Register(), true);
}  // namespace

void HintPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("expect-image", 2, 2, "expect-image PATH ID|none", ExpectImage);
}

}  // namespace game
