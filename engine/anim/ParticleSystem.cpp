/*
 * Simulates particles on the CPU, one step per frame. Enabled systems sit in a shared live set,
 * which a LateUpdate hook walks, handing each system the delta its time mode asks for. Play resets
 * the run and emits the burst; Advance then moves and ages particles, removes dead ones and emits
 * what the rate owes. Emission draws from a generator reseeded on Play, which makes runs
 * repeatable.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/LiveSet.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

namespace {
// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
LiveSet<ParticleSystem>& Live() {
    static LiveSet<ParticleSystem> live;
    return live;
}
// The comma expression runs both registrations during static initialisation and yields true just
// to have a value to store.
const bool g_registered =
    (StaticReset::Register([] { Live().Clear(); }),
     Engine::AddHook(Engine::Phase::LateUpdate, 120, "anim.particles", [] { ParticleSystem::AdvanceAll(); }),
     true);
constexpr int kHardMaxParticles = 10000;
float Finite(float x, float fallback) {
    return std::isfinite(x) ? x : fallback;
}
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::VisitFields(FieldVisitor& v) {
    v("playOnAwake", playOnAwake);
    v("loop", loop);
    v("duration", duration);
    v("rate", rate);
    v("burst", burst);
    v("lifetime", lifetime);
    v("speed", speed);
    v("direction", direction);
    v("spread", spread);
    v("gravity", gravity);
    v("startColor", startColor);
    v("endColor", endColor);
    v("startSize", startSize);
    v("endSize", endSize);
    v("maxParticles", maxParticles);
    v("seed", seed);
    v("updateMode", updateMode);
}

// Copies the settings only; particles, clock and generator state start fresh in the clone. A new
// serialised field has to be added here as well as in VisitFields.
Component* ParticleSystem::CloneInto(GameObject& target) const {
    auto copy = std::make_unique<ParticleSystem>();
    copy->playOnAwake = playOnAwake;
    copy->loop = loop;
    copy->duration = duration;
    copy->rate = rate;
    copy->burst = burst;
    copy->lifetime = lifetime;
    copy->speed = speed;
    copy->direction = direction;
    copy->spread = spread;
    copy->gravity = gravity;
    copy->startColor = startColor;
    copy->endColor = endColor;
    copy->startSize = startSize;
    copy->endSize = endSize;
    copy->maxParticles = maxParticles;
    copy->seed = seed;
    copy->updateMode = updateMode;
    return target.AddComponent(std::move(copy));
}

void ParticleSystem::OnEnable() {
    (void)g_registered;
    Live().Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Live().Remove(this);
    // Once out of the live set nothing would age the particles, so they are cleared as well.
    Stop(true);
}

void ParticleSystem::Play() {
    particles_.clear();
    playing_ = emitting_ = true;
    runTime_ = 0;
    owed_ = 0;
    startFrame_ = Time::frameCount();
    // Going through uint32_t keeps a negative seed from being sign-extended to 64 bits.
    rng_ = static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 0x9E3779B97F4A7C15ull + 1;
    // No more than the hard cap: a burst far past it would only spin drawing randoms for nothing.
    const int n = std::clamp(burst, 0, kHardMaxParticles);
    for (int i = 0; i < n; ++i) Emit();
}

// The system stays in the live set, so Advance goes on ageing any particles left even though
// `playing_` is already false.
void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Next01() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float's precision exactly, so the result is at least 0 and stays below
    // 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Emit() {
    const int cap = std::clamp(maxParticles, 0, kHardMaxParticles);
    // Draw the randoms even when full, so a cap does not change the particles that follow.
    const float angle = Finite(direction, 90.f) + (Next01() - 0.5f) * Finite(spread, 0.f);
    if (static_cast<int>(particles_.size()) >= cap) return;
    const float rad = angle * std::numbers::pi_v<float> / 180.f;
    Particle p;
    p.position = transform().position();
    const float s = Finite(speed, 0.f);
    p.velocity = Vector3{std::cos(rad) * s, std::sin(rad) * s, 0};
    p.color = startColor;
    p.size = Finite(startSize, 0.f);
    p.lifetime = std::max(Finite(lifetime, 0.f), 0.f);
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    // In the frame Play was called, time stands still, so the burst is seen at its starting
    // position.
    if (startFrame_ == Time::frameCount()) dt = 0;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Move and age what is alive.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += Vector3{gravity.x, gravity.y, 0} * dt;
        p.position += p.velocity * dt;
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.f) : 1.f;
        // Recomputed from the current settings, so changing the colours or sizes also affects
        // particles already in flight.
        p.color = Mix(startColor, endColor, t);
        p.size = Finite(startSize, 0.f) + (Finite(endSize, 0.f) - Finite(startSize, 0.f)) * t;
    }
    // Runs before emission, so dead particles free room under the cap, and new ones are first
    // moved in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_ && dt > 0) {
        float span = dt;
        const float d = std::max(Finite(duration, 0.f), 0.f);
        if (!loop && runTime_ + dt >= d) {
            // Only the part of the step inside the duration emits: with duration 1, run time 0.9
            // and a step of 0.25, the span is 0.1.
            span = std::max(d - runTime_, 0.f);
            emitting_ = false;
        }
        runTime_ += dt;
        owed_ += span * std::max(Finite(rate, 0.f), 0.f);
        // Whole particles are emitted and the fraction carried: at rate 10 and steps of 0.25, 2.5
        // owed emits 2, then 0.5 + 2.5 emits 3. The limit is applied before the cast to keep the
        // value within int range.
        const int n = static_cast<int>(std::min(owed_, static_cast<float>(kHardMaxParticles)));
        owed_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) Emit();
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AdvanceAll() {
    Live().ForEach([](ParticleSystem& p) { p.Advance(DeltaFor(p.updateMode)); });
}

}  // namespace engine
