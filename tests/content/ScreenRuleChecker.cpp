/*
 * Checks one drawn frame against layout rules and appends a violation for each breach it finds.
 * Check indexes the loaded scenes, clears the grid that remembers which screen element lies over
 * each sample cell, then runs the collider rules, the text rule and, if asked, the art rule. The
 * collider rules move the camera along its pan and put it back; the text and art rules read the
 * draw list. Screen y grows upwards here and is flipped only in report texts. The reported sets
 * outlive a call, so one checker must serve all views of a screen for a target to be told once.
 */
#include "tests/content/ScreenRuleChecker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycaster.h"

namespace content_test {

namespace {
using engine::Rect;
using engine::Vector2;

// The cover grid, the pan sweep and the art grid all share this step. At 1280x720 it gives 320 x
// 180 cells; a smaller step finds thinner faults but costs more ray casts and polygon tests.
constexpr float kSampleStep = 4;   // pixels between the points a rule probes
constexpr float kTolerance = 0.5;  // rounding of the draw list is no fault
constexpr float kOpaque = 0.99f;

// Rounds to the nearest whole pixel, so 36.6 reads as "37".
std::string Px(float v) {
    return std::to_string(std::lround(v));
}

// Boxes that only touch or lie apart give the empty Rect, never a negative size, so callers can
// test the result with HasArea.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool HasArea(Rect r) {
    return r.width > 0 && r.height > 0;
}

// "WxH px at (x, y)", the corner a screenshot shows top-left.
std::string Where(Rect r) {
    // Turns the bottom-left origin into the top-left one: on a screen 720 high, a box at y 100
    // that is 40 high has its top edge at 140 and is reported at y 580.
    return Px(r.width) + "x" + Px(r.height) + " px at (" + Px(r.x) + ", " +
           Px(static_cast<float>(engine::Screen::height()) - (r.y + r.height)) + ")";
}

// A box grown to hold the points added to it.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    // Each point stands for a square reaching `half` to every side: points at x 2 and 6 with half
    // 2 span 0 to 8. The first point replaces the zeros, which would otherwise pull the box to the
    // screen's origin.
    void Add(Vector2 p, float half) {
        x0 = any ? std::min(x0, p.x - half) : p.x - half;
        y0 = any ? std::min(y0, p.y - half) : p.y - half;
        x1 = any ? std::max(x1, p.x + half) : p.x + half;
        y1 = any ? std::max(y1, p.y + half) : p.y + half;
        any = true;
    }
    // Clips because the last column or row of cells can stick out of the screen: a width of 1282
    // needs 321 cells, which end at 1284.
    Rect rect(Rect within) const { return Intersect({x0, y0, x1 - x0, y1 - y0}, within); }
};

