// The screen checker on a small hand-made screen: a tap target too small (once however often it is looked
// at, and marked when hidden at first), a tap target under a screen button, a text pushed past the edge,
// and art that leaves a strip at each side; what keeps the rules is not reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "tests/content/ScreenRuleChecker.h"
#include "tests/content/game_content_fixture.h"

namespace {

using content_test::ScreenViolation;

// At 1280 x 720 the camera shows 72 pixels a unit, the world origin at the screen centre.
const char* const kScreen = R"({"objects": [
    {"name": "Camera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 5, "isMain": true}]},
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Room", "children": [
        {"name": "Backdrop", "transform": {"scale": [16, 10]},
         "components": [{"type": "SpriteRenderer", "sprite": "asset:sandbox_box"}]},
        {"name": "Fine", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
        {"name": "Tiny", "transform": {"position": [-4, 0]},
         "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
        {"name": "Later", "active": false, "transform": {"position": [4, 2]},
         "components": [{"type": "BoxCollider2D", "size": [0.5, 1]}]},
        {"name": "Corner", "transform": {"position": [7.5, -4]},
         "components": [{"type": "BoxCollider2D", "size": [2, 1]}]},
        {"name": "Passing", "transform": {"position": [2, -4.2]},
         "components": [{"type": "BoxCollider2D", "size": [1, 0.8]}]}]},
    {"name": "Canvas",
     "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "referenceResolution": [1280, 720]}],
     "children": [
        {"name": "Button",
         "components": [
             {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
              "anchoredPosition": [-20, 20], "sizeDelta": [200, 80]},
             {"type": "Image", "sprite": "asset:sandbox_button"}]},
        {"name": "Cut",
         "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
              "anchoredPosition": [-40, -20], "sizeDelta": [300, 40]},
             {"type": "Text", "text": "A label past the edge", "fontSize": 24, "alignment": "MiddleLeft",
              "raycastTarget": false}]},
        {"name": "Whole",
         "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
              "anchoredPosition": [40, -80], "sizeDelta": [300, 40]},
             {"type": "Text", "text": "A label well inside", "fontSize": 24, "alignment": "MiddleLeft",
              "raycastTarget": false}]}]}
]})";

// Loads the hand-made scene above through the real scene loader and compares what the checker
// reports with findings worked out by hand from pixel arithmetic. SetUp makes the scene current,
// then Check wraps its room and camera in a View and returns the violations of that single call.
// The checker is passed in by reference because it remembers which tap targets it has reported, so
// one checker used twice and two separate checkers give different results. Moving or resizing an
// object in the scene means recomputing the expected numbers.
class ScreenRuleCheckerTest : public content_test::GameContentTest {
  protected:
    // The scene source must be set before LoadScene, which finds "Screen" through it. One frame
    // runs before a test looks at the scene, and ASSERT_TRUE leaves SetUp early if loading fails.
    void SetUp() override {
        GameContentTest::SetUp();
        // The first function says which scene names exist, the second builds the scene. Here the
        // text comes from the string above, so changing kScreen changes both tests.
        engine::SceneManager::SetSource(
            [](const std::string& name) { return name == "Screen"; },
            [](const std::string& name, const std::function<void(float)>& progress, std::string& error) {
                return engine::SceneLoader::LoadText(kScreen, "Screen.json", name,
                                                     engine::Application::contentPath(), progress, error);
            });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Screen"));
        engine::HeadlessBackend::Step();
    }

    // With the default range of 0 to 0 the view has no pan travel, so the room is judged from
    // where the camera stands.
    std::vector<ScreenViolation> Check(content_test::ScreenRuleChecker& checker, const std::string& pan,
                                       float panFrom = 0, float panTo = 0) {
        // Members are filled by position: "Test" and "16:9" become the start of each reported
        // line, followed by the pan label. The scene must keep objects named Room and Camera.
        content_test::ScreenRuleChecker::View view{
            "Test", "16:9", pan, engine::SceneManager::Find("Room"),
            engine::SceneManager::Find("Camera")->GetComponent<engine::Camera>()};
        view.panFrom = panFrom;
        view.panTo = panTo;
        std::vector<ScreenViolation> found;
        checker.Check(view, found);
        return found;
    }
};

