// Curves: sampling between keys, and writing transform channels and named serialised fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Curve.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::Curve;
using engine::Keyframe;

namespace {

// Exercises curves in two steps: sampling a value between keys, then applying that value to a game
// object. Transform and activation curves write the object itself, while field curves find a
// component by type name and one of its fields by the name given in VisitFields. Painted offers
// one field for each kind of value a key can hold, plus an object reference that curves must
// refuse. Failed writes return false with a reason, which the last test compares with the expected
// text.
enum class Mood { Calm, Angry };

class Sprite : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(Sprite)
};
// A second asset type, there to be refused by a field that holds a Sprite.
class Sound : public engine::Asset {
  public:
    ENGINE_TYPE_NAME(Sound)
};

// Stands in for a renderer or any game component whose fields a film may key.
class Painted : public engine::Component {
  public:
    // This is the name a curve's component member has to match.
    ENGINE_TYPE_NAME(Painted)
    engine::Color color{1, 1, 1, 1};
    float size = 1;
    int count = 0;
    bool lit = false;
    std::string label;
    Sprite* sprite = nullptr;
    Mood mood = Mood::Calm;
    engine::Vector2 offset{};
    engine::Ref<engine::GameObject> other;
    // Curves find fields through this list, so the strings here are what a curve's field member
    // must use. A field added to the class but not listed here cannot be found by name.
    void VisitFields(engine::FieldVisitor& v) override {
        v("color", color);
        v("size", size);
        v("count", count);
        v("lit", lit);
        v("label", label);
        v("sprite", sprite);
        v("mood", mood);
        v("offset", offset);
        v("other", other);
    }
};

}  // namespace

// Ties each enumerator to its name, so that a text key "Angry" can be written to a Mood field. It
// stands outside the unnamed namespace, whose members can still be named from here.
ENGINE_ENUM(Mood, {"Calm", 0}, {"Angry", 1})

namespace {

// Sets just time and number; the other members of the key keep their defaults.
Keyframe Key(float t, float value) {
    Keyframe k;
    k.time = t;
    k.value = value;
    return k;
}

class CurveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
        obj_ = engine::SceneManager::CreateGameObject("Door");
        painted_ = obj_->AddComponent<Painted>();
    }
    void TearDown() override { engine::Engine::Reset(); }
    engine::GameObject* obj_ = nullptr;
    Painted* painted_ = nullptr;
};

TEST(CurveSampling, InterpolatesNumbersAndStepsTheRest) {
    Curve c;
    Keyframe a = Key(1, 10);
    a.vector = {0, 0, 0};
    a.color = {0, 0, 0, 0};
    a.flag = false;
    a.text = "a";
    Keyframe b = Key(3, 20);
    b.vector = {4, 8, 0};
    b.color = {1, 1, 1, 1};
    b.flag = true;
    b.text = "b";
    // Given in the wrong order on purpose, so the samples below come out right only if Sort orders
    // the keys by time.
    c.keys = {b, a};
    c.Sort();
    struct Case {
        float t;
        float value;
        float x;
        float alpha;
        bool flag;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, 0, 0, false, "a"},  // before the first key: the first key
        {1, 10, 0, 0, false, "a"},
        {2, 15, 2, 0.5f, false, "a"},  // halfway; stepped members keep the earlier key
        {3, 20, 4, 1, true, "b"},
        {9, 20, 4, 1, true, "b"},  // after the last: the last
    };
    for (const auto& k : cases) {
        // At t = 2, halfway from 1 to 3, the number is 10 + (20 - 10) / 2 = 15 and x is 2, while
        // the flag and text still come from the key at 1.
        const Keyframe s = c.Sample(k.t);
        EXPECT_FLOAT_EQ(s.value, k.value) << k.t;
        EXPECT_FLOAT_EQ(s.vector.x, k.x) << k.t;
        EXPECT_FLOAT_EQ(s.color.a, k.alpha) << k.t;
        EXPECT_EQ(s.flag, k.flag) << k.t;
        EXPECT_EQ(s.text, k.text) << k.t;
    }
    // The time of the last key, not the distance of 2 between the keys.
    EXPECT_FLOAT_EQ(c.endTime(), 3);
}

