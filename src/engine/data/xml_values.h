// Reading and writing described values as XML, shared by tables and scenes.
// Engine-internal: game code goes through table.h and templates.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/data/content_errors.h"
#include "engine/data/type_registry.h"

/// A parsed XML document with what errors need: its name and line numbers.
class XmlDocument {
public:
    /// Problems (bad XML) go to `errors`; false when nothing could be read.
    bool parse(std::string text, std::string file, ContentErrors& errors);
    const std::string& file() const { return file_; }
    pugi::xml_node root() const { return doc_.document_element(); }
    int lineOf(pugi::xml_node node) const;
    /// Line of an attribute, found after its element's start.
    int lineOf(pugi::xml_node node, pugi::xml_attribute attribute) const;

private:
    int lineAt(std::size_t offset) const;

    std::string text_;
    std::string file_;
    std::vector<std::size_t> lineStarts_;
    pugi::xml_document doc_;
};

/// Where a value was written, for error messages.
struct XmlPlace {
    const XmlDocument* document = nullptr;
    int line = 0;
};

/// Reads values field by field. Scenes read strictly (an unknown field is a
/// problem); tables ignore unknown elements. References, bindings and
/// templates only mean something in scenes: `readSpecial` handles them.
class XmlValueReader {
public:
    XmlValueReader(ContentErrors& errors, bool strict) : errors_(errors), strict_(strict) {}
    virtual ~XmlValueReader() = default;

    /// Reads element `node` as a `type` into `out`. False after a problem.
    bool readElement(const ValueType& type, const XmlDocument& doc, pugi::xml_node node, void* out,
                     std::string_view what);
    /// Reads text (an attribute) as a `type`.
    bool readText(const ValueType& type, std::string_view text, void* out, XmlPlace place,
                  std::string_view what);
    /// Sets the fields of a record or component from an element's attributes
    /// and child elements; `skip` names attributes that are not fields.
    bool readFields(const TypeInfo& info, void* object, const XmlDocument& doc, pugi::xml_node node,
                    const std::vector<std::string_view>& skip = {});
    /// Sets one field from text.
    bool readField(const TypeInfo& info, void* object, std::string_view name, std::string_view text,
                   XmlPlace place);

    void problem(XmlPlace place, std::string message);
    ContentErrors& errors() { return errors_; }

protected:
    /// References, bindings and templates; the default reports that they do
    /// not belong here.
    virtual bool readSpecial(const ValueType& type, std::string_view text, void* out, XmlPlace place,
                             std::string_view what);

private:
    bool readList(const ValueType& type, std::string_view text, void* out, XmlPlace place,
                  std::string_view what);
    bool fixedCount(const ValueType& type, std::size_t count, XmlPlace place, std::string_view what);
    bool checkRequired(const TypeInfo& info, const std::vector<const FieldInfo*>& set, XmlPlace place);

    ContentErrors& errors_;
    bool strict_;
};

/// Writes `value` as element children of `node`: records field by field,
/// lists one child per entry. With `vectorAxes`, a float vector is written as
/// the children x, y, z (and w), as list files of the utility library hold them.
void writeXmlValue(const ValueType& type, const void* value, pugi::xml_node node, bool vectorAxes = false);
/// The element name of a list entry: "int", "string", "boolean", a record's name.
std::string xmlEntryName(const ValueType& type);
