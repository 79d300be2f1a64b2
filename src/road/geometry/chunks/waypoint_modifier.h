// Optional rewriting of a chunk's interpolated waypoints after interpolation
// and before meshing. The one kind in use paints lit and unlit bands into
// the road and wall colours, like a row of lamps in a cave.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "road/format/data_serializable.h"
#include "road/geometry/chunks/track_waypoint.h"

class DataSerializer;
class TrackChunk;

enum class WaypointModifierType : int32_t { None = 0, CaveLighting = 1 };

class WaypointModifier : public IDataSerializable {
public:
    explicit WaypointModifier(WaypointModifierType type = WaypointModifierType::None) : type(type) {}
    virtual ~WaypointModifier() = default;

    /// The base kind stores no keys.
    void Serialize(DataSerializer&) override {}

    WaypointModifierType type;

    /// Rewrites the chunk's interpolated waypoints in place.
    void Modify(TrackChunk& chunk);
    virtual void Modify(TrackChunk& chunk, std::vector<TrackWaypoint>& waypoints) {}
};

class WaypointModifierCaveLighting : public WaypointModifier {
public:
    WaypointModifierCaveLighting() : WaypointModifier(WaypointModifierType::CaveLighting) {}

    float lightsDistance = 20;  ///< road units between lit waypoints
    Color32 lightColor{255, 255, 255, 255};
    Color32 noLightColor{127, 127, 127, 255};
    void Serialize(DataSerializer& dataSerializer) override;

    void Modify(TrackChunk& chunk, std::vector<TrackWaypoint>& waypoints) override;
};

class WaypointModifierFactory : public IDataSerializableFactory {
public:
    static const WaypointModifierFactory& Instance();
    /// A number that is no kind gives the base kind, number 0.
    static std::shared_ptr<WaypointModifier> GetGenerator(WaypointModifierType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<WaypointModifierType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override { return {{0, "无"}, {1, "CaveLightning"}}; }
};
