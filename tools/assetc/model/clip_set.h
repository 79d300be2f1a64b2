// Clips: a compact text form for animations of one rig, shared between models.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace assetc {

struct Rig;

enum class Channel { Rotation, Position, Scale };
enum class Interpolation { Smooth, Linear, Step };

struct ClipKey {
    float time = 0;  ///< Seconds from the start of the clip.
    glm::vec3 value{
        0};  ///< Rotation: Euler degrees (z, x, y) from rest. Position: offset from rest, metres. Scale.
};

struct BoneTrack {
    std::string bone;
    Channel channel = Channel::Rotation;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<ClipKey> keys;  ///< Ascending times.
    int line = 0;
};

/// A track on anything else: an object's active flag, a colour, a described field. Played by the engine.
struct PathTrack {
    std::string path;      ///< Object path below the model, "/" separated; empty is the model itself.
    std::string property;  ///< "active", "color" or a field name.
    Interpolation interpolation = Interpolation::Step;
    std::vector<std::pair<float, std::vector<float>>> keys;
    int line = 0;
};

struct ClipEvent {
    float time = 0;
    std::string name;      ///< Method called by name on the model's components.
    std::string argument;  ///< Optional; empty for none.
};

struct Clip {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<PathTrack> paths;
    std::vector<ClipEvent> events;
    int line = 0;
};

struct ClipSet {
    std::string file;
    std::string rig;  ///< Name of the rig the clips are written for.
    std::vector<Clip> clips;
    const Clip* find(const std::string& name) const;
};

/// Reads a .clips file; bone names are checked against `rig`. Throws SourceError with file and line.
ClipSet loadClipSet(const std::string& path, const Rig& rig);
ClipSet parseClipSet(const std::string& text, const std::string& path, const Rig& rig);

/// A track sampled at a fixed rate, ready for a glTF channel.
struct BakedTrack {
    int bone = 0;
    Channel channel = Channel::Rotation;
    std::vector<float> times;
    std::vector<glm::vec4> values;  ///< Rotation as quaternion (x, y, z, w); translation and scale in xyz.
};

constexpr float kBakeRate = 30;  ///< Samples per second.

/// Samples a clip for a rig whose rest pose may differ from the one the clip was written on:
/// translations are the model's rest offsets plus the clip's.
std::vector<BakedTrack> bakeClip(const Clip& clip, const Rig& rig);
/// Value of one track at time t, in the units of the source.
glm::vec3 sampleTrack(const BoneTrack& track, float t, float length, bool loop);
/// Euler degrees, applied z, then x, then y.
glm::quat eulerToQuat(glm::vec3 degrees);

/// The side file of a clip set: lengths, loop flags, events and path tracks, as JSON text.
std::string clipSetJson(const ClipSet& set);

}  // namespace assetc
