/*
 * Emits particles, moves them each step and turns them into camera-facing squares when drawn. An
 * update ages and moves the live ones, emits for the stretch of cycle time just passed, then
 * rebuilds the box that culling reads. Rate, bursts and direct calls all add particles through the
 * same function, which enforces the limit. Particles are stored in the simulation space, while the
 * box is kept in world space, so Local particles are converted both for the box and for drawing.
 */
#include "engine/render/renderers/particle_system.h"

#include <cmath>
#include <limits>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"

namespace {
constexpr float kGravity = 9.81f;  // units a second squared
}

void describe(Enum<ParticleSpace>& e) { e.sequence({"Local", "World"}); }
void describe(Enum<ParticleShape>& e) { e.sequence({"Sphere", "Cone", "Box"}); }

void ParticleBurst::describe(Type<ParticleBurst>& type) {
    type.field("time", &ParticleBurst::time);
    type.field("count", &ParticleBurst::count);
}
RIPPLE_TYPE(ParticleBurst);

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.field("duration", &ParticleSystem::duration);
    type.field("looping", &ParticleSystem::looping);
    type.field("playOnAwake", &ParticleSystem::playOnAwake);
    type.field("startDelay", &ParticleSystem::startDelay);
    type.field("startLifetimeMin", &ParticleSystem::startLifetimeMin);
    type.field("startLifetimeMax", &ParticleSystem::startLifetimeMax);
    type.field("startSpeedMin", &ParticleSystem::startSpeedMin);
    type.field("startSpeedMax", &ParticleSystem::startSpeedMax);
    type.field("startSizeMin", &ParticleSystem::startSizeMin);
    type.field("startSizeMax", &ParticleSystem::startSizeMax);
    type.field("startColor", &ParticleSystem::startColor);
    type.field("gravityModifier", &ParticleSystem::gravityModifier);
    type.field("simulationSpace", &ParticleSystem::simulationSpace);
    type.field("maxParticles", &ParticleSystem::maxParticles);
    type.field("emissionEnabled", &ParticleSystem::emissionEnabled);
    type.field("rateOverTime", &ParticleSystem::rateOverTime);
    type.field("bursts", &ParticleSystem::bursts);
    type.field("shape", &ParticleSystem::shape);
    type.field("shapeRadius", &ParticleSystem::shapeRadius);
    type.field("shapeAngle", &ParticleSystem::shapeAngle);
    type.field("shapeBox", &ParticleSystem::shapeBox);
    type.field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
    type.field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
    type.field("ownRandom", &ParticleSystem::ownRandom);
    type.field("shader", &ParticleSystem::shader);
}
RIPPLE_TYPE(ParticleSystem);

void ParticleSystem::onCreated() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) {
        auto material = std::make_shared<Material>(shader);
        material->setFloat("_SoftDot", 1);  // untextured particles are soft round dots, not squares
        setSharedMaterial(material);
    }
}

// Disabling does not reset the playing flag, so an effect disabled in mid cycle resumes at its old
// time here; one that had stopped starts afresh.
void ParticleSystem::onEnabled() {
    Drawable::onEnabled();
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::stop() { playing_ = false; }

// Only the particles go; a playing system keeps emitting from its current time.
void ParticleSystem::clear() {
    particles_.clear();
    bounds_ = {object().position(), glm::vec3(0)};
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

// The box is in world space for both kinds of simulation, so it shifts in either case. Local
// particles need nothing, as they follow their object's transform.
void ParticleSystem::onOriginShift(glm::vec3 offset) {
    bounds_.center -= offset;
    // Particles in the world stay where they were emitted, with the world.
    if (simulationSpace == ParticleSpace::World)
        for (Particle& p : particles_) p.position -= offset;
}

void ParticleSystem::onUpdate() { simulate(Time::delta()); }

void ParticleSystem::simulate(float seconds) {
    // Age and move what is out first, so a particle emitted now starts at its shape.
    glm::vec3 fall = glm::vec3(0, -kGravity * gravityModifier, 0) * seconds;
    // Gravity points down in the world, so it is taken into the object's axes; w = 0 leaves the
    // translation out. The inverse also undoes scale: under a scale of 2, a fall of 9.81 is stored
    // as 4.905 and appears as 9.81 once transformed back.
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0)
        fall = glm::vec3(glm::inverse(object().localToWorld()) * glm::vec4(fall, 0));
    std::erase_if(particles_, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.velocity += fall;
        p.position += p.velocity * seconds;
        return false;
    });

    if (playing_) {
        // The cycle time stays 0 during the delay, so the step that crosses its end emits only for
        // the part beyond it: with a delay of 1, going from 0.99 to 1.01 covers 0 to 0.01.
        float before = time();
        elapsed_ += seconds;
        // The floor keeps a zero duration from reaching the fmod below as its divisor.
        float cycle = glm::max(duration, 1e-3f);
        if (time() < cycle) {
            emitBetween(before, time());
        } else {
            // With a duration of 5, a looping step from 4.99 to 5.01 emits for 4.99 to 5 here,
            // then for 0 to 0.01 of the next cycle.
            emitBetween(before, cycle);
            if (looping) {
                // What is left of the step begins the next cycle.
                elapsed_ = startDelay + std::fmod(time() - cycle, cycle);
                emitBetween(0, time());
            } else {
                playing_ = false;
            }
        }
    }

    // Without this exit, the extremes below would form an inverted box.
    if (particles_.empty()) {
        bounds_ = {object().position(), glm::vec3(0)};
        return;
    }
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Particle& p : particles_) {
        // A margin of the whole width covers a square at its start size however it faces, since
        // its corners lie about 0.71 widths from its centre.
        lo = glm::min(lo, p.position - p.size);
        hi = glm::max(hi, p.position + p.size);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
    if (simulationSpace == ParticleSpace::Local) bounds_ = bounds_.transformed(object().localToWorld());
}

