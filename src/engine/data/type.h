// The builder a class's `describe` fills in, and the codecs of field values.
// Include it from the .cpp that defines `describe`, never from a header:
//
//     void SinkingLog::describe(Type<SinkingLog>& type) {
//         type.field("model", &SinkingLog::model).required();
//         type.field("downTime", &SinkingLog::downTime);
//         type.method("OnClickResume", &SinkingLog::onClickResume);
//     }
//     RIPPLE_TYPE(SinkingLog);
//
// Value types: bool, integers, float, double, std::string, glm vectors,
// glm::quat (Euler degrees "x y z", or "x y z w"), colours as glm::vec4
// ("#RRGGBB", "#RRGGBBAA" or "r g b a"), Curve, enums with a
// `describe(Enum<E>&)`, std::vector and std::array of any of them, OrderedMap, records with a
// `describe` (also held by std::shared_ptr, written as a list of at most one),
// `Ref<>`, MethodBinding, AssetPath and TemplateRef. Another type
// joins by specialising ValueCodec<V> with `static const ValueType& type();`.
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/data/type_registry.h"

template <class T>
class Ref;
template <class K, class V>
class OrderedMap;
class Routine;
class Curve;

// ---------------------------------------------------------------- enums

/// The name table of an enum: UTF-8 names and aliases for its values.
struct EnumInfo {
    struct Entry {
        std::string name;
        std::int64_t value = 0;
        bool alias = false;
    };
    std::string name;
    std::vector<Entry> entries;

    /// Null when no name or alias matches exactly.
    const Entry* find(std::string_view name) const;
    /// The first name given for `value`; empty when it has none.
    std::string_view nameOf(std::int64_t value) const;
    std::vector<std::string_view> names() const;
};

/// Filled by `void describe(Enum<E>& e)`, a free function declared beside the enum.
template <class E>
class Enum {
public:
    explicit Enum(EnumInfo& info) : info_(info) {}
    Enum& value(std::string_view name, E value) { return add(name, value, false); }
    /// Another name that reads as `value` but is never written.
    Enum& alias(std::string_view name, E value) { return add(name, value, true); }
    /// Names for consecutive values from `first`.
    Enum& sequence(std::initializer_list<std::string_view> names, E first = E{}) {
        auto v = static_cast<std::int64_t>(first);
        for (std::string_view n : names) add(n, static_cast<E>(v++), false);
        return *this;
    }

private:
    Enum& add(std::string_view name, E value, bool alias) {
        info_.entries.push_back({std::string(name), static_cast<std::int64_t>(value), alias});
        return *this;
    }
    EnumInfo& info_;
};

/// "SpawnType" for a class or enum, without namespaces.
std::string shortTypeName(const std::type_info& type);

template <class E>
const EnumInfo& enumInfoOf() {
    static const EnumInfo info = [] {
        EnumInfo result;
        result.name = shortTypeName(typeid(E));
        Enum<E> builder(result);
        describe(builder);
        return result;
    }();
    return info;
}

// ---------------------------------------------------------------- value codecs

#define RIPPLE_VALUE_CODEC(V)           \
    template <>                         \
    struct ValueCodec<V> {              \
        static const ValueType& type(); \
    }
RIPPLE_VALUE_CODEC(bool);
RIPPLE_VALUE_CODEC(int);
RIPPLE_VALUE_CODEC(unsigned);
RIPPLE_VALUE_CODEC(long);
RIPPLE_VALUE_CODEC(unsigned long);
RIPPLE_VALUE_CODEC(long long);
RIPPLE_VALUE_CODEC(float);
RIPPLE_VALUE_CODEC(double);
RIPPLE_VALUE_CODEC(std::string);
RIPPLE_VALUE_CODEC(glm::vec2);
RIPPLE_VALUE_CODEC(glm::vec3);
RIPPLE_VALUE_CODEC(glm::vec4);
RIPPLE_VALUE_CODEC(glm::ivec2);
RIPPLE_VALUE_CODEC(glm::ivec3);
RIPPLE_VALUE_CODEC(glm::quat);
RIPPLE_VALUE_CODEC(Curve);

