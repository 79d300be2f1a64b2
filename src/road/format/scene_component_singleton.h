// The road library's scene singleton: the one component of class T in the
// scene, registered when it is created (a second one is reported and left
// unregistered) or found on first use, and initialised once per registration.
//
//     class TrackMaterialFactory : public SceneComponentSingleton<TrackMaterialFactory> { ... };
//     TrackMaterialFactory* factory = TrackMaterialFactory::Instance();
//
// The state is shared by every component of T. A destroyed component counts
// as none in every test.
#pragma once

#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace scene_singleton {
/// "Two instances of the same singleton '...'" naming `second`.
void reportSecond(const Component& second);
/// "Missing Singleton '...'" naming the class.
void reportMissing(const std::type_info& type);
}  // namespace scene_singleton

template <class T>
class SceneComponentSingleton : public Component {
public:
    static inline Ref<T> instance;
    /// `instance` is forgotten when its component is destroyed.
    static inline bool setToNullAfterDestroy = true;
    static inline bool destroyed = true;  ///< the registered component went, or none was yet
    static inline bool initializedAtLeastOnce = false;
    static inline bool needInitialization = true;  ///< `Initialize` is still to run for `instance`

    /// The registered component, else the scene's (registered now); its
    /// pending initialisation runs first. Null, reported while none was ever
    /// initialised, when the scene has none.
    static T* Instance() {
        if (live() && !needInitialization) return instance.get();
        if (!live())
            if (T* found = findComponent<T>()) {
                instance = *found;
                destroyed = false;
            }
        if (live()) {
            initializeOnce(*instance.get());
            return instance.get();
        }
        if (!initializedAtLeastOnce) scene_singleton::reportMissing(typeid(T));
        return instance.get();
    }
    static bool Destroyed() { return destroyed; }
    /// Destroys the registered component's object and forgets it.
    static void Dispose() {
        if (!live()) return;
        SceneObject& gone = instance->object();
        instance = nullptr;
        destroy(gone);
    }
    static bool IsInitialized() { return live(); }
    /// Initialised, or a component of T stands in the scene.
    static bool IsAvailable() { return IsInitialized() || findComponent<T>() != nullptr; }

protected:
    virtual void Initialize() {}
    virtual void Destroy() {}

    void onCreated() override {
        T& self = static_cast<T&>(*this);
        if (!live()) {
            instance = self;
            destroyed = false;
        } else if (instance.get() != &self) {
            scene_singleton::reportSecond(*this);
        }
        initializeOnce(self);
    }
    void onDestroyed() override {
        Destroy();
        destroyed = true;
        needInitialization = true;
        if (setToNullAfterDestroy) instance = nullptr;
    }

private:
    static bool live() { return instance && !destroyed; }
    static void initializeOnce(T& target) {
        if (!needInitialization) return;
        needInitialization = false;
        initializedAtLeastOnce = true;
        static_cast<SceneComponentSingleton&>(target).Initialize();
    }
};
