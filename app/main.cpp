// The `escape` program: reads the command line and settings, mounts the content, opens the launch scene
// and runs the game (or a play script) until it is done.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/play/ContentFolder.h"
#include "engine/play/DataFolder.h"
#include "engine/play/LaunchOptions.h"
#include "engine/play/PlayRunner.h"
#include "engine/play/PlayScript.h"

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "escape: %s\n", line.c_str());
    return 1;
}

// Every leaf of the file becomes an override, so the file changes single values and keeps their siblings.
void OverrideLeaves(const nlohmann::json& j, const std::string& prefix) {
    if (j.is_object() && !j.empty()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            OverrideLeaves(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key());
        return;
    }
    if (!prefix.empty()) engine::Settings::Override(prefix, j);
}

bool ApplySettingsFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the settings file '" + path + "'";
        return false;
    }
    if (!engine::NestingLimit::JsonWithin(in)) {
        error = "the settings file '" + path + "' is " + engine::NestingLimit::Refusal();
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in, nullptr, true, true);
    } catch (const std::exception& e) {
        error = "the settings file '" + path + "' is not valid JSON: " + e.what();
        return false;
    }
    if (!j.is_object()) {
        error = "the settings file '" + path + "' must hold a JSON object";
        return false;
    }
    OverrideLeaves(j, "");
    return true;
}

std::string BundledFont(const std::string& contentDir) {
    std::error_code ec;
    auto path = std::filesystem::path(contentDir) / "../fonts/DejaVuSans.ttf";
    return std::filesystem::is_regular_file(path, ec) ? path.lexically_normal().string() : std::string();
}

// The last log line since `mark`, to say why something failed when the log is not echoed.
std::string LastLogLine(uint64_t mark) {
    auto lines = engine::Log::LinesSince(mark);
    return lines.empty() ? std::string() : ": " + lines.back();
}

}  // namespace

int main(int argc, char** argv) {
    // A scene still building on its worker when main returns would race the static teardown.
    struct JoinSceneBuilds {
        ~JoinSceneBuilds() {
            engine::Application::NotifyQuitting();
            engine::SceneManager::WaitForPendingBuilds(10);
        }
    } joinSceneBuilds;
    using namespace engine;
    LaunchOptions opt;
    std::string error;
    if (!LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), opt, error)) {
        std::fprintf(stderr, "escape: %s\n%s", error.c_str(), LaunchOptions::Usage());
        return 2;
    }
    if (opt.help) {
        std::fputs(LaunchOptions::Usage(), stdout);
        return 0;
    }
    Log::SetEcho(!opt.quiet);

    // The script is read before anything starts, so a malformed line costs no launch.
    PlayScript script;
    if (!opt.playFile.empty() && !PlayScript::Load(opt.playFile, script, error)) return Fail(error);

    const std::string dataDir = opt.dataDir.empty() ? DataFolder::DefaultPath() : opt.dataDir;
    if (!DataFolder::Prepare(dataDir, opt.freshData, error)) return Fail(error);
    Application::persistentDataPath(dataDir);

    // The flag names the content; else the setting "contentDir" (from the data folder's settings or
    // --settings); else the folder found beside the program.
    std::string locateError;
    std::string content = opt.contentDir.empty()
                              ? ContentFolder::Locate(ContentFolder::ExecutablePath(argv[0]), locateError)
                              : opt.contentDir;
    Settings::Load(content, dataDir);
    if (!opt.settingsFile.empty() && !ApplySettingsFile(opt.settingsFile, error)) return Fail(error);
    if (const std::string chosen = Settings::GetString("contentDir", "");
        opt.contentDir.empty() && !chosen.empty() && chosen != content) {
        content = chosen;
        Settings::Load(content, dataDir);  // the overrides read so far are kept
    }
    if (!ContentFolder::Holds(content))
        return Fail(content.empty()
                        ? locateError
                        : "the content folder '" + content + "' holds no settings.json and scenes/");
    Application::contentPath(content);
    if (!opt.store.empty()) Settings::Override("store", opt.store);
    if (opt.width > 0) {
        Settings::Override("window.width", opt.width);
        Settings::Override("window.height", opt.height);
    }
    const int width = Settings::GetInt("window.width", 1280), height = Settings::GetInt("window.height", 720);
    if (width > 0 && height > 0) Screen::SetSize(width, height);

    // The window (and its sound device) comes first, so the launch scene wakes up at the real screen size.
    std::unique_ptr<SdlBackend> window;
    if (!opt.headless) {
        SdlBackend::Options wo;
        // An installed game carries its font beside the content; the setting "window.font" still wins.
        if (const auto font = BundledFont(content); !font.empty() && !Settings::Find("window.font"))
            wo.fontPath = font;
        if (width > 0 && height > 0) {
            wo.width = width;
            wo.height = height;
        }
        window = SdlBackend::Open(wo, error);
        if (!window) return Fail(error + " (--headless runs the game without a window)");
        engine::Application::SetOpenUrlsForReal(true);  // a player at a desktop gets a browser or mailer
    }

    MountContent(Application::contentPath());
    if (opt.seed) Random::InitState(*opt.seed);
    const std::string launch = Settings::GetString("launchScene", "Menu");
    const uint64_t mark = Log::WrittenCount();
    if (!SceneManager::LoadScene(launch))
        return Fail("the launch scene '" + launch + "' did not load" + LastLogLine(mark));

    if (!opt.playFile.empty()) {
        PlayRunner::Stepper step = HeadlessBackend::Step;
        if (window) step = [&window] { window->Step(); };
        PlayRunner runner(std::move(script), step);
        if (!runner.Run()) return Fail(runner.error());
        if (!opt.quiet)
            std::fprintf(stderr, "escape: %s passed in %d frames\n", opt.playFile.c_str(),
                         runner.framesStepped());
    } else if (opt.frames && window) {
        window->Run(*opt.frames);
        if (!opt.screenshot.empty() && !window->Screenshot(opt.screenshot, error)) return Fail(error);
    } else if (opt.frames) {
        HeadlessBackend::Run(*opt.frames);
    } else if (window) {
        window->RunUntilQuit();
    } else {
        HeadlessBackend::RunPaced();
    }
    return 0;
}
