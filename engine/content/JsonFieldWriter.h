#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Json.h"

namespace engine {

// Writes the fields that visit it into a JSON object, in the shapes JsonFieldReader reads. How a reference
// to a scene object is written is up to the caller (`namer` gets live targets only; null is written as
// null). Assets are written as "asset:<id>", unless `assetNamer` says otherwise (it gets non-null assets).
class JsonFieldWriter final : public FieldVisitor {
  public:
    using RefNamer = std::function<Json(const Object*)>;
    using AssetNamer = std::function<Json(const Asset*)>;
    explicit JsonFieldWriter(RefNamer namer, AssetNamer assetNamer = nullptr);

    bool isReading() const override { return false; }
    Json& result() { return root_; }

    void Int(std::string_view name, int& v) override { Put(name, v); }
    void Int64(std::string_view name, long long& v) override { Put(name, v); }
    void Float(std::string_view name, float& v) override { Put(name, v); }
    void Double(std::string_view name, double& v) override { Put(name, v); }
    void Bool(std::string_view name, bool& v) override { Put(name, v); }
    void String(std::string_view name, std::string& v) override { Put(name, v); }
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
    Json& Slot(std::string_view name);  // the named member of the current object, or the current element
    void Put(std::string_view name, Json value) { Slot(name) = std::move(value); }
    Json NameRef(const Object* target) const;

    RefNamer namer_;
    AssetNamer assetNamer_;
    Json root_ = Json::object();
    std::vector<Json*> stack_;
};

}  // namespace engine
