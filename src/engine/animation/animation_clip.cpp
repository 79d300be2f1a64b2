/*
 * Turns model animations and JSON side files into clip sets, samples their key tracks and maps
 * running time onto a clip. ClipSet::load looks in a cache under a lock, then fills a new set from
 * the model and after it from the side file, which extends clips of the same name or adds new
 * ones. Both track types sample through one helper. That helper holds the first or last key
 * outside the keyed range, so looping and bouncing come from wrapClipTime alone.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/data/templates.h"
#include "engine/render/models/model_asset.h"
#include "engine/render/models/model_data.h"

namespace {

/// Index of the key at or before `time`, and the share of the way to the next.
template <class Track>
glm::vec4 sampleKeys(const Track& t, float time, bool quaternion) {
    const auto& times = t.times;
    if (times.empty()) return glm::vec4(0);
    if (time <= times.front()) return t.values.front();
    if (time >= times.back()) return t.values.back();
    // First key later than `time`, which relies on rising times. With keys at 0, 1 and 3 seconds,
    // 1.5 gives i = 2 and a = 1, so s = 0.5 / 2 = 0.25. The returns above keep i between 1 and the
    // last index, so both lookups stay in bounds.
    size_t i = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t a = i - 1;
    if (t.step) return t.values[a];
    float span = times[i] - times[a];
    float s = span > 0 ? (time - times[a]) / span : 1;
    glm::vec4 from = t.values[a], to = t.values[i];
    if (quaternion) {
        // A quaternion and its negation are the same rotation. Flipping one when the dot product
        // is negative blends along the shorter arc; the blend is then rescaled to unit length,
        // with the identity standing in for a zero result.
        if (glm::dot(from, to) < 0) to = -to;
        glm::vec4 q = from + (to - from) * s;
        float len = glm::length(q);
        return len > 0 ? q / len : glm::vec4(0, 0, 0, 1);
    }
    return from + (to - from) * s;
}

// Throws a runtime_error that already names the file; it is not a JSON exception, so it passes
// through the handler in readSideFile unchanged.
std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// "Root/Hips/Spine" for a node, from the model's top node down.
std::string nodePath(const ModelData& model, int node) {
    // Climbs from the node to the top, putting each parent's name in front; a negative parent
    // index ends the climb.
    std::string path;
    for (int i = node; i >= 0; i = model.nodes[size_t(i)].parent) {
        const std::string& name = model.nodes[size_t(i)].name;
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

void readClips(ClipSet& set, const ModelData& model) {
    for (const ModelAnimation& a : model.animations) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = a.name;
        clip->length = a.length;
        for (const AnimationChannel& c : a.channels) {
            // nodePath would index outside the node list for such a channel, so the channel is
            // dropped and the rest of the clip kept.
            if (c.node < 0 || c.node >= int(model.nodes.size())) continue;
            TransformTrack t;
            t.path = nodePath(model, c.node);
            t.key = c.path == KeyPath::Position   ? TransformKey::Position
                    : c.path == KeyPath::Rotation ? TransformKey::Rotation
                                                  : TransformKey::Scale;
            t.step = c.step;
            t.times = c.times;
            t.values = c.values;
            clip->transforms.push_back(std::move(t));
        }
        // A later animation of the same name takes the place of the earlier one.
        set.add(clip);
    }
}

void readModel(ClipSet& set, const std::string& file) { readClips(set, loadModel(file)); }

void readSideFile(ClipSet& set, const std::string& file) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(readText(file));
        for (const auto& cj : j.at("clips")) {
            std::string name = cj.at("name").get<std::string>();
            std::shared_ptr<AnimationClip> clip;
            // Finds a clip the model already brought, to be edited in place with its transform
            // tracks kept. This is why the model has to be read before the side file.
            for (const auto& c : set.clips())
                if (c->name == name) clip = c;
            if (!clip) {
                clip = std::make_shared<AnimationClip>();
                clip->name = name;
                set.add(clip);
            }
            // Without a length in the file, a model clip keeps its own and a new clip stays at 0.
            clip->length = cj.value("length", clip->length);
            clip->loop = cj.value("loop", false);
            for (const auto& ej : cj.value("events", nlohmann::json::array()))
                clip->events.push_back(
                    {ej.at("time").get<float>(), ej.at("name").get<std::string>(), ej.value("argument", "")});
            // forEachPassedEvent walks the list in order, so events must rise in time. The stable
            // sort lets events at equal times fire in the order they were written.
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
            for (const auto& tj : cj.value("tracks", nlohmann::json::array())) {
                PropertyTrack t;
                t.path = tj.value("path", "");
                t.property = tj.at("property").get<std::string>();
                t.step = tj.value("interpolation", "step") != "linear";
                for (const auto& k : tj.at("keys")) {
                    if (k.size() < 2) throw std::runtime_error("a key needs a time and a value");
                    t.times.push_back(k[0].get<float>());
                    glm::vec4 v(0);
                    // The first number is the time, the rest are the value: [0.5, 1, 0, 0, 1] is a
                    // key at 0.5 s with width 4. Numbers past the fourth are ignored, and the last
                    // key read decides the track's width.
                    t.width = int(std::min<size_t>(k.size() - 1, 4));
                    for (int i = 0; i < t.width; ++i) v[i] = k[size_t(i) + 1].get<float>();
                    t.values.push_back(v);
                }
                clip->properties.push_back(std::move(t));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

}  // namespace

glm::vec4 TransformTrack::sample(float time) const {
    return sampleKeys(*this, time, key == TransformKey::Rotation);
}

glm::vec4 PropertyTrack::sample(float time) const { return sampleKeys(*this, time, false); }

std::shared_ptr<const AnimationClip> ClipSet::find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

// Keeps names unique: a clip of the same name is replaced at its position. Whoever still holds the
// old clip keeps it alive through their own pointer.
void ClipSet::add(std::shared_ptr<AnimationClip> clip) {
    for (auto& c : clips_)
        if (c->name == clip->name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

std::shared_ptr<ClipSet> ClipSet::loadFiles(const std::string& modelFile, const std::string& sideFile) {
    auto set = std::make_shared<ClipSet>();
    if (!modelFile.empty()) readModel(*set, modelFile);
    if (!sideFile.empty()) readSideFile(*set, sideFile);
    return set;
}

std::shared_ptr<const ClipSet> ClipSet::load(std::string_view model, std::string_view clips) {
    static std::mutex lock;
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<const ClipSet>> cache;
    // Held through the whole load, so two threads asking for the same set read the files once and
    // share the result.
    std::lock_guard guard(lock);
    auto key = std::make_pair(std::string(model), std::string(clips));
    // The cache holds weak pointers, so a set is freed when its last user lets go and is read
    // again on the next request. Indexing adds an empty entry for a new key, which simply fails to
    // lock.
    if (auto found = cache[key].lock()) return found;
    if (model.find("..") != std::string_view::npos || clips.find("..") != std::string_view::npos ||
        clips.find('/') != std::string_view::npos)
        throw std::runtime_error(std::string(model) + " " + std::string(clips) +
                                 ": paths stay in the content");
    namespace fs = std::filesystem;
    std::string root = content::root();
    std::string modelFile = model.empty() ? "" : (fs::path(root) / std::string(model)).string();
    std::string sideFile =
        clips.empty() ? "" : (fs::path(root) / "animation" / (std::string(clips) + ".clips.json")).string();
    std::shared_ptr<ClipSet> set;
    if (std::shared_ptr<ModelAsset> placed = model.empty() ? nullptr : ModelAsset::loaded(model)) {
        // A renderer has read the model already (an animated model's renderer comes first on
        // its object): its clips come from that reading rather than from parsing the file again.
        set = std::make_shared<ClipSet>();
        readClips(*set, placed->data());
        if (!sideFile.empty()) readSideFile(*set, sideFile);
    } else {
        set = loadFiles(modelFile, sideFile);
    }
    // Reached only when loading succeeded; after an exception the entry stays empty and the next
    // call tries again.
    cache[key] = set;
    return set;
}

float wrapClipTime(double time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    double L = length;
    switch (mode) {
        // fmod keeps the sign of the time, so backwards play needs the shift: -0.5 in a 2 s clip
        // becomes 1.5. Exactly 2 maps to 0, the start.
        case WrapMode::Loop: {
            double t = std::fmod(time, L);
            return float(t < 0 ? t + L : t);
        }
        // One round trip lasts twice the length. In a 2 s clip, 3 s is on the way back and gives 4
        // - 3 = 1, while 5 s gives 1 on the next way out. Negative times mirror positive ones.
        case WrapMode::PingPong: {
            double t = std::fmod(std::fabs(time), 2 * L);
            return float(t > L ? 2 * L - t : t);
        }
        default:
            return float(std::clamp(time, 0.0, L));
    }
}
