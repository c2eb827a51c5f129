#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Json.h"

namespace engine {

class PendingRefs;

// Reads field values from a JSON object into whatever visits it. Fields absent from the JSON keep their
// value, so the same reader applies prefab overrides. Every fault throws ContentError with a message that
// starts with `where` ("Menu.json: Canvas/Button component Button") and names the field.
//
// References to objects and components are {"ref": "<id>"} (or null) and are only recorded in `pending`,
// to be set once every object exists; assets are "asset:<id>" or {"asset": "<id>"} and load at once.
// Without `pending` (data assets), references to scene objects are refused. `findAsset`, when given, is
// asked for asset ids instead of Assets (null with `error` set when there is none).
class JsonFieldReader final : public FieldVisitor {
  public:
    using AssetFinder = std::function<Asset*(const std::string& id, std::string& error)>;
    JsonFieldReader(const Json& fields, std::string where, PendingRefs* pending,
                    AssetFinder findAsset = nullptr);

    bool isReading() const override { return true; }

    // Throws for the first key of the top object that no field took, other than the `allowed` ones.
    void CheckAllUsed(std::initializer_list<std::string_view> allowed) const;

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
    bool BeginList(std::string_view name, size_t& size) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override;
    bool BeginObject(std::string_view name) override;
    void EndObject() override;

  private:
    struct Frame {
        const Json* node;
        std::string path;  // field path so far: "slots[2].target"
        std::vector<std::string> used;
    };

    const Json* Lookup(std::string_view name);  // null when absent; an empty name is the list element
    std::string PathOf(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const;
    [[noreturn]] void Expected(std::string_view name, const char* what, const Json& got) const;
    // The id of {"ref": "<id>"}; false for null. Throws on any other shape.
    bool RefId(std::string_view name, const Json& value, std::string& id) const;
    void CheckUsed(const Frame& f, std::initializer_list<std::string_view> allowed) const;

    std::string where_;
    PendingRefs* pending_;
    AssetFinder findAsset_;
    std::vector<Frame> frames_;
};

}  // namespace engine
