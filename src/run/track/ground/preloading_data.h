// The preload list of a run: how many copies of each building and obstacle
// template the pool makes before the run. Read from "PreloadingData/Endless"
// or "PreloadingData/Level" + level number.
#pragma once

#include <string>
#include <vector>

template <class T>
class Type;

struct PreloadingBuildData {
    static void describe(Type<PreloadingBuildData>& type);
    std::string buildName;
    int count = 0;
};

struct PreloadingObstacleData {
    static void describe(Type<PreloadingObstacleData>& type);
    int obstacleID = 0;  ///< 1-based
    int count = 0;
};

struct PreloadingData {
    static void describe(Type<PreloadingData>& type);
    std::vector<PreloadingBuildData> buildDataList;
    std::vector<PreloadingObstacleData> obstacleDataList;
};
