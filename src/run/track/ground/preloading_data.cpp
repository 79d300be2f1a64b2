/*
 * Binds quoted field names to the members of the preload list and of its building and obstacle
 * entries, so code that holds only a Type can reach them; the list's two vectors hold the other
 * two types.
 */
#include "run/track/ground/preloading_data.h"

#include "engine/data/type.h"

void PreloadingBuildData::describe(Type<PreloadingBuildData>& type) {
    type.field("buildName", &PreloadingBuildData::buildName);
    type.field("count", &PreloadingBuildData::count);
}
RIPPLE_TYPE(PreloadingBuildData);

void PreloadingObstacleData::describe(Type<PreloadingObstacleData>& type) {
    type.field("obstacleID", &PreloadingObstacleData::obstacleID);
    type.field("count", &PreloadingObstacleData::count);
}
RIPPLE_TYPE(PreloadingObstacleData);

void PreloadingData::describe(Type<PreloadingData>& type) {
    type.field("buildDataList", &PreloadingData::buildDataList);
    type.field("obstacleDataList", &PreloadingData::obstacleDataList);
}
RIPPLE_TYPE(PreloadingData);
