// A particle effect: emits camera-facing squares from a shape and moves them
// under gravity. It simulates in the update phase with the game clock and the
// game's seeded generator, drawn or not, so a seed replays the same particles
// and game code may read its counts and state. Drawing only reads that state.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/math/curve.h"
#include "engine/render/renderers/drawable.h"

template <class T>
class Type;
template <class E>
class Enum;

/// Where particles live once emitted.
enum class ParticleSpace : uint8_t {
    Local,  ///< They move with the object.
    World,  ///< They stay where they were emitted.
};
void describe(Enum<ParticleSpace>& e);

/// What particles are emitted from. Cones and boxes point along the object's +z.
enum class ParticleShape : uint8_t {
    Sphere,  ///< Anywhere inside `shapeRadius`, flying outwards.
    Cone,    ///< From a disc of `shapeRadius`, spreading by up to `shapeAngle`.
    Box,     ///< Anywhere inside `shapeBox`, flying along +z.
};
void describe(Enum<ParticleShape>& e);

/// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    static void describe(Type<ParticleBurst>& type);
    float time = 0;
    int count = 30;
};

class ParticleSystem : public Drawable {
public:
    static void describe(Type<ParticleSystem>& type);

    // Main settings. Times in game seconds, distances in units.
    float duration = 5;  ///< Length of one cycle.
    bool looping = true;
    bool playOnAwake = true;  ///< Plays whenever its object is activated.
    float startDelay = 0;     ///< Seconds between `play` and the first emission.
    float startLifetimeMin = 5, startLifetimeMax = 5;
    float startSpeedMin = 5, startSpeedMax = 5;  ///< Units a second.
    float startSizeMin = 1, startSizeMax = 1;    ///< Width of a square.
    glm::vec4 startColor{1};
    float gravityModifier = 0;  ///< Times 9.81 units a second squared, downwards in the world.
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;  ///< Emission beyond this is dropped.

    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;  ///< Particles a second while playing.
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  ///< Degrees from +z at the rim of a cone.
    glm::vec3 shapeBox{1};  ///< Full size of a box.

    /// Multiplies the start size by age over lifetime (0..1); empty keeps it.
    Curve sizeOverLifetime;
    /// Multiplies the start colour, blended from the first to the second over the lifetime.
    glm::vec4 colorOverLifetimeStart{1}, colorOverLifetimeEnd{1};

    /// Draws its numbers from a sequence of its own rather than the game's one
    /// generator: for a decoration that may come or go (a hit's spray) without
    /// changing what the rest of the game draws. The sequence starts the same
    /// for every copy, so a replay still shows the same particles.
    bool ownRandom = false;

    /// Shader of the material made when none is set ("_TintColor" tints it).
    std::string shader = "Particles/Alpha";

    /// Starts emitting from the beginning of a cycle; nothing when already playing.
    void play();
    /// Stops emitting; particles already out live their lives.
    void stop();
    /// Removes every particle at once.
    void clear();
    /// Emits `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    /// Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    /// Seconds into the current cycle (0 during the start delay).
    float time() const { return glm::max(0.0f, elapsed_ - startDelay); }

    /// One live particle, in the simulation space.
    struct Particle {
        glm::vec3 position{0};
        glm::vec3 velocity{0};
        float age = 0, lifetime = 1;  ///< Seconds.
        float size = 1;
        glm::vec4 color{1};
    };
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds worldBounds() const override;

protected:
    void draw(DrawList& list, Pass& pass) const override;

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;
    void simulate(float seconds);
    /// Rate and bursts for the cycle time from `from` to `to` seconds.
    void emitBetween(float from, float to);
    void emitOne();
    /// In [min, max], from the game's generator or the system's own.
    float random(float min, float max);
    float random01();

    std::vector<Particle> particles_;
    uint32_t ownState_ = 2463534242u;  ///< the own sequence's xorshift state
    bool playing_ = false;
    float elapsed_ = 0;    ///< Seconds since `play` or the last loop, delay included.
    float emitCarry_ = 0;  ///< Fraction of a particle owed by the rate.
    Bounds bounds_;        ///< Of the particles, in the world, after the last step.
};
