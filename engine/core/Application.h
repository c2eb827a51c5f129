#pragma once
#include <string>

#include <vector>
#include "engine/core/Event.h"

namespace engine {

// Application services: data folder, version, platform, frame rate, URLs, quitting.
class Application {
  public:
    static const std::string& persistentDataPath();  // created on first use
    static void persistentDataPath(std::string path);
    static const std::string& contentPath();  // the content/ folder
    static void contentPath(std::string path);
    static std::string version();
    static std::string platform();  // the target store's platform name
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    static int sleepTimeout();
    static void sleepTimeout(int value);

    // Only http, https and mailto URLs are opened; headless records them.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void SetOpenUrlsForReal(bool real);  // the window backend opens them with the desktop opener

    static void Quit();
    static bool isQuitting();
    // Raised once as the process ends (the window closed, the script or the frame count done), while every
    // object still exists, so work queued for later frames can finish now.
    static Event<> onQuitting;
    static void NotifyQuitting();

    static void Reset();
};

}  // namespace engine
