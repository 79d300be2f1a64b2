/*
 * Samples clips into per-object slots and writes the blended result to scene objects, their
 * components' fields and their tint. A step runs `begin`, which clears the weights, then `add` for
 * each clip, then `apply`. The first `add` of a clip resolves its track paths to slot indices, and
 * later steps reuse them. Slots outlive the step, carrying each transform's rest value and whether
 * it still has to be put back.
 */
#include "engine/animation/pose_mixer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/tintable.h"
#include "engine/data/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace {

enum PropertyKind { kActive, kColour, kField };

SceneObject* findByName(SceneObject& under, std::string_view name) {
    for (SceneObject* c : under.children()) {
        if (c->name() == name) return c;
        if (SceneObject* deeper = findByName(*c, name)) return deeper;
    }
    return nullptr;
}

const FieldInfo* fieldOf(Component& c, std::string_view name) {
    const TypeInfo* type = TypeRegistry::find(typeid(c));
    return type ? type->findField(name) : nullptr;
}

/// The field's own object for component `c` (fields of a base are reached through upcast).
void* fieldAddress(Component& c, const FieldInfo& field) {
    // The type is used without a null check: callers pass a field that `fieldOf` found on this
    // same component, so its type is registered.
    const TypeInfo* type = TypeRegistry::find(typeid(c));
    void* self = type->cast(c);
    return field.in(type->upcast(self, *field.owner));
}

// Scalars take the x channel: ints round (2.6 gives 3), bools turn true from 0.5. A field of
// another type is left alone and reported as false.
bool writeField(Component& c, const FieldInfo& field, const glm::vec4& v) {
    void* at = fieldAddress(c, field);
    const std::type_info& t = *field.type->cppType;
    if (t == typeid(float))
        *static_cast<float*>(at) = v.x;
    else if (t == typeid(double))
        *static_cast<double*>(at) = v.x;
    else if (t == typeid(int))
        *static_cast<int*>(at) = int(std::lround(v.x));
    else if (t == typeid(bool))
        *static_cast<bool*>(at) = v.x >= 0.5f;
    else if (t == typeid(glm::vec2))
        *static_cast<glm::vec2*>(at) = glm::vec2(v);
    else if (t == typeid(glm::vec3))
        *static_cast<glm::vec3*>(at) = glm::vec3(v);
    else if (t == typeid(glm::vec4))
        *static_cast<glm::vec4*>(at) = v;
    else
        return false;
    return true;
}

}  // namespace

bool writeTint(SceneObject& object, const glm::vec4& rgba) {
    // A Tintable anywhere in the list beats a plain field, even one on an earlier component.
    for (Component* c : object.components()) {
        if (auto* t = dynamic_cast<Tintable*>(c)) {
            t->setTint(rgba);
            return true;
        }
    }
    for (Component* c : object.components()) {
        if (const FieldInfo* f = fieldOf(*c, "color"); f && *f->type->cppType == typeid(glm::vec4))
            return writeField(*c, *f, rgba);
        // `writeField` reads x for a float, so alpha is spread over the whole vector; red, green
        // and blue are dropped.
        if (const FieldInfo* f = fieldOf(*c, "alpha"); f && *f->type->cppType == typeid(float))
            return writeField(*c, *f, glm::vec4(rgba.w));
    }
    return false;
}

// Searches in the order of `writeTint`, so both settle on the same component. On false `rgba` is
// untouched, which lets `apply` preset a fallback.
bool readTint(const SceneObject& object, glm::vec4& rgba) {
    for (Component* c : object.components()) {
        if (auto* t = dynamic_cast<const Tintable*>(c)) {
            rgba = t->tint();
            return true;
        }
    }
    for (Component* c : object.components()) {
        if (const FieldInfo* f = fieldOf(*c, "color"); f && *f->type->cppType == typeid(glm::vec4)) {
            rgba = *static_cast<const glm::vec4*>(fieldAddress(*c, *f));
            return true;
        }
        if (const FieldInfo* f = fieldOf(*c, "alpha"); f && *f->type->cppType == typeid(float)) {
            rgba = glm::vec4(1, 1, 1, *static_cast<const float*>(fieldAddress(*c, *f)));
            return true;
        }
    }
    return false;
}

