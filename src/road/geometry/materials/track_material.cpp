/*
 * Registers the track material types and their fields with the engine, builds default materials
 * from the stored colours, and scrolls the water waves. A scene's values reach the members through
 * the describe functions, and onCreated then fills in whichever material pointers are still empty.
 * After that, DynamicMaterial writes the current wave offset into the material on each call.
 */
#include "road/geometry/materials/track_material.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "road/geometry/math/road_math.h"

// Folds speed times time with a length of 1, separately for x and y. At 4 seconds the default
// speeds feed in 0.4 and 0.2.
glm::vec4 TrackMaterialWater::waveOffsetAt(float t) const {
    return {roadmath::pingPong(WaterSpeed.x * t, 1), roadmath::pingPong(WaterSpeed.y * t, 1), 0, 0};
}

void TrackMaterialWater::DynamicMaterial(float t) {
    // Computed from the absolute time, not added to the last value, so several chunks sharing this
    // material can call it in one frame without speeding up the waves.
    waveOffset = waveOffsetAt(t);
    if (material) material->setVector("_WaveOffset", waveOffset);
}

// These names are kept separately from the DataEnumNames table used for chunk records, so a new
// surface type has to be added to both.
void describe(Enum<TrackMaterialType>& e) {
    e.value("Snow", TrackMaterialType::Snow)
        .value("Water", TrackMaterialType::Water)
        .value("River", TrackMaterialType::River)
        .value("shibancaodi", TrackMaterialType::shibancaodi)
        .value("tiegui", TrackMaterialType::tiegui);
}

void TextureRect::describe(Type<TextureRect>& type) {
    type.field("x", &TextureRect::x);
    type.field("y", &TextureRect::y);
    type.field("width", &TextureRect::width);
    type.field("height", &TextureRect::height);
}
RIPPLE_TYPE(TextureRect);

void RoadShoulderTextureAttribute::describe(Type<RoadShoulderTextureAttribute>& type) {
    type.field("textureRect", &RoadShoulderTextureAttribute::textureRect);
    type.field("textureLen", &RoadShoulderTextureAttribute::textureLen);
    type.field("shoulderWidth", &RoadShoulderTextureAttribute::shoulderWidth);
    type.field("angle", &RoadShoulderTextureAttribute::angle);
    type.field("isFlipX", &RoadShoulderTextureAttribute::isFlipX);
    type.field("isFlipY", &RoadShoulderTextureAttribute::isFlipY);
}
RIPPLE_TYPE(RoadShoulderTextureAttribute);

// The material and otherMaterial pointers are not registered; the colours at the end of the list
// are what onCreated builds them from.
void TrackMaterial::describe(Type<TrackMaterial>& type) {
    type.field("WAYPOINT_INTERPOLATION_RESOLUTION", &TrackMaterial::WAYPOINT_INTERPOLATION_RESOLUTION);
    type.field("RIVER_MESH_WIDTH", &TrackMaterial::RIVER_MESH_WIDTH);
    type.field("type", &TrackMaterial::type);
    type.field("isOpenRoadMaterial", &TrackMaterial::isOpenRoadMaterial);
    type.field("TextureWidth", &TrackMaterial::TextureWidth);
    type.field("TextureHeight", &TrackMaterial::TextureHeight);
    type.field("FloorTextureRect", &TrackMaterial::FloorTextureRect);
    type.field("FloorTextureLen", &TrackMaterial::FloorTextureLen);
    type.field("leftRoadShoulder", &TrackMaterial::leftRoadShoulder);
    type.field("rightRoadShoulder", &TrackMaterial::rightRoadShoulder);
    type.field("WallTextureRect", &TrackMaterial::WallTextureRect);
    type.field("WallTextureLen", &TrackMaterial::WallTextureLen);
    type.field("WallTextureMinHeight", &TrackMaterial::WallTextureMinHeight);
    type.field("CaveTextureRect", &TrackMaterial::CaveTextureRect);
    type.field("CaveTextureLen", &TrackMaterial::CaveTextureLen);
    type.field("CaveTextureWall", &TrackMaterial::CaveTextureWall);
    type.field("HillTextureRect", &TrackMaterial::HillTextureRect);
    type.field("HillTextureLen", &TrackMaterial::HillTextureLen);
    type.field("HillTextureMinHeight", &TrackMaterial::HillTextureMinHeight);
    type.field("BigCaveTextureRect", &TrackMaterial::BigCaveTextureRect);
    type.field("BigCaveTextureLen", &TrackMaterial::BigCaveTextureLen);
    type.field("BigCaveTextureWall", &TrackMaterial::BigCaveTextureWall);
    type.field("bankColor", &TrackMaterial::bankColor);
    type.field("deepColor", &TrackMaterial::deepColor);
    type.field("shallowColor", &TrackMaterial::shallowColor);
    type.field("foamColor", &TrackMaterial::foamColor);
}
RIPPLE_TYPE(TrackMaterial);

void TrackMaterial::onCreated() {
    // A material assigned beforehand is kept, and bankColor then has no effect here.
    if (!material) {
        material = std::make_shared<Material>("Lit");
        material->setColor("_Color", bankColor);
    }
    // Without isOpenRoadMaterial the pointer stays empty, as the road then uses the ordinary
    // material.
    if (isOpenRoadMaterial && !otherMaterial) {
        otherMaterial = std::make_shared<Material>("Water");
        otherMaterial->setColor("_Color", glm::vec4(1));
        otherMaterial->setColor("_DeepColor", deepColor);
        // The shader's bank colour comes from shallowColor; bankColor is used here only for the
        // "Lit" material.
        otherMaterial->setColor("_BankColor", shallowColor);
        otherMaterial->setColor("_FoamColor", foamColor);
    }
}

void TrackMaterialWater::describe(Type<TrackMaterialWater>& type) {
    // Brings in the fields shared with the other surfaces. The wave offset is not listed because
    // it is recomputed at run time.
    type.base<TrackMaterial>();
    type.field("WaterTextureLen", &TrackMaterialWater::WaterTextureLen);
    type.field("WaterTextureWidth", &TrackMaterialWater::WaterTextureWidth);
    type.field("WaterSpeed", &TrackMaterialWater::WaterSpeed);
}
RIPPLE_TYPE(TrackMaterialWater);
