/*
 * Turns XML into typed values and typed values back into XML, guided by the `ValueType` and
 * `TypeInfo` descriptions. A document is parsed first and keeps its raw text, so that later
 * problems can name a file and a line. The reader picks a route by value kind and calls itself for
 * entries, map values and record fields, carrying a path such as `Item.sizes[2]` for its messages.
 * Lists, maps and records are read into a temporary that replaces the target only when all of it
 * was read. Problems are collected in `errors_` while reading goes on, so one pass can report
 * several. The writer walks the same descriptions.
 */
#include "engine/data/xml_values.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/nearest_name.h"
#include "engine/data/type.h"

namespace {

using text::trim;

/// A value made fresh, read into, and assigned only when the whole read worked.
struct Scratch {
    const ValueType& type;
    void* value;
    // The value comes from the type's own `create` and must go back through its `destroy`, as its
    // C++ type is unknown here. Copying is deleted because two owners would destroy the same value
    // twice.
    explicit Scratch(const ValueType& t) : type(t), value(t.create()) {}
    ~Scratch() { type.destroy(value); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

/// Vectors written as <pos><x>1</x><y>2</y><z>0</z></pos> read as "1 2 0".
std::string componentText(pugi::xml_node node) {
    static constexpr const char* axes[] = {"x", "y", "z", "w"};
    std::string text;
    for (const char* axis : axes) {
        pugi::xml_node c = node.child(axis);
        // Axes are looked up by name in the order x, y, z, w, so the order of the children does
        // not matter. The first absent axis ends the text: with x and z but no y, only the x value
        // is returned, and the vector's parse then sees too few numbers.
        if (!c) break;
        if (!text.empty()) text += ' ';
        text += trim(c.child_value());
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- documents

bool XmlDocument::parse(std::string text, std::string file, ContentErrors& errors) {
    text_ = std::move(text);
    file_ = std::move(file);
    lineStarts_ = {0};
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    // `load_buffer` parses a copy, so `text_` stays intact for the line lookups. `parse_default`
    // drops comments and text that is only white space; `readElement` relies on this when it tests
    // whether the first child of an indented element is an element.
    pugi::xml_parse_result result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default);
    if (!result) {
        // A negative offset is raised to 0 first, because the cast to `std::size_t` would turn it
        // into a huge number.
        errors.add(file_, lineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset))),
                   fmt::format("bad XML: {}", result.description()));
        return false;
    }
    if (!root()) {
        errors.add(file_, 1, "no root element");
        return false;
    }
    return true;
}

int XmlDocument::lineAt(std::size_t offset) const {
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return static_cast<int>(it - lineStarts_.begin());
}

int XmlDocument::lineOf(pugi::xml_node node) const {
    std::ptrdiff_t offset = node.offset_debug();
    return offset < 0 ? 0 : lineAt(static_cast<std::size_t>(offset));
}

int XmlDocument::lineOf(pugi::xml_node node, pugi::xml_attribute attribute) const {
    std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    std::size_t start = static_cast<std::size_t>(offset);
    std::size_t end = text_.find('>', start);
    std::string key = std::string(attribute.name());
    // pugixml gives no offset for attributes, so the name is searched for in the raw text of the
    // tag. A match counts only with white space before it and '=' after it: looking for `x` in
    // `pos max="3" x="1"` passes over the x that ends `max`. When nothing fits, the line of the
    // tag itself is returned.
    for (std::size_t at = text_.find(key, start); at != std::string::npos && at < end;
         at = text_.find(key, at + 1)) {
        std::size_t after = at + key.size();
        while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t')) ++after;
        bool boundary = at > 0 && (text_[at - 1] == ' ' || text_[at - 1] == '\n' || text_[at - 1] == '\t' ||
                                   text_[at - 1] == '\r');
        if (boundary && after < text_.size() && text_[after] == '=') return lineAt(at);
    }
    return lineAt(start);
}

// ---------------------------------------------------------------- reading

void XmlValueReader::problem(XmlPlace place, std::string message) {
    // A place may come without a document; the problem is then recorded under an empty file name.
    errors_.add(place.document ? place.document->file() : std::string(), place.line, std::move(message));
}

// Refuses the value and leaves the target alone. `readText` sends both references and bindings
// here, whether they came from an attribute or an element.
bool XmlValueReader::readSpecial(const ValueType& type, std::string_view text, void*, XmlPlace place,
                                 std::string_view what) {
    problem(place, fmt::format("{} ({}) can only be set in a scene or template", what, type.name));
    return false;
}

bool XmlValueReader::readText(const ValueType& type, std::string_view text, void* out, XmlPlace place,
                              std::string_view what) {
    switch (type.kind) {
        case ValueKind::Scalar:
        case ValueKind::Enum: {
            // `parse` may be null, as unused entries of a `ValueType` are, and that is reported
            // like text that did not parse. Both scalars and enums leave `out` unchanged on
            // failure.
            if (type.parse && type.parse(text, out)) return true;
            std::string hint;
            // The name is trimmed only for the comparison with the table; the message quotes the
            // text as it was written.
            if (type.kind == ValueKind::Enum) hint = didYouMean(trim(text), type.enumInfo().names());
            problem(place, fmt::format("{} is no {}: \"{}\"{}", what, type.name, text, hint));
            return false;
        }
        case ValueKind::List:
            return readList(type, text, out, place, what);
        case ValueKind::Record:
            problem(place,
                    fmt::format("{} is a {}: write it as an element with its fields", what, type.name));
            return false;
        case ValueKind::Map:
            problem(place,
                    fmt::format("{} is a map: write it as an element of <item key=\"...\"> entries", what));
            return false;
        case ValueKind::Reference:
        case ValueKind::Binding:
            return readSpecial(type, text, out, place, what);
    }
    return false;
}

// Has to run before `resize`, as both list readers do, so that a fixed-size array is never asked
// for another count. A `fixedSize` of 0 accepts any count.
bool XmlValueReader::fixedCount(const ValueType& type, std::size_t count, XmlPlace place,
                                std::string_view what) {
    if (type.fixedSize == 0 || count == type.fixedSize) return true;
    problem(place, fmt::format("{} takes {} entries, not {}", what, type.fixedSize, count));
    return false;
}

bool XmlValueReader::readList(const ValueType& type, std::string_view text, void* out, XmlPlace place,
                              std::string_view what) {
    const ValueType& element = type.element();
    std::vector<std::string_view> pieces;
    text = trim(text);
    // A single ';' anywhere makes it the only separator, even for word types: "1 2; 3" gives the
    // pieces "1 2" and "3", and the first is not split again.
    if (text.find(';') != std::string_view::npos) {
        std::size_t start = 0;
        while (true) {
            std::size_t end = text.find(';', start);
            pieces.push_back(trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // Only one empty piece is dropped, and only at the end. "a;;b" keeps its empty middle
        // entry and "a; b;;" an empty third one, which the element type then has to accept or
        // refuse.
        if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();  // "a; b;" ends a list
    } else if (element.word) {
        std::size_t i = 0;
        while (i < text.size()) {
            // Runs of separators count as one, so "1, 2,,3" gives three pieces and no empty ones.
            while (i < text.size() &&
                   (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n'))
                ++i;
            std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t' && text[i] != '\n')
                ++i;
            if (i > start) pieces.push_back(text.substr(start, i - start));
        }
    } else if (!text.empty()) {
        // An element type whose text may hold spaces is not split without a ';': "1 2 3" in a list
        // of Vector3 is one vector. Empty text gives no pieces and so an empty list.
        pieces.push_back(text);
    }
    if (!fixedCount(type, pieces.size(), place, what)) return false;
    Scratch list(type);
    type.resize(list.value, pieces.size());
    bool ok = true;
    // `readText` stands before `&& ok` so that it runs for each piece even after one has failed;
    // the other way round only the first bad entry would be reported.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        ok =
            readText(element, pieces[i], type.at(list.value, i), place, fmt::format("{}[{}]", what, i)) && ok;
    if (ok) type.assign(out, list.value);
    return ok;
}

bool XmlValueReader::readElement(const ValueType& type, const XmlDocument& doc, pugi::xml_node node,
                                 void* out, std::string_view what) {
    XmlPlace place{&doc, doc.lineOf(node)};
    switch (type.kind) {
        case ValueKind::Scalar:
        case ValueKind::Enum:
        case ValueKind::Reference:
        case ValueKind::Binding: {
            // Children named after the axes are joined into the text form, so the same parse
            // serves both spellings. Without an x child the joined text is empty and the element's
            // own text is used, which is "" for an empty element.
            if (node.first_child().type() == pugi::node_element) {
                std::string text = componentText(node);
                if (!text.empty()) return readText(type, text, out, place, what);
            }
            return readText(type, node.child_value(), out, place, what);
        }
        case ValueKind::List: {
            // Without child elements the content is read as list text, so a list can be written
            // inline. An empty element therefore gives an empty list.
            if (!node.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
                return readText(type, node.child_value(), out, place, what);
            const ValueType& element = type.element();
            Scratch list(type);
            std::size_t count = 0;
            // Entries are counted first because the list is sized once, before any slot address is
            // taken. The names of the child elements are not checked.
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) ++count;
            if (!fixedCount(type, count, place, what)) return false;
            type.resize(list.value, count);
            bool ok = true;
            std::size_t i = 0;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                ok = readElement(element, doc, child, type.at(list.value, i),
                                 fmt::format("{}[{}]", what, i)) &&
                     ok;
                ++i;
            }
            if (ok) type.assign(out, list.value);
            return ok;
        }
        case ValueKind::Map: {
            const ValueType& keyType = type.key();
            Scratch map(type);
            bool ok = true;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                XmlPlace at{&doc, doc.lineOf(child)};
                pugi::xml_attribute keyText = child.attribute("key");
                if (!keyText) {
                    problem(at, fmt::format("{}: a map entry needs key=\"...\"", what));
                    ok = false;
                    continue;
                }
                Scratch key(keyType);
                std::string entry = fmt::format("{}[{}]", what, keyText.value());
                if (!readText(keyType, keyText.value(), key.value, at, entry)) {
                    ok = false;
                    continue;
                }
                // A repeated key returns the existing slot, so the later entry is read over the
                // earlier one. For records this merges: an item with key "a" setting x and another
                // with key "a" setting y leave one record with both. The slot is used only until
                // the next insert, which might move it.
                void* slot = type.insert(map.value, key.value);
                const ValueType& element = type.element();
                if (element.kind == ValueKind::Record) {
                    // A record's fields are read straight from the item, whose `key` attribute
                    // belongs to the map and must not be taken for a field. Other value types use
                    // a `value` attribute if there is one, else the item's content.
                    ok = readFields(element.record(), slot, doc, child, {"key"}) && ok;
                } else if (pugi::xml_attribute value = child.attribute("value")) {
                    ok = readText(element, value.value(), slot, at, entry) && ok;
                } else {
                    ok = readElement(element, doc, child, slot, entry) && ok;
                }
            }
            if (ok) type.assign(out, map.value);
            return ok;
        }
        case ValueKind::Record: {
            // The record starts from defaults and is assigned as a whole, so fields the element
            // leaves out return to their defaults instead of keeping what the target held.
            Scratch record(type);
            if (!readFields(type.record(), record.value, doc, node)) return false;
            type.assign(out, record.value);
            return true;
        }
    }
    return false;
}

bool XmlValueReader::readField(const TypeInfo& info, void* object, std::string_view name,
                               std::string_view text, XmlPlace place) {
    const FieldInfo* field = info.findField(name);
    if (!field) {
        if (strict_)
            problem(place,
                    fmt::format("no field {} on {}{}", name, info.name, didYouMean(name, info.fieldNames())));
        // An unknown name counts as success when the reader is not strict, so the caller carries
        // on as if it were absent.
        return !strict_;
    }
    void* at = info.address(object, *field);
    return readText(*field->type, text, at, place, fmt::format("{}.{}", info.name, field->name));
}

// Writes straight into `object`, so fields that were read stay set even when the result is false.
// `skip` applies to attributes only, not to child elements.
bool XmlValueReader::readFields(const TypeInfo& info, void* object, const XmlDocument& doc,
                                pugi::xml_node node, const std::vector<std::string_view>& skip) {
    bool ok = true;
    std::vector<const FieldInfo*> set;
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
        if (name.starts_with("xmlns") || name.starts_with("xsi:")) continue;
        XmlPlace place{&doc, doc.lineOf(node, attribute)};
        ok = readField(info, object, name, attribute.value(), place) && ok;
        // The field is noted even if its value was bad, so that `checkRequired` does not report it
        // a second time as missing.
        if (const FieldInfo* f = info.findField(name)) set.push_back(f);
    }
    // Children are read after the attributes, so a field given both ways ends with the child's
    // value if that reads. A repeated list element replaces the earlier list and does not add to
    // it.
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // Writers mark an absent value so; the field keeps its default.
        if (std::string_view(child.attribute("xsi:nil").value()) == "true") continue;
        // A nil child has been passed over by now and never reaches `set`, so a required field
        // marked nil is still reported as missing.
        std::string_view name = child.name();
        const FieldInfo* field = info.findField(name);
        if (!field) {
            if (strict_) {
                problem({&doc, doc.lineOf(child)}, fmt::format("no field {} on {}{}", name, info.name,
                                                               didYouMean(name, info.fieldNames())));
                ok = false;
            }
            continue;
        }
        void* at = info.address(object, *field);
        ok = readElement(*field->type, doc, child, at, fmt::format("{}.{}", info.name, field->name)) && ok;
        set.push_back(field);
    }
    // The check is called before `&& ok` so that missing fields are reported along with bad ones.
    return checkRequired(info, set, {&doc, doc.lineOf(node)}) && ok;
}

bool XmlValueReader::checkRequired(const TypeInfo& info, const std::vector<const FieldInfo*>& set,
                                   XmlPlace place) {
    bool ok = true;
    for (const FieldInfo* f : info.allFields()) {
        // Fields are compared by address. A field set through an alias resolves to the same
        // `FieldInfo`, so it counts as set.
        if (!f->required || std::find(set.begin(), set.end(), f) != set.end()) continue;
        problem(place, fmt::format("{} needs {}", info.name, f->name));
        ok = false;
    }
    return ok;
}

// ---------------------------------------------------------------- writing

std::string xmlEntryName(const ValueType& type) {
    if (type.kind == ValueKind::Record) return type.record().name;
    if (type.kind == ValueKind::Enum) return type.enumInfo().name;
    // Nested lists stack the prefix: the entries of a list of int are `int`, those of a list of
    // such lists `ArrayOfInt`, and one level further `ArrayOfArrayOfInt`.
    if (type.kind == ValueKind::List)
        return "ArrayOf" + [&] {
            std::string inner = xmlEntryName(type.element());
            if (!inner.empty())
                inner[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(inner[0])));
            return inner;
        }();
    // These are chosen by C++ type, as the names made for error messages can differ: `unsigned` is
    // "unsigned int" there but `unsignedInt` here, an element name that holds no space.
    const std::type_info& t = *type.cppType;
    if (t == typeid(int)) return "int";
    if (t == typeid(bool)) return "boolean";
    if (t == typeid(float)) return "float";
    if (t == typeid(double)) return "double";
    if (t == typeid(long) || t == typeid(long long)) return "long";
    if (t == typeid(unsigned)) return "unsignedInt";
    if (t == typeid(std::string)) return "string";
    return std::string(type.name);
}

