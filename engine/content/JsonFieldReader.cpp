/*
 * Walks a JSON object in step with the VisitFields calls of whatever is being read. The top of
 * frames_ is the current position: lists, their elements and records push a frame and the matching
 * End call pops it, so the calls must pair exactly. A named lookup that finds its key marks it as
 * used in that frame, and the closing check of a record, or CheckAllUsed for the top object,
 * reports the keys left over. A fault throws with the frames still pushed, so a reader that has
 * thrown must not be used again.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonValues.h"
#include "engine/content/PendingRefs.h"
#include "engine/content/TypeLabel.h"

namespace engine {

namespace {
// A whole number within [lo, hi]; 3.0 counts, 3.5 does not.
bool WholeNumber(const Json& j, long long lo, long long hi, long long& out) {
    // Tested first because is_number_integer is also true for unsigned values, and reading a huge
    // one as long long would wrap. For an int field 3000000000 stops here, above hi. Only hi is
    // compared, which relies on lo not being positive.
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return out >= lo && out <= hi;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // NaN fails the floor comparison, since it never equals itself, and the infinities fail
        // the range.
        if (std::floor(d) != d || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

std::string EnumNames(const EnumInfo& info) {
    std::string out;
    for (auto& [n, v] : info.values) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const Json& fields, std::string where, PendingRefs* pending,
                                 AssetFinder findAsset)
    : where_(std::move(where)), pending_(pending), findAsset_(std::move(findAsset)) {
    // The frame keeps the address of the caller's JSON, not a copy, so that JSON must outlive the
    // reader.
    frames_.push_back(Frame{&fields, "", {}});
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
    const std::string& base = frames_.back().path;
    // List elements have no name of their own, so a fault in one is reported under the frame's
    // path, such as "slots[2]".
    if (name.empty()) return base;
    return base.empty() ? std::string(name) : base + "." + std::string(name);
}

void JsonFieldReader::Fail(std::string_view name, const std::string& problem) const {
    throw ContentError(where_ + " field \"" + PathOf(name) + "\": " + problem);
}

void JsonFieldReader::Expected(std::string_view name, const char* what, const Json& got) const {
    Fail(name, std::string("expected ") + what + ", got " + JsonValues::Describe(got));
}

const Json* JsonFieldReader::Lookup(std::string_view name) {
    Frame& f = frames_.back();
    // An empty name means the current list element itself. There is no key to mark as used.
    if (name.empty()) return f.node;
    if (!f.node->is_object()) return nullptr;
    auto it = f.node->find(name);
    if (it == f.node->end()) return nullptr;
    // Marked before the value is checked, so a field of the wrong kind is reported as such and not
    // as unknown.
    f.used.emplace_back(name);
    return &*it;
}

void JsonFieldReader::CheckUsed(const Frame& f, std::initializer_list<std::string_view> allowed) const {
    // Plain values and lists have no keys that could be left over.
    if (!f.node->is_object()) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it) {
        const std::string& key = it.key();
        if (std::find(f.used.begin(), f.used.end(), key) != f.used.end()) continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string path = f.path.empty() ? key : f.path + "." + key;
        throw ContentError(where_ + " field \"" + path + "\": unknown field");
    }
}

void JsonFieldReader::CheckAllUsed(std::initializer_list<std::string_view> allowed) const {
    CheckUsed(frames_.front(), allowed);
}

void JsonFieldReader::Int(std::string_view name, int& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    long long x = 0;
    // The int limits make the cast below lossless. Expected does not return, so on a fault the
    // field keeps its old value.
    if (!WholeNumber(*j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), x))
        Expected(name, "a whole number", *j);
    v = static_cast<int>(x);
}

void JsonFieldReader::Int64(std::string_view name, long long& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    long long x = 0;
    if (!WholeNumber(*j, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), x))
        Expected(name, "a whole number", *j);
    v = x;
}

void JsonFieldReader::Float(std::string_view name, float& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number()) Expected(name, "a number", *j);
    v = j->get<float>();
}

void JsonFieldReader::Double(std::string_view name, double& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (!j->is_number()) Expected(name, "a number", *j);
    v = j->get<double>();
}

void JsonFieldReader::Bool(std::string_view name, bool& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (!j->is_boolean()) Expected(name, "true or false", *j);
    v = j->get<bool>();
}

void JsonFieldReader::String(std::string_view name, std::string& v) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (!j->is_string()) Expected(name, "a text", *j);
    v = j->get<std::string>();
}

void JsonFieldReader::Vec2(std::string_view name, Vector2& v) {
    const Json* j = Lookup(name);
    if (j && !JsonValues::ToVec2(*j, v)) Expected(name, "[x, y]", *j);
}

void JsonFieldReader::Vec3(std::string_view name, Vector3& v) {
    const Json* j = Lookup(name);
    if (j && !JsonValues::ToVec3(*j, v, 0)) Expected(name, "[x, y] or [x, y, z]", *j);
}

void JsonFieldReader::Colour(std::string_view name, Color& v) {
    const Json* j = Lookup(name);
    if (j && !JsonValues::ToColour(*j, v)) Expected(name, "[r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"", *j);
}

void JsonFieldReader::RectField(std::string_view name, Rect& v) {
    const Json* j = Lookup(name);
    if (j && !JsonValues::ToRect(*j, v)) Expected(name, "[x, y, width, height]", *j);
}

void JsonFieldReader::Enum(std::string_view name, int& v, const EnumInfo& info) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (j->is_string()) {
        if (info.values.empty()) Fail(name, "this field takes a number, got " + JsonValues::Describe(*j));
        auto text = j->get<std::string>();
        // ValueOf writes v only on a match. With {"Running", 1} in the table, "Running" stores 1.
        if (!info.ValueOf(text, v))
            Fail(name, "unknown value \"" + text + "\" of " + info.typeName + " (" + EnumNames(info) + ")");
        return;
    }
    // A number is checked against the int range but not against the table, so values without a
    // name can be read back as the writer puts them out.
    long long x = 0;
    if (!WholeNumber(*j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), x))
        Expected(name, info.values.empty() ? "a whole number" : "a value name or a whole number", *j);
    v = static_cast<int>(x);
}

bool JsonFieldReader::RefId(std::string_view name, const Json& value, std::string& id) const {
    if (value.is_null()) return false;
    // The size test refuses extra keys beside "ref". Any other shape gives end(), which the next
    // line turns into a fault.
    auto it = value.is_object() && value.size() == 1 ? value.find("ref") : value.end();
    if (it == value.end() || !it->is_string() || it->get<std::string>().empty())
        Expected(name, "{\"ref\": \"<id>\"} or null", value);
    // Comes after the null case, so a data asset may still hold a null reference. Because of this
    // check the callers can use pending_ without testing it once an id is returned.
    if (!pending_) Fail(name, "a data asset cannot refer to scene objects");
    id = it->get<std::string>();
    return true;
}

void JsonFieldReader::ObjectRef(std::string_view name, Ref<GameObject>& ref) {
    const Json* j = Lookup(name);
    if (!j) return;
    std::string id;
    if (!RefId(name, *j, id)) {
        ref = nullptr;
        return;
    }
    // The address of ref is handed over and written to later, so ref must stay where it is until
    // pending_ is resolved. For references in a list this holds because FieldVisitor resizes the
    // vector before it visits the elements.
    pending_->AddObject(std::move(id), where_ + " field \"" + PathOf(name) + "\"", &ref);
}

void JsonFieldReader::ComponentRef(std::string_view name, const std::type_info& type,
                                   std::function<Component*()> /*get*/, std::function<bool(Component*)> set) {
    const Json* j = Lookup(name);
    if (!j) return;
    std::string id;
    if (!RefId(name, *j, id)) {
        set(nullptr);
        return;
    }
    // The setter holds a reference to the field, so the same rule applies as for objects: the
    // field must not move before it runs. The type label goes along because the component's type
    // cannot be checked until it is found.
    pending_->AddComponent(std::move(id), where_ + " field \"" + PathOf(name) + "\"", TypeLabel(type),
                           std::move(set));
}

