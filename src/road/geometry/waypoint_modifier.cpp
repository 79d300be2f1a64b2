/*
 * Gives the first waypoint of a chunk the lit colour, then chooses lit or unlit for each later one
 * by its distance.
 */
#include "road/geometry/waypoint_modifier.h"

#include "road/geometry/track_chunk.h"

void WaypointModifier::modify(TrackChunk& chunk) { modify(chunk, chunk.interpolatedWaypoints); }

void WaypointModifierCaveLighting::modify(TrackChunk&, std::vector<TrackWaypoint>& w) {
    if (w.size() < 2) return;
    w[0].trackColor = w[0].sidewallColor = lightColor;
    float lastLit = 0;
    for (size_t i = 1; i < w.size(); ++i) {
        float d = w[i].trackDistanceAbsolute - w[0].trackDistanceAbsolute;
        // Measured from the last lit waypoint, not on a fixed grid: with 20 and waypoints every 8
        // units, those at 0, 24 and 48 are lit.
        if (d > lastLit + lightsDistance) {
            w[i].trackColor = w[i].sidewallColor = lightColor;
            lastLit = d;
        } else {
            w[i].trackColor = w[i].sidewallColor = noLightColor;
        }
    }
}

WaypointModifierFactory& WaypointModifierFactory::instance() {
    static WaypointModifierFactory factory;
    return factory;
}

std::shared_ptr<WaypointModifier> WaypointModifierFactory::getGenerator(WaypointModifierType type) {
    if (type == WaypointModifierType::CaveLighting) return std::make_shared<WaypointModifierCaveLighting>();
    // Other values get the base modifier, which changes nothing.
    return std::make_shared<WaypointModifier>(WaypointModifierType::None);
}
