// A scene object: a node of the scene tree with a transform, a name, a tag, a
// layer, an active flag and components. The world owns it; keep a
// `Ref<SceneObject>` to it, never a raw pointer.
//
// Transforms are left-handed (x right, y up, z forward); rotations are
// quaternions, Euler angles degrees (applied z, x, y; read back in 0..360).
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"

class Component;
class World;

class Collider;

namespace scene_detail {

/// Runs `release(p)` when the calling thread ends.
void atThreadEnd(void (*release)(void*), void* p);

/// A table of `slots` value-initialised entries for the calling thread, let go when it
/// ends. The searches' tables are made so, on the first search of a thread, rather than
/// kept in the thread's own storage: there every table of every kind would be laid out
/// and cleared in each thread of the process, the driver's rasterizer threads too, though
/// only the stepping thread searches.
template <class Seen>
Seen* newThreadTable(std::size_t slots) {
    Seen* table = new Seen[slots]();
    atThreadEnd([](void* p) { delete[] static_cast<Seen*>(p); }, table);
    return table;
}

/// `dynamic_cast<T*>(c)`, remembered by the component's class: whether a class is a T,
/// and where its T part lies, is the same for every object of that class, so searches
/// that run every step pay for the full cast once a class.
template <class T, class C>
T* componentAs(C* c) {
    constexpr std::ptrdiff_t kNotAT = PTRDIFF_MIN;
    constexpr std::size_t kSlots = 64, kProbes = 8;
    struct Seen {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    thread_local Seen* seen = nullptr;
    if (!seen) [[unlikely]]
        seen = newThreadTable<Seen>(kSlots);
    const std::type_info* type = &typeid(*c);
    std::size_t i = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58;
    for (std::size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) % kSlots) {
        Seen& slot = seen[i];
        if (slot.type == type)
            return slot.offset == kNotAT ? nullptr
                                         : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
        if (!slot.type) {
            T* t = dynamic_cast<T*>(c);
            slot = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotAT};
            return t;
        }
    }
    return dynamic_cast<T*>(c);  // a crowded table keeps what it has
}

}  // namespace scene_detail

/// Which trigger hook a contact calls.
enum class Contact : uint8_t { Enter, Stay, Exit };

/// Whether a search also looks at inactive objects and disabled components.
enum class Inactive : bool { Skip = false, Include = true };

class SceneObject final : public Object {
public:
    /// A new, active object in the current world, under `parent` (a root when
    /// null) at its parent's origin. Default name "Object".
    static SceneObject& create(std::string name = "Object", SceneObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// Default "Untagged".
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    /// 0..31, default 0.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Activation. The object's own flag, and whether it and all its ancestors
    // are active. Changing it runs enable or disable hooks down the subtree at once.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Hierarchy. Children keep the order they were added in.
    SceneObject* parent() const { return parent_; }
    /// Moves under `parent` (null: a root), as the last child. Keeps the world
    /// pose unless `keepWorldPose` is false, which keeps the local one.
    /// Refuses (and logs) a move under itself or its own descendant.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    std::span<SceneObject* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index`, or null.
    SceneObject* child(int index) const;
    /// Index among its siblings (or among the roots).
    int siblingIndex() const;
    void setSiblingIndex(int index);
    SceneObject& root();
    /// True for itself too.
    bool isChildOf(const SceneObject& ancestor) const;
    /// A direct child by name, or a descendant by path relative to this
    /// ("Panel/Ok"); inactive ones too; null when there is none.
    SceneObject* findChild(std::string_view nameOrPath) const;
    /// "Root/Parent/Name".
    std::string path() const;

    // Local transform.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    /// Default (1, 1, 1).
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);

    // World transform.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    /// World scale, ignoring skew from rotated, unevenly scaled parents.
    glm::vec3 lossyScale() const;
    const glm::mat4& localToWorld() const;
    /// Moves each time `localToWorld` is worked out anew (reading it first), so
    /// that what is derived from it can be kept while the object stays put.
    uint32_t transformVersion() const {
        localToWorld();
        return transformVersion_;
    }
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    /// Rotates only (no scale).
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 forward() const { return transformDirection({0, 0, 1}); }
    glm::vec3 right() const { return transformDirection({1, 0, 0}); }
    glm::vec3 up() const { return transformDirection({0, 1, 0}); }
    /// Moves by `offset`, in local axes unless `worldSpace`.
    void translate(const glm::vec3& offset, bool worldSpace = false);