// The screen's sample cells (kSampleStep square, from the bottom-left corner) whose centres lie in `r`.
void ForEachCell(Rect r, int columns, int rows, const std::function<void(int, int, Vector2)>& visit) {
    // The first cell whose centre is not left of r.x: for r.x = 10 that is cell 2 with its centre
    // at 10, for r.x = 11 it is cell 3 with its centre at 14. Clamping to 0 keeps the indices
    // valid for the grid.
    const int x0 = std::max(0, static_cast<int>(std::ceil(r.x / kSampleStep - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(r.y / kSampleStep - 0.5f)));
    for (int iy = y0; iy < rows && (iy + 0.5f) * kSampleStep <= r.y + r.height; ++iy)
        for (int ix = x0; ix < columns && (ix + 0.5f) * kSampleStep <= r.x + r.width; ++ix)
            visit(ix, iy, {(ix + 0.5f) * kSampleStep, (iy + 0.5f) * kSampleStep});
}

// Even-odd test: counts the edges crossed by a ray from p towards larger x. Comparing both ends
// with the same strict > counts a shared corner once and leaves out level edges, so the division
// never meets a zero height.
bool InsidePolygon(const Vector2* pts, uint32_t count, Vector2 p) {
    bool inside = false;
    for (uint32_t i = 0, j = count - 1; i < count; j = i++) {
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}

// Borrows its points from the draw list, so it must not outlive the list. The bounds are already
// cut to the screen and the primitive's clip.
struct Opaque {
    const Vector2* points;
    uint32_t count;
    Rect bounds;
};
}  // namespace

// Rebuilt on every Check because the maps hold raw pointers into the scenes. An object counts as
// UI if it or an object above it has a Canvas, which is why the flag is handed down the walk.
void ScreenRuleChecker::IndexObjects() {
    objects_.clear();
    uiObjects_.clear();
    std::function<void(const engine::GameObject&, bool)> walk = [&](const engine::GameObject& o, bool ui) {
        ui = ui || o.GetComponent<engine::Canvas>() != nullptr;
        objects_[o.GetInstanceID()] = &o;
        if (ui) uiObjects_.insert(o.GetInstanceID());
        for (const auto& child : o.children()) walk(*child, ui);
    };
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (const auto& root : scene->roots()) walk(*root, false);
}

// A primitive can carry an id that the loaded scenes do not hold; the report then still gets a
// readable name.
std::string ScreenRuleChecker::PathOf(uint64_t objectId) const {
    auto it = objects_.find(objectId);
    return it == objects_.end() ? std::string("(gone)") : it->second->Path();
}

// Projects two opposite corners of the bounds, which is enough while the camera is not rotated.
// Taking min and abs keeps the size positive even if an axis is mirrored.
Rect ScreenRuleChecker::ScreenRectOf(const engine::Collider2D& collider, const engine::Camera& camera) const {
    Rect w = collider.bounds();
    engine::Vector3 a = camera.WorldToScreenPoint({w.x, w.y, 0});
    engine::Vector3 b = camera.WorldToScreenPoint({w.x + w.width, w.y + w.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Casts a ray only on the first question about a cell and remembers the answer, so a pan sweep
// over the same cells stays cheap. The returned pointer goes into coverNames_ and may dangle after
// a later call adds a name, so use it at once.
const std::string* ScreenRuleChecker::CoverAt(int ix, int iy, Vector2 point) {
    int& known = coverOfCell_[static_cast<size_t>(iy * columns_ + ix)];
    if (known == kUnknown) {
        std::vector<engine::UIRaycastResult> hits = engine::UIRaycaster::RaycastAll(point);
        known = kNoCover;
        if (!hits.empty() && hits.front().gameObject) {
            const std::string path = hits.front().gameObject->Path();
            auto it = std::find(coverNames_.begin(), coverNames_.end(), path);
            // For a new path the iterator is end(), so the index equals the current size, which is
            // where push_back then puts the name.
            known = static_cast<int>(it - coverNames_.begin());
            if (it == coverNames_.end()) coverNames_.push_back(path);
        }
    }
    return known >= 0 ? &coverNames_[static_cast<size_t>(known)] : nullptr;
}

void ScreenRuleChecker::Check(const View& view, std::vector<ScreenViolation>& out) {
    IndexObjects();
    // The screen UI is asked once per sample cell and frame: it does not move while the view pans.
    columns_ = static_cast<int>(std::ceil(static_cast<float>(engine::Screen::width()) / kSampleStep));
    rows_ = static_cast<int>(std::ceil(static_cast<float>(engine::Screen::height()) / kSampleStep));
    // Answers from an earlier frame must not survive, since the screen UI may have changed between
    // two calls.
    coverOfCell_.assign(static_cast<size_t>(columns_ * rows_), kUnknown);
    coverNames_.clear();
    if (view.room && view.camera)
        for (const engine::Collider2D* c : view.room->GetComponentsInChildren<engine::Collider2D>(true))
            CheckTapTarget(view, *c, out);
    const engine::DrawList& list = engine::DrawList::Current();
    CheckTexts(view, list, out);
    if (view.coverScreen) CheckArtCover(view, list, out);
}

// Judges the size of one collider and starts its cover sweep. Hidden colliders are judged too,
// with a note in the report, since they become targets once they are shown.
void ScreenRuleChecker::CheckTapTarget(const View& view, const engine::Collider2D& collider,
                                       std::vector<ScreenViolation>& out) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
    const Rect r = ScreenRectOf(collider, *view.camera);
    const Rect visible = Intersect(r, screen);
    // Returns before anything is marked as reported, so a target out of sight at one pan end is
    // still judged in a later view that shows it.
    if (!HasArea(visible)) return;
    const engine::GameObject* object = collider.gameObject();
    const std::string path = object->Path();
    const bool shown = object->activeInHierarchy() && collider.enabled();
    auto report = [&](std::string rule, std::string detail) {
        if (!shown) detail += " (shown later: hidden when the chapter starts)";
        out.push_back({view.screen, view.aspect, view.pan, path, std::move(rule), std::move(detail)});
    };

    // Sizes are judged as if the screen were 720 high: on a screen 1440 high, a target of 90
    // pixels scales to 45 and is too small.
    const float scale = kReferenceHeight / screen.height;
    const float w = r.width * scale, h = r.height * scale;
    // Measures the whole collider, not its visible part, so a target half off the screen is not
    // called small for that. The insert runs only for a small target, and its result lets the
    // first report through.
    if ((w < kMinTapPixels - kTolerance || h < kMinTapPixels - kTolerance) &&
        smallReported_.insert(view.screen + "|" + view.aspect + "|" + path).second)
        report("tap target under 48x48", Px(w) + "x" + Px(h) + " px at 1280x720 (" + Where(r) + ")");

    // One sweep covers the whole pan, so a second view of the same screen would only repeat its
    // findings.
    if (sweptReported_.insert(view.screen + "|" + view.aspect + "|" + path).second)
        CheckUnderScreenElements(view, collider, shown, out);
}

// Steps the camera through the pan, collects for each covering element the area it takes from the
// collider, and reports the worst position once per element.
void ScreenRuleChecker::CheckUnderScreenElements(const View& view, const engine::Collider2D& collider,
                                                 bool shown, std::vector<ScreenViolation>& out) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
    // The screen UI stays put while the view pans, so every pan position is looked at, a few pixels apart.
    engine::Transform& camera = view.camera->gameObject()->transform();
    // The sweep moves the real camera; without restoring this position the later views would be
    // checked from the wrong place.
    const engine::Vector3 home = camera.position();
    const bool pans = view.panTo > view.panFrom;
    // orthographicSize is half the view's height in world units, so size 5 on a screen 720 high
    // gives 72 pixels per unit.
    const float pixelsPerUnit = screen.height / (2 * view.camera->orthographicSize);
    const float span = pans ? (view.panTo - view.panFrom) * pixelsPerUnit : 0;
    // A pan of 3 units at 72 pixels each spans 216 pixels and takes 54 steps, that is 55 positions
    // with both ends. A view that does not pan has 0 steps and is looked at once, where the camera
    // stands.
    const int steps = static_cast<int>(std::ceil(span / kSampleStep));
    struct Seen {
        Box worst;
        float worstArea = 0, firstPan = 0, lastPan = 0;
    };
    std::map<std::string, Seen> covers;
    for (int i = 0; i <= steps; ++i) {
        const float panned = steps ? span * static_cast<float>(i) / static_cast<float>(steps) : 0;
        if (pans) camera.position({view.panFrom + panned / pixelsPerUnit, home.y, home.z});
        const Rect visible = Intersect(ScreenRectOf(collider, *view.camera), screen);
        if (!HasArea(visible)) continue;
        // Only the points of the shape itself count: a round knob's corners are not the knob.
        std::map<std::string, Box> here;
        // Cells stay fixed on the screen while the collider slides beneath them, so each centre is
        // turned back into a world point under the moved camera.
        ForEachCell(visible, columns_, rows_, [&](int ix, int iy, Vector2 p) {
            engine::Vector3 world = view.camera->ScreenToWorldPoint({p.x, p.y, 0});
            if (!collider.OverlapPoint({world.x, world.y})) return;
            if (const std::string* cover = CoverAt(ix, iy, p)) here[*cover].Add(p, kSampleStep / 2);
        });
        // Merges this position into the totals. The first and last pan bracket the covered
        // stretch; positions between them need not all be covered.
        for (const auto& [cover, box] : here) {
            auto [it, first] = covers.try_emplace(cover);
            Seen& seen = it->second;
            const Rect r = box.rect(visible);
            if (first) seen.firstPan = panned;
            seen.lastPan = panned;
            if (r.width * r.height > seen.worstArea) {
                seen.worstArea = r.width * r.height;
                seen.worst = box;
            }
        }
    }
    camera.position(home);
    const std::string path = collider.gameObject()->Path();
    for (const auto& [cover, seen] : covers) {
        std::string detail = "'" + cover + "' takes the touches over " + (pans ? "up to " : "") +
                             Where(seen.worst.rect(screen)) + " of it";
        if (pans)
            detail += " while the view is " + Px(seen.firstPan) + " to " + Px(seen.lastPan) +
                      " px from its left pan end";
        if (!shown) detail += " (shown later: hidden when the chapter starts)";
        // A finding of the sweep belongs to no single pan end, so a panning view gets its own
        // label in place of view.pan.
        out.push_back({view.screen, view.aspect, pans ? "any pan position" : view.pan, path,
                       "under a screen element", std::move(detail)});
    }
}

// Compares the measured box of each visible text with the part of the screen its clip leaves open.
void ScreenRuleChecker::CheckTexts(const View& view, const engine::DrawList& list,
                                   std::vector<ScreenViolation>& out) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
    for (const engine::DrawPrimitive& p : list.primitives()) {
        if (p.kind != engine::DrawKind::Text || p.color.a <= 0.01f || p.textLength == 0) continue;
        const std::string text(list.Text(p));
        // The measured box is used rather than p.rect because the drawn words can run beyond the
        // rectangle laid out for them.
        const Rect drawn = measure_.DrawnBox(text, p.fontSize, p.rect, static_cast<int>(p.alignment));
        const Rect seen = Intersect(screen, p.clip);
        if (!HasArea(drawn) || !HasArea(Intersect(drawn, seen))) continue;  // wholly out of sight
        // Each value is the overhang past one edge, negative when there is room left: text from x
        // 1250 with width 50 on a screen 1280 wide gives right = 20.
        const float left = seen.x - drawn.x, right = drawn.x + drawn.width - (seen.x + seen.width);
        const float below = seen.y - drawn.y, above = drawn.y + drawn.height - (seen.y + seen.height);
        std::string cut;
        auto edge = [&](float by, const char* name) {
            if (by > kTolerance)
                cut += std::string(cut.empty() ? "" : ", ") + Px(by) + " px past the " + name;
        };
        edge(left, "left edge");
        edge(right, "right edge");
        edge(above, "top edge");
        edge(below, "bottom edge");
        if (!cut.empty())
            out.push_back({view.screen, view.aspect, view.pan, PathOf(p.objectId), "text cut off",
                           "\"" + text + "\" runs " + cut + " (drawn " + Where(drawn) + ")"});
    }
}

// Collects the opaque shapes of the room, marks each sample cell that none of them covers, and
// reports each connected patch of bare cells.
void ScreenRuleChecker::CheckArtCover(const View& view, const engine::DrawList& list,
                                      std::vector<ScreenViolation>& out) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
    std::vector<Opaque> art;
    for (const engine::DrawPrimitive& p : list.primitives()) {
        // The screen UI may hide a gap in the room's art but does not count as art.
        if (uiObjects_.count(p.objectId)) continue;
        const Vector2* pts = nullptr;
        uint32_t count = 0;
        // Nearly transparent or tinted-through primitives let the background show, so they cover
        // nothing here. Only the colour's alpha is looked at, not the pixels of the picture.
        if (p.kind == engine::DrawKind::Sprite && p.color.a >= kOpaque) {
            pts = p.quad;
            count = 4;
        } else if (p.kind == engine::DrawKind::Shape && p.fill.a >= kOpaque && p.pointCount >= 3) {
            pts = list.Points(p);
            count = p.pointCount;
        }
        if (!pts) continue;
        Box b;
        for (uint32_t i = 0; i < count; ++i) b.Add(pts[i], 0);
        Rect bounds = Intersect(b.rect(screen), p.clip);
        if (HasArea(bounds)) art.push_back({pts, count, bounds});
    }
    // Bare sample cells, grouped into connected patches so a strip at each edge reads as one report each.
    const int nx = static_cast<int>(std::ceil(screen.width / kSampleStep));
    const int ny = static_cast<int>(std::ceil(screen.height / kSampleStep));
    // 0 is covered, 1 is bare, and 2 is bare and already taken into a patch.
    std::vector<char> bare(static_cast<size_t>(nx * ny), 0);
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            const Vector2 s{(ix + 0.5f) * kSampleStep, (iy + 0.5f) * kSampleStep};
            bool covered = false;
            // The bounds test is quick and also applies the clip, which the polygon's own points
            // know nothing of.
            for (const Opaque& o : art)
                if (o.bounds.Contains(s) && InsidePolygon(o.points, o.count, s)) {
                    covered = true;
                    break;
                }
            bare[static_cast<size_t>(iy * nx + ix)] = covered ? 0 : 1;
        }
    std::vector<int> stack;
    for (int start = 0; start < nx * ny; ++start) {
        if (bare[static_cast<size_t>(start)] != 1) continue;
        Box patch;
        stack.assign(1, start);
        // Marked when pushed, not when popped, so that no cell gets onto the stack twice.
        bare[static_cast<size_t>(start)] = 2;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int ix = cell % nx, iy = cell / nx;
            patch.Add({(ix + 0.5f) * kSampleStep, (iy + 0.5f) * kSampleStep}, kSampleStep / 2);
            // Only side neighbours join a patch; cells that touch at a corner are reported apart.
            const int next[4][2] = {{ix - 1, iy}, {ix + 1, iy}, {ix, iy - 1}, {ix, iy + 1}};
            for (const auto& [x, y] : next) {
                if (x < 0 || y < 0 || x >= nx || y >= ny || bare[static_cast<size_t>(y * nx + x)] != 1)
                    continue;
                bare[static_cast<size_t>(y * nx + x)] = 2;
                stack.push_back(y * nx + x);
            }
        }
        // The figures give the patch's enclosing box, so for an L-shaped gap the box also takes in
        // covered cells.
        out.push_back({view.screen, view.aspect, view.pan, view.room ? view.room->Path() : std::string("?"),
                       "art does not cover the screen",
                       "only the camera's background shows in " + Where(patch.rect(screen))});
    }
}

}  // namespace content_test