void JsonFieldReader::AssetRef(std::string_view name, const std::type_info& type,
                               std::function<Asset*()> /*get*/, std::function<bool(Asset*)> set) {
    const Json* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        set(nullptr);
        return;
    }
    std::string id;
    static constexpr std::string_view kPrefix = "asset:";
    if (j->is_string() && j->get_ref<const std::string&>().starts_with(kPrefix)) {
        // "asset:door" gives "door". A bare "asset:" leaves id empty and is refused below together
        // with the wrong shapes.
        id = j->get<std::string>().substr(kPrefix.size());
    } else if (j->is_object() && j->size() == 1 && j->contains("asset") && (*j)["asset"].is_string()) {
        id = (*j)["asset"].get<std::string>();
    }
    if (id.empty()) Expected(name, "\"asset:<id>\", {\"asset\": \"<id>\"} or null", *j);
    std::string error;
    // A finder given by the caller replaces Assets entirely. Instantiate relies on this, as its
    // ids are indices into its own list.
    Asset* a = findAsset_ ? findAsset_(id, error) : Assets::Find(id, error);
    if (!a) Fail(name, error);
    // The setter refuses an asset that is not of the field's type and then leaves the field
    // unchanged.
    if (!set(a))
        Fail(name, "asset \"" + id + "\" is a " + std::string(a->TypeName()) + ", not a " + TypeLabel(type));
}

bool JsonFieldReader::BeginList(std::string_view name, size_t& size) {
    const Json* j = Lookup(name);
    if (!j) return false;
    if (!j->is_array()) Expected(name, "a list", *j);
    // Passed back to FieldVisitor, which resizes the vector to it, so each index given to
    // BeginElement exists in the JSON.
    size = j->size();
    frames_.push_back(Frame{j, PathOf(name), {}});
    return true;
}

void JsonFieldReader::BeginElement(size_t index) {
    const Frame& list = frames_.back();
    // The new frame is built in full before push_back can reallocate frames_. After this line the
    // reference list may dangle.
    frames_.push_back(Frame{&list.node->at(index), list.path + "[" + std::to_string(index) + "]", {}});
}

void JsonFieldReader::EndElement() {
    // No key check is needed here: a record in the element has its own frame, checked by
    // EndObject.
    frames_.pop_back();
}
void JsonFieldReader::EndList() {
    frames_.pop_back();
}

bool JsonFieldReader::BeginObject(std::string_view name) {
    const Json* j = Lookup(name);
    if (!j) return false;
    if (!j->is_object()) Expected(name, "an object", *j);
    // For a record inside a list the name is empty, so this frame has the same node and path as
    // the element's, but its own list of used keys.
    frames_.push_back(Frame{j, PathOf(name), {}});
    return true;
}

void JsonFieldReader::EndObject() {
    // Must run before the pop, while the frame still knows which keys were taken.
    CheckUsed(frames_.back(), {});
    frames_.pop_back();
}

}  // namespace engine
