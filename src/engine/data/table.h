// XML tables: configuration documents read into described records.
//
// The root element is named after the record ("Item"), or "ArrayOf" + the
// record's name for a list ("ArrayOfItem", one <Item> per row). Every field is
// a child element named after it, in any order; a missing element keeps the
// field's default, an unknown one is ignored. Lists hold one element per entry
// ("<int>3</int>"), enums are written by name, bools as "true"/"false",
// numbers without regard to the locale. A failed read changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/type.h"

class ContentErrors;

namespace table {

/// Reads `xml` into `result`. On any problem `result` keeps its value, the
/// problems go to `errors` (or the log when null) and the answer is false.
bool read(std::string_view xml, const ValueType& type, void* result, std::string_view file = {},
          ContentErrors* errors = nullptr);
/// The document for `value`, UTF-8 with an XML declaration and no byte-order mark.
std::string write(const ValueType& type, const void* value);
/// "ArrayOfItem", "Item".
std::string rootName(const ValueType& type);

template <class T>
bool read(std::string_view xml, T& result, std::string_view file = {}, ContentErrors* errors = nullptr) {
    return read(xml, valueTypeOf<T>(), &result, file, errors);
}
template <class T>
std::string write(const T& value) {
    return write(valueTypeOf<T>(), &value);
}

}  // namespace table
