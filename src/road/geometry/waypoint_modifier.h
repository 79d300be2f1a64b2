// Optional rewriting of a chunk's interpolated waypoints after interpolation
// and before meshing. The one kind in use paints lit and unlit bands into
// the road and wall colours, like a row of lamps in a cave.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "road/geometry/track_waypoint.h"

class TrackChunk;

enum class WaypointModifierType : int32_t { None = 0, CaveLighting = 1 };

class WaypointModifier {
public:
    explicit WaypointModifier(WaypointModifierType type = WaypointModifierType::None) : type(type) {}
    virtual ~WaypointModifier() = default;

    WaypointModifierType type;

    /// Rewrites the chunk's interpolated waypoints in place.
    void modify(TrackChunk& chunk);
    virtual void modify(TrackChunk& chunk, std::vector<TrackWaypoint>& waypoints) {}
};

class WaypointModifierCaveLighting : public WaypointModifier {
public:
    WaypointModifierCaveLighting() : WaypointModifier(WaypointModifierType::CaveLighting) {}

    float lightsDistance = 20;  ///< road units between lit waypoints
    Color32 lightColor{255, 255, 255, 255};
    Color32 noLightColor{127, 127, 127, 255};

    void modify(TrackChunk& chunk, std::vector<TrackWaypoint>& waypoints) override;
};

class WaypointModifierFactory {
public:
    static WaypointModifierFactory& instance();
    static std::shared_ptr<WaypointModifier> getGenerator(WaypointModifierType type);
    int getSerializableType(const WaypointModifier& data) const { return static_cast<int>(data.type); }
    std::shared_ptr<WaypointModifier> getInstance(int type) const {
        return getGenerator(static_cast<WaypointModifierType>(type));
    }
    std::vector<std::pair<int, std::string>> getTypes() const { return {{0, "无"}, {1, "CaveLightning"}}; }
};
