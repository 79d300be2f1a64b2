#include "road/geometry/materials/track_material_factory.h"

#include <map>

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/road_log.h"
#include "road/geometry/materials/track_material.h"

Ref<TrackMaterialFactory> TrackMaterialFactory::current_;
bool TrackMaterialFactory::initializedAtLeastOnce_ = false;

void TrackMaterialFactory::describe(Type<TrackMaterialFactory>&) {}
RIPPLE_TYPE(TrackMaterialFactory);

void TrackMaterialFactory::onCreated() {
    if (!current_) {
        current_ = *this;
        initializedAtLeastOnce_ = true;
    } else if (current_.get() != this) {
        road_log::error(fmt::format("Two instances of the same singleton '{}'", object().path()));
    }
}

void TrackMaterialFactory::onDestroyed() {
    if (current_.get() == this) current_ = nullptr;
}

TrackMaterialFactory* TrackMaterialFactory::instance() {
    if (!current_) {
        if (TrackMaterialFactory* found = findComponent<TrackMaterialFactory>()) {
            current_ = *found;
            initializedAtLeastOnce_ = true;
        }
    }
    if (!current_ && !initializedAtLeastOnce_) road_log::error("Missing Singleton 'TrackMaterialFactory'");
    return current_.get();
}

bool TrackMaterialFactory::isAvailable() { return isInitialized() || findComponent<TrackMaterialFactory>(); }

void TrackMaterialFactory::dispose() {
    if (TrackMaterialFactory* f = current_.get()) {
        current_ = nullptr;
        destroy(f->object());
    }
}

TrackMaterial* TrackMaterialFactory::getMaterial(TrackMaterialType materialType) const {
    if (!instance()) {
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
    TrackMaterialFactory* f = instance();
    TrackMaterial* m = f ? f->getMaterial(type) : nullptr;
    return m ? m->WAYPOINT_INTERPOLATION_RESOLUTION : 8;
}
