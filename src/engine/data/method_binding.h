// A method bound by name from content: a button's click, an entry of an event
// list, a tween's end, an animation event. Written "OnClickResume" (the
// nearest component up the hierarchy that has it), "@panel.OnClickResume" (a
// component of the object with that id) and either with an argument:
// "SetLevel(3)". Cloning points bindings inside the cloned subtree at the copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"

class Component;

class MethodBinding {
public:
    MethodBinding() = default;
    /// Throws std::invalid_argument when the target's class has no such method.
    MethodBinding(Component& target, std::string_view method);
    MethodBinding(Component& target, std::string_view method, std::string argument);

    /// Bound, and the target still lives.
    explicit operator bool() const;
    /// Calls the method with the bound argument when there is one, else with
    /// `arg`. Does nothing once the target is gone; a throwing method throws.
    void invoke(const MethodArg& arg) const;
    void invoke() const;

    /// Null when unbound or gone.
    Component* target() const;
    const std::string& method() const { return method_; }
    const std::string& argument() const { return argument_; }
    bool hasArgument() const { return hasArgument_; }
    /// The same method on another component of the same class (cloning).
    void retarget(Component* target);

    bool operator==(const MethodBinding& other) const;

private:
    Ref<Component> target_;
    const MethodInfo* info_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::string method_;
    std::string argument_;
    bool hasArgument_ = false;
};

template <>
struct ValueCodec<MethodBinding> {
    static const ValueType& type();
};
