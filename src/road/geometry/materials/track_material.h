// Everything surface-specific that road geometry needs: the atlas layout of
// the floor, wall, hill, cave and shoulder textures, the interpolation
// spacing and the river mesh spacing. Rectangles are in atlas pixels from the
// top-left corner; lengths are road units covered by one texture pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "road/geometry/materials/track_material_type.h"

class Material;
template <class T>
class Type;

/// A rectangle in atlas pixels, y counted downwards from the top row.
struct TextureRect {
    static void describe(Type<TextureRect>& type);
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
};

/// One road shoulder strip, innermost first in its side's list.
struct RoadShoulderTextureAttribute {
    static void describe(Type<RoadShoulderTextureAttribute>& type);
    TextureRect textureRect;
    float textureLen = 32;
    float shoulderWidth = 0;
    /// Degrees; 0 lies across the road, positive rises outwards along the normal.
    float angle = 0;
    bool isFlipX = false;  ///< mirror the rectangle across the strip
    bool isFlipY = false;  ///< mirror the rectangle along the road
};

/// A component on a child of the scene's `TrackMaterialFactory` object, one per surface type.
class TrackMaterial : public Component {
public:
    static void describe(Type<TrackMaterial>& type);

    int WAYPOINT_INTERPOLATION_RESOLUTION = 8;  ///< road units between interpolated waypoints
    float RIVER_MESH_WIDTH = 2;                 ///< road units between river vertices across the road
    TrackMaterialType type = TrackMaterialType::Snow;
    /// Shoulders, walls, and the road unless `isOpenRoadMaterial`. May be empty.
    std::shared_ptr<Material> material;
    /// The road surface when `isOpenRoadMaterial` is set. May be empty.
    std::shared_ptr<Material> otherMaterial;
    bool isOpenRoadMaterial = false;
    float TextureWidth = 1024;   ///< pixels
    float TextureHeight = 1024;  ///< pixels
    TextureRect FloorTextureRect{0, 32, 512, 64};
    float FloorTextureLen = 32;
    std::vector<RoadShoulderTextureAttribute> leftRoadShoulder;   ///< may be empty
    std::vector<RoadShoulderTextureAttribute> rightRoadShoulder;  ///< may be empty
    TextureRect WallTextureRect{0, 257, 254, 256};
    float WallTextureLen = 128;
    float WallTextureMinHeight = 200;
    TextureRect CaveTextureRect{0, 160, 512, 64};
    float CaveTextureLen = 32;
    float CaveTextureWall = 0.25f;  ///< fraction of the rectangle's width per wall
    TextureRect HillTextureRect{257, 273, 254, 94};
    float HillTextureLen = 128;
    float HillTextureMinHeight = 200;
    TextureRect BigCaveTextureRect{0, 160, 512, 64};
    float BigCaveTextureLen = 32;
    float BigCaveTextureWall = 0.25f;
    /// Scenes write colours, not materials: when `material` is empty at creation it becomes a
    /// "Lit" material of this "_Color"; when `otherMaterial` is empty and `isOpenRoadMaterial`
    /// is set it becomes "Water" with the three water colours (RGBA, 0..1).
    glm::vec4 bankColor{1};
    glm::vec4 deepColor{0.05f, 0.36f, 0.78f, 1};
    glm::vec4 shallowColor{0.2f, 0.85f, 0.88f, 1};
    glm::vec4 foamColor{1};

    /// Called every frame by each chunk that uses the material.
    virtual void DynamicMaterial(float realTimeSeconds) {}
    virtual bool isWater() const { return false; }

protected:
    void onCreated() override;
};

/// A water surface whose waves scroll.
class TrackMaterialWater : public TrackMaterial {
public:
    static void describe(Type<TrackMaterialWater>& type);

    float WaterTextureLen = 64;         ///< road length of one texture pass
    float WaterTextureWidth = 64;       ///< road width of one texture repeat
    glm::vec2 WaterSpeed{0.1f, 0.05f};  ///< wave offset per second

    /// The "_WaveOffset" value at a real time in seconds.
    glm::vec4 waveOffsetAt(float realTimeSeconds) const;
    /// Sets "_WaveOffset" on `material` (`otherMaterial` is not animated).
    void DynamicMaterial(float realTimeSeconds) override;
    bool isWater() const override { return true; }

    /// The value last set (also without a material).
    glm::vec4 waveOffset{0};
};
