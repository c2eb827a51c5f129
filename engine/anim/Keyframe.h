#pragma once
#include <string>

#include "engine/content/FieldVisitor.h"

namespace engine {

// One key of a curve. A curve reads the members its channel or kind needs: `value` (floats, rotation in
// degrees, alpha), `vector` (positions, scales, 2D and 3D vectors), `color`, `flag` (bools, activation),
// `integer`, `text` or `asset`.
struct Keyframe {
    float time = 0;
    float value = 0;
    Vector3 vector{};
    Color color{};
    bool flag = false;
    int integer = 0;
    std::string text;
    Asset* asset = nullptr;

    void VisitFields(FieldVisitor& v) {
        v("time", time);
        v("value", value);
        v("vector", vector);
        v("color", color);
        v("flag", flag);
        v("integer", integer);
        v("text", text);
        v("asset", asset);
    }
};

}  // namespace engine
