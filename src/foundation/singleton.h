// Scene singletons: the one component of a type, found in the loaded scenes
// or made on a new object that stays across scene loads.
//
//     class ControlManager : public Singleton<ControlManager> { ... };
//     ControlManager* controls = Singleton<ControlManager>::Instance();
//
// Destroying an instance other than through `DestorySingleton` means the game
// is shutting down: from then on `Instance()` answers null for good. So no
// scene should carry these components; let the accessor make them.
// `Singleton` names the object "[Singleton] Type", `DSingleton` "(singleton) Type".
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

std::string shortTypeName(const std::type_info& type);

enum class SingletonNaming : unsigned char { Bracketed, Parenthesised };

/// The common body of `Singleton` and `DSingleton`; its state is per T and naming.
template <class T, SingletonNaming naming>
class SceneSingleton : public Component {
public:
    /// The instance, made on demand; null once the game is shutting down.
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::mutex> hold(_lock);
        if (!_instance) {
            if (T* found = findComponent<T>()) {
                _instance = found;
            } else {
                const std::string type = shortTypeName(typeid(T));
                if constexpr (naming == SingletonNaming::Bracketed) {
                    SceneObject& object = SceneObject::create("[Singleton] " + type);
                    _instance = &object.addComponent<T>();
                    object.keepAcrossLoads();
                } else {
                    SceneObject& object = SceneObject::create();
                    _instance = &object.addComponent<T>();
                    object.setName("(singleton) " + type);
                    object.keepAcrossLoads();
                }
            }
        }
        return _instance.get();
    }

    /// Destroys the instance's object (at the end of the step) and forgets it;
    /// the next access makes a new one.
    static void DestorySingleton() {
        std::lock_guard<std::mutex> hold(_lock);
        if (T* instance = _instance.get()) {
            ClearMode = true;
            destroy(instance->object());
            _instance = nullptr;
        }
    }

    static bool isQuitting() { return applicationIsQuitting; }

protected:
    /// Subclasses that override it call it too.
    void onDestroyed() override {
        if (!ClearMode) applicationIsQuitting = true;
        ClearMode = false;
    }

private:
    static inline Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
    static inline bool ClearMode = false;
};

/// Base of the remote-switch manager.
template <class T>
class Singleton : public SceneSingleton<T, SingletonNaming::Bracketed> {
public:
    /// For subclasses; does nothing here.
    virtual void Init() {}
};

/// Base of the time, treasure-box and screen-model managers.
template <class T>
class DSingleton : public SceneSingleton<T, SingletonNaming::Parenthesised> {};
