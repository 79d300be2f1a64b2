// Name tables of the enumerations that road records store by member name.
#pragma once

#include <string_view>
#include <type_traits>

template <class E>
struct DataEnumName {
    std::string_view name;
    E value;
};

/// Specialise with `static constexpr DataEnumName<E> names[]`. The first
/// name of a value is the one written; a reader accepts every name (aliases).
template <class E>
struct DataEnumNames;

template <class E>
concept DataEnum = std::is_enum_v<E> && requires {
    DataEnumNames<E>::names;
};

/// A table entry whose name is the member's own identifier.
#define DATA_ENUM_NAME(Enum, member) \
    DataEnumName<Enum> { #member, Enum::member }

/// The stored name of `value`, or empty when it is no declared member.
template <DataEnum E>
constexpr std::string_view dataEnumName(E value) {
    for (const auto& entry : DataEnumNames<E>::names)
        if (entry.value == value) return entry.name;
    return {};
}

/// The member of exactly that name (case-sensitive), if any.
template <DataEnum E>
constexpr bool dataEnumValue(std::string_view name, E& value) {
    for (const auto& entry : DataEnumNames<E>::names)
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    return false;
}
