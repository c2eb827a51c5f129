// Application services: which links may be opened, that headless only records them, and that a real
// opener is handed the link and reaped.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {

class ApplicationLinks : public ::testing::TestWithParam<std::pair<const char*, bool>> {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_P(ApplicationLinks, OnlyWebAndMailLinksAreOpened) {
    auto [url, allowed] = GetParam();
    EXPECT_EQ(engine::Application::OpenURL(url), allowed) << url;
    EXPECT_EQ(engine::Application::OpenedUrls().size(), allowed ? 1u : 0u) << url;
}

INSTANTIATE_TEST_SUITE_P(Schemes, ApplicationLinks,
                         ::testing::Values(std::pair{"https://example.org/store", true},
                                           std::pair{"http://example.org", true},
                                           std::pair{"mailto:team@example.org?subject=Hi&body=x", true},
                                           std::pair{"file:///etc/passwd", false},
                                           std::pair{"javascript:alert(1)", false},
                                           std::pair{"; rm -rf ~", false}, std::pair{"", false}));

// A stand-in desktop opener on PATH writes the link it was given and ends; nothing may be left of it.
TEST(ApplicationOpener, TheOpenerGetsTheLinkAsOneArgumentAndIsReapedWhenItEnds) {
    namespace fs = std::filesystem;
    engine::Engine::Reset();
    char tmpl[] = "/tmp/opener_test_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string marker = dir + "/opened";
    {
        std::ofstream script(dir + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << marker << ".part\"\nmv \"" << marker << ".part\" \""
               << marker << "\"\n";
    }
    fs::permissions(dir + "/xdg-open", fs::perms::owner_all);
    const char* oldPath = getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (dir + ":" + savedPath).c_str(), 1);

    engine::Application::SetOpenUrlsForReal(true);
    const std::string url = "https://example.org/a b?x=1&y='2'";
    EXPECT_TRUE(engine::Application::OpenURL(url));
    setenv("PATH", savedPath.c_str(), 1);

    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(marker)) << "the opener never ran";
    std::ifstream in(marker);
    std::string given((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(given, url);

    // Once the opener has ended, its reaper has collected it: no child of this process is left to wait for.
    // A child still running (r == 0) gets more time; a zombie nobody reaped would be collected here (r > 0).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    pid_t r = 0;
    for (int i = 0; i < 300 && (r = waitpid(-1, &status, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(r, -1) << "the opener was left unreaped";
    EXPECT_EQ(errno, ECHILD);

    engine::Engine::Reset();
    fs::remove_all(dir);
}

}  // namespace
