// Shapes filled through SdlSoftwareFill come out pixel for pixel as SDL_RenderGeometry's own triangles on
// the software renderer (over a noisy background, on the window and on target textures with and without
// alpha), and the cases it cannot match exactly are left to SDL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestDrivers.h"
#include "engine/backend/sdl/SdlSoftwareFill.h"
#include "engine/backend/sdl/ShapeMesh.h"

using engine::SdlSoftwareFill;
using engine::ShapeMesh;
using engine::Vector2;

namespace {

// Draws the same shape twice over the same noise, once with SDL_RenderGeometry and once with
// SdlSoftwareFill, and counts the pixels that differ. The fixture owns a hidden window, a software
// renderer, the fill made for that renderer and the noise texture. Draw sets target, noise, blend
// mode and clip in that order, draws one version and reads the target back. RoundedRect and
// Ellipse supply outlines, which ShapeMesh turns into triangles where a row lists no indices. The
// last test expects Fill to return false for shapes it leaves alone.
constexpr int kW = 320, kH = 240;

std::vector<Vector2> RoundedRect(float x, float y, float w, float h, float r) {
    std::vector<Vector2> pts;
    // Corners counter-clockwise (y down: clockwise on screen) from the one at the right of y's start.
    const float cx[4] = {x + w - r, x + w - r, x + r, x + r}, cy[4] = {y + r, y + h - r, y + h - r, y + r};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= 8; ++k) {
            // Each corner is a quarter turn in eight steps, so nine points with both ends. Corner
            // 0 starts at 270 degrees, where cos is 0 and sin is -1, which gives (x + w - r, y),
            // and ends at 360 degrees on (x + w, y + r). Corner 1 goes on downwards from there.
            const float a =
                static_cast<float>(M_PI) / 2 * (static_cast<float>(c) + static_cast<float>(k) / 8) +
                static_cast<float>(M_PI) / 2 * 3;
            pts.push_back({cx[c] + r * std::cos(a), cy[c] + r * std::sin(a)});
        }
    return pts;
}

