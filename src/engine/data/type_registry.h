// What the engine knows about a described class: its fields, its methods
// callable by name, its base and its update order, plus the registry that finds
// a class by name. Everything here is built once, on first use, from the class's
// own `describe`, and lives until the program ends; pointers to it stay valid.
//
// Object pointers are passed as `void*` to the class the TypeInfo describes
// (never to a base); `TypeInfo::upcast` walks to a base when a base's field or
// method is used.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component_types.h"

class Component;
class SceneObject;
struct EnumInfo;

/// How a value reads and writes itself in content.
enum class ValueKind : std::uint8_t {
    Scalar,     ///< One text: numbers, bools, strings, vectors, colours, rotations, curves, asset paths.
    Enum,       ///< A name from the enum's table.
    List,       ///< std::vector of any value.
    Map,        ///< An insertion-ordered map from a scalar key to any value.
    Record,     ///< A described plain class, read field by field.
    Reference,  ///< `Ref<>` to an object or a component: "@id", "@id/Child/Path".
    Binding,    ///< A method bound by name: "OnClickResume", "@id.Method", "Method(3)".
};

/// What a path-valued scalar must name for content to be sound.
enum class PathKind : std::uint8_t {
    None,
    Asset,     ///< A file under the content folder: "sprites/hat.png".
    Template,  ///< A template: "Kit/Dialog" is templates/Kit/Dialog.xml.
};

/// The codec of one C++ value type. Built-in ones are defined by the engine;
/// `valueTypeOf<V>()` (engine/data/type.h) makes lists, maps, enums, records
/// and references. Unused entries are null.
struct ValueType {
    std::string_view name;  ///< As errors show it: "int", "Vector3", "list of Item".
    ValueKind kind = ValueKind::Scalar;
    const std::type_info* cppType = nullptr;
    /// Its text never holds a space (numbers, bools, names, references), so a
    /// list of it may separate entries by spaces as well as by ';'.
    bool word = false;
    PathKind path = PathKind::None;

    /// Whole-text parse; false leaves `out` unchanged. Scalars and enums.
    bool (*parse)(std::string_view text, void* out) = nullptr;
    /// Text form, which `parse` reads back. Scalars and enums.
    void (*format)(const void* value, std::string& out) = nullptr;
    /// Plain assignment.
    void (*assign)(void* dst, const void* src) = nullptr;
    /// Fresh default value, for reads that must not touch the target on failure.
    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;

    // List (std::vector, std::array) and Map: `element` is the entry or mapped type.
    std::size_t fixedSize = 0;  ///< std::array: the only count content may give; 0 for any.
    const ValueType& (*element)() = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;  ///< Map: the mapped value of entry `index`.
    // Map only.
    const ValueType& (*key)() = nullptr;
    const void* (*keyAt)(const void* map, std::size_t index) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;  ///< Existing entry or a new default one.

    const TypeInfo& (*record)() = nullptr;    ///< Record.
    const EnumInfo& (*enumInfo)() = nullptr;  ///< Enum.

    // Reference and Binding: `target` is the component class, or null for
    // SceneObject (and for bindings, which take any component).
    const TypeInfo* (*target)() = nullptr;
    bool targetsObject = false;  ///< Ref<SceneObject>
    void (*setRef)(void* ref, SceneObject* object, Component* component) = nullptr;
    /// Target of a live reference: exactly one is set, or neither when empty.
    void (*getRef)(const void* ref, SceneObject*& object, Component*& component) = nullptr;
};

/// One field of a described class.
struct FieldInfo {
    std::string name;
    std::vector<std::string> aliases;  ///< Older names content may still use.
    const ValueType* type = nullptr;
    const TypeInfo* owner = nullptr;
    bool required = false;  ///< Content that leaves it unset fails to load.
    /// Address of the field in an object of `owner`.
    void* (*address)(const FieldInfo& field, void* object) = nullptr;
    alignas(std::max_align_t) std::array<std::byte, 2 * sizeof(void*)> member{};

    /// Whether the value holds references or bindings (which cloning remaps):
    /// -1 until first asked.
    mutable signed char holdsLinks = -1;

    void* in(void* object) const { return address(*this, object); }
    const void* in(const void* object) const { return address(*this, const_cast<void*>(object)); }
    bool hasName(std::string_view text) const;
};

/// An argument for a method called by name: a borrowed value of any type, or
/// none. Numbers convert between each other, and text converts to whatever the
/// method takes when that type parses from text.
class MethodArg {
public:
    MethodArg() = default;
    template <class A>
    static MethodArg of(const A& value) {
        MethodArg arg;
        arg.value_ = &value;
        arg.type_ = &typeid(A);
        return arg;
    }
    /// Text from content, converted to the method's argument type when called.
    static MethodArg text(const std::string& value) { return of(value); }
    /// What a message carries; an empty `any` is no argument.
    static MethodArg fromAny(const std::any& value) {
        MethodArg arg;
        if (value.has_value()) {
            arg.any_ = &value;
            arg.type_ = &value.type();
        }
        return arg;
    }

