/*
 * Answers material lookups from the children of the one current factory. The constructor claims
 * the static pointer and the destructor releases it, so lookups depend on a factory being alive at
 * that moment.
 */
#include "road/geometry/track_material_factory.h"

#include <map>

#include <fmt/core.h>

#include "road/format/road_log.h"

TrackMaterialFactory* TrackMaterialFactory::current_ = nullptr;
bool TrackMaterialFactory::initializedAtLeastOnce_ = false;

namespace {
const char* typeName(TrackMaterialType t) {
    switch (t) {
        case TrackMaterialType::Snow:
            return "Snow";
        case TrackMaterialType::Water:
            return "Water";
        case TrackMaterialType::River:
            return "River";
        case TrackMaterialType::shibancaodi:
            return "shibancaodi";
        case TrackMaterialType::tiegui:
            return "tiegui";
    }
    return "?";
}
}  // namespace

TrackMaterialFactory::TrackMaterialFactory() {
    if (!current_) {
        current_ = this;
        initializedAtLeastOnce_ = true;
    } else {
        // The later object still exists but is not current, and it does not take over when the
        // first one is destroyed.
        road_log::error("Two instances of the same singleton 'TrackMaterialFactory'");
    }
}

TrackMaterialFactory::~TrackMaterialFactory() {
    // Destroying a rejected second factory must leave the first one in place.
    if (current_ == this) current_ = nullptr;
}

TrackMaterialFactory* TrackMaterialFactory::instance() {
    // Logged only until a first factory has existed; afterwards a null result is silent, for
    // instance during teardown.
    if (!current_ && !initializedAtLeastOnce_) road_log::error("Missing Singleton 'TrackMaterialFactory'");
    return current_;
}

std::shared_ptr<TrackMaterial> TrackMaterialFactory::getMaterial(TrackMaterialType materialType) const {
    if (!instance()) {
        road_log::error("No TrackMaterialFactory found!!");
        return nullptr;
    }
    std::map<TrackMaterialType, std::shared_ptr<TrackMaterial>> table;
    for (const Child& child : children) {
        if (!child.material) {
            road_log::error(
                fmt::format("The child '{}' doesn't contain an 'TrackMaterial' component", child.name));
            continue;
        }
        // The order of the children decides: with two Snow children the second is logged and
        // skipped.
        if (table.count(child.material->type)) {
            road_log::error(fmt::format("Duplicated track material type '{}' in child '{}'",
                                        typeName(child.material->type), child.name));
            continue;
        }
        table[child.material->type] = child.material;
    }
    auto it = table.find(materialType);
    return it == table.end() ? nullptr : it->second;
}

int TrackMaterialFactory::interpolationResolution(TrackMaterialType type) {
    TrackMaterialFactory* f = instance();
    std::shared_ptr<TrackMaterial> m = f ? f->getMaterial(type) : nullptr;
    // The fallback is read from a default-built TrackMaterial, so it follows that type's own
    // initial value.
    return m ? m->WAYPOINT_INTERPOLATION_RESOLUTION : TrackMaterial{}.WAYPOINT_INTERPOLATION_RESOLUTION;
}
