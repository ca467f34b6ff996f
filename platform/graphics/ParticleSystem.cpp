/*
 * Simulates a pool of particles and draws it as one list of quads. Frame time, or time handed to
 * `simulate`, is cut into short steps; `step` moves the live particles, then calls `emit` for new
 * ones. `emit` and `draw` must agree, through `worldSpace`, on whether positions are in the world
 * or in the object's own space.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(ParticleSystem)

namespace {
constexpr float maxStep = 1.f / 30;
constexpr float gravityUnit = 9.81f;
} // namespace

void FieldTraits<ParticleBurst>::parse(ParticleBurst& value, std::string_view text, FieldReader& reader, Component&) {
    const auto parts = fields::split(text, ':');
    if (parts.size() != 2) reader.fail("a burst is \"time:count\", not \"" + std::string(text) + "\"");
    value.time = fields::parseNumberAs<float>(parts[0], reader);
    value.count = fields::parseNumberAs<int>(parts[1], reader);
}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("bursts", &ParticleSystem::bursts)
        .field("lifetime", &ParticleSystem::particleLifetime)
        .field("lifetimeSpread", &ParticleSystem::lifetimeSpread)
        .field("speed", &ParticleSystem::speed)
        .field("speedSpread", &ParticleSystem::speedSpread)
        .field("direction", &ParticleSystem::direction)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("radius", &ParticleSystem::radius)
        .field("gravity", &ParticleSystem::gravity)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("sprite", &ParticleSystem::sprite)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("seed", &ParticleSystem::seed)
        .field("onEnd", &ParticleSystem::onEnd)
        .handler("play", &ParticleSystem::play)
        .handler("stop", &ParticleSystem::stopEmitting)
        .handler("clear", &ParticleSystem::clear);
}

float ParticleSystem::random01() {
    // A small generator of its own, so that a seeded system repeats exactly whatever else draws numbers.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits over 2^24 fit a float exactly, so the result starts at 0 and stays below 1.
    return float(state_ >> 40) / float(1 << 24);
}

void ParticleSystem::onCreated() {
    // The seed touches only the low 32 bits, so the constant's upper half keeps the state
    // non-zero; from zero the generator would never leave zero.
    state_ = 0x9e3779b97f4a7c15ULL ^ seed;
    if (playOnAwake) play();
}

// While already emitting, this leaves the cycle where it is but emits the time 0 bursts again. A
// replay continues the random sequence.
void ParticleSystem::play() {
    if (!emitting_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        if (!state_) state_ = 0x9e3779b97f4a7c15ULL ^ seed;
    }
    playing_ = true;
    emitting_ = true;
    endPending_ = true;
    for (const auto& burst : bursts)
        if (burst.time <= 0) emit(burst.count);
}

// `endPending_` stays set, so `onEnd` still fires, in the first later step that finds no particle
// left.
void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

// Each particle takes five random numbers in a fixed order, even where a spread is 0; reordering
// them changes what a seed produces. Particles beyond `maxParticles` are dropped, not postponed.
void ParticleSystem::emit(int count) {
    const Affine toWorld = object().localToWorld();
    const Vec2 origin = worldSpace ? toWorld.apply({}) : Vec2{};
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        const float angle = (direction + (random01() - 0.5f) * spreadAngle) * 3.14159265358979f / 180.f;
        Vec2 heading{std::cos(angle), std::sin(angle)};
        // Normalising keeps the object's scale out of the speed; the floor avoids a division by
        // zero when the scale is zero.
        if (worldSpace) heading = toWorld.applyVector(heading) / std::max(1e-6f, toWorld.applyVector(heading).length());
        // The square root spreads the starts evenly over the disc: 0.25 gives half the radius,
        // which encloses a quarter of the area.
        const float reach = radius * std::sqrt(random01());
        const float around = random01() * 6.2831853f;
        Particle p;
        p.position = origin + Vec2{std::cos(around), std::sin(around)} * reach;
        p.velocity = heading * (speed * (1 - speedSpread * random01()));
        p.age = 0;
        // A life above zero keeps `age / life` in `draw` defined.
        p.life = std::max(0.001f, particleLifetime * (1 - lifetimeSpread * random01()));
        particles_.push_back(p);
    }
}

void ParticleSystem::step(float seconds) {
    if (seconds <= 0) return;
    const Vec2 pull{0, -gravity * gravityUnit * seconds};
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity += pull;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        const float before = cycleTime_;
        float after = before + seconds;
        // The window excludes `before` and includes its end, so neighbouring steps never share a
        // burst. Bursts at time 0 are left to `play` and to the wrap below.
        for (const auto& burst : bursts)
            if (burst.time > before && burst.time <= std::min(after, duration)) emit(burst.count);
        // The fraction is carried over: at 10 per second, a step of 1/30 s adds about a third, so
        // one particle comes out roughly every third step.
        emitCarry_ += emissionRate * seconds;
        const int due = int(emitCarry_);
        emitCarry_ -= float(due);
        if (due > 0) emit(due);
        if (after >= duration) {
            if (looping && duration > 0) {
                // The overshoot opens the next cycle: with duration 1, a step from 0.98 to 1.01
                // continues at 0.01, and bursts up to 0.01 fire now because the next window starts
                // after them.
                after = std::fmod(after, duration);
                for (const auto& burst : bursts)
                    if (burst.time <= after) emit(burst.count);
            } else {
                emitting_ = false;
            }
        }
        cycleTime_ = after;
    }
    if (!emitting_) playing_ = !particles_.empty() && playing_;
    if (endPending_ && !isAlive()) {
        // Both flags are cleared before the callbacks run, so that a `play` made from one of them
        // is not undone here.
        endPending_ = false;
        playing_ = false;
        onEnd.invoke();
    }
}

void ParticleSystem::simulate(float seconds, bool withChildren) {
    for (float left = seconds; left > 0; left -= maxStep) step(std::min(left, maxStep));
    if (!withChildren) return;
    for (ParticleSystem* child : object().getAllInChildren<ParticleSystem>())
        if (child != this && &child->object() != &object()) child->simulate(seconds, false);
}

void ParticleSystem::onFrame() {
    const auto& time = frameTime();
    const float dt = useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    for (float left = dt; left > 0; left -= maxStep) step(std::min(left, maxStep));
}

void ParticleSystem::draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Sprite& picture = sprite.sprite();
    // One texture serves all particles, so it is asked for at the larger size: 0.2 and 0.5 units
    // at 100 pixels per unit give 50 pixels.
    const float largest = std::max(startSize, endSize) * context.pixelsPerUnit();
    const Texture texture = picture ? picture.texture(largest, largest) : Texture::white();
    vertices_.clear();
    indices_.clear();
    for (const auto& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.f, 1.f);
        const float half = lerp(startSize, endSize, t) / 2;
        const Color c{lerp(startColor.r, endColor.r, t), lerp(startColor.g, endColor.g, t),
                      lerp(startColor.b, endColor.b, t), lerp(startColor.a, endColor.a, t)};
        const int base = int(vertices_.size());
        vertices_.push_back({p.position + Vec2{-half, half}, c, {0, 0}});
        vertices_.push_back({p.position + Vec2{half, half}, c, {1, 0}});
        vertices_.push_back({p.position + Vec2{half, -half}, c, {1, 1}});
        vertices_.push_back({p.position + Vec2{-half, -half}, c, {0, 1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // World-space particles already hold world positions, so they get the identity transform.
    context.drawTriangles(texture, worldSpace ? Affine{} : object().localToWorld(), vertices_, indices_);
}

} // namespace platform
