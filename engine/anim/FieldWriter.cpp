/*
 * Writes one keyframe into a component by being passed to it as a visitor. Each typed callback
 * first asks Match whether this is the wanted field, then either stores the key's value and sets
 * `written_`, or leaves the field untouched and records an error. After the visit, `found_`,
 * `written_` and `error_` together tell a missing field from a refused one. The keyframe is held
 * by reference, so it must outlive the writer.
 */
#include "engine/anim/FieldWriter.h"

#include <cmath>
#include <type_traits>

namespace engine {

namespace {
// Falls back to "?" when the kind has no registered name, so an error message can still be built.
const char* KindName(Curve::Kind k) {
    const std::string* n = EnumInfoOf<Curve::Kind>().NameOf(static_cast<int>(k));
    return n ? n->c_str() : "?";
}
}  // namespace

bool FieldWriter::Match(std::string_view name) {
    // Only the first field of the name counts; a type that lists a name twice is not written twice.
    if (found_ || name != field_) return false;
    // Set before the kind is checked, so a refused field still counts as found and a later field
    // of the same name is not tried.
    found_ = true;
    return true;
}

void FieldWriter::Refuse(const char* fieldType) {
    error_ = "field '" + field_ + "' is " + fieldType + ", the key is " + KindName(kind_);
}

// Int keys are read from `integer` and Float keys from `value`; other kinds are refused before
// `written_` is set.
template <class N>
void FieldWriter::Number(std::string_view name, N& v, const char* fieldType) {
    if (!Match(name)) return;
    if (kind_ == Curve::Kind::Int) {
        v = static_cast<N>(value_.integer);
    } else if (kind_ == Curve::Kind::Float) {
        // llround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        if constexpr (std::is_integral_v<N>)
            v = static_cast<N>(std::llround(value_.value));
        else
            v = static_cast<N>(value_.value);
    } else {
        return Refuse(fieldType);
    }
    written_ = true;
}

void FieldWriter::Int(std::string_view name, int& v) {
    Number(name, v, "an int");
}
void FieldWriter::Int64(std::string_view name, long long& v) {
    Number(name, v, "an int64");
}
void FieldWriter::Float(std::string_view name, float& v) {
    Number(name, v, "a float");
}
void FieldWriter::Double(std::string_view name, double& v) {
    Number(name, v, "a double");
}

void FieldWriter::Bool(std::string_view name, bool& v) {
    if (!Match(name)) return;
    if (kind_ != Curve::Kind::Bool) return Refuse("a bool");
    v = value_.flag;
    written_ = true;
}

void FieldWriter::String(std::string_view name, std::string& v) {
    if (!Match(name)) return;
    if (kind_ != Curve::Kind::String) return Refuse("a string");
    v = value_.text;
    written_ = true;
}

void FieldWriter::Vec2(std::string_view name, Vector2& v) {
    if (!Match(name)) return;
    if (kind_ != Curve::Kind::Vector2 && kind_ != Curve::Kind::Vector3) return Refuse("a 2D vector");
    v = Vector2{value_.vector.x, value_.vector.y};
    written_ = true;
}

void FieldWriter::Vec3(std::string_view name, Vector3& v) {
    if (!Match(name)) return;
    if (kind_ != Curve::Kind::Vector2 && kind_ != Curve::Kind::Vector3) return Refuse("a 3D vector");
    // A 2D key has no depth, so the field keeps its own z: key (1, 2) on (5, 6, 7) gives (1, 2,
    // 7).
    v = kind_ == Curve::Kind::Vector2 ? Vector3{value_.vector.x, value_.vector.y, v.z} : value_.vector;
    written_ = true;
}

void FieldWriter::Colour(std::string_view name, Color& v) {
    if (!Match(name)) return;
    if (kind_ == Curve::Kind::Color)
        v = value_.color;
    else if (kind_ == Curve::Kind::Alpha)
        v.a = value_.value;
    else
        return Refuse("a colour");
    written_ = true;
}

// No key kind fits a rect, so a match only produces the error.
void FieldWriter::RectField(std::string_view name, Rect& /*v*/) {
    if (Match(name)) Refuse("a rect");
}

void FieldWriter::Enum(std::string_view name, int& v, const EnumInfo& info) {
    if (!Match(name)) return;
    if (kind_ == Curve::Kind::Int) {
        v = value_.integer;
    } else if (kind_ == Curve::Kind::String) {
        // Looked up into a temporary, so an unknown name leaves the field as it was.
        int x = 0;
        if (!info.ValueOf(value_.text, x)) {
            error_ = "field '" + field_ + "' has no value named '" + value_.text + "'";
            return;
        }
        v = x;
    } else {
        return Refuse("an enum");
    }
    written_ = true;
}

void FieldWriter::ObjectRef(std::string_view name, Ref<GameObject>& /*ref*/) {
    if (Match(name)) Refuse("an object reference");
}

void FieldWriter::ComponentRef(std::string_view name, const std::type_info& /*type*/,
                               std::function<Component*()> /*get*/, std::function<bool(Component*)> /*set*/) {
    if (Match(name)) Refuse("a component reference");
}

void FieldWriter::AssetRef(std::string_view name, const std::type_info& /*type*/,
                           std::function<Asset*()> /*get*/, std::function<bool(Asset*)> set) {
    if (!Match(name)) return;
    if (kind_ != Curve::Kind::Asset) return Refuse("an asset");
    // The setter decides whether the asset fits the field; when it returns false, the error names
    // the asset's id, or an empty one for null.
    if (!set(value_.asset)) {
        error_ =
            "field '" + field_ + "' cannot hold asset '" + (value_.asset ? value_.asset->id() : "") + "'";
        return;
    }
    written_ = true;
}

}  // namespace engine
