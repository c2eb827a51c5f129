#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace game {

// A pool of tap-effect copies of one template, made under one parent; it grows when every copy is in use.
class InputEffect {
  public:
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::GameObject> tranParent;
    std::vector<engine::Ref<engine::GameObject>> ListObj;
    int iTotal = 5;
    engine::Ref<engine::GameObject> objCurrent;
    bool isInited = false;

    // Makes iTotal hidden copies when a template is set.
    void Create();
    // The first hidden copy, or a new one when all are shown.
    engine::GameObject* Get();
    // Shows a copy at the point, scaled evenly.
    void SetEffect(engine::Vector2 position, float scale);
    void VisitFields(engine::FieldVisitor& v);

  private:
    engine::GameObject* MakeCopy();
};

}  // namespace game
