// Forward declarations for headers that declare `describe` functions, so a
// component's header names `Type<T>` without pulling in the reflection builder.
#pragma once

template <class T>
class Type;
template <class E>
class Enum;
struct TypeInfo;
struct FieldInfo;
struct MethodInfo;
struct ValueType;
class MethodArg;
/// Specialised, with `static const ValueType& type();`, by every scalar field type.
template <class V>
struct ValueCodec;
