// The world pass keeps its walk, world maps and primitives between frames: whatever changes, the list it
// keeps must be the one a pass starting from nothing would make.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/FieldWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererChanges.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawPass.h"

using namespace engine;

namespace {

// Checks the kept draw list against one made from nothing: FrameMatchingFresh steps a frame, dumps
// the list, then has Fresh drop what the pass kept and build again, and the two dumps must be
// equal. A test makes a change to the scene of SetUp and calls it. The fresh build fills the kept
// state anew, so each check starts from a correct one and covers the changes made since. Names
// gives the sprites in drawing order as one string of their names.
class DrawCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::EmptyScene("Test");
        // The camera is made first: it is root 0 for the camera test, and its clear is primitive
        // 0, so the sprites A, B and C are 1, 2 and 3.
        SceneManager::CreateGameObject("Camera")->AddComponent<Camera>()->isMain = true;
        SpriteImage px;
        px.width = px.height = 1;
        px.rgba = {255, 255, 255, 255};
        quad = Sprite::CreateFromPixels("quad", px, 1);
        other = Sprite::CreateFromPixels("other", px, 2);
        room = SceneManager::CreateGameObject("Room");
        for (const char* name : {"A", "B", "C"}) {
            GameObject* g = SceneManager::CreateGameObject(name);
            g->transform().SetParent(&room->transform(), false);
            g->AddComponent<SpriteRenderer>()->sprite = quad;
        }
        // Fills the kept list, so that a test's first change meets a list already made.
        Frame();
    }
    void TearDown() override { Engine::Reset(); }

    static void Frame() { Engine::Step(Engine::kHeadlessStep); }
    // The list made again with nothing kept.
    static std::string Fresh() {
        WorldDrawPass::Reset();
        DrawList::Build();
        return DrawList::Current().Dump();
    }
    // A frame, then the kept list against a fresh one; the kept one is returned.
    static std::string FrameMatchingFresh() {
        Frame();
        // Dumped before Fresh, which replaces the list.
        std::string kept = DrawList::Current().Dump();
        EXPECT_EQ(kept, Fresh());
        return kept;
    }
    // The index is the present place among the siblings, so the same number can mean another
    // object after a move.
    GameObject* Child(int i) const { return room->transform().GetChild(i)->gameObject(); }
    SpriteRenderer* Renderer(int i) const { return Child(i)->GetComponent<SpriteRenderer>(); }
    static std::string Names() {
        std::string out;
        const DrawList& list = DrawList::Current();
        for (const auto& p : list.primitives())
            if (p.kind == DrawKind::Sprite) out += list.Name(p);
        return out;
    }

    Sprite* quad = nullptr;
    Sprite* other = nullptr;
    GameObject* room = nullptr;
};

TEST_F(DrawCacheTest, AMovedParentMovesItsKeptChildren) {
    const std::string before = FrameMatchingFresh();
    const Vector2 at = DrawList::Current().primitives()[1].quad[0];
    // Only Room is written to; its children keep their local values, and only their world maps
    // change.
    room->transform().localPosition({1, 0, 0});
    const std::string after = FrameMatchingFresh();
    EXPECT_NE(before, after);
    const Vector2 moved = DrawList::Current().primitives()[1].quad[0];
    EXPECT_GT(moved.x, at.x);
    EXPECT_EQ(moved.y, at.y);
    room->transform().localRotationZ(30);
    FrameMatchingFresh();
    room->transform().localScale({2, 2, 1});
    FrameMatchingFresh();
}

TEST_F(DrawCacheTest, ADisabledRendererLeavesTheListAndComesBackInHierarchyOrder) {
    EXPECT_EQ(Names(), "ABC");
    Renderer(1)->enabled(false);
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "AC");
    // B must come back between A and C, not at the end.
    Renderer(1)->enabled(true);
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "ABC");
    Child(0)->SetActive(false);
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "BC");
    Child(0)->SetActive(true);
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "ABC");
}

TEST_F(DrawCacheTest, HierarchyChangesReorderTheKeptList) {
    Child(2)->transform().SetAsFirstSibling();
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "CAB");
    // Child 0 is C by now. As a root it comes after Room in the hierarchy, so it is drawn last.
    Child(0)->transform().SetParent(nullptr);
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "ABC");
    // Child 0 is A. The destroy is carried out within the frame that the next check steps.
    Destroy(Child(0));
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "BC");
}

TEST_F(DrawCacheTest, RendererFieldsAndNamesReachTheKeptList) {
    Renderer(0)->color = {1, 0, 0, 0.5f};
    FrameMatchingFresh();
    Renderer(1)->flipX = true;
    FrameMatchingFresh();
    Renderer(2)->sortingOrder = -1;
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "CAB");
    Renderer(0)->sprite = nullptr;
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "CB");
    Child(1)->name("Renamed");
    FrameMatchingFresh();
    // No renderer is written to here: the change is in the sprite that B and C share.
    quad->pivot = {0, 0};
    FrameMatchingFresh();
}

