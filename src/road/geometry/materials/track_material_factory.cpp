/*
 * Looks up a surface's material by scanning the factory object's children, and derives the
 * waypoint spacing from the result. Faulty children are logged and skipped, so one bad child does
 * not hide the others.
 */
#include "road/geometry/materials/track_material_factory.h"

#include <map>

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/road_log.h"
#include "road/geometry/materials/track_material.h"

void TrackMaterialFactory::describe(Type<TrackMaterialFactory>&) {}
RIPPLE_TYPE(TrackMaterialFactory);

TrackMaterial* TrackMaterialFactory::GetMaterial(TrackMaterialType materialType) const {
    if (!Instance()) {
        road_log::error("No TrackMaterialFactory found!!");
        return nullptr;
    }
    std::map<TrackMaterialType, TrackMaterial*> table;
    for (SceneObject* child : object().children()) {
        auto* material = child->getComponent<TrackMaterial>();
        if (!material) {
            road_log::error(
                fmt::format("The child '{}' doesn't contain an 'TrackMaterial' component", child->name()));
            continue;
        }
        // The first child in order wins. With children typed Snow, River, Snow, the third is
        // reported and a lookup of Snow gives the first.
        if (table.count(material->type)) {
            road_log::error(fmt::format("Duplicated track material type '{}' in child '{}'",
                                        dataEnumName(material->type), child->name()));
            continue;
        }
        table[material->type] = material;
    }
    auto it = table.find(materialType);
    return it == table.end() ? nullptr : it->second;
}

int TrackMaterialFactory::interpolationResolution(TrackMaterialType type) {
    TrackMaterialFactory* f = Instance();
    // Without a factory GetMaterial is not called, so this path falls back to 8 without logging an
    // error.
    TrackMaterial* m = f ? f->GetMaterial(type) : nullptr;
    return m ? m->WAYPOINT_INTERPOLATION_RESOLUTION : 8;
}
