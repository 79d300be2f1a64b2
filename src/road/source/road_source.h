// The text source of one road piece, as read from a .road file, before it is
// turned into segment records. Every item keeps the line it came from, so
// that the compiler can name it in an error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

namespace road_source {

/// Cross-section of the road at a waypoint, in its plane (x right, y up).
struct Profile {
    float half = 17;         ///< half width of the whole road
    glm::vec2 left{-5, -2};  ///< left end of the bed the lanes run on
    glm::vec2 right{5, -2};  ///< right end of the bed
    float height = 17;       ///< ceiling height of caves
    Color32 road{255, 255, 255, 255};
    Color32 wall{255, 255, 255, 255};
    bool operator==(const Profile&) const = default;
};

/// Generator kind names per mesh family ("None" leaves the record out).
struct Generators {
    std::string floor = "Default";
    std::string shoulder = "None";
    std::string wall = "Wall";
    std::string extra = "None";
    /// wall=Hill: the slope's angle above the road's cross direction (degrees) and its length;
    /// unset keeps the generator's own (15, 200).
    std::optional<glm::vec2> hill;
    /// extra=BigCave: each wall's distance from the road's centre, the walls' upper edge above the
    /// road, the ridge above that edge and how far the walls reach below the floor; unset keeps
    /// the generator's own.
    std::optional<glm::vec4> cave;
    bool operator==(const Generators&) const = default;
};

struct Point {
    int line = 0;
    glm::vec3 position{0};
    std::optional<float> heading;  ///< degrees about y; default from the path
    std::optional<Color32> road;   ///< the water's tint here; default the profile's
};

struct Chunk {
    int line = 0;
    int track = 0;
    std::string material = "Snow";
    std::string curve = "hermite";
    Profile profile;
    Generators generators;
    std::vector<Point> points;  ///< after the implicit origin
};

/// Any placement or trigger line: its command, its first bare word and its
/// key=value options.
struct Item {
    int line = 0;
    std::string command;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

struct Legend {
    int line = 0;
    char symbol = 0;
    std::map<std::string, std::string> options;
};

struct Rows {
    int line = 0;
    float at = 0;
    float every = 8;
    std::vector<std::pair<int, std::string>> cells;  ///< line and three lane symbols, left to right
};

struct Group {
    int line = 0;
    bool driver = true;
    std::map<char, Legend> legend;
    std::vector<Rows> rows;
    std::vector<Item> items;
};

struct Scenery {
    int line = 0;
    std::vector<Item> items;
};

struct Piece {
    std::string file;
    std::string name;
    int seed = 1;
    bool spline = false;  ///< run along track 0's nodes, not by lanes on the track
    /// Ridden in the vehicle: the runner keeps its lane and passes rows at depth levels
    /// (`pass=depth0` ... `depth2`) rather than by lane changes, jumps and rolls.
    bool depth = false;
    std::vector<Chunk> chunks;
    std::vector<Group> groups;
    std::vector<Scenery> scenery;
};

/// Problems found, each as "file:line: message".
using Errors = std::vector<std::string>;

/// The ways of a legend's `pass=` list, split at its commas.
std::vector<std::string> passWays(const std::string& pass);

/// The depth level a `depthN` way opens; none for any other way.
std::optional<int> depthLevel(const std::string& way);

/// Reads a source; syntax errors go to `errors`.
Piece parse(const std::string& file, const std::string& text, Errors& errors);

}  // namespace road_source
