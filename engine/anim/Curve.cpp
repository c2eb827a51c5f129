/*
 * Evaluates a keyed curve at a given time and writes the result to an object. Apply gets a blended
 * key from Sample, then sets the transform or activation directly, or hands the key to a
 * FieldWriter that visits the component's fields. Sample and endTime need the keys in time order,
 * so Sort must have run first.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

#include "engine/anim/FieldWriter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Curve::Sort() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::endTime() const {
    return keys.empty() ? 0.f : keys.back().time;
}

Keyframe Curve::Sample(float t) const {
    // Apply rejects an empty curve itself; a direct caller gets a default key.
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // First key after t; the one before it holds the stepped members.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    Keyframe out = a;
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give u = 0.25, so values 10 and 20 blend to 12.5.
    const float u = span > 0 ? (t - a.time) / span : 1.f;
    out.time = t;
    out.value = a.value + (b.value - a.value) * u;
    out.vector = Vector3::Lerp(a.vector, b.vector, u);
    out.color = LerpColor(a.color, b.color, u);
    return out;
}

bool Curve::Apply(GameObject& object, float t, std::string& error) const {
    if (keys.empty()) {
        error = "curve has no keys";
        return false;
    }
    const Keyframe k = Sample(t);
    switch (channel) {
        case Channel::Position:
            object.transform().localPosition(k.vector);
            return true;
        case Channel::Rotation:
            // Angles blend as plain numbers, not the shortest way round: halfway from 350 to 10 is
            // 180.
            object.transform().localRotationZ(k.value);
            return true;
        case Channel::Scale:
            object.transform().localScale(k.vector);
            return true;
        case Channel::Active:
            object.SetActive(k.flag);
            return true;
        case Channel::Field:
            break;
    }
    for (auto& c : object.components()) {
        // The first live component of the type decides the result; later ones of that type are not
        // tried.
        if (c->pendingDestroy_ || c->TypeName() != component) continue;
        FieldWriter writer(field, kind, k);
        c->VisitFields(writer);
        if (writer.written()) return true;
        error = writer.found() ? writer.error() : "no field '" + field + "' on " + component;
        return false;
    }
    error = "no " + component + " component";
    return false;
}

}  // namespace engine
