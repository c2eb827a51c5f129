// Instantiate: deep copies, reference remapping inside the copy, and when the copy wakes.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
using namespace engine;

class CopyTestItem : public Asset {
  public:
    ENGINE_TYPE_NAME(CopyTestItem)
};
ENGINE_REGISTER_ASSET(CopyTestItem);

// Counts its own wakes. Only "back" is visited, so the counter is not carried over and a copy
// starts from 0 whatever the template has been through.
class CopyPart : public Component {
  public:
    ENGINE_TYPE_NAME(CopyPart)
    void VisitFields(FieldVisitor& v) override { v("back", back); }
    void Awake() override { ++awoken; }
    // Stays false both when this hook is never called and when it is called after Awake, so a
    // single check covers the two mistakes.
    void OnDeserialized() override { deserializedBeforeAwake = awoken == 0; }
    Ref<GameObject> back;
    int awoken = 0;
    bool deserializedBeforeAwake = false;
};
ENGINE_REGISTER_COMPONENT(CopyPart);

// Holds one field of each kind a copy has to treat differently: a plain value, references to an
// object and to a component, a list of references, and an asset.
class CopyProbe : public Component {
  public:
    ENGINE_TYPE_NAME(CopyProbe)
    void VisitFields(FieldVisitor& v) override {
        v("value", value);
        v("target", target);
        v("part", part);
        v("list", list);
        v("item", item);
    }
    int value = 0;
    Ref<GameObject> target;
    Ref<CopyPart> part;
    std::vector<Ref<GameObject>> list;
    CopyTestItem* item = nullptr;
};
ENGINE_REGISTER_COMPONENT(CopyProbe);

// Deliberately not registered: Instantiate cannot copy it.
class Unlisted : public Component {
  public:
    // The log line about the component that was left out is expected to contain this name.
    ENGINE_TYPE_NAME(Unlisted)
};

// Builds the template: Door with the children Knob and Hidden, in that order, and World beside it
// as a target outside the copied subtree. References run both ways between Door and Knob.
class Instantiating : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Must be on disk before the Load of "key" further down.
        Write("assets/item.json", R"({"type": "CopyTestItem", "id": "key"})");
        SceneManager::EmptyScene("Test");
        world = SceneManager::CreateGameObject("World");
        door = SceneManager::CreateGameObject("Door");
        door->transform().localPosition({1, 2, 0});
        door->transform().localRotationZ(15);
        auto knobOwned = std::make_unique<GameObject>("Knob");
        // The parent takes ownership of the child and hands back a plain pointer, which is what
        // the tests keep.
        knob = door->AddChild(std::move(knobOwned));
        knob->transform().localScale({2, 2, 1});
        knobPart = knob->AddComponent<CopyPart>();
        knobPart->back = door;
        hidden = door->AddChild(std::make_unique<GameObject>("Hidden"));
        hidden->SetActive(false);
        probe = door->AddComponent<CopyProbe>();
        probe->value = 3;
        probe->target = knob;
        probe->part = knobPart;
        // The four entries are the copied root itself, an object outside the copy, a child and an
        // empty reference. A copy must give its own root, the same World, its own child and null,
        // in the same places.
        probe->list = {door, world, knob, nullptr};
        probe->item = Assets::Load<CopyTestItem>("key");
        // Switched off so that the test can tell a copied enabled flag from the default.
        probe->enabled(false);
    }

    GameObject* world = nullptr;
    GameObject* door = nullptr;
    GameObject* knob = nullptr;
    GameObject* hidden = nullptr;
    CopyPart* knobPart = nullptr;
    CopyProbe* probe = nullptr;
};

TEST_F(Instantiating, CopiesTheSubtreeAndPointsInsideReferencesAtTheCopies) {
    GameObject* copy = Instantiate(door);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, door);
    EXPECT_EQ(copy->name(), "Door");
    EXPECT_EQ(copy->scene(), door->scene());
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(copy->transform().localRotationZ(), 15);

    ASSERT_EQ(copy->children().size(), 2u);
    GameObject* copyKnob = copy->children()[0].get();
    GameObject* copyHidden = copy->children()[1].get();
    EXPECT_EQ(copyKnob->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(copyHidden->activeSelf());

    auto* p = copy->GetComponent<CopyProbe>();
    ASSERT_TRUE(p);
    EXPECT_NE(p, probe);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->value, 3);
    EXPECT_EQ(p->item, probe->item) << "assets are shared, never copied";
    EXPECT_EQ(p->target.get(), copyKnob);
    EXPECT_EQ(p->part.get(), copyKnob->GetComponent<CopyPart>());
    ASSERT_EQ(p->list.size(), 4u);
    EXPECT_EQ(p->list[0].get(), copy);
    EXPECT_EQ(p->list[1].get(), world) << "a reference outside the copied subtree keeps its target";
    EXPECT_EQ(p->list[2].get(), copyKnob);
    EXPECT_EQ(p->list[3].get(), nullptr);
    // This reference points upwards, from a child to the root. Together with the probe's downward
    // ones it shows that remapping does not depend on which object is copied first.
    EXPECT_EQ(copyKnob->GetComponent<CopyPart>()->back.get(), copy);

    // The template is untouched.
    EXPECT_EQ(probe->target.get(), knob);
    EXPECT_EQ(knobPart->back.get(), door);
}

