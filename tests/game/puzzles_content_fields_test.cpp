// The puzzle base, the card base, the skip popup and the motion pieces read from a scene file by the
// names content uses, nested records and enum names included, with their references resolved; the bases
// list their editor fields in the order they are declared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/puzzles/PasswordCard.h"
#include "game/puzzles/chapter1/Puzzle12_Card.h"
#include "game/puzzles/motion/AnimationEvent.h"
#include "game/puzzles/motion/DragToRotateBehaviour.h"
#include "game/puzzles/motion/MovingObjWithDragBehaviour.h"
#include "game/puzzles/motion/Point.h"
#include "game/ui/SkipPuzzle.h"

namespace {

// Checks from two sides how the puzzle components describe their fields. One test hands
// default-built components to a recording visitor through VisitFields and compares the listed
// names with fixed lists. The other loads the scene text below and looks each component up by
// object name, comparing its values and references with what the text says. In that text a "ref"
// names an "id", which may sit on an object or on a single component, and may appear further down.
// Fields left out of the text show the components' own defaults.
constexpr const char* kScene = R"json({"objects": [
  {"name": "Camera", "id": "cam", "components": [{"type": "Camera"}]},
  {"name": "Swipe", "id": "swipe", "components": [{"type": "SwipeDetection"}]},
  {"name": "Card", "id": "card", "components": [{"type": "SpriteRenderer"}]},
  {"name": "Cards", "components": [{"type": "PasswordCard", "isAllowSkip": true, "isAllowReset": true,
      "isAutoTurnBackPreviousRoomAfterFinish": true, "thisRoomCamera": {"ref": "cam"},
      "thisSwipeDetection": {"ref": "swipe"}, "LIST_CARD_OBJ": [{"ref": "card"}], "_lockPuzzle": true}]},
  {"name": "Knob", "components": [{"type": "MovingObjWithDragBehaviour", "isAllowDragging": false,
      "thisMovingObj": {"eDirction": "vertical", "thisCamera": {"ref": "cam"}, "tranLimit_max": {"ref": "card"},
                        "isAllow": false}}]},
  {"name": "Wheel", "components": [{"type": "DragToRotateBehaviour", "thisCamera": {"ref": "cam"},
      "thisDragToRotate": {"fSpeed": 7}}]},
  {"name": "A", "id": "a", "components": [{"type": "Point", "isAllow": false, "fMinDis": 0.2,
      "LIST_NEIGHBOR_POINT": [{"ref": "b"}], "thisPoint_Right": {"ref": "b"}}]},
  {"name": "B", "id": "b", "components": [{"type": "Point"}]},
  {"name": "Relay", "components": [{"type": "AnimationEvent", "objAnimation": {"ref": "card"},
      "isDisableObjWhenFinished": true}]},
  {"name": "Skip", "id": "skip", "components": [{"type": "Text", "id": "price"}, {"type": "Button", "id": "button"},
      {"type": "SkipPuzzle", "buSkip": {"ref": "button"}, "txtPrice": {"ref": "price"}}]}
]})json";

// Notes the names of the top-level fields a component lists, in the order it lists them.
class FieldNames final : public engine::FieldVisitor {
  public:
    // Names stay in call order and repeats are kept, so comparing the whole vector checks order as
    // well as content.
    std::vector<std::string> names;
    // Answers false because this visitor only looks: no override writes to the reference it is
    // handed, so the component keeps its values.
    bool isReading() const override { return false; }
    void Int(std::string_view n, int&) override { Note(n); }
    void Int64(std::string_view n, long long&) override { Note(n); }
    void Float(std::string_view n, float&) override { Note(n); }
    void Double(std::string_view n, double&) override { Note(n); }
    void Bool(std::string_view n, bool&) override { Note(n); }
    void String(std::string_view n, std::string&) override { Note(n); }
    void Vec2(std::string_view n, engine::Vector2&) override { Note(n); }
    void Vec3(std::string_view n, engine::Vector3&) override { Note(n); }
    void Colour(std::string_view n, engine::Color&) override { Note(n); }
    void RectField(std::string_view n, engine::Rect&) override { Note(n); }
    void Enum(std::string_view n, int&, const engine::EnumInfo&) override { Note(n); }
    void ObjectRef(std::string_view n, engine::Ref<engine::GameObject>&) override { Note(n); }
    // The getter and setter callbacks are never called, so a component with nothing assigned can
    // be listed.
    void ComponentRef(std::string_view n, const std::type_info&, std::function<engine::Component*()>,
                      std::function<bool(engine::Component*)>) override {
        Note(n);
    }
    void AssetRef(std::string_view n, const std::type_info&, std::function<engine::Asset*()>,
                  std::function<bool(engine::Asset*)>) override {
        Note(n);
    }
    // False declines the list after its name is noted, so LIST_CARD_OBJ adds one entry whatever
    // its length. The size argument is left untouched.
    bool BeginList(std::string_view n, size_t&) override {
        Note(n);
        return false;
    }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    // A nested record is turned down in the same way: its own name counts, the fields inside it do
    // not.
    bool BeginObject(std::string_view n) override {
        Note(n);
        return false;
    }
    void EndObject() override {}

  private:
    // Copies the view into an owned string, so the result does not depend on how long the visited
    // component keeps the name.
    void Note(std::string_view n) { names.emplace_back(n); }
};

// T must be default-constructible, and its VisitFields must work on a component that was never
// attached to an object, because this one lives only on the stack.
template <class T>
std::vector<std::string> NamesOf() {
    T component;
    FieldNames names;
    component.VisitFields(names);
    return names.names;
}