namespace reflect {

template <class V>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class V>
struct IsArray : std::false_type {};
template <class V, std::size_t N>
struct IsArray<std::array<V, N>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {
    using Target = X;
};
template <class V>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class V>
concept Described = requires(Type<V>& t) {
    V::describe(t);
};

template <class V>
struct IsSharedRecord : std::false_type {};
template <class R>
struct IsSharedRecord<std::shared_ptr<R>> : std::bool_constant<Described<R>> {};

template <class V>
void* create() {
    return new V();
}
template <class V>
void destroy(void* p) {
    delete static_cast<V*>(p);
}
template <class V>
void assign(void* dst, const void* src) {
    *static_cast<V*>(dst) = *static_cast<const V*>(src);
}

template <class V>
void fillCommon(ValueType& t) {
    t.cppType = &typeid(V);
    t.assign = &assign<V>;
    t.create = &create<V>;
    t.destroy = &destroy<V>;
}

/// Stores `name` for the lifetime of the program.
std::string_view keepName(std::string name);

}  // namespace reflect

template <class V>
const ValueType& valueTypeOf();

namespace reflect {

template <class E>
const ValueType& enumValueType() {
    static const ValueType type = [] {
        ValueType t;
        fillCommon<E>(t);
        t.kind = ValueKind::Enum;
        t.word = true;
        t.name = keepName(shortTypeName(typeid(E)));
        t.enumInfo = &enumInfoOf<E>;
        t.parse = [](std::string_view text, void* out) {
            const EnumInfo::Entry* e = enumInfoOf<E>().find(text);
            if (!e) return false;
            *static_cast<E*>(out) = static_cast<E>(e->value);
            return true;
        };
        t.format = [](const void* v, std::string& out) {
            auto value = static_cast<std::int64_t>(*static_cast<const E*>(v));
            std::string_view name = enumInfoOf<E>().nameOf(value);
            out = name.empty() ? std::to_string(value) : std::string(name);
        };
        return t;
    }();
    return type;
}

template <class L>
const ValueType& listValueType() {
    using V = typename L::value_type;
    static_assert(!std::is_same_v<V, bool>,
                  "use std::vector<char> or a record: std::vector<bool> has no addresses");
    static const ValueType type = [] {
        ValueType t;
        fillCommon<L>(t);
        t.kind = ValueKind::List;
        t.name = keepName("list of " + std::string(valueTypeOf<V>().name));
        t.element = &valueTypeOf<V>;
        t.size = [](const void* l) { return static_cast<const L*>(l)->size(); };
        t.resize = [](void* l, std::size_t n) { static_cast<L*>(l)->resize(n); };
        t.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<L*>(l))[i]; };
        return t;
    }();
    return type;
}

template <class L>
const ValueType& arrayValueType() {
    using V = typename L::value_type;
    static const ValueType type = [] {
        ValueType t;
        fillCommon<L>(t);
        t.kind = ValueKind::List;
        t.fixedSize = std::tuple_size_v<L>;
        t.name = keepName(std::to_string(std::tuple_size_v<L>) + " of " + std::string(valueTypeOf<V>().name));
        t.element = &valueTypeOf<V>;
        t.size = [](const void*) { return std::tuple_size_v<L>; };
        t.resize = [](void*, std::size_t) {};
        t.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<L*>(l))[i]; };
        return t;
    }();
    return type;
}

/// A record held by std::shared_ptr: a list of at most one (`<data><Item .../></data>`), empty
/// when the pointer is. A copy copies the record, so every object built from a template or
/// cloned holds one of its own.
template <class P>
const ValueType& sharedRecordValueType() {
    using R = typename P::element_type;
    static const ValueType type = [] {
        ValueType t;
        fillCommon<P>(t);
        t.assign = [](void* dst, const void* src) {
            const P& from = *static_cast<const P*>(src);
            *static_cast<P*>(dst) = from ? std::make_shared<R>(*from) : nullptr;
        };
        t.kind = ValueKind::List;
        t.fixedSize = 1;
        t.name = keepName("shared " + std::string(valueTypeOf<R>().name));
        t.element = &valueTypeOf<R>;
        t.size = [](const void* p) -> std::size_t { return *static_cast<const P*>(p) ? 1 : 0; };
        t.resize = [](void* p, std::size_t n) {
            P& held = *static_cast<P*>(p);
            if (n == 0)
                held.reset();
            else if (!held)
                held = std::make_shared<R>();
        };
        t.at = [](void* p, std::size_t) -> void* { return static_cast<P*>(p)->get(); };
        return t;
    }();
    return type;
}

