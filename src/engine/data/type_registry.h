// What the object core needs from the type registry: component classes by
// name, their order, and methods called by name.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

class Component;

class TypeRegistry {
public:
    /// The name a class was described under; empty when it was not described.
    static std::string_view nameOf(const std::type_info& type);
    /// The class's order number: lower runs first; 0 when not described.
    static int orderOf(const std::type_info& type);
    /// A new component of the described class `name`, or null when there is none.
    static Component* createComponent(std::string_view name);
    /// The described component name nearest to `name`, for error messages.
    static std::string nearestComponentName(std::string_view name);
    /// Calls the method described as `method` (with `argument` unless it is
    /// empty) on `target`; false when its class has no such method.
    static bool call(Component& target, std::string_view method, const std::any& argument);
};
