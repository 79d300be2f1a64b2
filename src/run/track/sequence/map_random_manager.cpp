/*
 * Registers the sequence list as a field and hands it out as an ordered map from list position to
 * a non-owning pointer.
 */
#include "run/track/sequence/map_random_manager.h"

#include "engine/data/type.h"
#include "run/track/sequence/map_random.h"

void MapRandomManager::describe(Type<MapRandomManager>& type) {
    type.field("mapRandomList", &MapRandomManager::mapRandomList);
}
RIPPLE_TYPE(MapRandomManager);

std::map<int, MapRandom*> MapRandomManager::GetMapRandomDict() const {
    std::map<int, MapRandom*> dict;
    for (size_t i = 0; i < mapRandomList.size(); ++i) dict[int(i)] = mapRandomList[i].get();
    return dict;
}