template <class M>
const ValueType& mapValueType() {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static const ValueType type = [] {
        ValueType t;
        fillCommon<M>(t);
        t.kind = ValueKind::Map;
        t.name = keepName("map of " + std::string(valueTypeOf<V>().name));
        t.key = &valueTypeOf<K>;
        t.element = &valueTypeOf<V>;
        t.size = [](const void* m) { return static_cast<const M*>(m)->size(); };
        t.at = [](void* m, std::size_t i) -> void* { return &static_cast<M*>(m)->valueAt(i); };
        t.keyAt = [](const void* m, std::size_t i) -> const void* {
            return &static_cast<const M*>(m)->keyAt(i);
        };
        t.insert = [](void* m, const void* k) -> void* {
            return &(*static_cast<M*>(m))[*static_cast<const K*>(k)];
        };
        t.resize = [](void* m, std::size_t n) {
            if (n == 0) static_cast<M*>(m)->clear();
        };
        return t;
    }();
    return type;
}

template <class R>
const ValueType& recordValueType() {
    static const ValueType type = [] {
        ValueType t;
        fillCommon<R>(t);
        t.kind = ValueKind::Record;
        t.name = keepName(shortTypeName(typeid(R)));
        t.record = &typeOf<R>;
        return t;
    }();
    return type;
}

template <class X>
const TypeInfo* refTarget() {
    if constexpr (std::is_same_v<X, SceneObject>) {
        return nullptr;
    } else if constexpr (Described<X>) {
        return &typeOf<X>();
    } else {
        return nullptr;
    }
}

template <class R>
const ValueType& refValueType() {
    using X = typename IsRef<R>::Target;
    static const ValueType type = [] {
        ValueType t;
        fillCommon<R>(t);
        t.kind = ValueKind::Reference;
        t.word = true;
        t.name = keepName("reference to " + shortTypeName(typeid(X)));
        t.target = &refTarget<X>;
        t.targetsObject = std::is_same_v<X, SceneObject>;
        t.setRef = [](void* ref, SceneObject* object, Component* component) {
            if constexpr (std::is_same_v<X, SceneObject>) {
                *static_cast<R*>(ref) = object ? R(*object) : R();
            } else {
                X* target = component ? dynamic_cast<X*>(component) : nullptr;
                *static_cast<R*>(ref) = target ? R(*target) : R();
            }
        };
        t.getRef = [](const void* ref, SceneObject*& object, Component*& component) {
            object = nullptr;
            component = nullptr;
            auto* target = static_cast<const R*>(ref)->get();
            if constexpr (std::is_same_v<X, SceneObject>) {
                object = target;
            } else {
                component = target;
            }
        };
        return t;
    }();
    return type;
}

}  // namespace reflect

/// The codec of a field value type.
template <class V>
const ValueType& valueTypeOf() {
    if constexpr (std::is_enum_v<V>) {
        return reflect::enumValueType<V>();
    } else if constexpr (reflect::IsVector<V>::value) {
        return reflect::listValueType<V>();
    } else if constexpr (reflect::IsArray<V>::value) {
        return reflect::arrayValueType<V>();
    } else if constexpr (reflect::IsOrderedMap<V>::value) {
        return reflect::mapValueType<V>();
    } else if constexpr (reflect::IsRef<V>::value) {
        return reflect::refValueType<V>();
    } else if constexpr (reflect::IsSharedRecord<V>::value) {
        return reflect::sharedRecordValueType<V>();
    } else if constexpr (reflect::Described<V>) {
        return reflect::recordValueType<V>();
    } else {
        return ValueCodec<V>::type();
    }
}

