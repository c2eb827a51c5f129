#pragma once
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"

namespace game {

// Base of every manager: one registered instance per manager type, reached by type. The first instance
// registers itself at creation; a copy met later (typically in the next scene) destroys its own object.
template <class T>
class MySingleton : public engine::Component {
  public:
    // The registered instance; when none is, the first active object of the type in the loaded scenes
    // becomes it. Null when there is none.
    static T* GetInstance() {
        engine::Ref<T>& reg = Registered();
        if (!reg) reg = engine::SceneManager::FindFirstActive<T>();
        return reg.get();
    }

    // Creation step. A manager that GetInstance registered before this ran is still made to survive scene
    // loads here, so a lookup made early never costs the manager its place in the next scene.
    void Awake() override {
        engine::Ref<T>& reg = Registered();
        T* self = static_cast<T*>(this);
        if (!reg) reg = self;
        if (reg.get() == self) {
            if (isDontDestroyMe) engine::SceneManager::DontDestroyOnLoad(gameObject());
            return;
        }
        engine::Destroy(gameObject());
    }

    // Destruction step.
    void OnDestroy() override {
        engine::Ref<T>& reg = Registered();
        if (reg.get() == static_cast<T*>(this)) reg.reset();
    }

    void VisitFields(engine::FieldVisitor& v) override { v("isDontDestroyMe", isDontDestroyMe); }

    bool IsDontDestroyMe() const { return isDontDestroyMe; }
    void IsDontDestroyMe(bool value) { isDontDestroyMe = value; }

  private:
    static engine::Ref<T>& Registered() {
        static engine::Ref<T> reg;
        static const bool registered = (engine::StaticReset::Register([] { reg.reset(); }), true);
        (void)registered;
        return reg;
    }

    bool isDontDestroyMe = false;
};

}  // namespace game