TEST_F(CurveTest, TransformAndActivationChannelsWriteTheObject) {
    Curve pos;
    pos.channel = Curve::Channel::Position;
    Keyframe p0, p1;
    p1.time = 2;
    p1.vector = {2, 4, 0};
    pos.keys = {p0, p1};
    Curve rot;
    rot.channel = Curve::Channel::Rotation;
    // Number keys drive the angle about z, so halfway between 0 and 90 the object stands at 45.
    rot.keys = {Key(0, 0), Key(2, 90)};
    Curve active;
    active.channel = Curve::Channel::Active;
    Keyframe on, off;
    on.flag = true;
    off.time = 1.5f;
    // Activation does not blend: the object stays active until the second key. A sample at exactly
    // 1.5 already takes that key, whose flag keeps its default of false.
    active.keys = {on, off};

    std::string error;
    ASSERT_TRUE(pos.Apply(*obj_, 1, error));
    ASSERT_TRUE(rot.Apply(*obj_, 1, error));
    EXPECT_EQ(obj_->transform().localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(obj_->transform().localRotationZ(), 45);
    ASSERT_TRUE(active.Apply(*obj_, 1, error));
    EXPECT_TRUE(obj_->activeSelf());
    ASSERT_TRUE(active.Apply(*obj_, 1.5f, error));
    EXPECT_FALSE(obj_->activeSelf());
}

TEST_F(CurveTest, FieldChannelWritesOnlyTheNamedFieldOfTheNamedType) {
    Sprite open;
    open.id("door_open");
    struct Case {
        const char* field;
        Curve::Kind kind;
        Keyframe key;
    };
    Keyframe alpha = Key(0, 0.25f);
    Keyframe tint;
    tint.color = {1, 0, 0, 0.5f};
    Keyframe size = Key(0, 2.5f);
    // Shows that a float key written to an int field is rounded: 2.6 becomes 3, where cutting off
    // the fraction would give 2.
    Keyframe countAsFloat = Key(0, 2.6f);
    Keyframe lit;
    lit.flag = true;
    Keyframe label;
    label.text = "open";
    Keyframe sprite;
    sprite.asset = &open;
    Keyframe moodByName;
    moodByName.text = "Angry";
    Keyframe offset;
    // The target is a Vector2, so the 9 in z has nowhere to go and is dropped.
    offset.vector = {3, 4, 9};
    const Case cases[] = {
        {"color", Curve::Kind::Alpha, alpha},        {"size", Curve::Kind::Float, size},
        {"count", Curve::Kind::Float, countAsFloat}, {"lit", Curve::Kind::Bool, lit},
        {"label", Curve::Kind::String, label},       {"sprite", Curve::Kind::Asset, sprite},
        {"mood", Curve::Kind::String, moodByName},   {"offset", Curve::Kind::Vector3, offset},
    };
    // All rows write to the same component, and the values are checked after the loop. A curve
    // that also touched a neighbouring field could upset one of those checks.
    for (const auto& c : cases) {
        Curve curve;
        curve.channel = Curve::Channel::Field;
        curve.component = "Painted";
        curve.field = c.field;
        curve.kind = c.kind;
        curve.keys = {c.key};
        std::string error;
        EXPECT_TRUE(curve.Apply(*obj_, 0, error)) << c.field << ": " << error;
    }
    EXPECT_EQ(painted_->color, (engine::Color{1, 1, 1, 0.25f}));  // alpha only
    EXPECT_FLOAT_EQ(painted_->size, 2.5f);
    EXPECT_EQ(painted_->count, 3);
    EXPECT_TRUE(painted_->lit);
    EXPECT_EQ(painted_->label, "open");
    EXPECT_EQ(painted_->sprite, &open);
    EXPECT_EQ(painted_->mood, Mood::Angry);
    EXPECT_EQ(painted_->offset, (engine::Vector2{3, 4}));

    // Unlike the Alpha kind above, Color replaces all four channels: (1, 1, 1, 0.25) becomes (1,
    // 0, 0, 0.5).
    Curve whole;
    whole.channel = Curve::Channel::Field;
    whole.component = "Painted";
    whole.field = "color";
    whole.kind = Curve::Kind::Color;
    whole.keys = {tint};
    std::string error;
    ASSERT_TRUE(whole.Apply(*obj_, 0, error));
    EXPECT_EQ(painted_->color, (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(CurveTest, FieldChannelRefusesWhatItCannotWriteAndSaysWhy) {
    Sound wrongAsset;
    // The error message names the asset by this id.
    wrongAsset.id("bang");
    struct Case {
        const char* component;
        const char* field;
        Curve::Kind kind;
        Keyframe key;
        const char* error;
    };
    Keyframe asset;
    asset.asset = &wrongAsset;
    Keyframe badName;
    badName.text = "Sleepy";
    // Each row fails for a different reason: no such component, no such field, a key of the wrong
    // kind, an asset of the wrong type, an unknown enum name, and a field that is an object
    // reference.
    const Case cases[] = {
        {"Renderer", "color", Curve::Kind::Alpha, Key(0, 0), "no Renderer component"},
        {"Painted", "colour", Curve::Kind::Alpha, Key(0, 0), "no field 'colour' on Painted"},
        {"Painted", "lit", Curve::Kind::Float, Key(0, 1), "field 'lit' is a bool, the key is Float"},
        {"Painted", "sprite", Curve::Kind::Asset, asset, "field 'sprite' cannot hold asset 'bang'"},
        {"Painted", "mood", Curve::Kind::String, badName, "field 'mood' has no value named 'Sleepy'"},
        {"Painted", "other", Curve::Kind::Int, Key(0, 0), "field 'other' is an object reference"},
    };
    for (const auto& c : cases) {
        Curve curve;
        curve.channel = Curve::Channel::Field;
        curve.component = c.component;
        curve.field = c.field;
        curve.kind = c.kind;
        curve.keys = {c.key};
        std::string error;
        EXPECT_FALSE(curve.Apply(*obj_, 0, error)) << c.field;
        // Looks for the text anywhere in the message, so more wording around it does not break the
        // test.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A refused write must leave the field as it was, here still at its default.
    EXPECT_EQ(painted_->sprite, nullptr);
    EXPECT_EQ(painted_->mood, Mood::Calm);

    // A curve with no keys has nothing to write, so Apply reports failure.
    Curve empty;
    std::string error;
    EXPECT_FALSE(empty.Apply(*obj_, 0, error));
}

}  // namespace