/// Parses `text` as a V; false leaves `out` unchanged. Ignores the locale;
/// "12x" is no integer.
template <class V>
bool parseValue(std::string_view text, V& out) {
    const ValueType& t = valueTypeOf<V>();
    return t.parse && t.parse(text, &out);
}
template <class V>
std::string formatValue(const V& value) {
    std::string out;
    const ValueType& t = valueTypeOf<V>();
    if (t.format) t.format(&value, out);
    return out;
}

// ---------------------------------------------------------------- methods

namespace reflect {

template <class M>
struct MethodTraits;
#define RIPPLE_METHOD_TRAITS(QUALIFIERS)          \
    template <class R, class C>                   \
    struct MethodTraits<R (C::*)() QUALIFIERS> {  \
        using Result = R;                         \
        using Arg = void;                         \
        static constexpr bool isStatic = false;   \
    };                                            \
    template <class R, class C, class A>          \
    struct MethodTraits<R (C::*)(A) QUALIFIERS> { \
        using Result = R;                         \
        using Arg = A;                            \
        static constexpr bool isStatic = false;   \
    };
RIPPLE_METHOD_TRAITS()
RIPPLE_METHOD_TRAITS(const)
RIPPLE_METHOD_TRAITS(noexcept)
RIPPLE_METHOD_TRAITS(const noexcept)
#undef RIPPLE_METHOD_TRAITS
template <class R>
struct MethodTraits<R (*)()> {
    using Result = R;
    using Arg = void;
    static constexpr bool isStatic = true;
};
template <class R, class A>
struct MethodTraits<R (*)(A)> {
    using Result = R;
    using Arg = A;
    static constexpr bool isStatic = true;
};
template <class R>
struct MethodTraits<R (*)() noexcept> : MethodTraits<R (*)()> {};
template <class R, class A>
struct MethodTraits<R (*)(A) noexcept> : MethodTraits<R (*)(A)> {};

/// Converts a number or a text argument to `to`; false when it cannot.
bool convertArg(const MethodArg& arg, void* out, const std::type_info& to, const ValueType* toType);
[[noreturn]] void throwBadArg(const MethodInfo& method, const MethodArg& arg);

template <class A>
const ValueType* argValueType() {
    if constexpr (std::is_enum_v<A> || std::is_arithmetic_v<A> || std::is_same_v<A, std::string>) {
        return &valueTypeOf<A>();
    } else {
        return nullptr;
    }
}

/// Starts a routine a method returned, under the method's name so that
/// `stop(name)` finds it.
template <class T, class R>
void finishCall(T* self, R&& result, std::string_view name) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
        if (self) self->start(std::forward<R>(result), std::string(name));
    }
}

template <class T, class M>
void callMethod(const MethodInfo& info, void* object, const MethodArg& arg) {
    using Traits = MethodTraits<M>;
    using Result = typename Traits::Result;
    M fn;
    std::memcpy(static_cast<void*>(&fn), info.function.data(), sizeof fn);
    T* self = static_cast<T*>(object);
    auto run = [&](auto&&... args) -> decltype(auto) {
        if constexpr (Traits::isStatic) {
            return fn(std::forward<decltype(args)>(args)...);
        } else {
            return (self->*fn)(std::forward<decltype(args)>(args)...);
        }
    };
    auto finish = [&](auto&&... args) {
        if constexpr (std::is_void_v<Result>) {
            run(std::forward<decltype(args)>(args)...);
        } else {
            finishCall<T>(Traits::isStatic ? nullptr : self, run(std::forward<decltype(args)>(args)...),
                          info.name);
        }
    };
    if constexpr (std::is_void_v<typename Traits::Arg>) {
        finish();
    } else {
        using A = std::remove_cvref_t<typename Traits::Arg>;
        if (const A* exact = arg.as<A>()) {
            finish(const_cast<A&>(*exact));
        } else if constexpr (std::is_default_constructible_v<A>) {
            A value{};
            if (!arg.empty() && !convertArg(arg, &value, typeid(A), argValueType<A>()))
                throwBadArg(info, arg);
            finish(value);
        } else {
            throwBadArg(info, arg);
        }
    }
}

}  // namespace reflect

