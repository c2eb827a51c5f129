/*
 * A pair of floats whose arithmetic returns new values, while += and -= change the object in
 * place.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Lengths of 1e-6 or less give the zero vector instead of a division by almost nothing; (3, 4)
    // gives (0.6, 0.8).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: between 2 and 6, t = 1.5 gives 8.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // Returning target here prevents overshoot, and the zero test keeps a negative maxDelta
        // from leading to a division by 0. From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the
        // result is (1.2, 1.6).
        if (m <= maxDelta || m == 0.f) return target;
        return cur + d / m * maxDelta;
    }
};

}  // namespace engine
