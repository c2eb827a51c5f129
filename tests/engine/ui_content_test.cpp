// Scene and asset files can build sprites, renderers and UI through their listed fields, and the result
// draws and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/content/ContentMount.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
using namespace engine;

class UIContentTest : public ContentFixture {};

// Follows the content all the way: two JSON files are mounted, the scene is loaded, one step fills
// the draw list, and a touch then runs through the same objects.
TEST_F(UIContentTest, SceneFileBuildsCanvasSpritesAndButtonsThatDrawAndClick) {
    // The sprite has three shapes, and each becomes a primitive of its own wherever the sprite is
    // drawn.
    Write("assets/sprites.json", R"([{
        "type": "Sprite", "id": "knob", "size": [1, 1], "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
        "shapes": [
            {"kind": "roundedRect", "rect": [0, 0, 100, 100], "radius": 10, "fill": "#FF0000",
             "outline": [0, 0, 0, 1], "outlineWidth": 2},
            {"kind": "text", "rect": [0, 0, 100, 100], "text": "Go", "fontSize": 20, "alignment": "LowerRight"},
            {"kind": "line", "points": [[0, 0], [100, 100]]}
        ]}])");
    // Links come in two forms: "asset:knob" finds the sprite by its id in the asset file, while
    // "ref" finds a component by its id in this scene, such as the camera for the canvas.
    Write("scenes/UI.json", R"([
        {"name": "Cam", "components": [{"type": "Camera", "id": "cam", "orthographicSize": 5, "isMain": true}]},
        {"name": "Knob", "components": [{"type": "SpriteRenderer", "sprite": "asset:knob", "flipX": true,
            "sortingLayerName": "global_ui", "sortingOrder": 2, "color": [1, 1, 1, 0.5]}]},
        {"name": "Path", "components": [{"type": "LineRenderer", "points": [[0, 0, 0], [1, 0, 0]], "width": 0.1,
            "loop": false, "useWorldSpace": true, "color": "#00FF00"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": {"ref": "cam"},
             "sortingLayerName": "global_ui", "sortingOrder": 10000, "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 1},
            {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true}],
         "children": [
            {"name": "Play", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [10, 10], "sizeDelta": [100, 50]},
                {"type": "Image", "id": "playImage", "sprite": "asset:knob", "color": [1, 1, 1, 1],
                 "fillAmount": 1, "raycastTarget": true, "preserveAspect": true},
                {"type": "Button", "interactable": true, "targetGraphic": {"ref": "playImage"},
                 "normalColor": [1, 1, 1, 1], "pressedColor": [0.5, 0.5, 0.5, 1], "disabledColor": [1, 1, 1, 0.5]}],
             "children": [
                {"name": "Label", "components": [{"type": "Text", "text": "Play", "fontSize": 30,
                    "color": [0, 0, 0, 1], "alignment": "MiddleCenter", "raycastTarget": false}]}]}]}
    ])");
    MountContent(dir_);
    ASSERT_TRUE(SceneManager::LoadScene("UI"));
    Engine::Step(Engine::kHeadlessStep);
    const DrawList& list = DrawList::Current();
    std::vector<std::string> lines;
    for (const auto& p : list.primitives()) lines.push_back(DrawList::DumpLine(list, p));
    // The nine are the camera's clear, the one line of Path, three shapes for Knob, three for Play
    // and the label.
    ASSERT_EQ(lines.size(), 9u) << list.Dump();
    // rfind from position 0 can match only at the start of the line, so these are prefix checks.
    EXPECT_EQ(lines[0].rfind("clear \"Cam\"", 0), 0u);
    // Path is drawn before Knob although the file lists it later, because it stays in the Default
    // layer, below global_ui.
    EXPECT_EQ(lines[1].rfind("line \"Path\" Default/0", 0), 0u);
    EXPECT_EQ(lines[2].rfind("shape \"Knob\" global_ui/2 roundedRect", 0), 0u);
    // The red fill is multiplied by the renderer's color [1, 1, 1, 0.5], so red stays at 1.00 and
    // alpha drops to 0.50.
    EXPECT_NE(lines[2].find("fill=(1.00,0.00,0.00,0.50)"), std::string::npos);
    EXPECT_EQ(lines[3].rfind("text \"Knob\" global_ui/2 \"Go\"", 0), 0u);
    EXPECT_NE(lines[3].find("align=LowerRight"), std::string::npos);
    EXPECT_EQ(lines[4].rfind("line \"Knob\"", 0), 0u);
    EXPECT_EQ(lines[5].rfind("shape \"Play\" global_ui/10000 roundedRect", 0), 0u);
    // The button is 100 by 50 at (10, 10), but the sprite is square, so it is drawn 50 by 50 in
    // the middle: x = 10 + (100 - 50) / 2 = 35.
    EXPECT_NE(lines[5].find("bounds=(35.00,10.00,50.00,50.00)"), std::string::npos);  // aspect kept
    // The label lists no RectTransform and still gets the full rect of its parent, not the
    // narrower one of the image.
    EXPECT_EQ(lines[8],
              "text \"Label\" global_ui/10000 \"Play\" size=30.00 rect=(10.00,10.00,100.00,50.00) "
              "align=MiddleCenter color=(0.00,0.00,0.00,1.00)");

    Button* play = SceneManager::Find("Canvas/Play")->GetComponent<Button>();
    int clicks = 0;
    play->onClick.Subscribe([&clicks] { ++clicks; });
    // (60, 30) lies inside the button, which spans 10 to 110 across and 10 to 60 up. The label
    // covers the same spot but has raycastTarget off, so the touch goes to the button.
    InputDriver::TouchDown(0, {60, 30});
    Engine::Step(Engine::kHeadlessStep);
    // The tint is the pressedColor from the scene file, set on the image that targetGraphic refers
    // to.
    EXPECT_EQ(play->targetGraphic->stateTint, (Color{0.5f, 0.5f, 0.5f, 1}));
    InputDriver::TouchUp(0, {60, 30});
    // Press and release get a step each, so the button is seen pressed before it is let go.
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