// ---------------------------------------------------------------- the builder

/// Handed to `T::describe`; every call adds to T's TypeInfo.
template <class T>
class Type {
public:
    class FieldBuilder {
    public:
        FieldBuilder(TypeInfo& info, std::size_t index) : info_(info), index_(index) {}
        /// Content must set it; a template or table row that leaves it out fails.
        FieldBuilder& required() {
            info_.fields[index_].required = true;
            return *this;
        }
        /// An older name that content may still use.
        FieldBuilder& alias(std::string_view name) {
            info_.fields[index_].aliases.emplace_back(name);
            return *this;
        }

    private:
        TypeInfo& info_;
        std::size_t index_;
    };

    explicit Type(TypeInfo& info) : info_(info) {}

    template <class V, class C>
    FieldBuilder field(std::string_view name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the described class or a base");
        V T::*own = member;
        FieldInfo f;
        f.name = std::string(name);
        f.type = &valueTypeOf<V>();
        f.owner = &info_;
        f.address = [](const FieldInfo& field, void* object) -> void* {
            V T::*m;
            std::memcpy(static_cast<void*>(&m), field.member.data(), sizeof m);
            return &(static_cast<T*>(object)->*m);
        };
        static_assert(sizeof own <= sizeof f.member);
        std::memcpy(f.member.data(), static_cast<const void*>(&own), sizeof own);
        info_.fields.push_back(std::move(f));
        return FieldBuilder(info_, info_.fields.size() - 1);
    }

    /// A member or static function with zero or one argument, callable by name.
    template <class M>
    Type& method(std::string_view name, M function) {
        using Traits = reflect::MethodTraits<M>;
        MethodInfo m;
        m.name = std::string(name);
        m.owner = &info_;
        m.isStatic = Traits::isStatic;
        if constexpr (!std::is_void_v<typename Traits::Arg>) {
            using A = std::remove_cvref_t<typename Traits::Arg>;
            m.argType = &typeid(A);
            m.argValueType = reflect::argValueType<A>();
        }
        m.call = &reflect::callMethod<T, M>;
        static_assert(sizeof function <= sizeof m.function);
        std::memcpy(m.function.data(), static_cast<const void*>(&function), sizeof function);
        info_.methods.push_back(std::move(m));
        return *this;
    }

    /// A described base class whose fields and methods T inherits. Components
    /// that name none inherit from Component.
    template <class B>
    Type& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info_.base = &typeOf<B>();
        info_.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    /// Update order: lower runs first. Default: the base's, or 0.
    Type& order(int value) {
        info_.order = value;
        info_.orderSet = true;
        return *this;
    }

    /// The name content uses, when it is not the class name.
    Type& name(std::string_view value) {
        info_.name = std::string(value);
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

namespace reflect {

/// Order, names and checks once `describe` has run.
void finishType(TypeInfo& info);

template <class C, class T>
void setComponentRoot(TypeInfo& info) {
    if constexpr (Described<C>) {
        if (!info.base) {
            info.base = &typeOf<C>();
            info.toBase = [](void* object) -> void* { return static_cast<C*>(static_cast<T*>(object)); };
        }
    }
}

template <class T>
const TypeInfo& buildType() {
    auto* info = new TypeInfo();  // lives as long as the program
    info->name = shortTypeName(typeid(T));
    info->cppType = &typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->create = []() -> void* { return new T(); };
    }
    info->destroy = [](void* object) { delete static_cast<T*>(object); };
    Type<T> type(*info);
    T::describe(type);
    if constexpr (std::is_base_of_v<Component, T>) {
        info->isComponent = true;
        info->toComponent = [](void* object) -> Component* { return static_cast<T*>(object); };
        info->fromComponent = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        if constexpr (!std::is_same_v<T, Component>) setComponentRoot<Component, T>(*info);
    }
    finishType(*info);
    return *info;
}

}  // namespace reflect

/// The TypeInfo of a described class, built on first use.
template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo& info = reflect::buildType<T>();
    return info;
}
