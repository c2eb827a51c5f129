/*
 * Three-float counterpart of Vector2, with componentwise arithmetic and implicit conversions both
 * ways, so 2D and 3D values mix in calls without casts.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, which places the point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine it stands in for
    // Drops z, so a trip through Vector2 and back turns (1, 2, 3) into (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // z counts toward the distance: (0, 0, 0) to (0, 0, 10) with maxDelta 4 gives (0, 0, 4). Once
    // the remaining distance is maxDelta or less the result is target itself, so repeated calls
    // end exactly on it.
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.f) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
};

}  // namespace engine