    // Components, in the order they were added.
    /// Adds a new T. Its created and enabled hooks run inside this call when the
    /// object is active (later, on first activation, when it is not).
    template <class T, class... A>
    T& addComponent(A&&... args) {
        T* c = new T(std::forward<A>(args)...);
        attach(c);
        return *c;
    }
    /// Adds a component by its registered type name; null (and an error naming
    /// the nearest known type) when there is no such component type.
    Component* addComponent(std::string_view typeName);
    std::span<Component* const> components() const { return components_; }

    /// The first component that is a T; destroyed ones are skipped.
    template <class T>
    T* getComponent() const {
        for (Component* c : components_)
            if (auto* t = scene_detail::componentAs<T>(c); t && !isGone(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (auto* t = scene_detail::componentAs<T>(c); t && !isGone(c)) found.push_back(t);
        return found;
    }
    /// On itself, then its descendants depth first. By default only active
    /// objects are searched.
    template <class T>
    T* getComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        walk(inactive, [&](const SceneObject& o) { return (found = o.getComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        walk(inactive, [&](const SceneObject& o) {
            for (T* t : o.getComponents<T>()) found.push_back(t);
            return false;
        });
        return found;
    }
    /// On itself, then its ancestors.
    template <class T>
    T* getComponentInParent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (inactive == Inactive::Skip && !o->activeInHierarchy_) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }

    /// Calls the method registered under `method` (case-sensitive) on every
    /// component that has one, with no argument or with `argument`. Needs no
    /// receiver; a throwing method is a fault and the others still run.
    void sendMessage(std::string_view method, std::any argument = {});
    /// The same on itself and every active descendant.
    void broadcastMessage(std::string_view method, std::any argument = {});

    /// For physics: calls the trigger hook on every component, disabled ones
    /// too, as long as the object is active.
    void notifyTrigger(Contact contact, Collider& other);
    /// For drawing: calls became visible or invisible on every component.
    void notifyVisible(bool visible);

    /// Keeps the object (it must be a root) when another scene loads.
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

    /// An active object by name ("Player"), or by path from a root
    /// ("Managers/SpawnManager"); null when there is none.
    static SceneObject* find(std::string_view nameOrPath);
    /// An active object with that tag, or null.
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    /// Root objects of the current world, in the order they were made roots.
    static std::span<SceneObject* const> roots();

private:
    friend class World;
    friend class Component;
    explicit SceneObject(World& world, std::string name);
    ~SceneObject() override;

    void attach(Component* component);
    static bool isGone(const Component* c);
    /// Depth first from itself; `visit` returns true to stop.
    template <class F>
    bool walk(Inactive inactive, F&& visit) const {
        if (destroying() || (inactive == Inactive::Skip && !activeInHierarchy_)) return false;
        if (visit(*this)) return true;
        for (SceneObject* c : children_)
            if (c->walk(inactive, visit)) return true;
        return false;
    }
    void markWorldDirty();
    /// Whether the current world matrix times the identity is itself, bit for bit.
    bool keepsByIdentity() const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  ///< set by the world when placed
    bool keptAcrossLoads_ = false;
    mutable bool worldDirty_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 localToWorld_{1};
    mutable uint32_t transformVersion_ = 0;
    /// Whether `localToWorld_` times the identity gives it back bit for bit; -1: not worked out.
    mutable int8_t keptByIdentity_ = -1;
};

/// Destroys at the end of this step, or `delay` game seconds from now. The
/// object (or component) gets no more updates and searches skip it at once.
void destroy(SceneObject& object, float delay = 0);
void destroy(Component& component, float delay = 0);
template <class T>
void destroy(const Ref<T>& target, float delay = 0) {
    if (T* t = target.get()) destroy(*t, delay);
}
/// Runs the destroy hooks and empties every reference now; memory is freed
/// after the step.
void destroyImmediate(SceneObject& object);
void destroyImmediate(Component& component);

/// A component of type T on an active object anywhere in the loaded scenes, or null.
template <class T>
T* findComponent() {
    for (SceneObject* root : SceneObject::roots())
        if (T* found = root->getComponentInChildren<T>()) return found;
    return nullptr;
}
