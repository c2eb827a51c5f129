/*
 * Builds a JSON tree from visited fields, in the shapes JsonFieldReader accepts. The top of stack_
 * points at the node being filled; each Begin call pushes a child and its End call pops it. Those
 * pointers stay valid because nothing is added to a parent while one of its children is open, so
 * the calls must nest strictly.
 */
#include "engine/content/JsonFieldWriter.h"

#include "engine/content/JsonValues.h"

namespace engine {

JsonFieldWriter::JsonFieldWriter(RefNamer namer, AssetNamer assetNamer)
    : namer_(std::move(namer)), assetNamer_(std::move(assetNamer)) {
    stack_.push_back(&root_);
}

Json& JsonFieldWriter::Slot(std::string_view name) {
    Json& top = *stack_.back();
    // For a list element the top of the stack is already its slot, so the value replaces the null
    // put there by BeginElement.
    if (name.empty()) return top;
    return top[std::string(name)];
}

Json JsonFieldWriter::NameRef(const Object* target) const {
    if (!target) return nullptr;
    // Without a namer a reference to a live object is written as null, and its target is lost.
    return namer_ ? namer_(target) : Json(nullptr);
}

void JsonFieldWriter::Vec2(std::string_view name, Vector2& v) {
    Put(name, JsonValues::FromVec2(v));
}
void JsonFieldWriter::Vec3(std::string_view name, Vector3& v) {
    Put(name, JsonValues::FromVec3(v));
}
void JsonFieldWriter::Colour(std::string_view name, Color& v) {
    Put(name, JsonValues::FromColour(v));
}
void JsonFieldWriter::RectField(std::string_view name, Rect& v) {
    Put(name, JsonValues::FromRect(v));
}

void JsonFieldWriter::Enum(std::string_view name, int& v, const EnumInfo& info) {
    if (const std::string* n = info.NameOf(v))
        Put(name, *n);
    else
        Put(name, v);
}

void JsonFieldWriter::ObjectRef(std::string_view name, Ref<GameObject>& ref) {
    Put(name, NameRef(ref.get()));
}

void JsonFieldWriter::ComponentRef(std::string_view name, const std::type_info& /*type*/,
                                   std::function<Component*()> get, std::function<bool(Component*)> /*set*/) {
    Put(name, NameRef(get()));
}

void JsonFieldWriter::AssetRef(std::string_view name, const std::type_info& /*type*/,
                               std::function<Asset*()> get, std::function<bool(Asset*)> /*set*/) {
    Asset* a = get();
    if (a && assetNamer_)
        Put(name, assetNamer_(a));
    else
        Put(name, a ? Json("asset:" + a->id()) : Json(nullptr));
}

bool JsonFieldWriter::BeginList(std::string_view name, size_t& /*size*/) {
    Json& list = Slot(name);
    // Set even when there are no elements, so an empty list reads back as empty and not as an
    // absent field.
    list = Json::array();
    stack_.push_back(&list);
    return true;
}

void JsonFieldWriter::BeginElement(size_t /*index*/) {
    Json& list = *stack_.back();
    // Appending may move earlier elements, but their pointers have been popped by then.
    list.push_back(nullptr);
    stack_.push_back(&list.back());
}

void JsonFieldWriter::EndElement() {
    stack_.pop_back();
}
void JsonFieldWriter::EndList() {
    stack_.pop_back();
}

bool JsonFieldWriter::BeginObject(std::string_view name) {
    Json& obj = Slot(name);
    // A record without fields must become {}, since the reader refuses null for a record.
    obj = Json::object();
    stack_.push_back(&obj);
    return true;
}

void JsonFieldWriter::EndObject() {
    stack_.pop_back();
}

}  // namespace engine