std::vector<Vector2> Ellipse(float cx, float cy, float rx, float ry) {
    std::vector<Vector2> pts;
    // k stops at 31, because k = 32 would be a full turn and repeat the first point.
    for (int k = 0; k < 32; ++k) {
        const float a = static_cast<float>(M_PI) * 2 * static_cast<float>(k) / 32;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

class SdlSoftwareFillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The drivers have to be chosen before SDL_InitSubSystem, which starts the video driver.
        UseDisplaylessDrivers();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("fill", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        fill_ = std::make_unique<SdlSoftwareFill>(renderer_);
        // A background where every blend rounding shows: pixels of all sorts of colours and alphas.
        noise_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        std::vector<Uint32> px(static_cast<size_t>(kW) * kH);
        uint32_t seed = 12345;
        // The multiplication and addition wrap modulo 2^32, and the fixed seed gives the same
        // noise in each run, so a differing pixel can be reproduced.
        for (Uint32& p : px) {
            seed = seed * 1664525u + 1013904223u;
            p = seed;
        }
        SDL_UpdateTexture(noise_, nullptr, px.data(), kW * 4);
        // Copied without blending, the noise replaces both colour and alpha of the target, so
        // nothing of the previous Draw shows through.
        SDL_SetTextureBlendMode(noise_, SDL_BLENDMODE_NONE);
    }
    void TearDown() override {
        // The fill goes before the renderer it was given. The noise does too, since destroying a
        // renderer also frees its textures. TearDown runs even when an ASSERT in SetUp has failed,
        // hence the null checks.
        fill_.reset();
        if (noise_) SDL_DestroyTexture(noise_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The target's pixels after the shape is filled over the noise, by SDL or through the fill.
    std::vector<Uint32> Draw(SDL_Texture* target, const std::vector<Vector2>& pts,
                             const std::vector<int>& idx, SDL_Color color, SDL_Rect clip, bool throughFill,
                             bool* filled = nullptr) {
        SDL_SetRenderTarget(renderer_, target);
        // The clip is lifted before the copy so that the noise covers the whole target. Under a
        // leftover clip the old pixels outside it would stay and be compared.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, noise_, nullptr, nullptr);
        // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so
        // translucent colours mix with the noise only if this is set.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(renderer_, &clip);
        if (throughFill) {
            // A refusal is reported but not made up for: Draw does not fall back on SDL, so a
            // caller has to look at filled as well as at the pixels.
            const bool done = fill_->Fill(pts.data(), idx.data(), idx.size(), color, clip);
            if (filled) *filled = done;
        } else {
            std::vector<SDL_Vertex> v;
            for (const Vector2& p : pts) v.push_back(SDL_Vertex{{p.x, p.y}, color, {0, 0}});
            SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
        }
        std::vector<Uint32> out(static_cast<size_t>(kW) * kH);
        SDL_RenderSetClipRect(renderer_, nullptr);
        // This reads the current target, so it has to come before the target is set back to the
        // window. One row is kW * 4 = 1280 bytes.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        return out;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* noise_ = nullptr;
    std::unique_ptr<SdlSoftwareFill> fill_;
};

TEST_F(SdlSoftwareFillTest, FilledShapesMatchSdlsOwnTrianglesPixelForPixel) {
    const SDL_Rect all{0, 0, kW, kH};
    const struct {
        std::string name;
        std::vector<Vector2> pts;
        SDL_Rect clip;
        std::vector<int> idx = {};  // none: triangulated as the window does
    } cases[] = {
        {"a large rounded rect between pixels", RoundedRect(20.3f, 15.7f, 270.6f, 190.2f, 22.4f), all},
        {"a button-sized rounded rect", RoundedRect(100.5f, 60.25f, 90, 20, 6), all},
        {"an ellipse", Ellipse(160.4f, 120.6f, 70.3f, 45.1f), all},
        {"a small circle", Ellipse(40.5f, 200.5f, 6.5f, 6.5f), all},
        {"a rounded rect half off the target", RoundedRect(-60.5f, -30.2f, 200, 150, 30), all},
        {"a rounded rect cut by a clip rect", RoundedRect(30, 30, 250, 170, 25), SDL_Rect{90, 50, 101, 77}},
        {"a turned square", {{160, 20}, {260.5f, 120.5f}, {160, 220}, {59.5f, 120.5f}}, all},
        {"an L with a slanted side", {{10, 10}, {200, 10}, {200, 60}, {80, 90}, {60, 230}, {10, 230}}, all},
        {"a thin sliver", {{5, 5}, {310, 9}, {6, 7}}, all},
        {"a triangle reaching far out", {{-3000, -2000}, {3500, 100}, {150, 3900}}, all},
        // SDL blends where triangles overlap once per triangle.
        {"two triangles over each other", {{10, 10}, {100, 10}, {50, 80}, {20, 20}}, all, {0, 1, 2, 0, 1, 3}},
    };
    // The alphas run from 13, almost clear, to 255, opaque, so the blend is tried with weak,
    // middling and full weight.
    const SDL_Color colors[] = {
        {40, 60, 90, 89}, {240, 180, 70, 255}, {10, 200, 30, 13}, {255, 255, 255, 128}};
    SDL_Texture* targets[] = {
        nullptr,
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH),
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kW, kH),
    };
    const char* targetNames[] = {"the window", "an ARGB texture", "an RGB texture"};
    // Eleven shapes on three targets in four colours make 132 combinations. Each needs three
    // pictures: SDL's, the fill's and the bare noise.
    for (const auto& c : cases) {
        std::vector<int> idx = c.idx;
        if (idx.empty()) ShapeMesh::Triangulate(c.pts.data(), static_cast<uint32_t>(c.pts.size()), idx);
        ASSERT_FALSE(idx.empty()) << c.name;
        for (int t = 0; t < 3; ++t)
            for (const SDL_Color& color : colors) {
                const std::string what =
                    c.name + " on " + targetNames[t] + ", alpha " + std::to_string(color.a);
                const std::vector<Uint32> sdl = Draw(targets[t], c.pts, idx, color, c.clip, false);
                bool filled = false;
                const std::vector<Uint32> ours = Draw(targets[t], c.pts, idx, color, c.clip, true, &filled);
                EXPECT_TRUE(filled) << what;
                size_t differ = 0;
                for (size_t i = 0; i < sdl.size(); ++i) differ += sdl[i] != ours[i] ? 1 : 0;
                EXPECT_EQ(differ, 0u) << what;
                size_t changed = 0;
                // An empty shape leaves just the noise. Two pictures that both missed the shape
                // would be equal too, so SDL's picture must differ from the noise somewhere.
                const std::vector<Uint32> none = Draw(targets[t], {}, {}, color, c.clip, false);
                for (size_t i = 0; i < sdl.size(); ++i) changed += sdl[i] != none[i] ? 1 : 0;
                EXPECT_GT(changed, 0u) << what << " drew nothing to compare";
            }
    }
    // The first entry is null because it stands for the window, which TearDown destroys.
    for (SDL_Texture* t : targets)
        if (t) SDL_DestroyTexture(t);
}

TEST_F(SdlSoftwareFillTest, WhatSdlDrawsItsOwnWayOrTooFarOutIsLeftToSdl) {
    const SDL_Rect all{0, 0, kW, kH};
    const SDL_Color color{40, 60, 90, 89};
    const struct {
        const char* name;
        std::vector<Vector2> pts;
        std::vector<int> idx;
    } cases[] = {
        // SDL blends an axis-aligned pair of one colour as a rect, with another rounding.
        {"an upright rect", {{10, 10}, {100, 10}, {100, 50}, {10, 50}}, {0, 1, 2, 0, 2, 3}},
        // Beyond what SDL's integer arithmetic holds.
        {"a triangle too far out", {{-9000, 10}, {100, 10}, {50, 80}}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        // It starts as true, so only a refusal by Fill can turn it false.
        bool filled = true;
        Draw(nullptr, c.pts, c.idx, color, all, true, &filled);
        EXPECT_FALSE(filled) << c.name;
    }
    // The six indices of row 0 are two triangles that share the diagonal from (10, 10) to (100,
    // 50) and together make the upright rect. Asking the predicate directly shows that this shape
    // is recognised as a rect, apart from any other ground for refusing it.
    EXPECT_TRUE(SdlSoftwareFill::SdlMakesRect(cases[0].pts.data(), cases[0].idx.data(), 6));
}

}  // namespace
