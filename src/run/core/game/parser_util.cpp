/*
 * Reads the role and store lists from XML through one shared helper, which checks the structure
 * and the ids and returns rows of strings. The two parser methods then turn each row into a record
 * by column position. The boat seat records are described to the engine's type system at the end.
 */
#include "run/core/game/parser_util.h"

#include <array>
#include <functional>

#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/storage/asset_resolver.h"

namespace run_core {

namespace {

/// The entries of `resource` in order, each as its attribute values by `names`; nothing on any failure.
std::optional<std::vector<std::vector<std::string>>> entries(std::string_view resource,
                                                             const std::vector<const char*>& names) {
    auto bytes = AssetResolver(content::root()).readBytes(std::string(resource) + ".xml");
    if (!bytes) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_buffer(bytes->data(), bytes->size())) return std::nullopt;
    pugi::xml_node items = document.child("itemslist").child("items");
    // A present but empty `items` element is no failure: the result is then an empty list, not
    // nullopt.
    if (!items) return std::nullopt;
    std::vector<std::vector<std::string>> out;
    for (pugi::xml_node entry : items.children()) {
        // Stray text between entries is a child node too; without this skip it would lack "id" and
        // fail the read.
        if (entry.type() != pugi::node_element) continue;
        std::vector<std::string> values;
        for (const char* name : names) {
            pugi::xml_attribute value = entry.attribute(name);
            // Only an absent attribute fails; one written as price="" passes as an empty string.
            if (!value) return std::nullopt;
            values.emplace_back(value.value());
        }
        // Column 0 must be the id, so `names` has to start with "id". This check is what lets the
        // callers dereference parseInt(v[0]) without a test.
        if (!text::parseInt(values[0])) return std::nullopt;
        out.push_back(std::move(values));
    }
    return out;
}

}  // namespace

std::optional<std::vector<RoleModel>> ParserUtil::parserRoles() const {
    auto read = entries("data/roles", {"id", "name", "price", "skill", "description", "attr1", "attr2",
                                       "attr3", "attr4", "attr5"});
    if (!read) return std::nullopt;
    std::vector<RoleModel> roles;
    for (const auto& v : *read)
        roles.push_back({*text::parseInt(v[0]), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    return roles;
}

std::optional<std::vector<StoreItemModel>> ParserUtil::parserStoreItems() const {
    auto read = entries("data/store", {"id", "bigspriteName", "smallspriteName", "price", "title",
                                       "description", "buttonspriteName"});
    if (!read) return std::nullopt;
    std::vector<StoreItemModel> items;
    // Columns follow the name list above, so both must change together: v[3] is the price here,
    // but v[2] is for roles.
    for (const auto& v : *read) items.push_back({*text::parseInt(v[0]), v[1], v[2], v[3], v[4], v[5], v[6]});
    return items;
}

}  // namespace run_core

void BoatPoses::describe(Type<BoatPoses>& type) {
    type.field("Pos_Player_I", &BoatPoses::Pos_Player_I);
    type.field("Pos_Player_II", &BoatPoses::Pos_Player_II);
    type.field("Pos_Player_III", &BoatPoses::Pos_Player_III);
}
RIPPLE_TYPE(BoatPoses);

void BoatDates::describe(Type<BoatDates>& type) { type.field("boatPoses", &BoatDates::boatPoses); }
RIPPLE_TYPE(BoatDates);
