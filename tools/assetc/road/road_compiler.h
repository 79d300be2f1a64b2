// Turns a road source into the bytes of a segment file, through the game's
// own record serialiser, after checking what the game cannot run on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "road/source/road_source.h"

namespace road_compiler {

/// What a compiled piece holds, for the tool's report.
struct Summary {
    int chunks = 0;
    float length = 0;  ///< of track 0, road units
    std::vector<float> chunkLengths;
    int obstacles = 0, pickupGroups = 0, pickups = 0, triggers = 0, models = 0;
};

/// The segment file, or nullopt with the reasons in `errors`.
std::optional<std::vector<uint8_t>> compile(const road_source::Piece& piece, road_source::Errors& errors,
                                            Summary* summary = nullptr);

}  // namespace road_compiler
