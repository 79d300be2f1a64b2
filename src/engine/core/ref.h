// Weak handle to a scene object or component. Store these, never raw pointers:
// a `Ref` tests false once its target has been destroyed, wherever it is kept
// (members, lists, statics).
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

/// Thrown on `->` or `*` of an empty or stale `Ref`, naming the target type.
[[noreturn]] void throwEmptyRef(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null once it is destroyed (or was never set).
    T* get() const { return static_cast<T*>(Object::find(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    /// Throws on an empty or stale reference.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyRef(typeid(T));
        return *target;
    }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    ObjectId id_;
};
