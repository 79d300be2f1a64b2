/*
 * Turns a road name into the name of its group file, hands reading and writing to XMLReader, and
 * switches the child groups by obstacle id. The in-game and editor readers share the file name but
 * look in different places: a fixed "data/" asset path and the folder in dir. Records and live
 * child objects are separate here, so importing returns a record and builds no children.
 */
#include "run/modes/fish/placing/fish_group.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/format/xml_reader.h"
#include "run/modes/fish/placing/fish_level_group.h"

void FishSpeciesControlData::describe(Type<FishSpeciesControlData>& type) {
    type.field("name", &FishSpeciesControlData::name);
    type.field("fishSpeciesData", &FishSpeciesControlData::fishSpeciesData);
    type.field("localPosition", &FishSpeciesControlData::localPosition);
    type.field("localRotation", &FishSpeciesControlData::localRotation);
    type.field("showTime", &FishSpeciesControlData::showTime);
}
RIPPLE_TYPE(FishSpeciesControlData);

void FishSpeciesControlArrayData::describe(Type<FishSpeciesControlArrayData>& type) {
    type.field("name", &FishSpeciesControlArrayData::name);
    type.field("localPosition", &FishSpeciesControlArrayData::localPosition);
    type.field("localRotation", &FishSpeciesControlArrayData::localRotation);
    type.field("fishSpeciesControlArray", &FishSpeciesControlArrayData::fishSpeciesControlArray);
}
RIPPLE_TYPE(FishSpeciesControlArrayData);

void FishLevelGroupData::describe(Type<FishLevelGroupData>& type) {
    type.field("obstacleId", &FishLevelGroupData::obstacleId);
    type.field("name", &FishLevelGroupData::name);
    type.field("fishSpeciesControlArrayList", &FishLevelGroupData::fishSpeciesControlArrayList);
}
RIPPLE_TYPE(FishLevelGroupData);

void FishGroupData::describe(Type<FishGroupData>& type) {
    type.field("roadName", &FishGroupData::roadName);
    type.field("fishLevelGroupArray", &FishGroupData::fishLevelGroupArray);
}
RIPPLE_TYPE(FishGroupData);

void FishGroup::describe(Type<FishGroup>&) {}
RIPPLE_TYPE(FishGroup);

std::string FishGroup::fileNameOf(std::string_view roadName) {
    // Only a leading "Road_" is cut: "Road_7" gives "7", while "Old_Road_7" stays whole and gives
    // "FishGroupData_Old_Road_7.xml".
    static constexpr std::string_view kRoad = "Road_";
    if (roadName.starts_with(kRoad)) roadName.remove_prefix(kRoad.size());
    std::string name(fileName);
    // Relies on fileName containing '$'; without it find would return npos and replace would
    // throw.
    name.replace(name.find('$'), 1, roadName);
    return name;
}

std::shared_ptr<FishGroupData> FishGroup::ImportXMLDataInPlayingMode(std::string_view roadName) {
    std::string name = fileNameOf(roadName);
    // The asset path carries no extension, so "FishGroupData_12.xml" is asked for as
    // "data/FishGroupData_12". The cut assumes that fileName ends in ".xml".
    name.resize(name.size() - std::string_view(".xml").size());
    return XMLReader<FishGroupData>::ImportXMLDataInPlayingMode("data/" + name);
}

std::shared_ptr<FishGroupData> FishGroup::ImportGroupData(std::string_view roadName) {
    return XMLReader<FishGroupData>(dir, fileNameOf(roadName)).ImportXMLDataInEditorMode();
}

bool FishGroup::ExportGroupData(std::string_view roadName) {
    const FishGroupData data = GetFishGroupData();
    if (data.fishLevelGroupArray.empty()) {
        SorvikLog::Warning("没有鱼群可导出: " + std::string(roadName));
        return false;
    }
    XMLReader<FishGroupData>(dir, fileNameOf(roadName)).ExportXMLDataInEditorMode(&data);
    return true;
}

FishLevelGroup& FishGroup::AddEmpty(bool isActive) {
    SceneObject& child = SceneObject::create("Fish", &object());
    // Set before the component is added, so the group is attached to an object already in the
    // requested state.
    child.setActive(isActive);
    return child.addComponent<FishLevelGroup>();
}

int FishGroup::GetCurrentGroupIndex(const std::vector<FishGroupData>* list, const FishGroupData& data) {
    return GetCurrentGroupIndex(list, data.roadName);
}

// The first match wins when road names repeat. A null list gives the same -1 as a missing road, so
// callers can't tell the two apart.
int FishGroup::GetCurrentGroupIndex(const std::vector<FishGroupData>* list, std::string_view roadName) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].roadName == roadName) return int(i);
    return -1;
}

// The level is ignored; the obstacle id alone picks the groups. All children are switched off
// first, because the second call only switches matching ones on and would leave the previous group
// showing.
void FishGroup::ShowFishLevelGroup(int, int obstacleId) {
    for (SceneObject* child : object().children()) child->setActive(false);
    HideFishLevelGroup(obstacleId);
}

// Activates each child whose group has this id and leaves the others as they are. Children without
// a FishLevelGroup are passed over, and several groups with the same id all come on.
void FishGroup::HideFishLevelGroup(int obstacleId) {
    for (SceneObject* child : object().children())
        if (const FishLevelGroup* group = child->getComponent<FishLevelGroup>();
            group && group->obstacleId == obstacleId)
            child->setActive(true);
}

// Negative, zero or positive as in string compare. The order is by character, not by number:
// "Road_10" comes before "Road_2".
int FishGroup::Comparison(const FishGroupData& a, const FishGroupData& b) {
    return a.roadName.compare(b.roadName);
}
