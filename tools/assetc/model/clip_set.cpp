/*
 * Turns clip text into a ClipSet, samples its tracks and prepares them for output in two forms.
 * ClipReader goes through the text line by line: a clip line opens a clip, and the track, path and
 * event lines below it go to the clip opened last, so their order in the source matters. Its
 * checks stop the read with a SourceError at the line being read. Afterwards bakeClip resamples
 * the bone tracks through sampleTrack at a fixed rate, while clipSetJson writes the events and
 * path tracks, which baking leaves aside.
 */
#include "clip_set.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "rig.h"
#include "source_error.h"
#include "text_util.h"

namespace assetc {

// The pointer leads into the clips vector, so it holds only until a clip is added or the set goes
// away; null means no clip has that name.
const Clip* ClipSet::find(const std::string& name) const {
    for (const Clip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

glm::quat eulerToQuat(glm::vec3 deg) {
    glm::vec3 r = glm::radians(deg);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // A quaternion product acts from right to left, so z turns first. Swapping factors would
    // change every pose with more than one angle.
    return qy * qx * qz;
}

namespace {

// Reads the comma-separated part of a key, so "1,0,0.5" gives three floats. The count is left to
// the caller, since bone tracks need three and path tracks take what they get.
std::vector<float> numberList(const std::string& text, const std::string& file, int line) {
    std::vector<float> out;
    for (const std::string& w : split(text, ',')) out.push_back(parseNumber(w, file, line));
    return out;
}

// Reflects a clip across the plane x = 0: tracks move to the opposite bone, a turn about x keeps
// its sign and turns about y and z reverse, so (10, 20, 30) degrees becomes (10, -20, -30).
// Positions flip x and scales stay as they are. Events and path tracks are carried over unchanged.
Clip mirrored(const Clip& src, const std::string& name) {
    Clip c = src;
    c.name = name;
    for (BoneTrack& t : c.tracks) {
        t.bone = mirroredBoneName(t.bone);
        for (ClipKey& k : t.keys) {
            if (t.channel == Channel::Rotation) k.value = glm::vec3(k.value.x, -k.value.y, -k.value.z);
            if (t.channel == Channel::Position) k.value.x = -k.value.x;
        }
    }
    return c;
}

class ClipReader {
public:
    ClipReader(const std::string& path, const Rig& rig) : path_(path), rig_(rig) {}

    // Good for one call per reader, because the finished set is moved out at the end.
    ClipSet read(const std::string& text) {
        set_.file = path_;
        set_.rig = rig_.name;
        std::vector<std::string> lines;
        {
            std::string line;
            for (char ch : text) {
                if (ch == '\n') {
                    lines.push_back(line);
                    line.clear();
                } else {
                    line += ch;
                }
            }
            // The text after the last newline is a line too, so a file without a final newline
            // loses nothing.
            lines.push_back(line);
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            // Counted from 1 and set before the line is parsed, since fail() and num() report
            // whatever line_ holds.
            line_ = int(i) + 1;
            std::string l = lines[i];
            size_t hash = l.find('#');
            if (hash != std::string::npos) l.resize(hash);
            std::vector<std::string> w = words(l);
            if (w.empty()) continue;
            readLine(w);
        }
        // Events may be written in any order, so their range check and sorting wait until every
        // line has been read.
        for (Clip& c : set_.clips) finish(c);
        return std::move(set_);
    }

private:
    std::string path_;
    const Rig& rig_;
    ClipSet set_;
    int line_ = 0;

    [[noreturn]] void fail(const std::string& m) const { throw SourceError(path_, line_, m); }
    float num(const std::string& s) const { return parseNumber(s, path_, line_); }
    Clip& current() {
        if (set_.clips.empty()) fail("a track or event before the first clip");
        return set_.clips.back();
    }

    void readLine(const std::vector<std::string>& w) {
        // The rig line is a check and stores nothing: the set already has the name of the rig it
        // was given.
        if (w[0] == "rig") {
            if (w.size() != 2) fail("expected: rig NAME");
            if (w[1] != rig_.name) fail("clips written for rig " + w[1] + ", not " + rig_.name);
        } else if (w[0] == "clip") {
            readClip(w);
        } else if (w[0] == "event") {
            if (w.size() < 3 || w.size() > 4) fail("expected: event TIME NAME [ARGUMENT]");
            current().events.push_back({num(w[1]), w[2], w.size() > 3 ? w[3] : ""});
        } else if (w[0] == "path") {
            readPath(w);
        } else {
            readTrack(w);
        }
    }

    void readClip(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("expected: clip NAME LENGTH [loop], or clip NAME mirror|copy OTHER");
        // Names must be unique, as find() would only ever reach the first of two.
        if (set_.find(w[1])) fail("clip " + w[1] + " given twice");
        if (w[2] == "mirror" || w[2] == "copy") {
            if (w.size() != 4) fail("expected: clip NAME " + w[2] + " OTHER");
            // The source must stand above this line. It is complete by then, because new tracks go
            // only to the last clip and this line is about to open another.
            const Clip* src = set_.find(w[3]);
            if (!src) fail("no clip " + w[3] + " above to " + w[2]);
            // Copies the source before push_back, which may move the vector's storage and leave
            // src dangling. Lines below can still add tracks to the copy, but not for a bone and
            // channel it already has.
            Clip c = w[2] == "mirror" ? mirrored(*src, w[1]) : *src;
            c.name = w[1];
            c.line = line_;
            set_.clips.push_back(c);
            return;
        }
        Clip c;
        c.name = w[1];
        c.line = line_;
        c.length = num(w[2]);
        if (c.length <= 0) fail("a clip lasts more than zero seconds");
        for (size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "loop")
                c.loop = true;
            else
                fail("unknown clip option " + w[i]);
        }
        set_.clips.push_back(c);
    }

    // Takes an optional interpolation word at position i. The index advances only when a word
    // matches, so the caller's key loop starts at the first key in both cases.
    Interpolation interpolation(const std::vector<std::string>& w, size_t& i, Interpolation fallback) {
        if (i < w.size()) {
            if (w[i] == "smooth") return ++i, Interpolation::Smooth;
            if (w[i] == "linear") return ++i, Interpolation::Linear;
            if (w[i] == "step") return ++i, Interpolation::Step;
        }
        return fallback;
    }

    void readTrack(const std::vector<std::string>& w) {
        Clip& c = current();
        if (rig_.find(w[0]) < 0) fail("no bone " + w[0] + " in rig " + rig_.name);
        if (w.size() < 3) fail("expected: BONE rot|pos|scale [smooth|linear|step] TIME:X,Y,Z ...");
        BoneTrack t;
        t.bone = w[0];
        t.line = line_;
        if (w[1] == "rot")
            t.channel = Channel::Rotation;
        else if (w[1] == "pos")
            t.channel = Channel::Position;
        else if (w[1] == "scale")
            t.channel = Channel::Scale;
        else
            fail("channel is rot, pos or scale, not " + w[1]);
        // A bone may have one track per channel in a clip: "rot" and "pos" for the same bone are
        // fine, a second "rot" is refused.
        for (const BoneTrack& o : c.tracks)
            if (o.bone == t.bone && o.channel == t.channel)
                fail(t.bone + " " + w[1] + " given twice in " + c.name);
        size_t i = 2;
        t.interpolation = interpolation(w, i, Interpolation::Smooth);
        for (; i < w.size(); ++i) {
            size_t colon = w[i].find(':');
            if (colon == std::string::npos) fail("keys are written TIME:X,Y,Z, not " + w[i]);
            ClipKey k;
            k.time = num(w[i].substr(0, colon));
            std::vector<float> v = numberList(w[i].substr(colon + 1), path_, line_);
            // A single number scales evenly: "0.5:2" becomes (2, 2, 2) at half a second. Rotation
            // and position still need all three.
            if (v.size() == 1 && t.channel == Channel::Scale) v = {v[0], v[0], v[0]};
            if (v.size() != 3) fail("a key holds three numbers: " + w[i]);
            k.value = glm::vec3(v[0], v[1], v[2]);
            // The small tolerance lets a key written at the clip's end pass despite float
            // rounding.
            if (k.time < 0 || k.time > c.length + 1e-4f)
                fail("key time " + w[i].substr(0, colon) + " is outside the clip");
            // Times must rise strictly: sampleTrack looks for the last key at or before a time and
            // divides by the gap between neighbours.
            if (!t.keys.empty() && k.time <= t.keys.back().time) fail("key times must rise");
            t.keys.push_back(k);
        }
        if (t.keys.empty()) fail("a track needs a key");
        c.tracks.push_back(t);
    }

    void readPath(const std::vector<std::string>& w) {
        Clip& c = current();
        if (w.size() < 4) fail("expected: path OBJECT PROPERTY [step|linear] TIME:VALUE ...");
        PathTrack t;
        // Words are split at blanks, so an empty path cannot be written out; "." stands for it.
        t.path = w[1] == "." ? "" : w[1];
        t.property = w[2];
        t.line = line_;
        size_t i = 3;
        t.interpolation = interpolation(w, i, Interpolation::Step);
        // The JSON writer knows just "linear" and "step", and would write a smooth track as
        // "step".
        if (t.interpolation == Interpolation::Smooth) fail("path tracks are step or linear");
        for (; i < w.size(); ++i) {
            size_t colon = w[i].find(':');
            if (colon == std::string::npos) fail("keys are written TIME:VALUE, not " + w[i]);
            float time = num(w[i].substr(0, colon));
            if (!t.keys.empty() && time <= t.keys.back().first) fail("key times must rise");
            t.keys.emplace_back(time, numberList(w[i].substr(colon + 1), path_, line_));
        }
        if (t.keys.empty()) fail("a track needs a key");
        c.paths.push_back(t);
    }

    void finish(Clip& c) {
        for (ClipEvent& e : c.events)
            if (e.time < 0 || e.time > c.length + 1e-4f) {
                // An event keeps no line number of its own, so the error points at the line that
                // opened its clip.
                line_ = c.line;
                fail("event " + e.name + " lies outside clip " + c.name);
            }
        std::sort(c.events.begin(), c.events.end(),
                  [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
};

}  // namespace

ClipSet parseClipSet(const std::string& text, const std::string& path, const Rig& rig) {
    return ClipReader(path, rig).read(text);
}

ClipSet loadClipSet(const std::string& path, const Rig& rig) {
    return parseClipSet(readFile(path), path, rig);
}

// Finds the keys around t and interpolates between them. Needs at least one key and rising times;
// a single key holds its value throughout.
glm::vec3 sampleTrack(const BoneTrack& tr, float t, float length, bool loop) {
    const std::vector<ClipKey>& k = tr.keys;
    size_t n = k.size();
    if (n == 1) return k[0].value;
    // Keys with a wrap: a looping clip continues from its last key into its first.
    auto keyAt = [&](long i) -> ClipKey {
        if (!loop) return k[size_t(std::clamp(i, 0l, long(n) - 1))];
        long m = long(n);
        // Division rounded down, also for negative indexes, where plain integer division would
        // round towards zero. With three keys, index -1 gives (-1 - 3 + 1) / 3 = -1, hence key 2
        // shifted one clip length earlier; index 3 gives key 0 one length later.
        long wraps = (i >= 0 ? i / m : (i - m + 1) / m);
        ClipKey key = k[size_t(i - wraps * m)];
        key.time += float(wraps) * length;
        return key;
    };
    // Stays -1 when t lies before the first key. A looping clip then blends from its last key,
    // taken one length earlier; otherwise the first value is held.
    long i = -1;
    for (size_t j = 0; j < n; ++j)
        if (k[j].time <= t) i = long(j);
    if (!loop) {
        if (i < 0) return k[0].value;
        if (i == long(n) - 1) return k[n - 1].value;
    }
    ClipKey a = keyAt(i), b = keyAt(i + 1);
    // A looping clip with keys at both 0 and its length has no gap between the last key and the
    // wrapped first one. This returns before the division by zero.
    if (b.time - a.time < 1e-6f) return a.value;
    float u = std::clamp((t - a.time) / (b.time - a.time), 0.0f, 1.0f);
    if (tr.interpolation == Interpolation::Step) return a.value;
    if (tr.interpolation == Interpolation::Linear) return glm::mix(a.value, b.value, u);
    // Catmull-Rom tangents inside, flat at the ends of a clip that does not loop.
    auto tangent = [&](long j) {
        // A zero tangent lets the motion start and stop gently. A looping clip has neighbours on
        // both sides of every key and needs no such ends.
        if (!loop && (j <= 0 || j >= long(n) - 1)) return glm::vec3(0);
        ClipKey p = keyAt(j - 1), q = keyAt(j + 1);
        return (q.value - p.value) / std::max(q.time - p.time, 1e-6f);
    };
    float dt = b.time - a.time;
    // Tangents are slopes per second, but the curve below runs over u from 0 to 1, so they are
    // scaled by the length of the segment.
    glm::vec3 ma = tangent(i) * dt, mb = tangent(i + 1) * dt;
    float u2 = u * u, u3 = u2 * u;
    // Cubic Hermite form: u = 0 gives a.value and u = 1 gives b.value. At u = 0.5 it is their
    // average plus (ma - mb) / 8.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * ma + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * mb;
}

std::vector<BakedTrack> bakeClip(const Clip& clip, const Rig& rig) {
    std::vector<BakedTrack> out;
    // The small subtraction keeps rounding from adding a frame. One second gives ceil(29.999) = 30
    // steps and 31 samples; 0.51 seconds gives 16 steps, the last cut back to 0.51 so that the
    // clip's end is sampled exactly.
    int frames = std::max(1, int(std::ceil(clip.length * kBakeRate - 1e-3f)));
    for (const BoneTrack& tr : clip.tracks) {
        BakedTrack b;
        b.bone = rig.find(tr.bone);
        // The rig here can be another than the one the text was checked against, so a track whose
        // bone it lacks is dropped.
        if (b.bone < 0) continue;
        b.channel = tr.channel;
        const Bone& bone = rig.bones[b.bone];
        // Offset of the bone's head from its parent's head, or the head itself for a bone without
        // parent. Position keys are offsets from rest, so this is added to them below.
        glm::vec3 rest = bone.parent >= 0 ? bone.head - rig.bones[bone.parent].head : bone.head;
        for (int f = 0; f <= frames; ++f) {
            float t = std::min(float(f) / kBakeRate, clip.length);
            glm::vec3 v = sampleTrack(tr, t, clip.length, clip.loop);
            b.times.push_back(t);
            if (tr.channel == Channel::Rotation) {
                glm::quat q = eulerToQuat(v);
                b.values.emplace_back(q.x, q.y, q.z, q.w);
            } else if (tr.channel == Channel::Position) {
                b.values.emplace_back(rest + v, 0);
            } else {
                b.values.emplace_back(v, 0);
            }
        }
        out.push_back(std::move(b));
    }
    return out;
}

std::string clipSetJson(const ClipSet& set) {
    nlohmann::ordered_json j;
    j["rig"] = set.rig;
    j["clips"] = nlohmann::ordered_json::array();
    // Smooth cannot occur here, since readPath refuses it.
    auto interp = [](Interpolation i) { return i == Interpolation::Linear ? "linear" : "step"; };
    for (const Clip& c : set.clips) {
        nlohmann::ordered_json cj;
        cj["name"] = c.name;
        cj["length"] = c.length;
        cj["loop"] = c.loop;
        cj["events"] = nlohmann::ordered_json::array();
        for (const ClipEvent& e : c.events) {
            nlohmann::ordered_json ej = {{"time", e.time}, {"name", e.name}};
            if (!e.argument.empty()) ej["argument"] = e.argument;
            cj["events"].push_back(ej);
        }
        cj["tracks"] = nlohmann::ordered_json::array();
        for (const PathTrack& p : c.paths) {
            nlohmann::ordered_json pj = {
                {"path", p.path}, {"property", p.property}, {"interpolation", interp(p.interpolation)}};
            pj["keys"] = nlohmann::ordered_json::array();
            for (auto& [t, v] : p.keys) {
                // A key is one flat array with the time first: "0.5:1,0,0" becomes [0.5, 1, 0, 0].
                nlohmann::ordered_json k = nlohmann::ordered_json::array();
                k.push_back(t);
                for (float x : v) k.push_back(x);
                pj["keys"].push_back(k);
            }
            cj["tracks"].push_back(pj);
        }
        j["clips"].push_back(cj);
    }
    return j.dump(1) + "\n";
}

}  // namespace assetc