TEST(PuzzleContent, TheBasesListTheirEditorFieldsInDeclarationOrder) {
    const std::vector<std::string> base = {
        "_puzzleData",    "isAllowSkip", "isAllowReset", "isAutoTurnBackPreviousRoomAfterFinish",
        "thisRoomCamera", "auUnlock",    "auReset",      "auHitToObj"};
    // Starting from a copy of the base list states the rule that inherited fields come first: 8
    // base names, then 5 of the card's own, 13 in all.
    std::vector<std::string> card = base;
    for (const char* n :
         {"thisSwipeDetection", "LIST_CARD_OBJ", "LIST_CARD_SPRITE", "LIST_CORRECT_SPRITE", "_lockPuzzle"})
        card.emplace_back(n);
    // Both vectors are filled while the table is built, so VisitFields has already run for each
    // type before the first comparison. The label tells which type failed.
    struct Case {
        const char* what;
        std::vector<std::string> got, want;
    } cases[] = {
        {"Password", NamesOf<game::Password>(), base},
        {"PasswordCard", NamesOf<game::PasswordCard>(), card},
        {"Puzzle12_Card",
         NamesOf<game::Puzzle12_Card>(),
         {"thisPuzzle", "_index", "isHuman", "iX", "iY", "isEmpty"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(PuzzleContent, EveryPieceReadsItsFieldsByTheirContentNames) {
    engine::Engine::Reset();
    std::string error;
    // A failed load gives an empty result and puts the reason in error; the assertion stops the
    // test there, before the lookups use the scene.
    auto scene = engine::SceneLoader::LoadText(kScene, "Puzzles.json", "Puzzles",
                                               engine::Application::contentPath(), {}, error);
    ASSERT_TRUE(scene) << error;
    // The pointer argument is null and carries only a type, from which T is recovered. A missing
    // object and a missing component both give nullptr, so one ASSERT_TRUE at the call covers
    // both.
    auto component = [&](const char* object, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        engine::GameObject* o = scene->Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    };

    auto* cards = component("Cards", static_cast<game::PasswordCard*>(nullptr));
    ASSERT_TRUE(cards);
    EXPECT_TRUE(cards->isAllowSkip && cards->isAllowReset && cards->isAutoTurnBackPreviousRoomAfterFinish);
    EXPECT_TRUE(cards->thisRoomCamera && cards->thisSwipeDetection && cards->IS_LOCKED_PUZZLE());
    ASSERT_EQ(cards->LIST_CARD_OBJ.size(), 1u);
    // Compares identity, not just presence: the list entry must be the very object that the scene
    // finds under that name.
    EXPECT_EQ(cards->LIST_CARD_OBJ[0].get(), scene->Find("Card"));

    auto* knob = component("Knob", static_cast<game::MovingObjWithDragBehaviour*>(nullptr));
    ASSERT_TRUE(knob);
    EXPECT_FALSE(knob->isAllowDragging);
    // The text holds the word "vertical", so this checks the translation from enum name to value
    // inside a nested record.
    EXPECT_EQ(knob->thisMovingObj.eDirction, game::MovingObjWithDrag::DIRECTION::vertical);
    EXPECT_TRUE(knob->thisMovingObj.thisCamera);
    EXPECT_EQ(knob->thisMovingObj.tranLimit_max.get(), scene->Find("Card"));
    EXPECT_FALSE(knob->thisMovingObj.IS_ALLOW());

    auto* wheel = component("Wheel", static_cast<game::DragToRotateBehaviour*>(nullptr));
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->thisCamera);
    // The text gives only the speed for this record, written as a whole number.
    EXPECT_EQ(wheel->thisDragToRotate.fSpeed, 7);

    auto* a = component("A", static_cast<game::Point*>(nullptr));
    auto* b = component("B", static_cast<game::Point*>(nullptr));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->isAllow);
    EXPECT_FLOAT_EQ(a->fMinDis, 0.2f);
    // The scene sets fMinDis but not fMaxDis, so 0.4 is the component's default and must survive
    // the loading of its neighbour.
    EXPECT_FLOAT_EQ(a->fMaxDis, 0.4f);
    // A names B before B appears in the text, so references have to be resolved after the objects
    // exist. The id belongs to the object, yet the field ends up holding its Point component.
    EXPECT_EQ(a->thisPoint_Right.get(), b);
    ASSERT_EQ(a->LIST_NEIGHBOR_POINT.size(), 1u);
    // B lists no fields at all; its true is the default, in contrast to the false written for A.
    EXPECT_TRUE(b->isAllow);

    auto* relay = component("Relay", static_cast<game::AnimationEvent*>(nullptr));
    ASSERT_TRUE(relay);
    EXPECT_TRUE(relay->isDisableObjWhenFinished);
    EXPECT_EQ(relay->objAnimation.get(), scene->Find("Card"));

    auto* skip = component("Skip", static_cast<game::SkipPuzzle*>(nullptr));
    ASSERT_TRUE(skip);
    // The text does not mention ePopup, so the component supplies this value itself.
    EXPECT_EQ(skip->ePopup, game::TheUIManager::POP_UP::skip_puzzle);
    // These two references use ids given to components, not to the object that carries them.
    EXPECT_TRUE(skip->buSkip && skip->txtPrice);
    // Lets go of the scene while the engine is still set up, and only then resets the engine.
    scene.reset();
    engine::Engine::Reset();
}

}  // namespace
