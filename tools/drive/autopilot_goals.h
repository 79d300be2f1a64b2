// What the autopilot plays for in a level: the goal the run's display shows.
#pragma once

class ObstacleComponent;
class PickupSpawn;

namespace autopilot_goals {
/// The obstacle is what the level's goal counts (the speed pads of a pad level): the bot runs into
/// it, as a player would, instead of jumping it or steering round it.
bool seeks(const ObstacleComponent& obstacle);
/// The pickup is of the kind the level's goal counts (its fruit): worth a lane change at any cost.
bool seeks(const PickupSpawn& pickup);
}  // namespace autopilot_goals
