// What the object core asks of the registered classes: their names, their
// update order, new components by name and methods called by name. The type
// registry (engine/data/type_registry.h) answers.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

class Component;

class ComponentTypes {
public:
    /// The name a class was registered under; empty when it was not.
    static std::string_view nameOf(const std::type_info& type);
    /// The class's update order: lower runs first; 0 when not registered.
    static int orderOf(const std::type_info& type);
    /// A new component of the registered class `name` (the caller attaches and
    /// owns it), or null when there is none or it cannot be made.
    static Component* createComponent(std::string_view name);
    /// The registered component name nearest to `name`, for error messages.
    static std::string nearestComponentName(std::string_view name);
    /// Calls the method registered as `method` on `target` (with `argument`
    /// unless it is empty); false when its class has no such method. A method
    /// that throws, or an argument that does not convert, throws.
    static bool call(Component& target, std::string_view method, const std::any& argument);
};
