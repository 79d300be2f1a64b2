/*
 * Reads an XML document into a described value and writes one back. Both ways take the root
 * element's name from rootName(), so a document from write() has the root that read() expects. The
 * fields themselves are left to the XML value reader and writer.
 */
#include "engine/data/table.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/content_errors.h"
#include "engine/data/xml_values.h"

std::string table::rootName(const ValueType& type) { return xmlEntryName(type); }

bool table::read(std::string_view xml, const ValueType& type, void* result, std::string_view file,
                 ContentErrors* errors) {
    // Problems are gathered here first, so that they can go to the caller's list or, without one,
    // to the log as one message.
    ContentErrors found;
    XmlDocument doc;
    bool ok = false;
    if (doc.parse(std::string(xml), std::string(file), found)) {
        std::string expected = rootName(type);
        if (doc.root().name() != expected) {
            found.add(std::string(file), doc.lineOf(doc.root()),
                      fmt::format("the root is <{}>, not <{}>", doc.root().name(), expected));
        } else {
            XmlValueReader reader(found, false);
            ok = reader.readElement(type, doc, doc.root(), result, expected);
        }
    }
    if (!found.empty()) {
        if (errors) {
            errors->append(found);
        } else {
            Console::error("{}", found.text());
        }
    }
    return ok;
}

std::string table::write(const ValueType& type, const void* value) {
    pugi::xml_document doc;
    // Appended before the root, as XML wants the declaration first.
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    writeXmlValue(type, value, doc.append_child(rootName(type).c_str()));
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}
