// Values every game has: the scene, the clocks, faults and a hash of the state; `rendersize`,
// the pixels frames are drawn at before they are stretched over the screen (0x0: the screen's
// own); and `resume`, the game sent to the background and brought back.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/core.h>

#include "app/game_app.h"
#include "driver.h"
#include "engine/animation/animator.h"
#include "engine/animation/bone_attachment.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/mask.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

/// FNV-1a over the bytes of the simulation that a replay must reproduce.
class StateHash {
public:
    void add(const void* data, size_t size) {
        auto bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    void add(std::string_view text) { add(text.data(), text.size()); }
    template <class T>
    void addValue(const T& v) {
        add(&v, sizeof v);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 1469598103934665603ull;
};

/// A component that only draws: renderers, models, interface graphics and
/// layout, cameras and lights. A change of look changes these, and nothing the
/// game decides reads them.
bool onlyDrawn(const Component& component) {
    if (dynamic_cast<const ParticleSystem*>(&component)) return false;  // its lives end effects
    return dynamic_cast<const Drawable*>(&component) || dynamic_cast<const Graphic*>(&component) ||
           dynamic_cast<const ModelRenderer*>(&component) || dynamic_cast<const RectTransform*>(&component) ||
           dynamic_cast<const LayoutGroup*>(&component) ||
           dynamic_cast<const ContentSizeFitter*>(&component) ||
           dynamic_cast<const CanvasScaler*>(&component) || dynamic_cast<const CanvasGroup*>(&component) ||
           dynamic_cast<const Mask*>(&component) || dynamic_cast<const Camera*>(&component) ||
           dynamic_cast<const Light*>(&component) || dynamic_cast<const BoneAttachment*>(&component);
}

/// An object that only draws, with all below it: a model's parts, a label, a picture.
bool onlyDrawn(const SceneObject& object) {
    for (const Component* component : object.components())
        if (!onlyDrawn(*component)) return false;
    for (const SceneObject* child : object.children())
        if (!onlyDrawn(*child)) return false;
    return true;
}

/// The game's state below `object`, apart from what is only drawn: objects
/// that only draw are left out, and so are the drawing components of the
/// others and the places of interface objects, which their layout gives them.
void hashObject(StateHash& hash, const SceneObject& object) {
    if (onlyDrawn(object)) return;
    hash.add(object.name());
    hash.addValue(object.activeSelf());
    if (!object.getComponent<RectTransform>()) {
        hash.addValue(object.localPosition());
        hash.addValue(object.localRotation());
        hash.addValue(object.localScale());
    }
    for (const Component* component : object.components()) {
        if (onlyDrawn(*component)) continue;
        hash.add(component->typeName());
        hash.addValue(component->enabled());
        // Game logic reads which state an animator is in and how many particles live.
        if (const auto* animator = dynamic_cast<const Animator*>(component)) {
            hash.add(animator->currentState().name);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component)) {
            hash.addValue(particles->particleCount());
        }
    }
    for (const SceneObject* child : object.children()) hashObject(hash, *child);
}

/// What `hash` reads of the game, and its parts: each top object's own hash and
/// each state part's text.
struct State {
    uint64_t hash = 0;
    uint64_t steps = 0;
    std::vector<std::string> roots;  ///< "NAME=HASH"
    std::vector<std::string> parts;
};

State takeState(Driver& d) {
    // Drawing lays the interface out after a step, the next step's input does it
    // otherwise: the same positions either way, once laid out, so lay out first.
    Canvas::layoutAll();
    State state;
    StateHash hash;
    state.steps = Time::steps();
    hash.addValue(state.steps);
    for (const SceneObject* root : SceneObject::roots()) {
        hashObject(hash, *root);
        StateHash own;
        hashObject(own, *root);
        state.roots.push_back(fmt::format("{}={:016x}", root->name(), own.value()));
    }
    for (const Driver::StatePart& part : Driver::stateParts()) {
        state.parts.push_back(part(d));
        hash.add(state.parts.back());
    }
    state.hash = hash.value();
    return state;
}

void registerEngineProbes() {
    // "mix on" measures the mix afresh from here; the drive must run with --mix.
    Driver::addCommand("mix", "mix on", [](Driver& d, const ScriptLine& line) {
        if (Driver::word(line, 1) != "on") throw DriveError("mix takes on");
        if (!d.mixing()) throw DriveError("mix needs a launch with --mix");
        d.mix() = {};
    });
    Driver::addProbe("mix.", [](Driver& d, const std::string& what) -> std::optional<std::string> {
        const Driver::MixMeter& m = d.mix();
        if (what == "peak") return fmt::format("{:.3f}", m.peak);
        if (what == "full") return std::to_string(m.full);
        if (what == "steps") return std::to_string(m.steps);
        return std::nullopt;
    });
    // The hash of each top object, "NAME=HASH ...", or with `hashes.PATH` of each child of
    // that object, to find what a replay does differently.
    auto hashes = [](std::span<SceneObject* const> objects) {
        std::string out;
        for (const SceneObject* object : objects) {
            StateHash hash;
            hashObject(hash, *object);
            out += fmt::format("{}{}={:016x}", out.empty() ? "" : " ", object->name(), hash.value());
        }
        return out;
    };
    Driver::addProbe("hashes", [hashes](Driver&, const std::string&) -> std::optional<std::string> {
        Canvas::layoutAll();
        return hashes(SceneObject::roots());
    });
    Driver::addProbe("hashes.", [hashes](Driver&, const std::string& path) -> std::optional<std::string> {
        Canvas::layoutAll();
        SceneObject* object = SceneObject::find(path);
        if (!object) return std::nullopt;
        return hashes(object->children());
    });
    Driver::addProbe("scene", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(Scenes::current());
    });
    Driver::addProbe("rendersize", [](Driver&, const std::string&) -> std::optional<std::string> {
        const glm::ivec2 size = RenderScene::renderSize();
        return fmt::format("{}x{}", size.x, size.y);
    });
    Driver::addCommand("resume", "resume", [](Driver&, const ScriptLine&) {
        World::current().pause(true);
        World::current().pause(false);
    });
    Driver::addProbe("steps", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(Time::steps());
    });
    Driver::addProbe("time", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:.2f}", Time::now());
    });
    Driver::addProbe("faults", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(Faults::count());
    });
    Driver::addProbe("objects", [](Driver& d, const std::string&) -> std::optional<std::string> {
        return std::to_string(d.game().world().objectCount());
    });
    // Resident memory now, whole MiB.
    Driver::addProbe("rss", [](Driver&, const std::string&) -> std::optional<std::string> {
        long pages = 0, resident = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(f);
        }
        return std::to_string(resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
    });
    Driver::addProbe("hash", [](Driver& d, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:016x}", takeState(d).hash);
    });
    // "checkpoint NAME": the state's hash and its parts, one a line, for the
    // replays (tests/replays) to compare with what they keep in the tree.
    Driver::addCommand("checkpoint", "checkpoint NAME", [](Driver& d, const ScriptLine& line) {
        const std::string& name = Driver::word(line, 1);
        State state = takeState(d);
        std::string out =
            fmt::format("checkpoint {} hash={:016x}\n  steps {}\n", name, state.hash, state.steps);
        for (size_t i = 0; i < state.roots.size(); ++i)
            out += fmt::format("  object {} {}\n", i, state.roots[i]);
        for (size_t i = 0; i < state.parts.size(); ++i) {
            // A part of many values ("a|b|c") reads best one value a line.
            size_t index = 0, start = 0;
            const std::string& part = state.parts[i];
            while (true) {
                size_t bar = part.find('|', start);
                out += fmt::format("  part {}.{} {}\n", i, index++, part.substr(start, bar - start));
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
        }
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
    });
}

DriveRegistration registration(registerEngineProbes);

}  // namespace
