/*
 * Handlers for two play-script commands, one that writes game state and one that checks it. Each
 * handler returns true on success, or puts a message in error and returns false. Register hands
 * them to the PlayRunner and runs from the initializer of a namespace-scope constant, so nothing
 * has to call it by hand.
 */
#include "game/frontend/StoryPlayCommands.h"

#include <string>

#include "engine/content/EnumInfo.h"
#include "engine/core/Application.h"
#include "engine/play/PlayRunner.h"
#include "game/foundation/TheDataManager.h"

namespace game {

namespace {
using Cmd = const engine::PlayCommand&;

// How many of the opened links the last expect-url has already looked at.
size_t g_urlMark = 0;

bool SetChapterFinished(engine::PlayRunner&, Cmd c, std::string& error) {
    int chapter = 0;
    if (!engine::EnumInfoOf<TheEnumManager::CHAPTER>().ValueOf(c.args[0], chapter)) {
        error = "set-chapter-finished: '" + c.args[0] + "' names no chapter (chapter1 to chapter4)";
        return false;
    }
    bool finished = false;
    if (!engine::PlayRunner::ParseBool(c.args[1], finished)) {
        error = "set-chapter-finished needs true or false, not '" + c.args[1] + "'";
        return false;
    }
    TheDataManager* data = TheDataManager::GetInstance();
    // A missing data manager ends in the same error as a missing record.
    auto record = data ? data->GetChapterData(static_cast<TheEnumManager::CHAPTER>(chapter)) : nullptr;
    if (!record) {
        error = "set-chapter-finished: there is no record for " + c.args[0];
        return false;
    }
    record->IsFinished(finished);
    return true;
}

bool ExpectUrl(engine::PlayRunner&, Cmd c, std::string& error) {
    const auto& urls = engine::Application::OpenedUrls();
    if (g_urlMark > urls.size()) g_urlMark = 0;  // the record was cleared
    // Only links past the mark count: with mark 2 and three links the third is compared, with mark
    // 3 it is "none".
    const std::string last = urls.size() > g_urlMark ? urls.back() : std::string("none");
    // Moved before the comparison, so a failed check uses up its links too.
    g_urlMark = urls.size();
    const std::string& want = c.args[0];
    // A lone "*" is compared literally; "ab*" accepts "abc", as rfind from position 0 tests only
    // the start.
    const bool prefix = want.size() > 1 && want.back() == '*';
    if (prefix ? last.rfind(want.substr(0, want.size() - 1), 0) == 0 : last == want) return true;
    error = "expected the link " + want + " to be opened last, it is " + last;
    return false;
}

const bool g_registered = (StoryPlayCommands::Register(), true);
}  // namespace

void StoryPlayCommands::Register() {
    (void)g_registered;
    engine::PlayRunner::RegisterCommand("set-chapter-finished", 2, 2,
                                        "set-chapter-finished CHAPTER true|false", SetChapterFinished);
    engine::PlayRunner::RegisterCommand("expect-url", 1, 1, "expect-url URL|none", ExpectUrl);
}

}  // namespace game
