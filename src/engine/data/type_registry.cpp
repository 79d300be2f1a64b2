// Stand-in until the registry is built: knows no types.
#include "engine/data/type_registry.h"

#include "engine/core/pending.h"

std::string_view TypeRegistry::nameOf(const std::type_info&) { return {}; }
int TypeRegistry::orderOf(const std::type_info&) { return 0; }
Component* TypeRegistry::createComponent(std::string_view) {
    pending("TypeRegistry::createComponent");
    return nullptr;
}
std::string TypeRegistry::nearestComponentName(std::string_view) { return {}; }
bool TypeRegistry::call(Component&, std::string_view, const std::any&) {
    pending("TypeRegistry::call");
    return false;
}
