// Blends the clips a player samples this step into one pose and writes it to
// the objects below the player's own. Each clip's tracks are bound to their
// objects once; transform values are weighted averages, properties take the
// value of the heaviest clip. Objects no clip keys keep what they have; with
// `restoreRest`, a transform that some clip once keyed falls back instead to
// its value from before any clip moved it (its rest) for the weight this step's
// clips leave it, so that a pose one state left behind (a fall flat) never
// outlives the states that key it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

class AnimationClip;
class Component;
class SceneObject;
struct FieldInfo;

class PoseMixer {
public:
    /// Starts a pose; `root` is the animated object.
    void begin(SceneObject& root);
    /// Adds `clip` at `time` seconds (already wrapped into the clip) with `weight`.
    void add(const std::shared_ptr<const AnimationClip>& clip, float time, float weight);
    /// Writes the pose.
    void apply();
    /// Forgets every binding (the hierarchy below changed).
    void reset();
    /// Whether unkeyed transforms go back to rest (a state machine's poses); off by default.
    bool restoreRest = false;

    /// The object a track path names below `root`: the path itself, then the
    /// path without its leading names, then any descendant with its last name.
    static SceneObject* resolve(SceneObject& root, std::string_view path);

private:
    struct TransformSlot {
        Ref<SceneObject> object;
        int key = 0;
        glm::vec4 sum{0};
        float weight = 0;
        glm::vec4 rest{0};     ///< the value before any clip wrote it
        bool written = false;  ///< some clip wrote it since it last went back to rest
    };
    struct PropertySlot {
        Ref<SceneObject> object;
        Ref<Component> component;  ///< Field and colour targets.
        const FieldInfo* field = nullptr;
        int kind = 0;  ///< active, colour, field
        glm::vec4 value{0};
        int width = 1;
        float weight = 0;
    };
    struct Binding {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> transforms;  ///< Slot per track; -1 when its object is missing.
        std::vector<int> properties;
    };
    Binding& bind(const std::shared_ptr<const AnimationClip>& clip);
    int transformSlot(SceneObject* object, int key);
    int propertySlot(SceneObject* object, std::string_view property);

    Ref<SceneObject> root_;
    std::vector<Binding> bindings_;
    std::vector<TransformSlot> transforms_;
    std::vector<PropertySlot> properties_;
};

/// Writes RGBA to the component of `object` that takes a colour; false when none does.
bool writeTint(SceneObject& object, const glm::vec4& rgba);
/// Reads it; false when no component has a colour.
bool readTint(const SceneObject& object, glm::vec4& rgba);
