#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/CallbackList.h"

#include <cstdint>
#include <vector>

namespace platform {

/// A burst of `count` particles `time` seconds into each cycle; content writes "time:count".
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

template <>
struct FieldTraits<ParticleBurst> {
    static void parse(ParticleBurst& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const ParticleBurst& from, ParticleBurst& to, const CloneMap&) { to = from; }
};

/// Emits sprites from its object in a cone: a steady rate and bursts over a cycle of `duration` seconds (repeated
/// while looping), each particle living `particleLifetime` seconds under gravity, its size and colour going from the
/// start to the end values over its life. Advances in the update stage on scaled or unscaled time, or by hand
/// through `simulate`.
class ParticleSystem : public Drawable {
    MULVER_COMPONENT(ParticleSystem, Drawable)
public:
    static void describe(Describe<ParticleSystem>& d);

    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    float particleLifetime = 1;
    /// Each particle's lifetime is `particleLifetime` times a random factor in 1 - lifetimeSpread .. 1.
    float lifetimeSpread = 0;
    float speed = 2;
    float speedSpread = 0;
    /// The emission direction in degrees (0 is +x, 90 is up) and the cone's full angle around it.
    float direction = 90;
    float spreadAngle = 30;
    /// Particles start anywhere within this distance of the object.
    float radius = 0;
    /// Multiples of 9.81 units per second squared, downwards.
    float gravity = 0;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    SpriteName sprite;
    /// Particles keep their world place as the object moves (else they move with it).
    bool worldSpace = true;
    bool useUnscaledTime = false;
    int maxParticles = 500;
    std::uint32_t seed = 1;
    /// Fired once per play, when the system has stopped emitting and its last particle has died.
    CallbackList onEnd;

    void play();
    /// Stops emitting; live particles play out. `clear` removes them at once.
    void stop(bool clear = false);
    void stopEmitting() { stop(); }
    void clear();
    /// Advances by `seconds`, as the frame would; this and every system below it when `withChildren`.
    /// It never restarts a system.
    void simulate(float seconds, bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Emitting, or with live particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    /// Emits `count` particles now.
    void emit(int count);

    void onCreated() override;
    void onFrame() override;
    void draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
    };
    void step(float seconds);
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool endPending_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    std::uint64_t state_ = 0;
    std::vector<LocalVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace platform