SceneObject* PoseMixer::resolve(SceneObject& root, std::string_view path) {
    if (path.empty()) return &root;
    // For `Rig/Hips/Spine` this tries the whole path, then `Hips/Spine`, then `Spine`.
    for (std::string_view p = path;;) {
        if (SceneObject* found = root.findChild(p)) return found;
        size_t slash = p.find('/');
        if (slash == std::string_view::npos) break;
        p = p.substr(slash + 1);
    }
    size_t last = path.rfind('/');
    std::string_view name = last == std::string_view::npos ? path : path.substr(last + 1);
    // The model's own top node is the animated object itself.
    if (root.name() == name || (last == std::string_view::npos && root.name() == path)) return &root;
    return findByName(root, name);
}

// The lists are cleared together because bindings hold indices into the slot lists. Rest values go
// too: the next binding takes the pose held at that time as the new rest.
void PoseMixer::reset() {
    bindings_.clear();
    transforms_.clear();
    properties_.clear();
}

void PoseMixer::begin(SceneObject& root) {
    if (root_.get() != &root) {
        reset();
        root_ = Ref<SceneObject>(root);
    }
    for (TransformSlot& s : transforms_) s.weight = 0, s.sum = glm::vec4(0);
    for (PropertySlot& s : properties_) s.weight = 0;
}

// One slot per object and key lets several clips add into the same sum. Rest is read when the slot
// is made, during `add` and so before `apply` first writes through it.
int PoseMixer::transformSlot(SceneObject* object, int key) {
    if (!object) return -1;
    for (size_t i = 0; i < transforms_.size(); ++i)
        if (transforms_[i].object.get() == object && transforms_[i].key == key) return int(i);
    TransformSlot slot{Ref<SceneObject>(object), key};
    if (key == int(TransformKey::Position)) {
        slot.rest = glm::vec4(object->localPosition(), 0);
    } else if (key == int(TransformKey::Scale)) {
        slot.rest = glm::vec4(object->localScale(), 0);
    } else {
        const glm::quat q = object->localRotation();
        slot.rest = glm::vec4(q.x, q.y, q.z, q.w);
    }
    transforms_.push_back(slot);
    return int(transforms_.size()) - 1;
}

int PoseMixer::propertySlot(SceneObject* object, std::string_view property) {
    if (!object) return -1;
    PropertySlot s;
    s.object = Ref<SceneObject>(object);
    // These two names are taken before any field lookup. Other names bind to the first component
    // with such a field, whereas a colour's target is looked up at each write.
    if (property == "active") {
        s.kind = kActive;
    } else if (property == "color") {
        s.kind = kColour;
    } else {
        s.kind = kField;
        for (Component* c : object->components())
            if (const FieldInfo* f = fieldOf(*c, property)) {
                s.component = Ref<Component>(c);
                s.field = f;
                break;
            }
        if (!s.field) return -1;
    }
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].object.get() == object && properties_[i].kind == s.kind &&
            properties_[i].field == s.field)
            return int(i);
    properties_.push_back(s);
    return int(properties_.size()) - 1;
}

// Clips are matched by pointer, and the binding keeps its clip alive, so the address cannot return
// as a different clip. A track without a target gets -1, which keeps indices in step with the
// clip's tracks, and is not searched for again until `reset`.
PoseMixer::Binding& PoseMixer::bind(const std::shared_ptr<const AnimationClip>& clip) {
    for (Binding& b : bindings_)
        if (b.clip == clip) return b;
    Binding b;
    b.clip = clip;
    SceneObject* root = root_.get();
    for (const TransformTrack& t : clip->transforms)
        b.transforms.push_back(root ? transformSlot(resolve(*root, t.path), int(t.key)) : -1);
    for (const PropertyTrack& t : clip->properties)
        b.properties.push_back(root ? propertySlot(resolve(*root, t.path), t.property) : -1);
    bindings_.push_back(std::move(b));
    return bindings_.back();
}

