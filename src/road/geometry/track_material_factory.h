// Finds the track material of a surface type among the factory's children.
// One factory per scene; the table is rebuilt on every lookup, so adding or
// re-typing a child takes effect at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "road/geometry/track_material.h"

class TrackMaterialFactory {
public:
    /// A child of the factory; `material` is null for a child without one.
    struct Child {
        std::string name;
        std::shared_ptr<TrackMaterial> material;
    };

    /// Becomes the instance unless one exists (which is reported).
    TrackMaterialFactory();
    ~TrackMaterialFactory();
    TrackMaterialFactory(const TrackMaterialFactory&) = delete;
    TrackMaterialFactory& operator=(const TrackMaterialFactory&) = delete;

    std::vector<Child> children;

    /// The scene's factory, or null (reported once) when there is none.
    static TrackMaterialFactory* instance();
    static bool isInitialized() { return current_ != nullptr; }
    /// The first child of that type; null when the type has no child.
    std::shared_ptr<TrackMaterial> getMaterial(TrackMaterialType materialType) const;

    /// The interpolation spacing of a type, 8 when the scene lacks its material.
    static int interpolationResolution(TrackMaterialType type);

private:
    static TrackMaterialFactory* current_;
    static bool initializedAtLeastOnce_;
};
