#include "engine/backend/QuitSignals.h"

#include <signal.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
volatile sig_atomic_t g_signal = 0;
bool g_installed = false;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int number) {
    g_signal = number;
    // Only a flag here (nothing else is safe in a handler); the next signal takes the default way out.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int s : kSignals) sigaction(s, &plain, nullptr);
}
}  // namespace

void QuitSignals::Install() {
    if (g_installed) return;
    g_installed = true;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

void QuitSignals::Poll() {
    const int number = g_signal;
    if (number == 0 || Application::isQuitting()) return;
    const char* name = number == SIGTERM ? "SIGTERM" : number == SIGINT ? "SIGINT" : "SIGHUP";
    Log::Info(std::string("quit: ") + name + " received; writing what is queued and closing");
    Application::Quit();
}

}  // namespace engine
