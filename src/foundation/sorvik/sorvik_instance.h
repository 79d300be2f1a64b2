// The utility library's singletons: a plain object made on first access, and
// a component that registers itself when created.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

std::string shortTypeName(const std::type_info& type);

/// A plain singleton, alive for the whole process.
template <class T>
class SorvikInstanceEasy {
public:
    virtual ~SorvikInstanceEasy() = default;

    static T& Instance() {
        if (!mInstance) {
            mInstance = std::make_unique<T>();
            static_cast<SorvikInstanceEasy*>(mInstance.get())->OnInstance();
        }
        return *mInstance;
    }

protected:
    /// Runs once, right after the instance is made.
    virtual void OnInstance() {}

private:
    static inline std::unique_ptr<T> mInstance;
};

/// A component singleton: the first one created registers itself; the
/// accessor finds one or makes one on an object named after the type (not
/// kept across scene loads). One the accessor makes hears `OnInstance` twice.
template <class T>
class SorvikInstanceMono : public Component {
public:
    static T* Instance() {
        if (!mInstance) {
            T* found = findComponent<T>();
            if (!found) found = &SceneObject::create(shortTypeName(typeid(T))).addComponent<T>();
            mInstance = found;
            static_cast<SorvikInstanceMono*>(found)->OnInstance();
        }
        return mInstance.get();
    }
    static bool HasInstance() { return static_cast<bool>(mInstance); }

protected:
    virtual void OnInstance() {}
    /// Subclasses that override it call it too.
    void onCreated() override {
        if (mInstance) return;
        mInstance = static_cast<T*>(this);
        OnInstance();
    }

private:
    static inline Ref<T> mInstance;
};

/// Scene object helpers of the utility library.
struct SorvikGameObjectUtil {
    /// The object's first T, or a new one when it has none.
    template <class T>
    static T& GetComponent(SceneObject& object) {
        if (T* existing = object.getComponent<T>()) return *existing;
        return object.addComponent<T>();
    }
};