void writeXmlValue(const ValueType& type, const void* value, pugi::xml_node node, bool vectorAxes) {
    switch (type.kind) {
        case ValueKind::Scalar:
        case ValueKind::Enum: {
            std::string text;
            type.format(value, text);
            // With `vectorAxes` the formatted text "1 2 0" is split into children x, y and z, the
            // form `componentText` reads back. Integer vectors, colours held in other types and
            // rotations do not match these names and stay plain text.
            if (vectorAxes && (type.name == "Vector2" || type.name == "Vector3" || type.name == "Vector4")) {
                static constexpr const char* axes[] = {"x", "y", "z", "w"};
                size_t axis = 0;
                for (std::string_view part : text::split(text, ' '))
                    if (!part.empty() && axis < 4)
                        node.append_child(axes[axis++]).text().set(std::string(part).c_str());
                return;
            }
            node.text().set(text.c_str());
            return;
        }
        case ValueKind::List: {
            const ValueType& element = type.element();
            std::string entry = xmlEntryName(element);
            std::size_t n = type.size(value);
            // `at` takes a non-const list, so the const is cast away; the entry is only read. An
            // empty list writes no children and reads back as empty.
            for (std::size_t i = 0; i < n; ++i)
                writeXmlValue(element, type.at(const_cast<void*>(value), i), node.append_child(entry.c_str()),
                              vectorAxes);
            return;
        }
        case ValueKind::Map: {
            const ValueType& keyType = type.key();
            const ValueType& element = type.element();
            std::size_t n = type.size(value);
            for (std::size_t i = 0; i < n; ++i) {
                pugi::xml_node item = node.append_child("item");
                std::string key;
                keyType.format(type.keyAt(value, i), key);
                item.append_attribute("key").set_value(key.c_str());
                // The value is written into the item itself, so a record's fields become children
                // beside the `key` attribute, as `readElement` expects.
                writeXmlValue(element, type.at(const_cast<void*>(value), i), item, vectorAxes);
            }
            return;
        }
        case ValueKind::Record: {
            const TypeInfo& info = type.record();
            // Base class fields come first, each under its current name, so content read through
            // an alias is written back with the new one.
            for (const FieldInfo* f : info.allFields()) {
                const void* at = info.address(const_cast<void*>(value), *f);
                writeXmlValue(*f->type, at, node.append_child(f->name.c_str()), vectorAxes);
            }
            return;
        }
        case ValueKind::Reference:
        case ValueKind::Binding:
            return;  // scene-only values are not written to tables
    }
}
