// Scene files: every field kind, references, prefabs with overrides, the error messages, and mounting.
#include <gtest/gtest.h>

#include <thread>

#include "content_fixture.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentMount.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/SceneWriter.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"

namespace {
// Loads scene files from JSON text and checks the objects they build, the exact error text of bad
// ones, and what stays alive afterwards. SceneFiles writes an asset list and a few prefabs before
// each test. SceneMount adds two scene files and mounts the folder so SceneManager can load them
// by name. Kitchen holds the fields the JSON fills and keeps static tallies of construction,
// OnDeserialized and Awake. The tests read those tallies after a load, so SetUp must reset them
// first.
enum class Mood { Calm = 0, Angry = 5 };
}
// A value may be written as a name or as its number. The gap between 0 and 5 shows that a number
// means the value and not the position: 5 reads as Angry although it is the second entry. These
// names, in this order, also appear in the error text as "(Calm, Angry)".
ENGINE_ENUM(Mood, {"Calm", 0}, {"Angry", 5})

namespace {
using namespace engine;

// The asset type that Kitchen's item fields accept. The fixture's "sword" is one, with price 3.
class SceneTestItem : public Asset {
  public:
    ENGINE_TYPE_NAME(SceneTestItem)
    void VisitFields(FieldVisitor& v) override { v("price", price); }
    int price = 0;
};
ENGINE_REGISTER_ASSET(SceneTestItem);

// A second asset type without fields. Its "hint1" exists so that an item field can name a real
// asset of the wrong type.
class SceneTestHint : public Asset {
  public:
    ENGINE_TYPE_NAME(SceneTestHint)
};
ENGINE_REGISTER_ASSET(SceneTestHint);

// The target of Kitchen's component references. It can be named by its own id or by the id of the
// object that carries it.
class SceneTestMarker : public Component {
  public:
    ENGINE_TYPE_NAME(SceneTestMarker)
    void VisitFields(FieldVisitor& v) override { v("tag", tag); }
    int tag = 0;
};
ENGINE_REGISTER_COMPONENT(SceneTestMarker);

// A plain record with no engine base class, read through its own VisitFields. Nested faults carry
// the whole path, as in "slot.extra" or "slots[1].cont".
struct Slot {
    int count = 0;
    Ref<GameObject> target;
    void VisitFields(FieldVisitor& v) {
        v("count", count);
        v("target", target);
    }
};

// Every kind of field, and a tally of its life so tests can see what was built, woken and freed.
class Kitchen : public Component {
  public:
    ENGINE_TYPE_NAME(Kitchen)
    Kitchen() { ++alive; }
    ~Kitchen() override {
        --alive;
        // Once false this stays false until ResetTally, so a single free on another thread is not
        // hidden by later ones.
        freedOnMainThread = freedOnMainThread && MainThread::IsMainThread();
    }
    void Awake() override { ++awoken; }
    void OnDeserialized() override {
        ++deserialized;
        // awoken counts every Kitchen, so one that has already woken turns this false for all that
        // follow. It is therefore meaningful only for the first load after ResetTally. obj is
        // demanded only when a test sets expectObj, because most scenes leave it null.
        refsSetBeforeAwake = refsSetBeforeAwake && awoken == 0 && (!expectObj || obj);
    }
    // The strings are the JSON keys and also the field names in error messages, so renaming one
    // breaks both the scene texts and the expected messages. A key that is not visited here is
    // refused as an unknown field.
    void VisitFields(FieldVisitor& v) override {
        v("i", i);
        v("big", big);
        v("f", f);
        v("d", d);
        v("b", b);
        v("s", s);
        v("v2", v2);
        v("v3", v3);
        v("col", col);
        v("rect", rect);
        v("mood", mood);
        v("moods", moods);
        v("obj", obj);
        v("comp", comp);
        v("compByObject", compByObject);
        v("item", item);
        v("item2", item2);
        v("ints", ints);
        v("flags", flags);
        v("words", words);
        v("objs", objs);
        v("slot", slot);
        v("slots", slots);
    }

