// Which map libraries a map sequence may draw from at a given distance: rows
// of distance ranges, each with its allowed library numbers. The distance is
// the one stored under "MapPreDistance"; a sequence takes `HasMapDifficulty`
// as its filter of random entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// One row: the libraries allowed from `distanceMin` to `distanceMax` (both included).
struct MapDifficultyVO {
    static void describe(Type<MapDifficultyVO>& type);
    std::string info;  ///< a description
    int distanceMin = 0, distanceMax = 0;
    std::vector<int> roadInd;  ///< library numbers, 1-based
};

class MapDifficulty : public Component {
public:
    static void describe(Type<MapDifficulty>& type);
    static constexpr std::string_view kPreDistanceKey = "MapPreDistance";

    std::vector<MapDifficultyVO> voList;
    std::vector<int> indList;  ///< the allowed library numbers; empty allows all
    int mPreDistance = -1;

    /// Stores the distance the next `Init` reads.
    static void SetPreDistance(int val);
    /// Reads the stored distance and takes the first row whose range holds it;
    /// with no distance stored (or 0) every library is allowed.
    void Init();
    /// Whether library `ind` may be drawn.
    bool HasMapDifficulty(int ind) const;
};
