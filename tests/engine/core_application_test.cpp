// Application services: which links may be opened, and that headless only records them.
#include <gtest/gtest.h>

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

}  // namespace
