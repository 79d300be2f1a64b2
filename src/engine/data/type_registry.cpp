/*
 * Keeps the runtime descriptions of classes and enums and answers lookups in them by name or by
 * C++ type. Getters queue up through `TypeRegistry::add` and run on the first lookup; each yields
 * a TypeInfo that `finishType` has already checked and entered in `builtTypes`. Field and method
 * searches then climb the chain of `base` pointers, and a call by name goes from
 * `ComponentTypes::call` through `findMethod` and `invoke`, which shifts the object pointer to the
 * class that owns the method. Arguments whose type differs from the parameter's pass through
 * `convertArg`. The lookup tables are function-local statics without a lock.
 */
#include "engine/data/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/nearest_name.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"

// ---------------------------------------------------------------- names

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates with malloc, hence `free` as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces and enclosing classes, but not those inside template arguments.
    size_t angle = full.find('<');
    // Searching backwards from the first '<' leaves template arguments whole:
    // "content::List<glm::vec3>" becomes "List<glm::vec3>". Without a '<', `angle` is npos and the
    // whole name is searched.
    size_t cut = full.rfind("::", angle);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

std::string_view reflect::keepName(std::string name) {
    // A deque never moves its elements when it grows at the end, so views handed out earlier stay
    // valid. A vector would break them, above all for short strings stored inside the string
    // object.
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name));
}

// ---------------------------------------------------------------- fields and types

bool FieldInfo::hasName(std::string_view text) const {
    if (name == text) return true;
    for (const std::string& alias : aliases)
        if (alias == text) return true;
    return false;
}

// Base fields come first, then the class's own. The result is cached on first use and points into
// `fields`, so that vector must not change afterwards; `finishType` makes this first call once
// `describe` has returned.
const std::vector<const FieldInfo*>& TypeInfo::allFields() const {
    if (allFields_.empty()) {
        if (base) allFields_ = base->allFields();
        for (const FieldInfo& f : fields) allFields_.push_back(&f);
    }
    return allFields_;
}

// Searches the class itself before its bases, so a field or alias of a derived class wins over the
// same name further up.
const FieldInfo* TypeInfo::findField(std::string_view text) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.hasName(text)) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view text) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == text) return &m;
    return nullptr;
}

std::vector<std::string_view> TypeInfo::fieldNames() const {
    std::vector<std::string_view> names;
    for (const FieldInfo* f : allFields()) names.push_back(f->name);
    return names;
}

// Own methods come before inherited ones, and a name that a base also describes appears once for
// each class.
std::vector<std::string_view> TypeInfo::methodNames() const {
    std::vector<std::string_view> names;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods) names.push_back(m.name);
    return names;
}

// Comparing addresses is enough because `typeOf` keeps a single TypeInfo per class.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// `owner` must be this type or one of its bases. Each `toBase` step is a real static_cast, which
// may change the address when a class has several bases, so the void pointer can't be reused as it
// is.
void* TypeInfo::upcast(void* object, const TypeInfo& owner) const {
    const TypeInfo* t = this;
    while (t && t != &owner) {
        object = t->toBase(object);
        t = t->base;
    }
    return object;
}

// Null when this type is no component, or when the dynamic_cast behind `fromComponent` finds that
// the object is of another class.
void* TypeInfo::cast(Component& component) const {
    return fromComponent ? fromComponent(&component) : nullptr;
}

void* TypeInfo::address(Component& component, const FieldInfo& field) const {
    void* self = cast(component);
    return self ? address(self, field) : nullptr;
}

void TypeInfo::invoke(const MethodInfo& method, Component& component, const MethodArg& arg) const {
    void* self = cast(component);
    if (!self) throw std::logic_error(fmt::format("{} is no {}", method.owner->name, name));
    method.invoke(upcast(self, *method.owner), arg);
}

namespace {

/// Every TypeInfo built so far, registered or not, so that a described class
/// that lacks RIPPLE_TYPE still answers for its objects.
std::unordered_map<std::type_index, const TypeInfo*>& builtTypes() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

}  // namespace

