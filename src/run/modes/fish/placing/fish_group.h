// The fish groups of one road piece, as the level editor keeps them: child
// objects with a `FishLevelGroup` each, and the per-road file
// "FishGroupData_N.xml" (N the road's name without "Road_") that holds them.
// The run itself places fish from the spawn points of the road pieces and
// does not read the file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/fish/fish_species_data.h"

class FishLevelGroup;

/// One spawn point of a level.
struct FishSpeciesControlData {
    static void describe(Type<FishSpeciesControlData>& type);
    std::string name;
    std::vector<FishSpeciesData> fishSpeciesData;
    std::array<float, 3> localPosition{};
    std::array<float, 4> localRotation{0, 0, 0, 1};  ///< x, y, z, w
    float showTime = 0;                              ///< written as 0, never read
};

/// One level of a group: its spawn points.
struct FishSpeciesControlArrayData {
    static void describe(Type<FishSpeciesControlArrayData>& type);
    std::string name;
    std::array<float, 3> localPosition{};
    std::array<float, 4> localRotation{0, 0, 0, 1};
    std::vector<FishSpeciesControlData> fishSpeciesControlArray;
};

/// The fish of one obstacle group.
struct FishLevelGroupData {
    static void describe(Type<FishLevelGroupData>& type);
    int obstacleId = 0;
    std::string name;
    std::vector<FishSpeciesControlArrayData> fishSpeciesControlArrayList;
};

/// The content of a road's fish group file.
struct FishGroupData {
    static void describe(Type<FishGroupData>& type);
    std::string roadName;
    std::vector<FishLevelGroupData> fishLevelGroupArray;
};

class FishGroup : public Component {
public:
    static void describe(Type<FishGroup>& type);
    /// The level editor's folder of the packaged data files.
    static inline std::string dir = "content/data/";
    static constexpr std::string_view fileName = "FishGroupData_$.xml";

    /// The file name of a road: Road_12 has FishGroupData_12.xml; a name without "Road_" is used whole.
    static std::string fileNameOf(std::string_view roadName);

    void SetFishGroupData(const FishGroupData&, bool) {}
    /// An empty record: no road name, no groups.
    FishGroupData GetFishGroupData() const { return {}; }
    /// The road's file from the packaged text assets; null when there is none.
    static std::shared_ptr<FishGroupData> ImportXMLDataInPlayingMode(std::string_view roadName);
    /// Editor: reads the road's file; the children stay as they are.
    std::shared_ptr<FishGroupData> ImportGroupData(std::string_view roadName);
    /// Editor: writes `GetFishGroupData()` over the road's file; a record without
    /// groups is not written (it would lose the road's groups), and that is logged.
    bool ExportGroupData(std::string_view roadName);
    FishLevelGroup& AddEmpty(bool isActive);
    static int GetCurrentGroupIndex(const std::vector<FishGroupData>* list, const FishGroupData& data);
    static int GetCurrentGroupIndex(const std::vector<FishGroupData>* list, std::string_view roadName);
    void ShowFishLevelGroup(int level, int obstacleId);
    void HideFishLevelGroup(int obstacleId);
    static int Comparison(const FishGroupData& a, const FishGroupData& b);
};
