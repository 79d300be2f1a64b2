// Base of every component. Override only the hooks you need: a component that
// overrides no per-frame hook (fixed update, update, late update) costs
// nothing per step.
//
// Hook order: created, then enabled, inside the call that adds the component
// or first activates its object (after template fields are set); start once,
// before the first update, when enabled; disabled when it or its object stops
// being enabled and active; destroyed when destruction takes effect.
// Disabled components still get trigger and visibility calls.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

class Collider;

class Component : public Object {
public:
    SceneObject& object() const { return *object_; }
    /// The object's name, tag and hierarchy, for short game code.
    const std::string& name() const { return object_->name(); }
    bool hasTag(std::string_view tag) const { return object_->hasTag(tag); }
    template <class T>
    T* getComponent() const {
        return object_->getComponent<T>();
    }
    template <class T>
    T* getComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->getComponentInChildren<T>(inactive);
    }
    template <class T>
    T* getComponentInParent(Inactive inactive = Inactive::Skip) const {
        return object_->getComponentInParent<T>(inactive);
    }

    /// The component's own flag; default true.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy: it gets updates.
    bool activeAndEnabled() const { return live_; }

    // Routines. `name` lets `stop(name)` find it. Returns an empty handle (and
    // logs) when the object is inactive.
    RoutineHandle start(Routine routine, std::string name = {});
    void stop(RoutineHandle routine);
    void stop(std::string_view name);
    void stopAllRoutines();

    // Delayed calls, in game seconds, cancelled by name, ended with the component.
    /// Calls the method registered as `method` after `delay`.
    void invoke(std::string_view method, float delay);
    /// Calls it after `delay`, then every `interval`.
    void invokeRepeating(std::string_view method, float delay, float interval);
    /// The same with a callback; `name` is for `cancelInvoke`.
    void after(float delay, std::function<void()> call, std::string name = {});
    void every(float delay, float interval, std::function<void()> call, std::string name = {});
    bool isInvoking(std::string_view name) const;
    void cancelInvoke(std::string_view name);
    void cancelInvoke();

    /// The registered type name, or the C++ name when it is not registered.
    std::string typeName() const;

protected:
    Component() = default;
    ~Component() override;

private:
    friend class World;
    friend class SceneObject;
    friend class HookList;

    // Hooks. Private here so that an override never calls these empty bodies;
    // the empty per-frame bodies tell the world the class does not need them.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStart() {}
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    /// `paused` true when the application goes to the background.
    virtual void onPause(bool paused) {}
    virtual void onQuit() {}
    /// The world's origin moved to `offset`: every root object stands
    /// `offset` further back. A component that keeps world positions of its
    /// own (a target, a path, a point to come back to) moves them by -offset.
    virtual void onOriginShift(glm::vec3 offset) {}

    SceneObject* object_ = nullptr;
    uint64_t serial_ = 0;  ///< creation order
    int order_ = 0;        ///< per class; lower runs first
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  ///< enabled hook ran without a disabled hook since
    bool startQueued_ = false;
    uint8_t perFrame_ = 0b111;  ///< per-frame hooks the class may override (cleared when found empty)
    uint8_t wanted_ = 0;        ///< per-frame lists it should be in
    uint8_t listed_ = 0;        ///< per-frame lists holding it
};