    int i = 0;
    long long big = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::string s;
    Vector2 v2;
    Vector3 v3;
    Color col;
    Rect rect;
    Mood mood = Mood::Calm;
    std::vector<Mood> moods;
    Ref<GameObject> obj;
    Ref<SceneTestMarker> comp;
    // Has the same type as comp, but the test scene fills it with the id of the object and comp
    // with the id of the component. Both must end at the same marker.
    Ref<SceneTestMarker> compByObject;
    SceneTestItem* item = nullptr;
    // Filled with the {"asset": "sword"} spelling while item uses "asset:sword", so the two
    // pointers can be compared. Kitchen deletes neither.
    SceneTestItem* item2 = nullptr;
    std::vector<int> ints;
    // std::vector<bool> hands out proxies instead of bool references, so its elements can't be
    // visited the way those of the other lists can.
    std::vector<bool> flags;
    std::vector<std::string> words;
    std::vector<Ref<GameObject>> objs;
    Slot slot;
    std::vector<Slot> slots;

    static inline int alive = 0, awoken = 0, deserialized = 0;
    static inline bool refsSetBeforeAwake = true, expectObj = false, freedOnMainThread = true;
    // Leaves alive out on purpose. It counts living objects, and zeroing it while some exist would
    // drive it below zero when they are destroyed.
    static void ResetTally() {
        awoken = deserialized = 0;
        refsSetBeforeAwake = freedOnMainThread = true;
        expectObj = false;
    }
};
ENGINE_REGISTER_COMPONENT(Kitchen);

class SceneFiles : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Kitchen::ResetTally();
        // "sword" fits Kitchen's item fields and "hint1" does not, which gives one good and one
        // mismatched asset to refer to.
        Write("assets/items.json", R"([{"type": "SceneTestItem", "id": "sword", "price": 3},
                                       {"type": "SceneTestHint", "id": "hint1"}])");
        // Label refers to "root", an id inside the prefab, so each instance has to resolve it to
        // its own root. Icon starts inactive so that an override can switch it on.
        Write("prefabs/Widget.json", R"({
            "name": "Widget", "id": "root",
            "components": [{"type": "Kitchen", "i": 1, "s": "prefab"}],
            "children": [
                {"name": "Label", "id": "label", "components": [{"type": "Kitchen", "obj": {"ref": "root"}}]},
                {"name": "Icon", "active": false}
            ]})");
        // Well-formed JSON whose only fault is text in a number field one level down, so the
        // message has to carry a path inside the prefab.
        Write(
            "prefabs/Broken.json",
            R"({"name": "Broken", "children": [{"name": "Label", "components": [{"type": "Kitchen", "f": "x"}]}]})");
        // Names itself as its own child. The loader has to notice the cycle, or it would expand
        // without end.
        Write("prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Loop"}]})");
        Write("prefabs/Garbled.json", "{ nope");
    }
    // Uses EXPECT_TRUE because the fatal ASSERT macros can't be used in a function that returns a
    // value. A wrong path is recorded as a failure and null is returned.
    Kitchen* KitchenAt(Scene& scene, std::string_view path) {
        GameObject* go = scene.Find(path);
        EXPECT_TRUE(go) << path;
        return go ? go->GetComponent<Kitchen>() : nullptr;
    }
};

// Wraps fields into a one-object scene. K(R"("i": 1.5)") becomes [{"name": "A", "components":
// [{"type": "Kitchen", "i": 1.5}]}], which is why the messages for these cases all start at "A
// component Kitchen".
std::string K(const std::string& fields) {
    return R"([{"name": "A", "components": [{"type": "Kitchen", )" + fields + "}]}]";
}

