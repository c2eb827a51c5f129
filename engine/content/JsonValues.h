#pragma once
#include <string>

#include "engine/content/Json.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The JSON shapes of the engine's value types, shared by the field reader, the writer and the scene
// loader's transforms. The To* functions leave `out` alone and return false on a wrong shape.
class JsonValues {
  public:
    static bool ToVec2(const Json& j, Vector2& out);                  // [x, y]
    static bool ToVec3(const Json& j, Vector3& out, float missingZ);  // [x, y] or [x, y, z]
    static bool ToColour(const Json& j, Color& out);  // [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA"
    static bool ToRect(const Json& j, Rect& out);     // [x, y, width, height]

    static Json FromVec2(Vector2 v);
    static Json FromVec3(Vector3 v);
    static Json FromColour(Color c);  // floats, so a copy through JSON is exact
    static Json FromRect(Rect r);

    // A short rendering of a value for messages: the value itself when small, else its kind.
    static std::string Describe(const Json& j);
};

}  // namespace engine
