#include "engine/backend/sdl/TriangleSpans.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// SDL keeps corners and pixel centres in fixed point with one bit after the point.
constexpr int kLargestTarget = 8192;  // keeps SDL's 32-bit edge sums from overflowing, with kLargest

int64_t Cross(const SDL_Point& a, const SDL_Point& b, int64_t cx, int64_t cy) {
    return (int64_t{b.x} - a.x) * (cy - a.y) - (int64_t{b.y} - a.y) * (cx - a.x);
}

// SDL's top-left rule: whether a pixel centre exactly on the edge a-b belongs to the triangle.
bool IsTopLeft(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// floor((n0 + k * dn) / d) for k = 0, 1, 2, ..., stepped without dividing (d > 0).
struct FloorStep {
    int64_t q = 0, rem = 0, dq = 0, drem = 0, d = 1;
    void Start(int64_t n0, int64_t dn, int64_t divisor) {
        d = divisor;
        q = FloorDiv(n0, d);
        rem = n0 - q * d;
        dq = FloorDiv(dn, d);
        drem = dn - dq * d;
    }
    void Next() {
        q += dq;
        rem += drem;
        if (rem >= d) {
            rem -= d;
            ++q;
        }
    }
};
}  // namespace

bool TriangleSpans::Cover(const Vector2* pts, const int* indices, size_t indexCount, const SDL_Rect& bounds,
                          std::vector<SDL_Rect>& rects) {
    rects.clear();
    spans_.clear();
    if (bounds.x < 0 || bounds.y < 0 || bounds.x + bounds.w > kLargestTarget ||
        bounds.y + bounds.h > kLargestTarget)
        return false;
    if (bounds.w <= 0 || bounds.h <= 0) return true;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        SDL_Point d[3];
        for (int k = 0; k < 3; ++k) {
            const Vector2 p = pts[indices[i + static_cast<size_t>(k)]];
            if (!(std::fabs(p.x) <= kLargest && std::fabs(p.y) <= kLargest)) return false;
            // As SDL: cut towards zero to whole pixels, then into fixed point.
            d[k] = SDL_Point{static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2};
        }
        AddTriangle(d[0], d[1], d[2], bounds);
    }
    MergeRows(bounds, rects);
    return true;
}

void TriangleSpans::AddTriangle(const SDL_Point& d0, const SDL_Point& d1, const SDL_Point& d2,
                                const SDL_Rect& bounds) {
    const int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // SDL's box: the corners' extent shifted back to pixels, then cut to the target and the clip.
    const int bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
    const int x0 = std::max(bx, bounds.x), x1 = std::min(bx + bw, bounds.x + bounds.w);
    const int y0 = std::max(by, bounds.y), y1 = std::min(by + bh, bounds.y + bounds.h);
    if (x0 >= x1 || y0 >= y1) return;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // Per edge: the change along a row (per pixel to the right) and down a column (per row).
    const int64_t along[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2, sign * (d0.y - d1.y) * 2};
    const int64_t down[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2, sign * (d1.x - d0.x) * 2};
    const int64_t px = int64_t{x0} * 2 + 1, py = int64_t{y0} * 2 + 1;
    int64_t start[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                        sign * Cross(d0, d1, px, py)};
    start[0] += IsTopLeft(d1, d2, clockwise) ? 0 : -1;
    start[1] += IsTopLeft(d2, d0, clockwise) ? 0 : -1;
    start[2] += IsTopLeft(d0, d1, clockwise) ? 0 : -1;

    // A pixel x (from x0) of a row is inside when start + x * along >= 0 for every edge: a lower bound
    // where `along` is positive, an upper one where it is negative.
    FloorStep bound[3];
    int64_t flat[3] = {0, 0, 0};
    for (int e = 0; e < 3; ++e) {
        if (along[e] != 0)
            bound[e].Start(start[e], down[e], along[e] > 0 ? along[e] : -along[e]);
        else
            flat[e] = start[e];
    }
    const int64_t width = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        int64_t lo = 0, hi = width - 1;
        for (int e = 0; e < 3; ++e) {
            if (along[e] > 0) {
                lo = std::max(lo, -bound[e].q);
                bound[e].Next();
            } else if (along[e] < 0) {
                hi = std::min(hi, bound[e].q);
                bound[e].Next();
            } else {
                if (flat[e] < 0) hi = -1;
                flat[e] += down[e];
            }
        }
        if (lo <= hi) spans_.push_back(Span{y, x0 + static_cast<int>(lo), x0 + static_cast<int>(hi)});
    }
}

void TriangleSpans::MergeRows(const SDL_Rect& bounds, std::vector<SDL_Rect>& rects) {
    // The spans by row (a counting sort).
    const size_t rows = static_cast<size_t>(bounds.h);
    rowStart_.assign(rows + 1, 0);
    for (const Span& s : spans_) ++rowStart_[static_cast<size_t>(s.row - bounds.y) + 1];
    for (size_t r = 0; r < rows; ++r) rowStart_[r + 1] += rowStart_[r];
    sorted_.resize(spans_.size());
    // Placing a row's spans moves its start up to the next row's; moved back after.
    for (const Span& s : spans_)
        sorted_[static_cast<size_t>(rowStart_[static_cast<size_t>(s.row - bounds.y)]++)] = s;
    for (size_t r = rows; r > 0; --r) rowStart_[r] = rowStart_[r - 1];
    rowStart_[0] = 0;

    // Where triangles overlap (corners cut to whole pixels can make a fan fold over itself), SDL blends
    // those pixels once per triangle; of one colour, the order does not matter, so each further layer is
    // blended over the pixels covered that many times.
    int deepest = 1;
    for (int layer = 1; layer <= deepest; ++layer) {
        open_.clear();
        int openTop = 0, openHeight = 0;
        auto close = [&] {
            for (const Span& s : open_) rects.push_back(SDL_Rect{s.x0, openTop, s.x1 - s.x0 + 1, openHeight});
            open_.clear();
        };
        for (size_t r = 0; r < rows; ++r) {
            RowLayer(static_cast<size_t>(rowStart_[r]), static_cast<size_t>(rowStart_[r + 1]), layer,
                     deepest);
            const bool same =
                !open_.empty() && row_.size() == open_.size() &&
                std::equal(row_.begin(), row_.end(), open_.begin(),
                           [](const Span& a, const Span& b) { return a.x0 == b.x0 && a.x1 == b.x1; });
            if (same) {
                ++openHeight;
                continue;
            }
            close();
            open_ = row_;
            openTop = bounds.y + static_cast<int>(r);
            openHeight = 1;
        }
        close();
    }
}

void TriangleSpans::RowLayer(size_t from, size_t to, int layer, int& deepest) {
    // The row's pixels covered at least `layer` times, as spans; the deepest cover met is noted.
    events_.clear();
    for (size_t i = from; i < to; ++i) {
        events_.push_back(Event{sorted_[i].x0, 1});
        events_.push_back(Event{sorted_[i].x1 + 1, -1});
    }
    std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.x < b.x; });
    row_.clear();
    int depth = 0, since = 0;
    for (size_t i = 0; i < events_.size();) {
        const int x = events_[i].x, before = depth;
        for (; i < events_.size() && events_[i].x == x; ++i) depth += events_[i].change;
        deepest = std::max(deepest, depth);
        if (before < layer && depth >= layer) since = x;
        if (before >= layer && depth < layer) row_.push_back(Span{0, since, x - 1});
    }
}

}  // namespace engine