TEST_F(Instantiating, AnAssetMadeAtRunTimeIsSharedByTheCopyLikeOneFromTheFiles) {
    struct Case {
        const char* what;
        const char* id;
    };
    const Case cases[] = {
        {"an asset without an id", ""},
        {"an id no asset file holds", "downloaded-icon"},
    };
    // Neither asset can be found again by its id, so the copy has to take over the pointer itself;
    // a lookup by id would lose the asset.
    for (const Case& c : cases) {
        CopyTestItem made;
        made.id(c.id);
        probe->item = &made;
        Log::Clear();
        GameObject* copy = Instantiate(door);
        ASSERT_TRUE(copy) << c.what << ": " << (Log::Lines().empty() ? "" : Log::Lines().back());
        EXPECT_EQ(copy->GetComponent<CopyProbe>()->item, &made) << c.what;
        // The asset lives on the stack and ends with this pass of the loop, while the probe and
        // the copy live on in the scene. Both pointers are cleared so that neither is left
        // dangling.
        copy->GetComponent<CopyProbe>()->item = probe->item = nullptr;
    }
}

// A copy wakes at once only if it is active itself and so is its parent. Otherwise Awake waits for
// the moment both are, yet the fields are already filled in by then.
TEST_F(Instantiating, TheCopyWakesOnItsFirstActivation) {
    struct Case {
        const char* what;
        bool templateActive, parentActive;
        int awakeAfterCopy;
    };
    const Case cases[] = {
        {"under an active parent", true, true, 1},
        {"under an inactive parent", true, false, 0},
        {"of an inactive template", false, true, 0},
    };
    for (const Case& c : cases) {
        GameObject* parent = SceneManager::CreateGameObject("Parent");
        parent->SetActive(c.parentActive);
        knob->SetActive(c.templateActive);
        // The template may have woken before, so its count is compared with this value and not
        // with a fixed number.
        const int templateAwake = knobPart->awoken;

        GameObject* copy = Instantiate(knob, &parent->transform());
        ASSERT_TRUE(copy) << c.what;
        auto* part = copy->GetComponent<CopyPart>();
        EXPECT_EQ(copy->parent(), parent) << c.what;
        EXPECT_EQ(part->awoken, c.awakeAfterCopy) << c.what;
        EXPECT_TRUE(part->deserializedBeforeAwake) << c.what;

        // Whichever of the two was off is now on, so the waiting copies wake here. The copy that
        // was awake from the start must stay at 1, since repeated activation does not wake it
        // again.
        parent->SetActive(true);
        copy->SetActive(true);
        EXPECT_EQ(part->awoken, 1) << c.what;
        EXPECT_EQ(knobPart->awoken, templateAwake) << c.what;
        knob->SetActive(true);
    }
}

// Given a component, Instantiate copies the whole object it sits on and returns the matching
// component of the copy. With no parent passed, the copy becomes a root of the active scene,
// although its template is a child of Door.
TEST_F(Instantiating, ACopiedComponentComesBackAsItsCounterpartInTheCopy) {
    CopyPart* part = Instantiate(knobPart);
    ASSERT_TRUE(part);
    EXPECT_NE(part, knobPart);
    EXPECT_EQ(part->gameObject()->parent(), nullptr);
    EXPECT_EQ(part->gameObject()->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(part->back.get(), door) << "the template's parent is outside the copy";
}

TEST_F(Instantiating, WhatCannotBeCopiedIsLeftOutWithALogLine) {
    knob->AddComponent<Unlisted>();
    Log::Clear();
    GameObject* copy = Instantiate(knob);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<CopyPart>());
    // One component that cannot be copied does not fail the call: the object and its CopyPart
    // still arrive, and the log names what was dropped.
    EXPECT_FALSE(copy->GetComponent<Unlisted>());
    EXPECT_TRUE(Log::Contains("Unlisted"));

    Log::Clear();
    // The cast gives the null a type, since Instantiate accepts both objects and components. A
    // missing template yields null and a log line, not a crash.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(Log::Contains("Instantiate: the template is missing"));
}

}  // namespace
