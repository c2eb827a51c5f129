#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/anim/TimeMode.h"
#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Emits particles from its object's position: `burst` at once on Play, then `rate` per second for
// `duration` seconds (for ever when looping). Each flies at `speed` in a direction within `spread` degrees of
// `direction` (degrees, 0 = +x, 90 = up), falls with `gravity`, and fades from the start to the end colour
// and size over its lifetime. The same seed gives the same particles on every Play. isPlaying turns false on
// Stop, or once a run that does not loop has emitted everything and its last particle has died.
class ParticleSystem : public Component {
  public:
    ENGINE_TYPE_NAME(ParticleSystem)

    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;
    float rate = 10;
    int burst = 0;
    float lifetime = 1;
    float speed = 1;
    float direction = 90;
    float spread = 30;
    Vector2 gravity{};
    Color startColor = Color::white();
    Color endColor = Color{1, 1, 1, 0};
    float startSize = 0.1f;
    float endSize = 0.1f;
    int maxParticles = 200;
    int seed = 1;
    TimeMode updateMode = TimeMode::Scaled;

    void VisitFields(FieldVisitor& v) override;
    Component* CloneInto(GameObject& target) const override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Engine side: advance every live system.
    static void AdvanceAll();

  private:
    void Advance(float dt);
    void Emit();
    float Next01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float runTime_ = 0;
    float owed_ = 0;  // fraction of a particle carried to the next frame
    int startFrame_ = -1;
    uint64_t rng_ = 0;
};

}  // namespace engine
