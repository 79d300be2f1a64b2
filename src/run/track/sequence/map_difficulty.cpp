/*
 * Turns the stored distance into a list of allowed library numbers, which `HasMapDifficulty` then
 * checks. `Init` has to run again after `SetPreDistance` for a new distance to count.
 */
#include "run/track/sequence/map_difficulty.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/storage/save_store.h"

void MapDifficultyVO::describe(Type<MapDifficultyVO>& type) {
    type.field("info", &MapDifficultyVO::info);
    type.field("distanceMin", &MapDifficultyVO::distanceMin);
    type.field("distanceMax", &MapDifficultyVO::distanceMax);
    type.field("roadInd", &MapDifficultyVO::roadInd);
}
RIPPLE_TYPE(MapDifficultyVO);

void MapDifficulty::describe(Type<MapDifficulty>& type) {
    type.field("voList", &MapDifficulty::voList);
    type.method("Init", &MapDifficulty::Init);
}
RIPPLE_TYPE(MapDifficulty);

void MapDifficulty::SetPreDistance(int val) { SaveStore::current().setInt(kPreDistanceKey, val); }

void MapDifficulty::Init() {
    // Cleared first: if no row holds the distance, the list stays empty and every library is
    // allowed.
    indList.clear();
    mPreDistance = SaveStore::current().getInt(kPreDistanceKey, 0);
    if (mPreDistance == 0) return;
    for (const MapDifficultyVO& row : voList) {
        // Where ranges share a bound, the earlier row wins: with 0–500 and 500–900, a distance of
        // 500 takes the first.
        if (row.distanceMin <= mPreDistance && mPreDistance <= row.distanceMax) {
            indList = row.roadInd;
            return;
        }
    }
}

bool MapDifficulty::HasMapDifficulty(int ind) const {
    return indList.empty() || std::find(indList.begin(), indList.end(), ind) != indList.end();
}
