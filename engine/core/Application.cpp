/*
 * Holds process-wide application settings and the quit state in one static structure, and opens
 * links on request. Most accessors just read or store a value. Quitting has two steps: Quit raises
 * a flag that can be polled, and NotifyQuitting posts the event. Reset is registered with
 * StaticReset and restores defaults, except for the two folder paths.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

Event<> Application::onQuitting;

namespace {
struct AppState {
    std::string dataPath = "data";
    std::string contentPath = std::string(ESCAPE_SOURCE_DIR) + "/content";
    int targetFrameRate = -1;
    int sleepTimeout = -2;
    std::vector<std::string> opened;
    bool openForReal = false;
    bool quitting = false;
    bool notified = false;
};
// Created on first use, so static initialisers elsewhere can call in before this file's own have
// run.
AppState& S() {
    static AppState s;
    return s;
}
// The comma expression yields a bool, which lets the registration run as the initialiser of a
// namespace-scope constant.
const bool g_registered = (StaticReset::Register([] { Application::Reset(); }), true);
}  // namespace

const std::string& Application::persistentDataPath() {
    (void)g_registered;
    // With an error code passed in, a folder that cannot be created does not throw; the path is
    // returned either way.
    std::error_code ec;
    std::filesystem::create_directories(S().dataPath, ec);
    return S().dataPath;
}
void Application::persistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}
const std::string& Application::contentPath() {
    return S().contentPath;
}
void Application::contentPath(std::string path) {
    S().contentPath = std::move(path);
}
std::string Application::version() {
    return "1.0.0";
}
std::string Application::platform() {
    return "headless";
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::targetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::sleepTimeout() {
    return S().sleepTimeout;
}
void Application::sleepTimeout(int value) {
    S().sleepTimeout = value;
}

bool Application::OpenURL(const std::string& url) {
    bool allowed =
        url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Warning("OpenURL refused a link that is not http, https or mailto");
        return false;
    }
    // Recorded before any attempt to open, so the link stays in OpenedUrls even if the spawn below
    // fails.
    S().opened.push_back(url);
    Log::Info("OpenURL " + url);
    if (S().openForReal) {
        // Handed to the desktop opener as one argument: no shell ever sees the link.
        pid_t pid = 0;
        std::string tool = "xdg-open";
        char* argv[] = {tool.data(), const_cast<char*>(url.c_str()), nullptr};
        // Returns an error number directly, with 0 for success. Success means the opener was
        // started, not that the link was shown.
        if (posix_spawnp(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) {
            Log::Warning("OpenURL: no desktop opener (xdg-open) to open the link");
            return false;
        }
        // The opener may run for a while (it can start the browser itself): a thread of its own waits
        // for it, so it is reaped when it ends instead of lingering as a zombie, and no frame waits.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
    }
    return true;
}
const std::vector<std::string>& Application::OpenedUrls() {
    return S().opened;
}
void Application::SetOpenUrlsForReal(bool real) {
    S().openForReal = real;
}

// Only sets the flag; it neither ends the process nor posts onQuitting.
void Application::Quit() {
    S().quitting = true;
    Log::Info("Application.Quit");
}
bool Application::isQuitting() {
    return S().quitting;
}

// The `notified` latch lets the event go out once, until Reset clears it.
void Application::NotifyQuitting() {
    if (S().notified) return;
    S().notified = true;
    onQuitting.Post();
}

// Drops the onQuitting subscribers as well. The paths are copied by value first, because assigning
// a fresh AppState overwrites them.
void Application::Reset() {
    onQuitting.Clear();
    auto path = S().dataPath;
    auto content = S().contentPath;
    S() = AppState{};
    S().dataPath = path;  // the folder is configuration, not state
    S().contentPath = content;
}

}  // namespace engine