void PoseMixer::add(const std::shared_ptr<const AnimationClip>& clip, float time, float weight) {
    if (!clip || weight <= 0 || !root_) return;
    Binding& b = bind(clip);
    for (size_t i = 0; i < b.transforms.size(); ++i) {
        if (b.transforms[i] < 0) continue;
        TransformSlot& s = transforms_[size_t(b.transforms[i])];
        glm::vec4 v = clip->transforms[i].sample(time);
        // Quaternions q and -q are one rotation: keep them on one side before summing.
        if (s.key == int(TransformKey::Rotation) && s.weight > 0 && glm::dot(s.sum, v) < 0) v = -v;
        // Weights 0.25 at x = 0 and 0.75 at x = 4 leave a sum of 3 and a weight of 1.
        s.sum += v * weight;
        s.weight += weight;
    }
    for (size_t i = 0; i < b.properties.size(); ++i) {
        if (b.properties[i] < 0) continue;
        PropertySlot& s = properties_[size_t(b.properties[i])];
        // At 0.5 against 0.5 the clip added first keeps the property.
        if (weight <= s.weight) continue;
        s.weight = weight;
        s.value = clip->properties[i].sample(time);
        s.width = clip->properties[i].width;
    }
}

void PoseMixer::apply() {
    for (TransformSlot& s : transforms_) {
        // Unkeyed this step: back to rest once, then left to whoever else moves it.
        if (s.weight <= 0 && (!restoreRest || !s.written)) continue;
        SceneObject* o = s.object.get();
        if (!o) continue;
        if (restoreRest && s.weight < 1) {
            glm::vec4 rest = s.rest;
            if (s.key == int(TransformKey::Rotation) && s.weight > 0 && glm::dot(s.sum, rest) < 0)
                rest = -rest;
            // Rest fills the missing share: weight 0.25 at x = 4 over a rest of 0 gives 1.
            s.sum += rest * (1 - s.weight);
            s.weight = 1;
        }
        // With nothing keyed the sum is exactly the rest, so this turns false and the next unkeyed
        // step skips the slot.
        s.written = s.sum != s.rest;
        glm::vec4 v = s.sum / s.weight;
        if (s.key == int(TransformKey::Position)) {
            o->setLocalPosition(glm::vec3(v));
        } else if (s.key == int(TransformKey::Scale)) {
            o->setLocalScale(glm::vec3(v));
        } else {
            // A weighted sum of differing unit quaternions is not of unit length, so it is
            // normalised; a zero sum gives the identity. The glm constructor takes w first, while
            // the slot stores it last.
            float len = glm::length(v);
            o->setLocalRotation(len > 0 ? glm::quat(v.w / len, v.x / len, v.y / len, v.z / len)
                                        : glm::quat(1, 0, 0, 0));
        }
    }
    for (PropertySlot& s : properties_) {
        if (s.weight <= 0) continue;
        SceneObject* o = s.object.get();
        if (!o) continue;
        if (s.kind == kActive) {
            o->setActive(s.value.x >= 0.5f);
        } else if (s.kind == kColour) {
            glm::vec4 rgba = s.value;
            if (s.width < 4) {
                // Channels the track lacks keep the object's present tint: width 3 leaves alpha as
                // it is. White stands in when `readTint` finds no colour.
                glm::vec4 now(1);
                readTint(*o, now);
                for (int i = s.width; i < 4; ++i) rgba[i] = now[i];
            }
            writeTint(*o, rgba);
        } else if (Component* c = s.component.get()) {
            writeField(*c, *s.field, s.value);
        }
    }
}
