#pragma once
#include <string>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

class GameObject;

// A keyed value over time on one target object: its local position, z-rotation, scale or activation, or a
// serialised field of one of its components (named by registered type and field name). Numbers, colours
// and vectors interpolate linearly between keys; bools, integers, texts, assets and activation step. Before
// the first key the first key holds, after the last the last.
struct Curve {
    enum class Channel { Position, Rotation, Scale, Active, Field };
    enum class Kind { Float, Int, Bool, String, Color, Alpha, Vector2, Vector3, Asset };

    std::string target;  // path from the owner's object ("" for the object itself), or a director binding
    Channel channel = Channel::Position;
    std::string component;  // Field only
    std::string field;
    Kind kind = Kind::Float;
    std::vector<Keyframe> keys;

    void VisitFields(FieldVisitor& v) {
        v("target", target);
        v("channel", channel);
        v("component", component);
        v("field", field);
        v("kind", kind);
        v("keys", keys);
    }

    void Sort();
    float endTime() const;
    Keyframe Sample(float t) const;
    // Writes the value at time t into the target; false with the reason when it cannot.
    bool Apply(GameObject& target, float t, std::string& error) const;
};

}  // namespace engine

ENGINE_ENUM(engine::Curve::Channel, {"Position", 0}, {"Rotation", 1}, {"Scale", 2}, {"Active", 3},
            {"Field", 4})
ENGINE_ENUM(engine::Curve::Kind, {"Float", 0}, {"Int", 1}, {"Bool", 2}, {"String", 3}, {"Color", 4},
            {"Alpha", 5}, {"Vector2", 6}, {"Vector3", 7}, {"Asset", 8})