    bool empty() const { return type_ == nullptr; }
    const std::type_info* type() const { return type_; }
    template <class A>
    const A* as() const {
        if (any_) return std::any_cast<A>(any_);
        return type_ && *type_ == typeid(A) ? static_cast<const A*>(value_) : nullptr;
    }

private:
    const void* value_ = nullptr;
    const std::any* any_ = nullptr;
    const std::type_info* type_ = nullptr;
};

/// A method callable by name: member or static, with zero or one argument.
/// Its result is dropped, except that a returned `Routine` is started on the
/// component.
struct MethodInfo {
    std::string name;
    const TypeInfo* owner = nullptr;
    const std::type_info* argType = nullptr;  ///< Null when it takes nothing.
    const ValueType* argValueType = nullptr;  ///< Null when the argument does not parse from text.
    bool isStatic = false;
    /// `self` is an object of `owner` (ignored for static methods). A missing
    /// argument passes a default value; one that does not convert throws.
    void (*call)(const MethodInfo& method, void* self, const MethodArg& arg) = nullptr;
    alignas(std::max_align_t) std::array<std::byte, 2 * sizeof(void*)> function{};

    void invoke(void* self, const MethodArg& arg = {}) const { call(*this, self, arg); }
};

struct TypeInfo {
    std::string name;  ///< Without namespace: what content writes.
    const std::type_info* cppType = nullptr;
    const TypeInfo* base = nullptr;  ///< Null at the root (Component for components).
    void* (*toBase)(void* object) = nullptr;
    /// Update order: lower runs first; then creation order. Inherited unless set.
    int order = 0;
    bool orderSet = false;
    bool isComponent = false;

    /// New default object, or null when the class is abstract or has no default constructor.
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    // Components only.
    Component* (*toComponent)(void* object) = nullptr;
    void* (*fromComponent)(Component* component) = nullptr;  ///< Null when it is no such class.

    std::vector<FieldInfo> fields;    ///< Own fields, in describe order.
    std::vector<MethodInfo> methods;  ///< Own methods.

    /// Own and inherited, found by name or alias; null when there is none.
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    /// Every field, base classes' first, for reading and cloning.
    const std::vector<const FieldInfo*>& allFields() const;
    /// Names of every field and method, for "did you mean" hints.
    std::vector<std::string_view> fieldNames() const;
    std::vector<std::string_view> methodNames() const;

    bool isA(const TypeInfo& other) const;
    /// Converts an object of this class to `owner`, one of its bases.
    void* upcast(void* object, const TypeInfo& owner) const;
    /// The object viewed as this class, or null when it is not one.
    void* cast(Component& component) const;
    /// Where `field` (own or inherited) lives in `object`, an object of this class.
    void* address(void* object, const FieldInfo& field) const {
        return field.in(upcast(object, *field.owner));
    }
    /// The same for a component of this class (animation keys fields by name);
    /// null when the component is of another class.
    void* address(Component& component, const FieldInfo& field) const;

    /// Calls a method found by name on a component of this class.
    void invoke(const MethodInfo& method, Component& component, const MethodArg& arg = {}) const;

    mutable std::vector<const FieldInfo*> allFields_;  // filled on first use
};

/// Every class that registered itself with RIPPLE_TYPE.
class TypeRegistry : public ComponentTypes {
public:
    using Getter = const TypeInfo& (*)();
    /// Null when no registered class has that name.
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(const std::type_info& type);
    /// The registered name nearest to `name`, or empty when none is near.
    static std::string_view nearest(std::string_view name, bool componentsOnly = false);
    static std::vector<const TypeInfo*> all();
    /// Called by RIPPLE_TYPE before main.
    static void add(Getter getter);
};

/// The TypeInfo of a described class, built from its `describe` on first use
/// (defined in engine/data/type.h).
template <class T>
const TypeInfo& typeOf();

struct TypeRegistrar {
    explicit TypeRegistrar(TypeRegistry::Getter getter) { TypeRegistry::add(getter); }
};

#define RIPPLE_CONCAT_INNER(a, b) a##b
#define RIPPLE_CONCAT(a, b) RIPPLE_CONCAT_INNER(a, b)
/// Registers a described class by name, from its own .cpp:
/// `RIPPLE_TYPE(SinkingLog);`
#define RIPPLE_TYPE(T)                                                           \
    static const ::TypeRegistrar RIPPLE_CONCAT(rippleTypeRegistrar_, __LINE__) { \
        []() -> const ::TypeInfo& { return ::typeOf<T>(); }                      \
    }
