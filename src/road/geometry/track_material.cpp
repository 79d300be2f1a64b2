/*
 * Swings both wave offsets between 0 and 1 and back as the time grows.
 */
#include "road/geometry/track_material.h"

#include "road/geometry/road_math.h"

glm::vec4 TrackMaterialWater::waveOffsetAt(float t) const {
    return {roadmath::pingPong(WaterSpeed.x * t, 1), roadmath::pingPong(WaterSpeed.y * t, 1), 0, 0};
}

void TrackMaterialWater::dynamicMaterial(float t) { waveOffset = waveOffsetAt(t); }
