#pragma once
#include <string>
#include <string_view>

#include "engine/anim/Curve.h"
#include "engine/anim/Keyframe.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

// A visitor that writes one keyed value into the one top-level field of that name and leaves every other
// field alone. Films and animations reach sprites, colours and any other serialised field through it without
// knowing the component types. Numbers convert between int, float and double; an Int or String key can set
// an enum (by value or by name); Alpha sets only a colour's alpha.
class FieldWriter : public FieldVisitor {
  public:
    FieldWriter(std::string_view field, Curve::Kind kind, const Keyframe& value)
        : field_(field), kind_(kind), value_(value) {}

    bool written() const { return written_; }
    bool found() const { return found_; }
    // Why a found field was not written (wrong kind, wrong asset type, unknown enum name).
    const std::string& error() const { return error_; }

    bool isReading() const override { return true; }
    void Int(std::string_view name, int& v) override;
    void Int64(std::string_view name, long long& v) override;
    void Float(std::string_view name, float& v) override;
    void Double(std::string_view name, double& v) override;
    void Bool(std::string_view name, bool& v) override;
    void String(std::string_view name, std::string& v) override;
    void Vec2(std::string_view name, Vector2& v) override;
    void Vec3(std::string_view name, Vector3& v) override;
    void Colour(std::string_view name, Color& v) override;
    void RectField(std::string_view name, Rect& v) override;
    void Enum(std::string_view name, int& v, const EnumInfo& info) override;
    void ObjectRef(std::string_view name, Ref<GameObject>& ref) override;
    void ComponentRef(std::string_view name, const std::type_info& type, std::function<Component*()> get,
                      std::function<bool(Component*)> set) override;
    void AssetRef(std::string_view name, const std::type_info& type, std::function<Asset*()> get,
                  std::function<bool(Asset*)> set) override;
    bool BeginList(std::string_view, size_t&) override { return false; }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    bool BeginObject(std::string_view) override { return false; }
    void EndObject() override {}

  private:
    bool Match(std::string_view name);
    // Int and Float keys both set any number field; a float key into a whole-number field is rounded.
    template <class N>
    void Number(std::string_view name, N& v, const char* fieldType);
    void Refuse(const char* fieldType);

    std::string field_;
    Curve::Kind kind_;
    const Keyframe& value_;
    bool found_ = false;
    bool written_ = false;
    std::string error_;
};

}  // namespace engine
