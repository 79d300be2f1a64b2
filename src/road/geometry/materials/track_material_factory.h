// Finds the track material of a surface type among the children of the
// factory's object. One factory per scene, the road library's scene
// singleton; the table is rebuilt on every lookup, so adding or re-typing a
// child takes effect at once.
#pragma once

#include "road/format/scene_component_singleton.h"
#include "road/geometry/materials/track_material_type.h"

class TrackMaterial;
template <class T>
class Type;

class TrackMaterialFactory : public SceneComponentSingleton<TrackMaterialFactory> {
public:
    static void describe(Type<TrackMaterialFactory>& type);

    /// The first child's material of that type; null when no child has that
    /// type, and (reported) when the scene has no factory.
    TrackMaterial* GetMaterial(TrackMaterialType materialType) const;

    /// The interpolation spacing of a type, 8 when the scene lacks its material.
    static int interpolationResolution(TrackMaterialType type);
};