void reflect::finishType(TypeInfo& info) {
    // Runs after `describe`, so an explicit `order(0)` is kept even when the base has order 10;
    // without the call the type takes 10.
    if (!info.orderSet && info.base) info.order = info.base->order;
    // A name given twice would silently shadow a field or method in content.
    std::vector<std::string_view> seen;
    // Covers inherited fields too, and earlier aliases count as taken: a field named like a base
    // field's alias is reported. Problems are logged, and the type stays usable.
    for (const FieldInfo* f : info.allFields()) {
        if (std::find(seen.begin(), seen.end(), f->name) != seen.end())
            Console::error("{} describes the field {} twice", info.name, f->name);
        seen.push_back(f->name);
        for (const std::string& alias : f->aliases) seen.push_back(alias);
    }
    std::vector<std::string_view> methods;
    // Looks at the class's own methods only, since describing a base's method name again is a
    // valid override that `findMethod` prefers.
    for (const MethodInfo& m : info.methods) {
        if (std::find(methods.begin(), methods.end(), m.name) != methods.end())
            Console::error("{} describes the method {} twice", info.name, m.name);
        methods.push_back(m.name);
    }
    builtTypes().emplace(*info.cppType, &info);
}

// ---------------------------------------------------------------- method arguments

namespace {

// Tries the stored types one by one and casts as C++ does: a double 2.7 read as int gives 2, and
// 0.5 read as bool gives true.
template <class T>
bool readNumber(const MethodArg& arg, T& out) {
    if (auto* v = arg.as<int>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<float>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<double>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<bool>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<long>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<long long>()) return out = static_cast<T>(*v), true;
    if (auto* v = arg.as<unsigned>()) return out = static_cast<T>(*v), true;
    return false;
}

template <class T>
bool convertNumber(const MethodArg& arg, void* out, const std::type_info& to) {
    if (to != typeid(T)) return false;
    return readNumber(arg, *static_cast<T*>(out));
}

}  // namespace

// Numbers are tried first, then text. Text for a number or enum parameter is read by the codec in
// `toType`; a number given for an enum or string parameter yields false.
bool reflect::convertArg(const MethodArg& arg, void* out, const std::type_info& to, const ValueType* toType) {
    if (convertNumber<int>(arg, out, to) || convertNumber<float>(arg, out, to) ||
        convertNumber<double>(arg, out, to) || convertNumber<bool>(arg, out, to) ||
        convertNumber<long>(arg, out, to) || convertNumber<long long>(arg, out, to) ||
        convertNumber<unsigned>(arg, out, to))
        return true;
    const std::string* text = arg.as<std::string>();
    std::string_view view;
    if (text) {
        view = *text;
    } else if (auto* sv = arg.as<std::string_view>()) {
        view = *sv;
    } else if (auto* cs = arg.as<const char*>()) {
        view = *cs;
    } else {
        return false;
    }
    if (to == typeid(std::string)) {
        *static_cast<std::string*>(out) = std::string(view);
        return true;
    }
    // The view is not a copy: it points into the string that `arg` refers to and is valid no
    // longer than that string.
    if (to == typeid(std::string_view) && text) {
        *static_cast<std::string_view*>(out) = view;
        return true;
    }
    return toType && toType->parse && toType->parse(view, out);
}

void reflect::throwBadArg(const MethodInfo& method, const MethodArg& arg) {
    std::string wanted = method.argType ? shortTypeName(*method.argType) : "nothing";
    std::string given = arg.type() ? shortTypeName(*arg.type()) : "nothing";
    throw std::invalid_argument(
        fmt::format("{}.{} takes {}, not {}", method.owner->name, method.name, wanted, given));
}

// ---------------------------------------------------------------- registry

namespace {

struct Registry {
    std::vector<TypeRegistry::Getter> getters;
    size_t built = 0;
    std::vector<const TypeInfo*> types;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;

