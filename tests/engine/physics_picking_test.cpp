// The picking rule among overlapping colliders: sorting layer, then order, then the latest in hierarchy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Physics2D;

struct Piece {
    const char* name;
    const char* parent;  // "" for a root
    int layer, order;
    bool enabled = true;
};

struct PickCase {
    const char* name;
    std::vector<Piece> pieces;  // in creation (hierarchy) order
    const char* winner;         // "" for none
};

class PickingRule : public ::testing::TestWithParam<PickCase> {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
        saved_ = Physics2D::sortingKeyProvider();
        Physics2D::SetSortingKeyProvider([this](const GameObject* go) {
            auto it = keys_.find(go);
            return it == keys_.end() ? Physics2D::SortingKey{0, 0} : it->second;
        });
    }
    void TearDown() override {
        Physics2D::SetSortingKeyProvider(saved_);
        Engine::Reset();
    }
    std::map<const GameObject*, Physics2D::SortingKey> keys_;
    Physics2D::SortingKeyProvider saved_;
};

TEST_P(PickingRule, TopmostOverlappingColliderWins) {
    std::map<std::string, GameObject*> made;
    for (const Piece& p : GetParam().pieces) {
        GameObject* go = engine::SceneManager::CreateGameObject(p.name);
        if (*p.parent) go->SetParent(made.at(p.parent), false);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->enabled(p.enabled);
        keys_[go] = {p.layer, p.order};
        made[p.name] = go;
    }
    engine::Collider2D* hit = Physics2D::OverlapPoint({0.1f, 0.1f});
    EXPECT_EQ(hit ? hit->gameObject()->name() : std::string(), GetParam().winner);
    engine::RaycastHit2D ray = Physics2D::Raycast({0.1f, 0.1f}, {0, 0});
    EXPECT_EQ(ray.collider, hit);
}

const PickCase kPicks[] = {
    {"HigherLayerBeatsHigherOrder",
     {{"back", "", 0, 50}, {"front", "", 1, -5}, {"later", "", 0, 49}},
     "front"},
    {"HigherOrderWinsWithinALayer", {{"high", "", 2, 7}, {"low", "", 2, 3}}, "high"},
    {"EqualKeysGoToTheLatestInHierarchy", {{"first", "", 0, 0}, {"second", "", 0, 0}}, "second"},
    {"ChildComesAfterItsParent", {{"parent", "", 0, 0}, {"child", "parent", 0, 0}}, "child"},
    {"LaterRootComesAfterAnEarlierRootsChildren",
     {{"a", "", 0, 0}, {"b", "", 0, 0}, {"aChild", "a", 0, 0}},
     "b"},
    {"DisabledColliderIsNotACandidate", {{"under", "", 0, 0}, {"over", "", 5, 0, false}}, "under"},
    {"NoEnabledColliderHitsNothing", {{"only", "", 0, 0, false}}, ""},
    {"NegativeKeysStillCompare", {{"minus", "", -1, 0}, {"minusMore", "", -2, 9}}, "minus"},
};
INSTANTIATE_TEST_SUITE_P(Cases, PickingRule, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PickingDefaults, WithoutAProviderEveryObjectSortsTheSame) {
    Engine::Reset();
    auto saved = Physics2D::sortingKeyProvider();
    Physics2D::SetSortingKeyProvider(nullptr);
    engine::SceneManager::EmptyScene("Test");
    engine::SceneManager::CreateGameObject("a")->AddComponent<engine::BoxCollider2D>();
    GameObject* b = engine::SceneManager::CreateGameObject("b");
    b->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), b);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    Physics2D::SetSortingKeyProvider(saved);
    Engine::Reset();
}

}  // namespace
