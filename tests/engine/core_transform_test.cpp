// Transform: world and local space under moved, rotated and scaled parents; reparenting; sibling order.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The tolerance absorbs the float rounding that rotations bring in.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct SpaceCase {
    const char* name;
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 childWorld;
};

class TransformSpace : public CoreTest, public ::testing::WithParamInterface<SpaceCase> {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        parent = &Make("parent")->transform();
        child = &Make("child")->transform();
        // Attached with false while the parent is still unplaced. Only the parent is changed
        // afterwards, so the child's local values stay untouched.
        child->SetParent(parent, false);
        parent->localPosition(GetParam().parentPosition);
        parent->localRotationZ(GetParam().parentRotation);
        parent->localScale(GetParam().parentScale);
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_P(TransformSpace, LocalToWorldAndBack) {
    child->localPosition(GetParam().childLocal);
    ExpectNear(child->position(), GetParam().childWorld);
    ExpectNear(parent->TransformPoint(GetParam().childLocal), GetParam().childWorld);
    ExpectNear(parent->InverseTransformPoint(GetParam().childWorld), GetParam().childLocal);

    // Clears the local position first, so the last check can pass only if the world position
    // setter converts back through the parent.
    child->localPosition({});
    child->position(GetParam().childWorld);
    ExpectNear(child->localPosition(), GetParam().childLocal);
}

// A point is scaled, then turned, then moved. In UnevenScaleThenTurn, (1, 1) becomes (2, 1), turns
// to (-1, 2) and ends at (0, 3) after the move by (1, 1). Turning before scaling would give (-1,
// 2), so this row catches a wrong order.
const SpaceCase kSpaces[] = {
    {"IdentityParent", {0, 0}, 0, {1, 1, 1}, {1, 2}, {1, 2}},
    {"MovedParent", {10, 5}, 0, {1, 1, 1}, {1, 2}, {11, 7}},
    {"QuarterTurnParent", {0, 0}, 90, {1, 1, 1}, {1, 0}, {0, 1}},
    {"ScaledParent", {0, 0}, 0, {2, 3, 1}, {1, 1}, {2, 3}},
    {"MovedTurnedScaledParent", {10, 0}, 90, {2, 2, 1}, {1, 0}, {10, 2}},
    {"UnevenScaleThenTurn", {1, 1}, 90, {2, 1, 1}, {1, 1}, {0, 3}},
    {"HalfTurnKeepsDepth", {0, 0}, 180, {1, 1, 1}, {3, 4, -2}, {-3, -4, -2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TransformSpace, ::testing::ValuesIn(kSpaces),
                         [](const ::testing::TestParamInfo<SpaceCase>& info) { return info.param.name; });

using TransformChain = CoreTest;

// Angles add up along the chain, 30 + 60 = 90, and scales multiply per axis: 2 * 1.5 = 3 and 2 * 1
// = 2.
TEST_F(TransformChain, RotationAndScaleAccumulateDownTheChain) {
    Transform& a = Make("a")->transform();
    Transform& b = Make("b")->transform();
    Transform& c = Make("c")->transform();
    b.SetParent(&a, false);
    c.SetParent(&b, false);
    a.localRotationZ(30);
    a.localScale({2, 2, 1});
    b.localRotationZ(60);
    b.localPosition({1, 0});
    b.localScale({1.5f, 1, 1});
    c.localPosition({0, 1});
    EXPECT_NEAR(c.rotationZ(), 90, 1e-4f);
    ExpectNear(c.lossyScale(), {3, 2, 1});
    // b sits at 2 along a's 30 degree axis; c at 2 along b's 90 degree axis.
    ExpectNear(c.position(), {2 * 0.8660254f - 2, 2 * 0.5f, 0});
    // Setting the world angle has to take off the 90 degrees inherited from the parents, which
    // leaves -90 locally.
    c.rotationZ(0);
    EXPECT_NEAR(c.localRotationZ(), -90, 1e-4f);
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 local;
    float localRotation;
    Vector3 localScale;
    Vector3 world;
};

class TransformReparent : public CoreTest, public ::testing::WithParamInterface<ReparentCase> {};

// Covers both modes of SetParent on the same placement, then detaches again. The way out must give
// (12, 0) in both modes: by restoring the world position in one and by leaving the local position
// alone in the other.
TEST_P(TransformReparent, SetParentKeepsWorldOrLocalPlacement) {
    Transform& parent = Make("parent")->transform();
    parent.localPosition({10, 0});
    parent.localRotationZ(90);
    parent.localScale({2, 2, 1});
    Transform& child = Make("child")->transform();
    child.localPosition({12, 0});
    child.localRotationZ(30);
    child.SetParent(&parent, GetParam().worldPositionStays);
    ExpectNear(child.localPosition(), GetParam().local);
    EXPECT_NEAR(child.localRotationZ(), GetParam().localRotation, 1e-4f);
    ExpectNear(child.localScale(), GetParam().localScale);
    ExpectNear(child.position(), GetParam().world);

    child.SetParent(nullptr, GetParam().worldPositionStays);  // and back out
    ExpectNear(child.localPosition(), GetParam().worldPositionStays ? Vector3{12, 0} : GetParam().local);
}

// The parent is at (10, 0), turned 90 degrees and scaled by 2. Keeping the world position, the
// offset (2, 0) turns back to (0, -2) and shrinks to (0, -1), the angle becomes 30 - 90 = -60 and
// the scale 0.5. Keeping the local position, (12, 0) grows to (24, 0), turns to (0, 24) and lands
// at (10, 24).
const ReparentCase kReparents[] = {
    {"WorldPositionStays", true, {0, -1}, -60, {0.5f, 0.5f, 1}, {12, 0}},
    {"LocalPositionStays", false, {12, 0}, 30, {1, 1, 1}, {10, 24}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TransformReparent, ::testing::ValuesIn(kReparents),
                         [](const ::testing::TestParamInfo<ReparentCase>& info) { return info.param.name; });

class SiblingOrder : public CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        root = &Make("root")->transform();
        for (const char* n : {"a", "b", "c"}) Make(n)->transform().SetParent(root);
    }
    // The children have one-letter names, so their order reads as a short string such as "cab".
    std::string Order() const {
        std::string out;
        for (int i = 0; i < root->childCount(); ++i) out += root->GetChild(i)->gameObject()->name();
        return out;
    }
    // The result is dereferenced unchecked, so the path must name an existing child.
    Transform& Child(const char* path) const { return *root->Find(path); }
    Transform* root = nullptr;
};

// An index past the end means last place and a negative one means first, so 99 gives "acb" and -4
// gives "bac". Reading is not clamped: GetChild(3) with three children returns null.
TEST_F(SiblingOrder, MovesChildrenAndClampsOutOfRangeIndices) {
    EXPECT_EQ(Order(), "abc");
    Child("c").SetSiblingIndex(0);
    EXPECT_EQ(Order(), "cab");
    Child("c").SetAsLastSibling();
    EXPECT_EQ(Order(), "abc");
    Child("b").SetAsFirstSibling();
    EXPECT_EQ(Order(), "bac");
    Child("b").SetSiblingIndex(99);
    EXPECT_EQ(Order(), "acb");
    Child("b").SetSiblingIndex(-4);
    EXPECT_EQ(Order(), "bac");
    EXPECT_EQ(Child("c").GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(3), nullptr);
}

// A child that comes back does not get its old place again: a was first, leaves, and returns
// behind c.
TEST_F(SiblingOrder, ReparentedChildBecomesTheLastSibling) {
    Transform& other = Make("other")->transform();
    Child("a").SetParent(&other);
    Child("b").SetParent(&other);
    EXPECT_EQ(Order(), "c");
    other.Find("a")->SetParent(root);
    EXPECT_EQ(Order(), "ca");
}

}  // namespace