    void build() {
        // An index survives growth of `getters`, and `built` advances before the getter runs, so a
        // lookup made inside a `describe` continues with the next getter instead of entering this
        // one again.
        while (built < getters.size()) {
            const TypeInfo& info = getters[built++]();
            if (byType.count(*info.cppType)) continue;
            // The keys are views of `info.name`, which works because a TypeInfo is never freed. A
            // type that loses a name clash is missing from `byName`, `byType` and `types`, yet
            // lookup by C++ type still finds it through `builtTypes`.
            if (auto [it, fresh] = byName.emplace(info.name, &info); !fresh) {
                Console::error("two described classes are both named {}; content gets the first", info.name);
                continue;
            }
            byType.emplace(*info.cppType, &info);
            types.push_back(&info);
        }
    }
};

// Filled before main by RIPPLE_TYPE; describes run on the first lookup, when
// every static they touch is ready.
Registry& state() {
    static Registry r;
    return r;
}

// Building on each lookup also picks up getters added since the last one; with none pending it
// costs one comparison.
Registry& registry() {
    Registry& r = state();
    r.build();
    return r;
}

}  // namespace

// Uses `state()` rather than `registry()`, which would run the describes during static
// initialisation.
void TypeRegistry::add(Getter getter) { state().getters.push_back(getter); }

const TypeInfo* TypeRegistry::find(std::string_view name) {
    Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(const std::type_info& type) {
    Registry& r = registry();
    if (auto it = r.byType.find(type); it != r.byType.end()) return it->second;
    auto built = builtTypes().find(type);
    return built == builtTypes().end() ? nullptr : built->second;
}

std::string_view TypeRegistry::nearest(std::string_view name, bool componentsOnly) {
    std::vector<std::string_view> names;
    for (const TypeInfo* t : registry().types)
        if (!componentsOnly || t->isComponent) names.push_back(t->name);
    return nearestName(name, names);
}

std::vector<const TypeInfo*> TypeRegistry::all() { return registry().types; }

std::string_view ComponentTypes::nameOf(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::find(type);
    return info ? std::string_view(info->name) : std::string_view();
}

int ComponentTypes::orderOf(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::find(type);
    return info ? info->order : 0;
}

// Null for an unknown name, a type that is no component, or one that is abstract or lacks a
// default constructor. The object comes from a plain `new`, so the caller takes ownership.
Component* ComponentTypes::createComponent(std::string_view name) {
    const TypeInfo* info = TypeRegistry::find(name);
    if (!info || !info->isComponent || !info->create) return nullptr;
    return info->toComponent(info->create());
}

std::string ComponentTypes::nearestComponentName(std::string_view name) {
    return std::string(TypeRegistry::nearest(name, true));
}

// `typeid(target)` gives the object's dynamic class, so methods of the most derived type are found
// first. False means there is no such method; an argument that can't be converted throws instead.
bool ComponentTypes::call(Component& target, std::string_view method, const std::any& argument) {
    const TypeInfo* info = TypeRegistry::find(typeid(target));
    const MethodInfo* m = info ? info->findMethod(method) : nullptr;
    if (!m) return false;
    info->invoke(*m, target, MethodArg::fromAny(argument));
    return true;
}

// ---------------------------------------------------------------- enums

const EnumInfo::Entry* EnumInfo::find(std::string_view text) const {
    for (const Entry& e : entries)
        if (e.name == text) return &e;
    return nullptr;
}

// Skips aliases, so a value that has only aliases gives an empty view, and `enumValueType` then
// writes the number.
std::string_view EnumInfo::nameOf(std::int64_t value) const {
    for (const Entry& e : entries)
        if (e.value == value && !e.alias) return e.name;
    return {};
}

// Includes aliases, in the order they were described.
std::vector<std::string_view> EnumInfo::names() const {
    std::vector<std::string_view> result;
    for (const Entry& e : entries) result.push_back(e.name);
    return result;
}