// Messages name the file, the object path, the component and the field, then the fault. The whole
// string is compared, so any change of wording in the loader has to be repeated here.
TEST_F(SceneFiles, BadFilesFailWithOneMessageAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Indexes in messages start at zero: the third Button is "Canvas/Button[2]", and a second
    // entry without a name is "[1]". A fault in a prefab's own text names the prefab file and then
    // the instance, while a fault in an override names Test.json, where the override is written.
    // JSON columns start at one: in [{"name": "A",}] the stray brace is the 15th character.
    // 3000000000 fails as an int because the largest 32-bit value is 2147483647.
    const Case cases[] = {
        {"malformed JSON", R"([{"name": "A",}])",
         "Test.json: malformed JSON: parse error at line 1, column 15: syntax error while parsing object key "
         "- "
         "unexpected '}'; expected string literal"},
        {"number too large for a double", K(R"("d": 9e999)"),
         "Test.json: malformed JSON: number overflow parsing '9e999'"},
        {"top level of the wrong shape", "42",
         R"(Test.json: expected a list of objects or {"objects": [...]})"},
        {"unknown top-level key", R"({"things": []})", R"(Test.json: unknown key "things")"},
        {"unknown component type",
         R"([{"name": "Canvas", "children": [{"name": "Button", "components": [{"type": "Buton"}]}]}])",
         R"(Test.json: Canvas/Button: unknown component type "Buton")"},
        {"component type that is no text, after a good one",
         R"([{"name": "A", "components": [{"type": "Kitchen"}, {"type": 5}]}])",
         R"(Test.json: A component [1]: "type" expected a type name, got 5)"},
        {"unknown field", K(R"("nope": 1)"), R"(Test.json: A component Kitchen field "nope": unknown field)"},
        {"unknown field of a record", K(R"("slot": {"count": 1, "extra": 2})"),
         R"(Test.json: A component Kitchen field "slot.extra": unknown field)"},
        {"unknown field in a list element", K(R"("slots": [{"count": 1}, {"cont": 1}])"),
         R"(Test.json: A component Kitchen field "slots[1].cont": unknown field)"},
        {"unknown id, among siblings of one name",
         R"([{"name": "Canvas", "children": [{"name": "Button"}, {"name": "Button"},
             {"name": "Button", "components": [{"type": "Kitchen", "obj": {"ref": "x"}}]}]}])",
         R"(Test.json: Canvas/Button[2] component Kitchen field "obj": unknown id "x")"},
        {"text for a whole number", K(R"("i": "three")"),
         R"(Test.json: A component Kitchen field "i": expected a whole number, got "three")"},
        {"fraction for a whole number", K(R"("i": 1.5)"),
         R"(Test.json: A component Kitchen field "i": expected a whole number, got 1.5)"},
        {"whole number out of range", K(R"("i": 3000000000)"),
         R"(Test.json: A component Kitchen field "i": expected a whole number, got 3000000000)"},
        {"wrong list element", K(R"("ints": [1, "x"])"),
         R"(Test.json: A component Kitchen field "ints[1]": expected a whole number, got "x")"},
        {"short vector", K(R"("v2": [1])"),
         R"(Test.json: A component Kitchen field "v2": expected [x, y], got a list)"},
        {"bad colour text", K(R"("col": "#GG0000")"),
         R"(Test.json: A component Kitchen field "col": expected [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA", got "#GG0000")"},
        {"bad enum name", K(R"("mood": "Happy")"),
         R"(Test.json: A component Kitchen field "mood": unknown value "Happy" of Mood (Calm, Angry))"},
        {"bad enum name in a list", K(R"("moods": ["Calm", "Sad"])"),
         R"(Test.json: A component Kitchen field "moods[1]": unknown value "Sad" of Mood (Calm, Angry))"},
        {"reference written as text", K(R"("obj": "#a")"),
         R"(Test.json: A component Kitchen field "obj": expected {"ref": "<id>"} or null, got "#a")"},
        {"object reference to a component",
         R"([{"name": "A", "components": [{"type": "Kitchen", "id": "k", "obj": {"ref": "k"}}]}])",
         R"(Test.json: A component Kitchen field "obj": "k" is a component, not an object)"},
        {"component reference of the wrong type",
         R"([{"name": "A", "components": [{"type": "Kitchen", "id": "k", "comp": {"ref": "k"}}]}])",
         R"(Test.json: A component Kitchen field "comp": "k" is a Kitchen, not a SceneTestMarker)"},
        {"object without the wanted component",
         R"([{"name": "A", "id": "a", "components": [{"type": "Kitchen", "comp": {"ref": "a"}}]}])",
         R"(Test.json: A component Kitchen field "comp": object "a" has no SceneTestMarker)"},
        {"unknown asset", K(R"("item": "asset:nope")"),
         R"(Test.json: A component Kitchen field "item": unknown asset "nope")"},
        {"asset of the wrong type", K(R"("item": {"asset": "hint1"})"),
         R"(Test.json: A component Kitchen field "item": asset "hint1" is a SceneTestHint, not a SceneTestItem)"},
        {"duplicate id", R"([{"name": "A", "id": "a"}, {"name": "B", "id": "a"}])",
         R"(Test.json: B: duplicate id "a")"},
        {"unknown object key", R"([{"name": "A", "colour": 1}])", R"(Test.json: A: unknown key "colour")"},
        {"missing name", R"([{"name": "A"}, {"components": []}])", R"(Test.json: [1]: missing "name")"},
        {"bad transform", R"([{"name": "A", "transform": {"position": [1]}}])",
         R"(Test.json: A transform: "position" expected [x, y] or [x, y, z], got a list)"},
        {"unknown prefab", R"([{"prefab": "Nope"}])", R"(Test.json: Nope: unknown prefab "Nope")"},
        {"prefab name reaching outside the folder", R"([{"prefab": "../scenes/Menu"}])",
         R"(Test.json: ../scenes/Menu: unknown prefab "../scenes/Menu")"},
        {"fault inside a prefab", R"([{"prefab": "Broken", "name": "Door"}])",
         R"(prefabs/Broken.json: Broken/Label component Kitchen field "f": expected a number, got "x" (in the instance at Test.json: Door))"},
        {"malformed prefab", R"([{"prefab": "Garbled"}])",
         "prefabs/Garbled.json: malformed JSON: parse error at line 1, column 4: syntax error while parsing "
         "object "
         "key - invalid literal; last read: '{ no'; expected string literal (in the instance at Test.json: "
         "Garbled)"},
        {"prefab that holds itself", R"([{"prefab": "Loop"}])",
         R"(prefabs/Loop.json: Loop/Loop: prefab "Loop" contains itself (in the instance at Test.json: Loop))"},
        {"override of a missing child", R"([{"prefab": "Widget", "overrides": {"Nope": {"active": false}}}])",
         R"(Test.json: Widget: override "Nope": no such object in prefab "Widget")"},
        {"override of a missing component",
         R"([{"prefab": "Widget", "overrides": {"Label": {"SceneTestMarker": {"tag": 1}}}}])",
         R"(Test.json: Widget/Label: override: no component "SceneTestMarker" in prefab "Widget")"},
        {"override of an unknown field",
         R"([{"prefab": "Widget", "overrides": {"Label": {"Kitchen": {"nope": 1}}}}])",
         R"(Test.json: Widget/Label component Kitchen field "nope": unknown field)"},
        {"override naming an unknown id",
         R"([{"prefab": "Widget", "overrides": {"": {"Kitchen": {"obj": {"ref": "label"}}}}}])",
         R"(Test.json: Widget component Kitchen field "obj": unknown id "label")"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous case can't pass for this one.
        std::string error;
        auto scene = Load(c.text, error);
        EXPECT_FALSE(scene) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
        // Checked straight after Load, so a failed load must have freed its components by the time
        // it returns. The case with a good Kitchen before a bad component shows that finished
        // siblings are freed as well.
        EXPECT_EQ(Kitchen::alive, 0) << c.what << ": a half-built component was left behind";
        EXPECT_EQ(Kitchen::awoken, 0) << c.what;
        // OnDeserialized must not run for the good parts of a bad file either. Even a reference to
        // an unknown id has to be found before the first such call.
        EXPECT_EQ(Kitchen::deserialized, 0) << c.what;
    }
}

const char* kEveryField = R"(
// Comments are allowed in content.
{"objects": [
  {"name": "A", "id": "a", "transform": {"position": [1, 2], "rotation": 30, "scale": [2, 3]},
   "components": [{"type": "Kitchen", "id": "k",
     "i": -7, "big": 9000000000, "f": 1.5, "d": 0.1, "b": true, "s": "caf\u00e9 \"q\"",
     "v2": [1, 2], "v3": [1, 2, 3], "col": "#FF000080", "rect": [1, 2, 3, 4],
     "mood": "Angry", "moods": ["Calm", 5],
     "obj": {"ref": "b"}, "comp": {"ref": "m"}, "compByObject": {"ref": "b"},
     "item": "asset:sword", "item2": {"asset": "sword"},
     "ints": [1, 2, 3], "flags": [true, false, true], "words": ["x", "y"],
     "objs": [{"ref": "a"}, null, {"ref": "b"}],
     "slot": {"count": 2, "target": {"ref": "a"}},
     "slots": [{"count": 1}, {"count": 3, "target": {"ref": "b"}}]}]},
  {"name": "B", "id": "b", "active": false,
   "components": [{"type": "SceneTestMarker", "id": "m", "enabled": false, "tag": 4}]}
]})";

// Shared by the first load and the reread, so both are held to the same values. It returns void,
// which the ASSERT macros need. A failed one leaves only this function and the calling test goes
// on.
void ExpectEveryField(Scene& scene) {
    GameObject* a = scene.Find("A");
    GameObject* b = scene.Find("B");
    ASSERT_TRUE(a && b);
    // The position was given as [1, 2], and the z left out becomes 0.
    EXPECT_EQ(a->transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(a->transform().localRotationZ(), 30);
    // For scale the z left out becomes 1, not 0, so the object isn't flattened.
    EXPECT_EQ(a->transform().localScale(), (Vector3{2, 3, 1}));
    EXPECT_FALSE(b->activeSelf());
    auto* k = a->GetComponent<Kitchen>();
    auto* m = b->GetComponent<SceneTestMarker>();
    ASSERT_TRUE(k && m);
    EXPECT_FALSE(m->enabled());
    EXPECT_EQ(m->tag, 4);
    EXPECT_EQ(k->i, -7);
    EXPECT_EQ(k->big, 9000000000LL);
    EXPECT_EQ(k->f, 1.5f);
    // Exact comparison works because the parser and the compiler both round 0.1 to the nearest
    // double. Going through float on the way would fail here.
    EXPECT_EQ(k->d, 0.1);
    EXPECT_TRUE(k->b);
    EXPECT_EQ(k->s, "caf\u00e9 \"q\"");
    EXPECT_EQ(k->v2, (Vector2{1, 2}));
    EXPECT_EQ(k->v3, (Vector3{1, 2, 3}));
    // The last pair of "#FF000080" is alpha: hex 80 is 128, so the value is 128/255, slightly more
    // than a half.
    EXPECT_EQ(k->col, (Color{1, 0, 0, 128.f / 255.f}));
    EXPECT_EQ(k->rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(k->mood, Mood::Angry);
    EXPECT_EQ(k->moods, (std::vector<Mood>{Mood::Calm, Mood::Angry}));
    EXPECT_EQ(k->obj.get(), b);
    EXPECT_EQ(k->comp.get(), m);
    EXPECT_EQ(k->compByObject.get(), m);
    ASSERT_TRUE(k->item);
    EXPECT_EQ(k->item, k->item2);
    // Compares pointers: the field must hold the same object that Assets::Load returns, not a copy
    // with equal contents.
    EXPECT_EQ(k->item, Assets::Load<SceneTestItem>("sword"));
    EXPECT_EQ(k->item->price, 3);
    EXPECT_EQ(k->ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(k->flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(k->words, (std::vector<std::string>{"x", "y"}));
    // Fatal on purpose, since the lines below index into the list.
    ASSERT_EQ(k->objs.size(), 3u);
    EXPECT_EQ(k->objs[0].get(), a);
    // A null in a list keeps its place, so the entries after it don't move up.
    EXPECT_EQ(k->objs[1].get(), nullptr);
    EXPECT_EQ(k->objs[2].get(), b);
    EXPECT_EQ(k->slot.count, 2);
    EXPECT_EQ(k->slot.target.get(), a);
    ASSERT_EQ(k->slots.size(), 2u);
    // The first slot has no "target" key at all, which leaves the reference null just as an
    // explicit null does.
    EXPECT_EQ(k->slots[0].target.get(), nullptr);
    EXPECT_EQ(k->slots[1].count, 3);
    EXPECT_EQ(k->slots[1].target.get(), b);
}

TEST_F(SceneFiles, EveryFieldKindReadsAndSurvivesAWriteAndReread) {
    auto first = LoadOk(kEveryField);
    ASSERT_TRUE(first);
    ExpectEveryField(*first);

    Json written = SceneWriter::Write(*first);
    // Goes through text again instead of handing over the Json value, so escapes and number
    // formatting are tested too.
    auto second = LoadOk(written.dump(2));
    ASSERT_TRUE(second);
    ExpectEveryField(*second);
    // Compares one written form with another, because the source text uses several spellings for
    // the same value and can't be matched directly. A second write that differed would mean the
    // file changes with each save.
    EXPECT_EQ(SceneWriter::Write(*second), written);
}

TEST_F(SceneFiles, ReferencesResolveForwardIntoInactiveObjectsBeforeAnyAwake) {
    // Has to be set before the load, because OnDeserialized reads it during the load. Each Kitchen
    // in this scene names an obj, so none may still be null at that point.
    Kitchen::expectObj = true;
    auto scene = LoadOk(R"([
      {"name": "Early", "components": [{"type": "Kitchen", "obj": {"ref": "hidden"}, "comp": {"ref": "deep"}}]},
      {"name": "Box", "active": false, "children": [
        {"name": "Hidden", "id": "hidden", "components": [{"type": "Kitchen", "obj": {"ref": "later"}}]},
        {"name": "Deep", "id": "deep", "components": [{"type": "SceneTestMarker"}]}]},
      {"name": "Later", "id": "later", "components": [{"type": "Kitchen", "obj": {"ref": "later"}}]}
    ])");
    ASSERT_TRUE(scene);
    // Loading builds the scene without starting it. Awake waits for Activate below, which is what
    // lets the order be observed.
    EXPECT_FALSE(scene->isLive());
    // Includes the Kitchen under the inactive Box: inactive objects get their OnDeserialized with
    // the rest.
    EXPECT_EQ(Kitchen::deserialized, 3);
    EXPECT_EQ(Kitchen::awoken, 0);
    EXPECT_TRUE(Kitchen::refsSetBeforeAwake);
    EXPECT_EQ(KitchenAt(*scene, "Early")->obj.get(), scene->Find("Box/Hidden"));
    // "deep" is the id of an object, yet comp is a component reference, so it resolves to the
    // marker on that object.
    EXPECT_EQ(KitchenAt(*scene, "Early")->comp.get(),
              scene->Find("Box/Deep")->GetComponent<SceneTestMarker>());
    EXPECT_EQ(KitchenAt(*scene, "Box/Hidden")->obj.get(), scene->Find("Later"));

    scene->Activate();
    // Early and Later wake. Hidden is not switched off itself, but its parent Box is, and that is
    // enough to hold it back.
    EXPECT_EQ(Kitchen::awoken, 2) << "the inactive object's component waits for its first activation";
}

// Door gets overrides and extras and the second Widget gets none, so comparing them shows whether
// an override leaks into the prefab or a sibling instance.
TEST_F(SceneFiles, PrefabInstancesTakeTheirOverridesOnTheirOwnCopy) {
    auto scene = LoadOk(R"([
      {"prefab": "Widget", "name": "Door", "id": "door", "transform": {"position": [5, 0]},
       "overrides": {
         "": {"Kitchen": {"i": 7}},
         "Label": {"active": false, "Kitchen": {"s": "door", "enabled": false}},
         "Icon": {"active": true, "transform": {"scale": 2}}},
       "components": [{"type": "SceneTestMarker", "tag": 9}],
       "children": [{"name": "Extra"}]},
      {"prefab": "Widget"},
      {"name": "User", "components": [{"type": "Kitchen", "obj": {"ref": "door/label"}, "comp": {"ref": "door"}}]}
    ])");
    ASSERT_TRUE(scene);
    GameObject* door = scene->Find("Door");
    // An instance without a "name" takes the name in the prefab file.
    GameObject* plain = scene->Find("Widget");
    ASSERT_TRUE(door && plain);

    Kitchen* doorRoot = door->GetComponent<Kitchen>();
    EXPECT_EQ(doorRoot->i, 7);
    EXPECT_EQ(doorRoot->s, "prefab") << "fields not overridden keep the prefab's value";
    EXPECT_EQ(door->transform().localPosition(), (Vector3{5, 0, 0}));
    Kitchen* doorLabel = KitchenAt(*scene, "Door/Label");
    EXPECT_EQ(doorLabel->s, "door");
    // "enabled" sits among the overridden fields although Kitchen doesn't visit it: the loader
    // handles that key for components in general.
    EXPECT_FALSE(doorLabel->enabled());
    EXPECT_FALSE(scene->Find("Door/Label")->activeSelf());
    EXPECT_TRUE(scene->Find("Door/Icon")->activeSelf());
    // A single number scales all three axes, unlike the pair [2, 3], which leaves z at 1.
    EXPECT_EQ(scene->Find("Door/Icon")->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(doorLabel->obj.get(), door) << "a reference inside the prefab points into its own instance";
    EXPECT_TRUE(scene->Find("Door/Extra"));
    // The instance's own components and children are added to those of the prefab. The marker
    // joins the prefab's Kitchen on the same object.
    EXPECT_EQ(door->GetComponent<SceneTestMarker>()->tag, 9);

    EXPECT_EQ(plain->GetComponent<Kitchen>()->i, 1);
    // Empty because the prefab's "s" was set on the root's Kitchen. Label has a Kitchen of its
    // own, which keeps the default.
    EXPECT_EQ(KitchenAt(*scene, "Widget/Label")->s, "");
    EXPECT_TRUE(scene->Find("Widget/Label")->activeSelf());
    EXPECT_FALSE(scene->Find("Widget/Icon")->activeSelf());
    EXPECT_EQ(KitchenAt(*scene, "Widget/Label")->obj.get(), plain);

    Kitchen* user = KitchenAt(*scene, "User");
    // From outside, an id in an instance is written as the instance's id, a slash and the inner
    // id. A bare "label" is unknown here, and so two Widgets can share a scene without clashing
    // ids.
    EXPECT_EQ(user->obj.get(), scene->Find("Door/Label"));
    // "door" stands for the root of the instance, and the marker found there is the one the
    // instance added itself.
    EXPECT_EQ(user->comp.get(), door->GetComponent<SceneTestMarker>());
}

class SceneMount : public SceneFiles {
  protected:
    void SetUp() override {
        SceneFiles::SetUp();
        Write("scenes/Good.json",
              R"({"objects": [{"name": "Main", "components": [{"type": "Kitchen", "i": 4}]}]})");
        // The JSON is sound and only the field is wrong, so the load fails while reading the
        // component and not while parsing.
        Write("scenes/Bad.json", R"([{"name": "Main", "components": [{"type": "Kitchen", "i": "x"}]}])");
        MountContent(dir_);
    }
    // Steps the engine until the load is done or maxFrames have passed. The result may be null, if
    // the name was refused, or still unfinished, so callers check it before relying on it.
    std::shared_ptr<SceneLoadOperation> RunAsync(const std::string& name, int maxFrames = 600) {
        auto op = SceneManager::LoadSceneAsync(name);
        for (int i = 0; op && !op->isDone() && i < maxFrames; ++i) {
            // Gives work on other threads time to advance. Without the pause, 600 headless steps
            // could be over before the file was read.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::Step(Engine::kHeadlessStep);
        }
        return op;
    }
};

TEST_F(SceneMount, LoadSceneAndLoadSceneAsyncReadTheMountedFolder) {
    EXPECT_EQ(Application::contentPath(), dir_);
    EXPECT_TRUE(SceneManager::Exists("Good"));
    EXPECT_FALSE(SceneManager::Exists("Missing"));

    ASSERT_TRUE(SceneManager::LoadScene("Good"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Good");
    EXPECT_EQ(SceneManager::Find("Main")->GetComponent<Kitchen>()->i, 4);
    // No Step has run yet, so LoadScene itself wakes the scene before returning.
    EXPECT_EQ(Kitchen::awoken, 1);

    auto op = RunAsync("Good");
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(Kitchen::awoken, 2);
    // Both scenes built a Kitchen, so a count of 1 means the first was destroyed in the switch.
    EXPECT_EQ(Kitchen::alive, 1) << "the first scene was replaced";
}

TEST_F(SceneMount, AFailedAsyncLoadReportsOnceAndFreesItsObjectsOnTheMainThread) {
    // Drops earlier log lines so that the count below covers this load alone.
    Log::Clear();
    auto op = RunAsync("Bad");
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->failed);
    const std::string message =
        R"(Bad.json: Main component Kitchen field "i": expected a whole number, got "x")";
    EXPECT_EQ(op->error, message);
    int lines = 0;
    // The comparison adds 1 for each line that contains the message and 0 otherwise. Searching
    // within the line allows for a prefix.
    for (auto& l : Log::Lines()) lines += l.find(message) != std::string::npos;
    EXPECT_EQ(lines, 1);
    // One more frame, so that objects handed back for freeing are gone before the count is read.
    Engine::Step(Engine::kHeadlessStep);
    EXPECT_EQ(Kitchen::alive, 0);
    // Also true when nothing was freed, so it says something only together with the alive count
    // above.
    EXPECT_TRUE(Kitchen::freedOnMainThread);
    EXPECT_EQ(Kitchen::awoken, 0);
}

TEST_F(SceneMount, SceneNamesThatLeaveTheScenesFolderAreRefused) {
    // A valid scene just outside the scenes folder. "../Outside" would find it if the name were
    // simply joined to the path, so the refusal has to come from the name.
    Write("Outside.json", R"([{"name": "Main"}])");
    for (const char* name : {"../Outside", "", "a/b", "..\\Outside"}) {
        EXPECT_FALSE(SceneManager::Exists(name)) << name;
        // A refused name yields no operation at all, unlike "Bad", which yields one that ends as
        // failed.
        EXPECT_FALSE(SceneManager::LoadSceneAsync(name)) << name;
    }
}

}  // namespace
