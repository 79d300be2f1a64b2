/*
 * Colours a chunk's interpolated waypoints in alternating bands and creates modifiers from stored
 * type numbers. The one-argument Modify hands the chunk's own list to the virtual overload, so the
 * modifier's kind decides what is rewritten.
 */
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/format/data_serializer.h"

#include "road/geometry/chunks/track_chunk.h"

void WaypointModifierCaveLighting::Serialize(DataSerializer& s) {
    s.Serialize("lightsDistance", lightsDistance);
    s.Serialize("lightColor", lightColor);
    s.Serialize("noLightColor", noLightColor);
}

void WaypointModifier::Modify(TrackChunk& chunk) { Modify(chunk, chunk.interpolatedWaypoints); }

void WaypointModifierCaveLighting::Modify(TrackChunk&, std::vector<TrackWaypoint>& w) {
    if (w.size() < 2) return;
    w[0].trackColor = w[0].sidewallColor = lightColor;
    float lastLit = 0;
    for (size_t i = 1; i < w.size(); ++i) {
        // Measured from the list's first waypoint, so the distances must already be filled in.
        // With waypoints 8 apart and lightsDistance 20, those at 0, 24 and 48 are lit: 24 exceeds
        // 20, then 48 exceeds 24 + 20.
        float d = w[i].trackDistanceAbsolute - w[0].trackDistanceAbsolute;
        if (d > lastLit + lightsDistance) {
            w[i].trackColor = w[i].sidewallColor = lightColor;
            lastLit = d;
        } else {
            w[i].trackColor = w[i].sidewallColor = noLightColor;
        }
    }
}

const WaypointModifierFactory& WaypointModifierFactory::Instance() {
    static const WaypointModifierFactory factory;
    return factory;
}

int32_t WaypointModifierFactory::GetSerializableType(const IDataSerializable& data) const {
    // A record of another class gives 0, the same number as None.
    auto* record = dynamic_cast<const WaypointModifier*>(&data);
    return record ? static_cast<int32_t>(record->type) : 0;
}

std::shared_ptr<WaypointModifier> WaypointModifierFactory::GetGenerator(WaypointModifierType type) {
    if (type == WaypointModifierType::CaveLighting) return std::make_shared<WaypointModifierCaveLighting>();
    return std::make_shared<WaypointModifier>(WaypointModifierType::None);
}