TEST_F(DrawCacheTest, ACameraMoveRedrawsEverything) {
    GameObject* cam = SceneManager::GetActiveScene()->roots()[0].get();
    const std::string before = FrameMatchingFresh();
    cam->transform().localPosition({100, 0, 0});
    const std::string after = FrameMatchingFresh();
    EXPECT_NE(before, after);
    cam->GetComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    FrameMatchingFresh();
}

TEST_F(DrawCacheTest, RendererFieldsReadLikeTheirValuesAndListTheRendererOnce) {
    SpriteRenderer* r = Renderer(0);
    EXPECT_TRUE(RendererChanges::pending().empty());  // the frame saw them all
    r->sortingOrder += 2;
    r->color = {1, 0, 0, 1};
    r->sortingLayerName = "global_ui";
    r->flipX = !r->flipX;
    // Four fields were written, sortingOrder and flipX with a read as well, and the renderer is
    // listed once.
    ASSERT_EQ(RendererChanges::pending().size(), 1u);
    EXPECT_EQ(RendererChanges::pending()[0], r);
    EXPECT_EQ(r->sortingOrder, 2);
    EXPECT_EQ(r->color->g, 0.f);
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->sortingLayerName, "global_ui");
    EXPECT_EQ(r->sprite->pivot, quad->pivot);
    // The kept layer index follows the name.
    EXPECT_EQ(r->sortingLayerIndex(), SortingLayer::IndexOf("global_ui"));
    r->sortingLayerName = "Default";
    EXPECT_EQ(r->sortingLayerIndex(), SortingLayer::IndexOf("Default"));
    FrameMatchingFresh();
    EXPECT_TRUE(RendererChanges::pending().empty());
}

TEST_F(DrawCacheTest, AFieldAnAnimationWritesReachesTheKeptList) {
    Keyframe key;
    key.color = {0, 1, 0, 1};
    FieldWriter writer("color", Curve::Kind::Color, key);
    // An animation writes through VisitFields and not by a plain assignment in game code, so this
    // way in has to report the change as well.
    Renderer(1)->VisitFields(writer);
    ASSERT_TRUE(writer.written());
    FrameMatchingFresh();
    EXPECT_EQ(DrawList::Current().primitives()[2].color, (Color{0, 1, 0, 1}));
}

TEST_F(DrawCacheTest, ASpriteTakenUpBetweenFramesIsWatchedLikeTheOthers) {
    // The frame after this must not be checked against a fresh list: that would read all sprites
    // again and hide whether other is watched since A took it up.
    Renderer(0)->sprite = other;
    Frame();  // kept: only A is read again
    other->pivot = {1, 1};
    const std::string kept = FrameMatchingFresh();
    other->size = {3, 1};
    EXPECT_NE(FrameMatchingFresh(), kept);
}

TEST_F(DrawCacheTest, NewSortingLayersReorderTheKeptList) {
    Renderer(0)->sortingLayerName = "Front";  // not a layer yet: drawn on Default
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "ABC");
    // No renderer changes, yet A's layer now exists and lies above Default, so its place has to be
    // worked out again.
    Settings::Override("sortingLayers", nlohmann::json::array({"Default", "Front", "global_ui"}));
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "BCA");
}

TEST_F(DrawCacheTest, ARendererChangedThenDestroyedLeavesNothingBehind) {
    Renderer(1)->color = {0, 0, 1, 1};
    // The change has put the renderer on the pending list, which must not hold it once it is
    // destroyed.
    Destroy(Renderer(1));
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "AC");
    Renderer(0)->flipY = true;
    // Unlike Destroy, this takes the object away at once, before a frame has dealt with the change
    // to flipY.
    DestroyImmediate(Child(0));
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "C");
    // A renderer made where the old one was must still be heard.
    GameObject* g = SceneManager::CreateGameObject("D");
    g->transform().SetParent(&room->transform(), false);
    SpriteRenderer* d = g->AddComponent<SpriteRenderer>();
    d->sprite = quad;
    FrameMatchingFresh();
    d->color = {1, 1, 0, 1};
    FrameMatchingFresh();
    EXPECT_EQ(Names(), "CD");
}

}  // namespace

TEST_F(DrawCacheTest, ACullMarginListsWhatLiesJustOutsideTheViewAndTakingItBackDropsIt) {
    // The view is about 17.8 units wide about x 0: at x 20, A is out of it but within a view's width.
    Child(0)->transform().localPosition({20, 0, 0});
    Frame();
    EXPECT_EQ(Names(), "BC");
    // The margin is a share of the view's width on each side. The edge lies at 8.9: with 1 it
    // moves to 26.7 and takes in A at 20, with 0.1 only to 10.7. Going up and down makes the kept
    // list both gain and drop A.
    const struct {
        float margin;
        const char* names;
    } cases[] = {{1, "ABC"}, {0.1f, "BC"}, {1, "ABC"}, {0, "BC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margin);
        WorldDrawPass::SetCullMargin(c.margin);
        Frame();
        EXPECT_EQ(Names(), c.names);
        // What the kept list holds is what a pass from nothing with the same margin makes.
        const std::string kept = DrawList::Current().Dump();
        WorldDrawPass::Reset();
        WorldDrawPass::SetCullMargin(c.margin);
        DrawList::Build();
        EXPECT_EQ(kept, DrawList::Current().Dump());
    }
}
