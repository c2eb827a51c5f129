/*
 * Keeps effect copies in a list and reuses them by their shown state: a copy that has gone
 * inactive counts as free, so nothing has to be handed back. Create must have run with a template
 * set before SetEffect does anything.
 */
#include "game/world/InputEffect.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* InputEffect::MakeCopy() {
    engine::GameObject* original = objEffect.get();
    if (!original) return nullptr;
    engine::GameObject* parent = tranParent.get();
    engine::GameObject* copy = engine::Instantiate(original, parent ? &parent->transform() : nullptr);
    if (!copy) return nullptr;
    // Hidden before it joins the list, so Get sees it as free.
    copy->SetActive(false);
    ListObj.emplace_back(copy);
    return copy;
}

void InputEffect::Create() {
    if (!objEffect) return;
    for (int i = 0; i < iTotal; ++i) MakeCopy();
    isInited = true;
}

engine::GameObject* InputEffect::Get() {
    for (const engine::Ref<engine::GameObject>& obj : ListObj)
        if (obj && !obj->activeInHierarchy()) return obj.get();
    // With five copies all shown, a sixth is made here and iTotal goes from 5 to 6.
    engine::GameObject* copy = MakeCopy();
    if (copy) ++iTotal;
    return copy;
}

void InputEffect::SetEffect(engine::Vector2 position, float scale) {
    if (!isInited) return;
    engine::GameObject* effect = Get();
    if (!effect) return;
    objCurrent = effect;
    // Placed and scaled while still hidden, so it is already in position when it is switched on.
    effect->transform().position(engine::Vector3{position.x, position.y, 0});
    effect->transform().localScale(engine::Vector3{scale, scale, scale});
    effect->SetActive(true);
}

void InputEffect::VisitFields(engine::FieldVisitor& v) {
    v("objEffect", objEffect);
    v("tranParent", tranParent);
    v("iTotal", iTotal);
}

}  // namespace game
