/*
 * Lets a play script show a popup or a note and test whether a popup is showing. Each handler
 * turns its name argument into an enum value, fetches the popup manager and then acts; when a step
 * fails it returns false with a message in error.
 */
#include "game/ui/UiPlayCommands.h"

#include <string>

#include "engine/play/PlayRunner.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;
using POP_UP = TheUIManager::POP_UP;

// Looks the text up among the names listed for E, so "shop" gives POP_UP::shop (8). An unknown
// name leaves value as it was; what only words the message.
template <class E>
bool ParseName(const std::string& text, E& value, const char* what, std::string& error) {
    int number = 0;
    if (!engine::EnumInfoOf<E>().ValueOf(text, number)) {
        error = std::string("unknown ") + what + " '" + text + "'";
        return false;
    }
    value = static_cast<E>(number);
    return true;
}

TheUIManager* Manager(Cmd c, std::string& error) {
    TheUIManager* manager = TheUIManager::GetInstance();
    if (!manager) error = c.name + ": there is no popup manager";
    return manager;
}

bool ShowPopup(engine::PlayRunner& r, Cmd c, std::string& error) {
    POP_UP id{};
    if (!ParseName(c.args[0], id, "popup", error)) return false;
    TheUIManager* manager = Manager(c, error);
    if (!manager) return false;
    manager->ShowPopup(id);
    r.Step(1);
    return true;
}

bool ShowNote(engine::PlayRunner& r, Cmd c, std::string& error) {
    Note::NOTE id{};
    if (!ParseName(c.args[0], id, "note", error)) return false;
    TheUIManager* manager = Manager(c, error);
    if (!manager) return false;
    // The popup is requested before the note is looked up, so a failure below comes with that
    // request already made.
    manager->ShowPopup(POP_UP::note);
    Note* note = Note::Instance();
    if (!note) {
        error = "show-note: no note popup is registered";
        return false;
    }
    note->ShowContent(id);
    r.Step(1);
    return true;
}

bool ExpectPopup(engine::PlayRunner&, Cmd c, std::string& error) {
    POP_UP id{};
    if (!ParseName(c.args[0], id, "popup", error)) return false;
    bool want = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], want)) {
        error = "expect-popup needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    TheUIManager* manager = Manager(c, error);
    if (!manager) return false;
    if (manager->IsShowing(id) == want) return true;
    error = "expected the popup " + c.args[0] + (want ? " to show, it does not" : " not to show, it does");
    return false;
}

// The comma expression runs Register during static initialisation and then yields true.
const bool g_registered = (UiPlayCommands::Register(), true);
}  // namespace

void UiPlayCommands::Register() {
    (void)g_registered;
    // The two numbers are the least and most arguments a command takes; the handlers index c.args
    // without a check because of them.
    engine::PlayRunner::RegisterCommand("show-popup", 1, 1, "show-popup NAME", ShowPopup);
    engine::PlayRunner::RegisterCommand("show-note", 1, 1, "show-note NAME", ShowNote);
    engine::PlayRunner::RegisterCommand("expect-popup", 2, 2, "expect-popup NAME true|false", ExpectPopup);
}

}  // namespace game