TEST_F(ScreenRuleCheckerTest, ReportsEachBrokenRuleWithWhereAndWhatAndNothingElse) {
    engine::SdlTextMeasure measure;
    std::string error;
    ASSERT_TRUE(measure.ok(error)) << error;
    // Shared by both looks in this test, since what is reported the second time depends on what
    // the first look recorded.
    content_test::ScreenRuleChecker checker(measure);
    std::vector<std::string> lines;
    for (const ScreenViolation& v : Check(checker, "left pan end")) lines.push_back(v.Line());
    // Tiny is 0.5 units, so 36 px, centred at 640 - 4 * 72 = 352, and its left edge is 334. Corner
    // spans x 1108 to 1252 and y 612 to 684, the button x 1060 to 1260 and y 620 to 700, so they
    // share 144x64 px. The backdrop is 16 * 72 = 1152 px wide, which leaves (1280 - 1152) / 2 = 64
    // px at each side.
    const std::vector<std::string> expected = {
        "Test 16:9, left pan end: Room/Tiny: tap target under 48x48: 36x36 px at 1280x720 (36x36 px at (334, "
        "342))",
        "Test 16:9, left pan end: Room/Later: tap target under 48x48: 36x72 px at 1280x720 (36x72 px at "
        "(910, 180)) "
        "(shown later: hidden when the chapter starts)",
        "Test 16:9, left pan end: Room/Corner: under a screen element: 'Canvas/Button' takes the touches "
        "over "
        "144x64 px at (1108, 620) of it",
        "Test 16:9, left pan end: Canvas/Cut: text cut off: \"A label past the edge\" runs 40 px past the "
        "left edge",
        "Test 16:9, left pan end: Room: art does not cover the screen: only the camera's background shows in "
        "64x720 px at (0, 0)",
        "Test 16:9, left pan end: Room: art does not cover the screen: only the camera's background shows in "
        "64x720 px at (1216, 0)",
    };
    // A fatal check, because the loop below indexes lines by the positions in expected.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    // rfind with position 0 can match at the start alone, so this is a "starts with" test: the
    // order and the beginning of each line are fixed, the rest of the wording is free.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];

    // Seen again from elsewhere, what a tap target breaks is not told twice; the screen's own faults are.
    std::vector<ScreenViolation> again = Check(checker, "right pan end");
    // Six findings less Tiny, Later and Corner leaves the cut text and the two uncovered strips.
    EXPECT_EQ(again.size(), 3u);
    for (const ScreenViolation& v : again)
        EXPECT_TRUE(v.object == "Room" || v.object == "Canvas/Cut") << v.Line();
}

// Passing covers x 1.5 to 2.5 and the button covers 5.83 to 8.61 units right of the camera. They
// overlap while the camera is between about -7.1 and -3.3, so neither end of the pan shows the
// fault and the checker has to look in between.
TEST_F(ScreenRuleCheckerTest, ATapTargetThatPassesUnderAButtonOnlyWhileTheViewPansIsReported) {
    engine::SdlTextMeasure measure;
    content_test::ScreenRuleChecker checker(measure);
    std::vector<std::string> passing;
    // From camera x -8 (the target off the right edge) to 4 (well left of the button) it slides under it.
    for (const ScreenViolation& v : Check(checker, "left pan end", -8, 4))
        if (v.object == "Room/Passing") passing.push_back(v.pan + ": " + v.rule + ": " + v.detail);
    // The overlap lasts for almost four units of camera travel, yet it must give one finding, not
    // one for each position tried.
    ASSERT_EQ(passing.size(), 1u) << ::testing::PrintToString(passing);
    EXPECT_EQ(passing[0].rfind(
                  "any pan position: under a screen element: 'Canvas/Button' takes the touches over", 0),
              0u)
        << passing[0];
    // The label given to the view is replaced by "any pan position", so the detail has to say how
    // far along the pan the overlap was found.
    EXPECT_NE(passing[0].find("px from its left pan end"), std::string::npos) << passing[0];
    EXPECT_EQ(engine::SceneManager::Find("Camera")->transform().position().x, 0) << "the camera is put back";
}

}  // namespace
