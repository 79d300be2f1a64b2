// The alternative map sequences that forks of the road switch to.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class MapRandom;
template <class T>
class Type;

class MapRandomManager : public Component {
public:
    static void describe(Type<MapRandomManager>& type);
    std::vector<Ref<MapRandom>> mapRandomList;
    /// Index -> sequence; empty when there is no list.
    std::map<int, MapRandom*> GetMapRandomDict() const;
};
