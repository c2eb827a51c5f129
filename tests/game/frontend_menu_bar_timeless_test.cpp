// The menu's loading bar when the scene gives it no time to fill: it is full and gone in its first frame.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/frontend/MainCode_Menu.h"

namespace {

// Runs the bar alone, without a menu around it, through one Update that must finish it and a
// second that must change nothing. Each time value gets a freshly reset engine.
TEST(MenuLoadingBarWithoutTime, IsFullAndHiddenInItsFirstFrameAndThenLeftAlone) {
    // NaN is false in every ordered comparison, so a plain "fTime <= 0" would let it through to
    // the division that fills the bar.
    const float times[] = {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()};
    for (float fTime : times) {
        SCOPED_TRACE(fTime);
        engine::Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
        engine::GameObject* panel = engine::SceneManager::CreateGameObject("Bar");
        game::MainCode_Menu::LoadingBar bar;
        bar.fTime = fTime;
        bar.objPopup = panel;
        bar.imaLoadingBar = panel->AddComponent<engine::Image>();
        bar.imaLoadingBar->fillAmount = 0;
        bar.Start();
        ASSERT_TRUE(panel->activeSelf());

        bar.Update(1.f / 60);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(bar.imaLoadingBar->fillAmount, 1.f);
        EXPECT_FALSE(std::isnan(bar.fCount));

        // The panel and the fill are set to values a finished bar would not have, so any further
        // work by Update would show.
        panel->SetActive(true);
        bar.imaLoadingBar->fillAmount = 0.25f;
        bar.Update(1.f / 60);
        EXPECT_TRUE(panel->activeSelf()) << "the full bar does nothing more";
        EXPECT_EQ(bar.imaLoadingBar->fillAmount, 0.25f);
    }
    engine::Engine::Reset();
}

}  // namespace
