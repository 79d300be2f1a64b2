// Collects the road library's log lines while a test runs.
#pragma once

#include <string>
#include <vector>

#include "road/format/road_log.h"

// The sink captures this, so an instance has to stay where it was built while lines are logged.
// Destruction clears the sink instead of putting back an earlier one, so two captures can't
// overlap.
struct RoadLogCapture {
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;

    RoadLogCapture() {
        road_log::setSink([this](road_log::Level level, std::string_view line) {
            (level == road_log::Level::Error     ? errors
             : level == road_log::Level::Warning ? warnings
                                                 : infos)
                .emplace_back(line);
        });
    }
    ~RoadLogCapture() { road_log::setSink(nullptr); }

    // Matches a whole line exactly; a fragment of a message isn't found.
    bool hasError(std::string_view text) const {
        for (const auto& e : errors)
            if (e == text) return true;
        return false;
    }
};
