// Light maps of a road piece's scenery: the records that place renderers in
// baked light maps, the receiver that collects them per road and build group
// and answers for them, and the tool that turns a road's segment into static
// meshes so that light maps can be baked on them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "road/format/data_list.h"
#include "road/format/data_serializable.h"

class DataSerializer;
class Segment;
class SceneObject;
template <class T>
class Type;

struct LightmapBakingData : IDataSerializable {
    int32_t lightmapIndex = 0;          ///< -1: none
    glm::vec4 lightmapTilingOffset{0};  ///< scale x, y; offset z, w
    void Serialize(DataSerializer& s) override;
};

struct LightmapBakingArrayData : IDataSerializable {
    DataList<std::shared_ptr<LightmapBakingData>> lightmapBakingData;  ///< one per renderer of a build
    void Serialize(DataSerializer& s) override;
};

struct RoadBakingData : IDataSerializable {
    int32_t buildId = 0;  ///< position of the build group in the road's "Builds"
    DataList<std::shared_ptr<LightmapBakingData>> roadBakingData;  ///< per renderer of "model", in order
    DataList<std::shared_ptr<LightmapBakingArrayData>> buildBakingData;  ///< per child build with renderers
    void Serialize(DataSerializer& s) override;
};

class LightmapBakingFactory : public DefaultDataSerializableFactory<LightmapBakingData> {};
class LightmapBakingArrayFactory : public DefaultDataSerializableFactory<LightmapBakingArrayData> {};
class RoadBakingFactory : public DefaultDataSerializableFactory<RoadBakingData> {};

class RoadBakingReceiver : public Component {
public:
    static void describe(Type<RoadBakingReceiver>& type);
    static inline Ref<RoadBakingReceiver> instance;

    std::map<std::string, std::vector<std::shared_ptr<RoadBakingData>>> roadBakingDic;

    /// The receiver in use, else the one on a scene object named "Baking"; may be null.
    static RoadBakingReceiver* Instance();
    /// The first record of that road with that build id; null when none.
    std::shared_ptr<RoadBakingData> GetRoadBakingData(const std::string& roadName, int buildId) const;
    /// Harvests every road object below this one (each is destroyed as it is read).
    void SaveData();
    void ClearData() { roadBakingDic.clear(); }
    static bool CheckBakingExist(const std::vector<std::shared_ptr<RoadBakingData>>& list, int buildId);
    /// The placements of the active mesh renderers below the road's "model"; null without one.
    static DataList<std::shared_ptr<LightmapBakingData>> GetRoadBakingData(SceneObject& road);
    /// Per child build with renderers, the placements of its active renderers.
    static DataList<std::shared_ptr<LightmapBakingArrayData>> GetBuildBakingData(SceneObject* build);

protected:
    void onCreated() override { instance = this; }
};

/// On a road object with its segment editor: builds the static road model for baking.
class RoadBakingTools : public Component {
public:
    static void describe(Type<RoadBakingTools>& type);
    int buildId = 0;

    void CreateRoadModel();
    void SaveRoadModel();
    int GetBuildGroupCount() const;
    static void CreateSegments(Segment& segment, SceneObject& parent);
    static void CreateSegment(Segment& segment, SceneObject& parent, int trackId);
    static SceneObject& CreateModelObject(SceneObject& parent, int id, glm::vec3 position,
                                          glm::quat rotation);
};
