/*
 * Converts between JSON and the engine's small value types made of floats. On the way in, arrays
 * pass through one length and type check into a local buffer, and the caller's value is assigned
 * only once the whole input has been accepted. Colours have a second route, through hex text. On
 * the way out, values become plain number arrays that the reading side accepts back.
 */
#include "engine/content/JsonValues.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
// Slots past the end of `j` keep what the caller put there, which is how optional trailing values
// get their defaults: [1, 2] read into {0, 0, missingZ} leaves z at missingZ. A non-number halfway
// leaves `out` partly overwritten, so callers pass a scratch array.
template <size_t N>
bool Numbers(const Json& j, size_t minCount, std::array<float, N>& out) {
    if (!j.is_array() || j.size() < minCount || j.size() > N) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Each step reads two digits after the '#': "#FF8000" gives 255/255, 128/255 and 0/255, and alpha
// keeps its preset 1 because only nine characters reach c[3].
bool HexColour(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    std::array<float, 4> c{0, 0, 0, 1};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}
}  // namespace

bool JsonValues::ToVec2(const Json& j, Vector2& out) {
    std::array<float, 2> a{};
    if (!Numbers(j, 2, a)) return false;
    out = {a[0], a[1]};
    return true;
}

bool JsonValues::ToVec3(const Json& j, Vector3& out, float missingZ) {
    std::array<float, 3> a{0, 0, missingZ};
    if (!Numbers(j, 2, a)) return false;
    out = {a[0], a[1], a[2]};
    return true;
}

bool JsonValues::ToColour(const Json& j, Color& out) {
    if (j.is_string()) return HexColour(j.get<std::string>(), out);
    std::array<float, 4> a{0, 0, 0, 1};
    if (!Numbers(j, 3, a)) return false;
    out = Color{a[0], a[1], a[2], a[3]};
    return true;
}

bool JsonValues::ToRect(const Json& j, Rect& out) {
    std::array<float, 4> a{};
    if (!Numbers(j, 4, a)) return false;
    out = Rect{a[0], a[1], a[2], a[3]};
    return true;
}

Json JsonValues::FromVec2(Vector2 v) {
    return Json::array({v.x, v.y});
}
Json JsonValues::FromVec3(Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}
Json JsonValues::FromColour(Color c) {
    return Json::array({c.r, c.g, c.b, c.a});
}
Json JsonValues::FromRect(Rect r) {
    return Json::array({r.x, r.y, r.width, r.height});
}

std::string JsonValues::Describe(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    std::string text = j.dump();
    return text.size() <= 40 ? text : std::string(j.type_name());
}

}  // namespace engine
