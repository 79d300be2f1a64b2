// An animation clip: keyed bone transforms, keyed properties of objects below
// the animated one (active flags, colours, described fields) and events that
// call methods by name. Clips are shared, immutable once loaded; players keep
// their own time.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

/// How a clip's time maps onto its keys. The numbers are those content writes.
enum class WrapMode : uint8_t {
    Default = 0,       ///< The clip's own: Loop when it loops, else Once.
    Once = 1,          ///< Plays to the end, then stops and rewinds.
    Loop = 2,          ///< Starts again from the beginning.
    PingPong = 4,      ///< Runs back and forth.
    ClampForever = 8,  ///< Holds the last pose and keeps playing.
};

template <class E>
class Enum;
void describe(Enum<WrapMode>& e);

/// What a transform track keys.
enum class TransformKey : uint8_t { Position, Rotation, Scale };

/// Keys of one transform property of an object below the animated one.
struct TransformTrack {
    std::string path;  ///< Object path below the animated object ("Root/Hips"); empty is itself.
    TransformKey key = TransformKey::Position;
    bool step = false;
    std::vector<float> times;       ///< Seconds, rising.
    std::vector<glm::vec4> values;  ///< xyz; rotations are quaternions (x, y, z, w).
    glm::vec4 sample(float time) const;
};

/// Keys of anything else: "active" (0 or 1), "color" (r, g, b, a) or a
/// described field of a component on that object (1 to 4 numbers).
struct PropertyTrack {
    std::string path;
    std::string property;
    bool step = true;
    std::vector<float> times;
    std::vector<glm::vec4> values;  ///< Unused components are 0.
    int width = 1;                  ///< Numbers per key.
    glm::vec4 sample(float time) const;
};

struct ClipEvent {
    float time = 0;        ///< Seconds from the start of the clip.
    std::string name;      ///< Method called by name on the animated object's components.
    std::string argument;  ///< Empty for none.
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  ///< Seconds; 0 for a pose.
    bool loop = false;
    std::vector<TransformTrack> transforms;
    std::vector<PropertyTrack> properties;
    std::vector<ClipEvent> events;  ///< By time.

    /// The wrap mode `Default` stands for.
    WrapMode defaultWrap() const { return loop ? WrapMode::Loop : WrapMode::Once; }
};

/// The clips of one model, by name. Loaded from a model file's glTF
/// animations and the clip set's side file (lengths, loop flags, events,
/// property tracks); either may be missing. Shared and cached while used.
class ClipSet {
public:
    /// `model` is a .glb under the content folder ("models/otter.glb") or empty;
    /// `clips` a clip set name ("runner", read from "animation/runner.clips.json")
    /// or empty. Throws std::runtime_error naming the file when one is unsound.
    static std::shared_ptr<const ClipSet> load(std::string_view model, std::string_view clips);
    /// The same from files anywhere (tests, tools).
    static std::shared_ptr<ClipSet> loadFiles(const std::string& modelFile, const std::string& sideFile);

    /// Null when there is no clip of that name.
    std::shared_ptr<const AnimationClip> find(std::string_view name) const;
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    void add(std::shared_ptr<AnimationClip> clip);

private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
};

/// The time into a clip's keys for a player's running `time` (seconds, which
/// may lie outside the clip) under `mode` (not Default).
float wrapClipTime(double time, float length, WrapMode mode);

/// Calls `fire` for each event a player passes going from `from` to `to`
/// seconds of running time (backwards too), once for every loop crossed. An
/// event at the start fires on leaving it; one at the very end of a clip that
/// does not loop fires on reaching it.
template <class F>
void forEachPassedEvent(const AnimationClip& clip, double from, double to, WrapMode mode, F&& fire);

// ---------------------------------------------------------------- inline

namespace clip_detail {
/// Running times of `event` at or after loop `k` within one loop span.
inline double eventAt(const ClipEvent& e, long k, float length, WrapMode mode) {
    bool mirrored = mode == WrapMode::PingPong && (k % 2 != 0);
    return double(k) * length + (mirrored ? length - e.time : e.time);
}
}  // namespace clip_detail

template <class F>
void forEachPassedEvent(const AnimationClip& clip, double from, double to, WrapMode mode, F&& fire) {
    if (clip.events.empty() || from == to) return;
    const float L = clip.length;
    const bool forward = to > from;
    const bool looping = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && L > 0;
    auto passed = [&](double u) { return forward ? (u >= from && u < to) : (u <= from && u > to); };
    if (!looping) {
        for (const ClipEvent& e : clip.events) {
            bool end = forward ? (e.time >= L && from < L && to >= L) : (e.time <= 0 && from > 0 && to <= 0);
            if (passed(e.time) || end) fire(e);
        }
        return;
    }
    double lo = std::min(from, to), hi = std::max(from, to);
    long first = long(std::floor(lo / L)), last = long(std::floor(hi / L));
    constexpr long kMaxLoops = 1000;  // a runaway speed must not stall the step
    if (last - first > kMaxLoops) first = last - kMaxLoops;
    if (forward) {
        for (long k = first; k <= last; ++k)
            for (const ClipEvent& e : clip.events)
                if (passed(clip_detail::eventAt(e, k, L, mode))) fire(e);
    } else {
        for (long k = last; k >= first; --k)
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
                if (passed(clip_detail::eventAt(*it, k, L, mode))) fire(*it);
    }
}