// With emission disabled no fraction builds up, so enabling it again releases no backlog. A burst
// timed at the cycle's length or later does not fire, because the upper end is left out.
void ParticleSystem::emitBetween(float from, float to) {
    if (!emissionEnabled || elapsed_ <= startDelay) return;
    emitCarry_ += rateOverTime * (to - from);
    int owed = int(emitCarry_ + 1e-4f);  // steps of 0.02 s add up a little short in floats
    // The carry may dip just below zero: 0.99999 gives one particle and leaves -0.00001, so the
    // tolerance does not raise the average rate.
    emitCarry_ -= float(owed);
    emit(owed);
    // Half open, so a burst at 0 fires at the start of every cycle and none fires twice.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) emit(b.count);
}

float ParticleSystem::random(float min, float max) {
    if (!ownRandom) return Random::range(min, max);
    // The state must never be zero, because these shifts would then return zero for good.
    ownState_ ^= ownState_ << 13;
    ownState_ ^= ownState_ >> 17;
    ownState_ ^= ownState_ << 5;
    // The top 24 bits fit a float exactly, and dividing by the largest of them makes both ends of
    // the range reachable.
    return min + (max - min) * float(ownState_ >> 8) / float((1u << 24) - 1);
}

float ParticleSystem::random01() { return ownRandom ? random(0.0f, 1.0f) : Random::value(); }

void ParticleSystem::emitOne() {
    // A dropped particle draws no random numbers. The number and order of the draws below decide
    // what a seed replays, so changing them alters later particles too.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    glm::vec3 direction(0, 0, 1);
    switch (shape) {
        case ParticleShape::Sphere: {
            // Uniform over the sphere, and over its volume by the cube root.
            float z = random(-1.0f, 1.0f), a = random(0.0f, glm::two_pi<float>());
            float r = std::sqrt(glm::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            // A draw of 0.5 gives 0.79 of the radius, within which half the sphere's volume lies.
            p.position = direction * (shapeRadius * std::cbrt(random01()));
            break;
        }
        case ParticleShape::Cone: {
            // Further out on the disc, further from +z: the rim spreads by the full angle.
            float a = random(0.0f, glm::two_pi<float>()), k = std::sqrt(random01());
            // The square root spreads points evenly over the disc: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the area.
            glm::vec2 out = glm::vec2(std::cos(a), std::sin(a)) * k;
            p.position = glm::vec3(out * shapeRadius, 0);
            // At 25 degrees, a particle on the rim leaves at 25 degrees and one halfway out at
            // about 13. Normalizing leaves the speed to the start speed alone.
            direction = glm::normalize(glm::vec3(out * std::tan(glm::radians(shapeAngle)), 1));
            break;
        }
        case ParticleShape::Box:
            p.position = glm::vec3(random(-0.5f, 0.5f), random(-0.5f, 0.5f), random(-0.5f, 0.5f)) * shapeBox;
            break;
    }
    p.velocity = direction * random(startSpeedMin, startSpeedMax);
    // The lower limit also keeps drawing from dividing age by zero.
    p.lifetime = glm::max(random(startLifetimeMin, startLifetimeMax), 1e-3f);
    p.size = random(startSizeMin, startSizeMax);
    p.color = startColor;
    // World particles take the object's transform once, here, so its later moves do not touch
    // them. The velocity uses w = 0: it is turned and scaled, but not translated.
    if (simulationSpace == ParticleSpace::World) {
        const glm::mat4& m = object().localToWorld();
        p.position = glm::vec3(m * glm::vec4(p.position, 1));
        p.velocity = glm::vec3(m * glm::vec4(p.velocity, 0));
    }
    particles_.push_back(p);
    // Grown at once, so a particle emitted after the update is not culled for a frame.
    glm::vec3 at = simulationSpace == ParticleSpace::World
                       ? p.position
                       : glm::vec3(object().localToWorld() * glm::vec4(p.position, 1));
    Bounds own{at, glm::vec3(p.size)};
    // The first particle replaces the old box, which may lie where the object used to be and would
    // stretch the union.
    bounds_ = particles_.size() == 1 ? own
                                     : Bounds::fromMinMax(glm::min(bounds_.min(), own.min()),
                                                          glm::max(bounds_.max(), own.max()));
}

Bounds ParticleSystem::worldBounds() const { return bounds_; }

void ParticleSystem::draw(DrawList& list, Pass& pass) const {
    if (particles_.empty() || sharedMaterials.empty() || !sharedMaterials[0]) return;
    const glm::mat4& m = object().localToWorld();
    bool local = simulationSpace == ParticleSpace::Local;
    std::vector<Billboard> squares;
    squares.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Particles are removed on reaching their lifetime, so this stays below 1.
        float t = p.age / p.lifetime;
        float size = p.size * (sizeOverLifetime.empty() ? 1.0f : sizeOverLifetime.evaluate(t));
        glm::vec4 tint = glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        glm::vec3 at = local ? glm::vec3(m * glm::vec4(p.position, 1)) : p.position;
        squares.push_back({.position = at, .size = size, .color = p.color * tint});
    }
    list.addBillboards(pass, *sharedMaterials[0], squares);
}
