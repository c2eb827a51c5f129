// Particle systems: emission counts, motion and fading, run end, stop, and repeatable randomness.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::Engine;
using engine::ParticleSystem;

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kHeadlessStep);
    }
    // The object is placed before the system is added. Left out, the position is the origin, so
    // systems made that way can be compared with one another.
    ParticleSystem* Make(const char* name, engine::Vector3 at = {}) {
        auto* o = engine::SceneManager::CreateGameObject(name);
        o->transform().position(at);
        return o->AddComponent<ParticleSystem>();
    }
};

// The burst arrives within Play, before a frame has run; one second at 30 a second then makes 35.
// The 10 s lifetime means none die during the count, and the tolerance of 1 covers a fraction of a
// particle at the edge.
TEST_F(ParticleTest, BurstThenRateForTheRun) {
    auto* p = Make("Sparks");
    p->burst = 5;
    p->rate = 30;
    p->lifetime = 10;
    p->loop = true;
    p->Play();
    EXPECT_EQ(p->particles().size(), 5u);
    Frames(60);
    EXPECT_NEAR(static_cast<double>(p->particles().size()), 35, 1);

    // The same run without a cap would reach 35 again, so exactly 20 shows the limit holding for
    // the burst and the rate together.
    p->maxParticles = 20;
    p->Play();
    Frames(60);
    EXPECT_EQ(p->particles().size(), 20u);
}

// The cap has to be applied before particles are made: looping through some two billion requests
// and dropping the surplus would give the right count but miss the time limit.
TEST_F(ParticleTest, AHugeBurstIsCutToTheCapWithoutStallingPlay) {
    auto* p = Make("Flood");
    p->burst = std::numeric_limits<int>::max();
    p->maxParticles = 50;
    const auto start = std::chrono::steady_clock::now();
    p->Play();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(p->particles().size(), 50u);
}

TEST_F(ParticleTest, ParticlesFlyFromTheObjectAndFadeOverTheirLife) {
    auto* p = Make("Puff", {1, 1, 0});
    p->burst = 1;
    p->rate = 0;
    p->spread = 0;
    p->direction = 90;
    p->speed = 2;
    p->lifetime = 1;
    p->startColor = {1, 1, 1, 1};
    p->endColor = {1, 1, 1, 0};
    p->startSize = 1;
    p->endSize = 3;
    p->Play();
    ASSERT_EQ(p->particles().size(), 1u);
    EXPECT_EQ(p->particles()[0].position, (engine::Vector3{1, 1, 0}));
    Frames(30);
    const auto& q = p->particles()[0];
    EXPECT_NEAR(q.position.x, 1, 1e-5);
    EXPECT_NEAR(q.position.y, 2, 1e-4);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(q.size, 2, 1e-4);
    // 61 frames in total, just past the 1 s lifetime.
    Frames(31);
    EXPECT_TRUE(p->particles().empty());
}

// Frame 29 is 0.483 s, inside the 0.5 s run, and frame 31 is 0.517 s, after it. Particles born
// near the end live 0.2 s more, so by frame 44 (0.733 s) they are gone and the system stops
// counting as playing.
TEST_F(ParticleTest, ARunThatDoesNotLoopEndsWhenItsLastParticleDies) {
    auto* p = Make("Dust");
    p->duration = 0.5f;
    p->rate = 20;
    p->lifetime = 0.2f;
    p->Play();
    Frames(29);
    EXPECT_TRUE(p->isEmitting());
    Frames(2);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());  // its particles are still alive
    Frames(13);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(ParticleTest, StopEndsEmissionAndClearRemovesWhatIsLeft) {
    auto* p = Make("Smoke");
    p->loop = true;
    p->rate = 60;
    p->lifetime = 1;
    p->Play();
    Frames(10);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    const size_t left = p->particles().size();
    EXPECT_GT(left, 0u);
    // At most 15 frames old, the particles are far from their 1 s lifetime, so an unchanged count
    // means neither births nor deaths.
    Frames(5);
    EXPECT_EQ(p->particles().size(), left);  // no new ones; the old ones play out
    p->Stop(true);
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(ParticleTest, AnInactiveObjectEmitsNothingAndLosesItsParticles) {
    auto* p = Make("Embers");
    p->loop = true;
    p->rate = 60;
    p->lifetime = 5;
    p->playOnAwake = true;
    p->gameObject()->SetActive(false);
    Frames(10);
    EXPECT_TRUE(p->particles().empty());
    p->gameObject()->SetActive(true);  // plays on awake
    Frames(10);
    EXPECT_FALSE(p->particles().empty());
    p->gameObject()->SetActive(false);
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->isPlaying());
}

// A 180 degree spread makes every path depend on the random numbers. A and B share the default
// seed and the origin, so they must match exactly. Playing A again must both restart the sequence
// and drop the old particles, or the lists would differ.
TEST_F(ParticleTest, TheSameSeedGivesTheSameParticlesOnEveryPlay) {
    auto positions = [](const ParticleSystem& p) {
        std::vector<engine::Vector3> out;
        for (auto& q : p.particles()) out.push_back(q.position);
        return out;
    };
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    for (auto* p : {a, b, c}) {
        p->loop = true;
        p->rate = 30;
        p->spread = 180;
        p->lifetime = 5;
    }
    c->seed = 2;
    for (auto* p : {a, b, c}) p->Play();
    Frames(30);
    EXPECT_EQ(positions(*a), positions(*b));
    EXPECT_NE(positions(*a), positions(*c));
    const auto first = positions(*a);
    a->Play();
    Frames(30);
    EXPECT_EQ(positions(*a), first);
}

}  // namespace
