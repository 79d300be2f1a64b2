// Finds the track material of a surface type among the children of the
// factory's object. One factory per scene; the table is rebuilt on every
// lookup, so adding or re-typing a child takes effect at once.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "road/geometry/materials/track_material_type.h"

class TrackMaterial;
template <class T>
class Type;

class TrackMaterialFactory : public Component {
public:
    static void describe(Type<TrackMaterialFactory>& type);

    /// The scene's factory, found on first use; null (reported while none was
    /// ever found) when the scene has none.
    static TrackMaterialFactory* instance();
    static bool isInitialized() { return static_cast<bool>(current_); }
    /// Initialised, or a factory stands in the scene.
    static bool isAvailable();
    /// Destroys the factory's object and forgets it.
    static void dispose();
    /// The first child's material of that type; null when no child has that type.
    TrackMaterial* getMaterial(TrackMaterialType materialType) const;

    /// The interpolation spacing of a type, 8 when the scene lacks its material.
    static int interpolationResolution(TrackMaterialType type);

private:
    void onCreated() override;
    void onDestroyed() override;

    static Ref<TrackMaterialFactory> current_;
    static bool initializedAtLeastOnce_;
};
