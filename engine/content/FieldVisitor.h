#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/EnumInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Walks the serialised fields of a component, asset or plain record. Every such type lists its fields once:
//
//     void VisitFields(FieldVisitor& v) override { v("iCurrentRoom", iCurrentRoom); v("objLock", objLock); }
//
// The scene loader, the content checks, Instantiate and the tools all use the same list. Inside a list,
// elements are visited with an empty name.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True while reading into the fields (loader), false while reading them out (writer, checks).
    virtual bool isReading() const = 0;

    virtual void Int(std::string_view name, int& v) = 0;
    virtual void Int64(std::string_view name, long long& v) = 0;
    virtual void Float(std::string_view name, float& v) = 0;
    virtual void Double(std::string_view name, double& v) = 0;
    virtual void Bool(std::string_view name, bool& v) = 0;
    virtual void String(std::string_view name, std::string& v) = 0;
    virtual void Vec2(std::string_view name, Vector2& v) = 0;
    virtual void Vec3(std::string_view name, Vector3& v) = 0;
    virtual void Colour(std::string_view name, Color& v) = 0;
    virtual void RectField(std::string_view name, Rect& v) = 0;
    virtual void Enum(std::string_view name, int& v, const EnumInfo& info) = 0;

    virtual void ObjectRef(std::string_view name, Ref<GameObject>& ref) = 0;
    // `set` returns false when the component found has the wrong type.
    virtual void ComponentRef(std::string_view name, const std::type_info& type, std::function<Component*()> get,
                              std::function<bool(Component*)> set) = 0;
    virtual void AssetRef(std::string_view name, const std::type_info& type, std::function<Asset*()> get,
                          std::function<bool(Asset*)> set) = 0;

    // Lists: BeginList gives the current size and, when reading, returns the size to resize to.
    // Returns false when the field is absent (the value is left as it is).
    virtual bool BeginList(std::string_view name, size_t& size) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;
    // Nested plain records.
    virtual bool BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, value);
    }

private:
    // The `set` of a typed reference: null clears `slot`; a target of another type than T is refused.
    template <class T, class Base, class Slot>
    static std::function<bool(Base*)> SetterOf(Slot& slot) {
        return [&slot](Base* b) {
            if (!b) {
                slot = nullptr;
                return true;
            }
            auto* t = dynamic_cast<T*>(b);
            if (!t) return false;
            slot = t;
            return true;
        };
    }

    void Visit(std::string_view n, int& v) { Int(n, v); }
    void Visit(std::string_view n, long long& v) { Int64(n, v); }
    void Visit(std::string_view n, float& v) { Float(n, v); }
    void Visit(std::string_view n, double& v) { Double(n, v); }
    void Visit(std::string_view n, bool& v) { Bool(n, v); }
    void Visit(std::string_view n, std::string& v) { String(n, v); }
    void Visit(std::string_view n, Vector2& v) { Vec2(n, v); }
    void Visit(std::string_view n, Vector3& v) { Vec3(n, v); }
    void Visit(std::string_view n, Color& v) { Colour(n, v); }
    void Visit(std::string_view n, Rect& v) { RectField(n, v); }
    void Visit(std::string_view n, Ref<GameObject>& v) { ObjectRef(n, v); }

    template <class E>
        requires std::is_enum_v<E>
    void Visit(std::string_view n, E& v) {
        int i = static_cast<int>(v);
        Enum(n, i, EnumInfoOf<E>());
        v = static_cast<E>(i);
    }

    template <class C>
        requires std::derived_from<C, Component>
    void Visit(std::string_view n, Ref<C>& ref) {
        ComponentRef(
            n, typeid(C), [&ref]() -> Component* { return ref.get(); }, SetterOf<C, Component>(ref));
    }

    template <class A>
        requires std::derived_from<A, Asset>
    void Visit(std::string_view n, A*& ptr) {
        AssetRef(
            n, typeid(A), [&ptr]() -> Asset* { return const_cast<std::remove_const_t<A>*>(ptr); },
            SetterOf<A, Asset>(ptr));
    }

    template <class T>
    void Visit(std::string_view n, std::vector<T>& list) {
        size_t size = list.size();
        if (!BeginList(n, size)) return;
        if (isReading()) list.resize(size);
        for (size_t i = 0; i < list.size(); ++i) {
            BeginElement(i);
            if constexpr (std::is_same_v<T, bool>) {
                // std::vector<bool> hands out proxies; visit a plain bool and store it back.
                bool b = list[i];
                Bool(std::string_view{}, b);
                list[i] = b;
            } else {
                Visit(std::string_view{}, list[i]);
            }
            EndElement();
        }
        EndList();
    }

    template <class R>
        requires requires(R r, FieldVisitor& v) { r.VisitFields(v); } && (!std::derived_from<R, Component>)
    void Visit(std::string_view n, R& record) {
        if (!BeginObject(n)) return;
        record.VisitFields(*this);
        EndObject();
    }
};

}  // namespace engine
