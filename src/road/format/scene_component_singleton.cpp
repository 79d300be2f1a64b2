/*
 * Words the singleton errors outside the template and logs them as errors.
 */
#include "road/format/scene_component_singleton.h"

#include <string>

#include "engine/data/type_registry.h"
#include "road/format/road_log.h"

namespace scene_singleton {

void reportSecond(const Component& second) {
    road_log::error("Two instances of the same singleton '" + second.object().path() + "'");
}

void reportMissing(const std::type_info& type) {
    // Null for a class the registry does not know; the compiler's own type name then stands in.
    const TypeInfo* info = TypeRegistry::find(type);
    road_log::error("Missing Singleton '" + (info ? info->name : std::string(type.name())) + "'");
}

}  // namespace scene_singleton
