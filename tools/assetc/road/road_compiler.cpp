/*
 * Turns a parsed road piece into the bytes of a segment file and checks it on the way. One
 * Compiler first builds the chunks, then lays copies of track 0 end to end, and only then places
 * obstacles and scenery, because their positions are looked up on that laid road. A problem rarely
 * stops the work: it is appended to the shared error list and a fallback value is used, so that
 * one run can report many. compile() compares the length of that list before and after, and writes
 * nothing if it grew. The bytes are read back once, and the summary counts the objects in that
 * copy.
 */
#include "road_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include <fmt/core.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"
#include "road/format/records/boss_data.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"
#include "road/format/records/vehicle_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/waypoint_interpolator.h"
#include "road/geometry/math/random_generator.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"
#include "road/geometry/meshes/track_mesh_generator.h"

namespace road_compiler {
namespace {

using namespace road_source;

constexpr float kLaneSpacing = 3;         ///< lanes lie at -3, 0 and 3
constexpr float kMinBedHalfWidth = 4.5f;  ///< the outer lanes need this much flat bed
constexpr float kMinStep = 0.5f;          ///< shorter steps turn mesh rows red
constexpr float kMaxStepAngle = 75;       ///< degrees off the chunk's chord
constexpr float kChunkLengthUnit = 64;    ///< the builder lays chunks in these lengths
// With a tolerance of 1, a length of 127.4 counts as 2 * 64 = 128, while 126.5 is refused.
constexpr float kChunkLengthTolerance = 1;
constexpr int kResolution = 8;             ///< road units between interpolated nodes
constexpr int kCollectiblePool = 55;       ///< object-pool kind of collectibles
constexpr int kObstaclePool = 54;          ///< object-pool kind of obstacles
constexpr float kCoinHeight = 1;           ///< above the road surface
constexpr float kDefaultFieldOfView = 60;  ///< degrees
constexpr float kDefaultFarPlane = 1000;

// The constructor takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1, 0, 0, 0);

// Holds the state of compiling one piece. The piece and the error list belong to the caller and
// must outlive it. It serves for one call of sequence(): placed, roadLength and the tints only
// ever build up, so a second call would lay the road again behind the first.
struct Compiler {
    const Piece& piece;
    Errors& errors;
    // Filled by place() and read by road() and node(). These copies carry positions on the road;
    // the chunks that go into the file are the authored ones, not these.
    std::vector<std::shared_ptr<TrackChunk>> placed;  ///< copies of track 0, laid one after another
    // Sum of the lengths of the laid chunks. It bounds the distances road() accepts and is where a
    // scatter rule ends unless it gives to=.
    float roadLength = 0;

    void error(int line, const std::string& message) {
        errors.push_back(fmt::format("{}:{}: {}", piece.file, line, message));
    }

    // --- values of options -------------------------------------------------

    std::optional<float> number(const Item& it, const std::string& key) {
        // An absent option and a malformed one both give nullopt, but only the malformed one is
        // reported. Callers can therefore write value_or(default) freely: after a bad value the
        // default is used to go on, and the recorded error already keeps the piece from being
        // written.
        auto found = it.options.find(key);
        if (found == it.options.end()) return std::nullopt;
        char* end = nullptr;
        float v = std::strtof(found->second.c_str(), &end);
        // The whole text has to be a number: "12m" leaves end on the 'm' and an empty text leaves
        // it at the start, and both are refused.
        if (end == found->second.c_str() || *end) {
            error(it.line, fmt::format("{}={} is no number", key, found->second));
            return std::nullopt;
        }
        return v;
    }

    // For options without a default. It returns 0 after reporting, so the caller goes on and finds
    // further problems in the same line; callers that divide by the value or step by it have to
    // guard against that 0 themselves.
    float required(const Item& it, const std::string& key) {
        auto v = number(it, key);
        if (!v) error(it.line, fmt::format("{} needs {}=", it.command, key));
        return v.value_or(0);
    }

    /// "a..b" or one number.
    std::pair<float, float> range(const Item& it, const std::string& key, std::pair<float, float> fallback) {
        // One number counts as both ends: "5" gives {5, 5}. The order of the ends is kept, so
        // depth=1..0 gives {1, 0}, which coinLift() needs for a line of coins that sinks.
        auto found = it.options.find(key);
        if (found == it.options.end()) return fallback;
        const std::string& text = found->second;
        // Looks for two dots in a row, so the decimal points in "1.5..2.5" do not split it.
        auto dots = text.find("..");
        std::string a = dots == std::string::npos ? text : text.substr(0, dots);
        std::string b = dots == std::string::npos ? text : text.substr(dots + 2);
        char *ea = nullptr, *eb = nullptr;
        float fa = std::strtof(a.c_str(), &ea), fb = std::strtof(b.c_str(), &eb);
        if (ea == a.c_str() || *ea || eb == b.c_str() || *eb) {
            error(it.line, fmt::format("{}={} is no range, as in 8..12", key, text));
            return fallback;
        }
        return {fa, fb};
    }

    // An absent option gives nullopt without an error, which leaves it to the caller whether it is
    // optional: size() reports it, while motion() and buildMotion() fall back to a default or do
    // nothing.
    std::optional<glm::vec3> vector(const Item& it, const std::string& key) {
        auto found = it.options.find(key);
        if (found == it.options.end()) return std::nullopt;
        glm::vec3 v;
        // sscanf returns how many numbers it converted, so "10,4" gives 2 and is refused.
        if (std::sscanf(found->second.c_str(), "%f,%f,%f", &v.x, &v.y, &v.z) != 3) {
            error(it.line, fmt::format("{}={} needs three numbers, as in 10,4,2", key, found->second));
            return std::nullopt;
        }
        return v;
    }

    /// "x,y,z;x,y,z;...": control points of a curve, at least two.
    std::vector<glm::vec3> points(const Item& it) {
        std::vector<glm::vec3> out;
        auto found = it.options.find("points");
        if (found == it.options.end()) {
            error(it.line, fmt::format("{} needs points=X,Y,Z;X,Y,Z...", it.command));
            return out;
        }
        // The added ';' closes the last triple as well, so the loop needs no extra step after it.
        // "0,0,0;0,0,8" gives two points; a ';' already at the end of the option makes an empty
        // third entry, which is refused.
        std::string text = found->second + ";";
        for (size_t start = 0, semi; (semi = text.find(';', start)) != std::string::npos; start = semi + 1) {
            glm::vec3 v;
            if (std::sscanf(text.substr(start, semi - start).c_str(), "%f,%f,%f", &v.x, &v.y, &v.z) != 3) {
                error(it.line, "points= lists X,Y,Z triples joined by ;");
                // Drops the points read so far, so callers that loop over the result add no nodes
                // from a half-read curve.
                return {};
            }
            out.push_back(v);
        }
        if (out.size() < 2) error(it.line, "a curve needs at least two points");
        return out;
    }

    /// A trigger's box: required, and not flat in any direction.
    glm::vec3 size(const Item& it) {
        auto v = vector(it, "size");
        if (!v) {
            error(it.line,
                  fmt::format("{} needs size=X,Y,Z: a trigger without a size never fires", it.command));
            return glm::vec3(1);
        }
        // Zero is refused as well as negative sides. The vector is returned even then, because
        // callers derive the box's centre from it right away.
        if (v->x <= 0 || v->y <= 0 || v->z <= 0) error(it.line, "every side of size= must be above 0");
        return *v;
    }

    // --- the road ------------------------------------------------------------

    WaypointInterpolatorType curveType(const Chunk& c) {
        // Maps the source's word to the interpolator stored in the chunk. An unknown word is
        // reported and treated like hermite, so that chunk() can go on checking the rest.
        if (c.curve == "hermite") return WaypointInterpolatorType::三次插值样条曲线;
        if (c.curve == "line") return WaypointInterpolatorType::直线;
        if (c.curve == "bezier") return WaypointInterpolatorType::贝塞尔曲线;
        if (c.curve == "arc") return WaypointInterpolatorType::圆弧曲线;
        error(c.line, fmt::format("unknown curve \"{}\" (hermite, line, bezier, arc)", c.curve));
        return WaypointInterpolatorType::三次插值样条曲线;
    }

    // Looks `kind` up in the list the caller passes, asks the family's factory for the instance
    // with that type number and casts it to the family's record. "None" gives a null pointer
    // without an error. An unknown kind gives null too, after an error that lists the allowed
    // names. A new generator kind must be added to the list at the call in chunk().
    template <class Factory, class Record>
    std::shared_ptr<Record> generator(const Chunk& c, const std::string& family, const std::string& kind,
                                      std::initializer_list<std::pair<const char*, int>> kinds) {
        if (kind == "None") return nullptr;
        for (auto [name, type] : kinds)
            if (kind == name) return std::dynamic_pointer_cast<Record>(Factory::Instance().GetInstance(type));
        std::string names;
        for (auto [name, type] : kinds) names += std::string(names.empty() ? "" : ", ") + name;
        error(c.line, fmt::format("{}={} is no kind ({}, None)", family, kind, names));
        return nullptr;
    }

    // Degrees about the vertical axis: 0 faces +z and 90 faces +x. headingOf() is the way back.
    static glm::quat heading(float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    }
    // atan2 takes x first because the angle is measured from +z: (1, 0, 0) gives 90 and (0, 0, 1)
    // gives 0. The y part is ignored, so a slope does not change the heading.
    static float headingOf(glm::vec3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

    // Starts from the defaults so that fields not set here hold defined values. Every waypoint of
    // a chunk gets the chunk's one profile; chunk() may then replace the road colour alone.
    TrackWaypoint waypoint(const Chunk& c, glm::vec3 position, glm::quat rotation) {
        TrackWaypoint w = TrackWaypoint::makeDefault();
        w.position = position;
        w.rotation = rotation;
        w.halfWidth = c.profile.half;
        w.height = c.profile.height;
        w.leftSegment = c.profile.left;
        w.rightSegment = c.profile.right;
        w.trackColor = c.profile.road;
        w.sidewallColor = c.profile.wall;
        return w;
    }

    // Checks the cross-section in the chunk's own units, where x is negative to the left of the
    // centre. Each rule is tested separately, so one bad profile can give several messages.
    void checkProfile(const Chunk& c) {
        const Profile& p = c.profile;
        // Written as !(a < b) so that a NaN on either side fails as well.
        if (!(p.left.x < p.right.x))
            error(c.line, fmt::format("the bed's left end ({}) must lie left of its right end ({})", p.left.x,
                                      p.right.x));
        // Both ends are tested against their own side: -5..5 passes, while -4..5 fails because -4
        // lies right of -4.5.
        if (p.left.x > -kMinBedHalfWidth || p.right.x < kMinBedHalfWidth)
            error(c.line,
                  fmt::format("the bed spans {}..{}; the lanes at -3, 0 and 3 need at least -4.5..4.5",
                              p.left.x, p.right.x));
        if (p.left.y != p.right.y) error(c.line, "the bed must be flat: left and right need the same height");
        // A bed of -6..5 needs half= of at least 6, the larger of its two reaches.
        if (p.half < std::max(-p.left.x, p.right.x))
            error(c.line, "half= must reach past both ends of the bed");
    }

    std::map<int, Color32> trackEndTint;  ///< per track, the water's tint where its last chunk ends

    // Builds one authored chunk: first the generators, then the checks of its shape, then the
    // waypoints. Positions are relative to the chunk's own start at the origin; place() later puts
    // a copy onto the road. Chunks have to be passed in source order, since trackEndTint hands the
    // tint at the end of one chunk to the next on the same track.
    std::shared_ptr<TrackChunk> chunk(const Chunk& c, int id) {
        auto chunk = std::make_shared<TrackChunk>(id);
        chunk->rotation = kIdentity;
        chunk->waypointInterpolatorType = curveType(c);
        chunk->startPosition.position = glm::vec3(0);
        // Sets trackType from the material's name and returns false for a name it does not know.
        if (!dataEnumValue(c.material, chunk->trackType))
            error(c.line, fmt::format("unknown material \"{}\" (Snow, Water, River, shibancaodi, tiegui)",
                                      c.material));
        const Generators& g = c.generators;
        if (g.floor == "None")
            error(c.line, "floor=None leaves the track unmeshed; give overlapping tracks floor=Empty");
        chunk->trackMeshGenerator = generator<TrackMeshGeneratorFactory, TrackMeshGenerator>(
            c, "floor", g.floor, {{"Default", 1}, {"Empty", 2}, {"Water", 3}});
        chunk->roadShoulderMeshGenerator =
            generator<RoadShoulderMeshGeneratorFactory, RoadShoulderMeshGenerator>(c, "shoulder", g.shoulder,
                                                                                   {{"Default", 1}});
        chunk->sidewallMeshGenerator = generator<SidewallMeshGeneratorFactory, SidewallMeshGenerator>(
            c, "wall", g.wall, {{"Wall", 1}, {"Cave", 2}, {"Empty", 3}, {"Hill", 4}});
        chunk->extraSidewallMeshGenerator =
            generator<ExtraSidewallMeshGeneratorFactory, ExtraSidewallMeshGenerator>(c, "extra", g.extra,
                                                                                     {{"BigCave", 1}});
        if (g.hill) {
            // A dynamic_cast of a null pointer is null as well, so wall=None gets the same message
            // as a wall of another kind. The values are stored only after they pass the checks;
            // without hill= the generator keeps the ones it was made with.
            auto* hill = dynamic_cast<SidewallMeshGeneratorHill*>(chunk->sidewallMeshGenerator.get());
            if (!hill)
                error(c.line, "hill= shapes the slope of wall=Hill alone");
            else if (g.hill->x <= 0 || g.hill->x >= 90 || g.hill->y <= 0)
                error(c.line, "hill= takes an angle between 0 and 90 degrees and a length above 0");
            else {
                hill->sidewallAngle = g.hill->x;
                hill->sidewallLength = g.hill->y;
            }
        }
        if (g.cave) {
            // Works like hill= above. A width equal to half= passes, and the ridge and the depth
            // may be 0, but the height above the middle may not.
            auto* cave =
                dynamic_cast<ExtraSidewallMeshGeneratorBigCave*>(chunk->extraSidewallMeshGenerator.get());
            if (!cave)
                error(c.line, "cave= shapes the hall of extra=BigCave alone");
            else if (g.cave->x < c.profile.half || g.cave->y <= 0 || g.cave->z < 0 || g.cave->w < 0)
                error(c.line,
                      "cave= needs walls beyond the road's half width, above the road, and no negative ridge "
                      "or depth");
            else {
                cave->width = g.cave->x;
                cave->heightAboveFloorMiddle = g.cave->y;
                cave->heightAboveFloor = g.cave->z;
                cave->heightBelowFloor = g.cave->w;
            }
        }
        if (c.material == "River" && g.floor != "Default")
            error(c.line, "River chunks need floor=Default, or they have no floor");
        checkProfile(c);

        if (c.points.empty()) {
            error(c.line, "a chunk needs at least one \"to\" after its origin");
            return chunk;
        }
        // Puts the origin in front of the source's points, so at[i] belongs to c.points[i - 1] for
        // every i from 1 on. The loops below rely on that shift when they name a line.
        std::vector<glm::vec3> at{glm::vec3(0)};
        for (const Point& p : c.points) at.push_back(p.position);
        // The straight way from the chunk's start to its end, against which every step is
        // measured.
        glm::vec3 chord = at.back() - at.front();
        bool climbs = false, turns = false;
        for (size_t i = 1; i < at.size(); ++i) {
            glm::vec3 step = at[i] - at[i - 1];
            int line = c.points[i - 1].line;
            if (glm::length(step) < kMinStep)
                error(line, fmt::format("a step of {} is shorter than 0.5", glm::length(step)));
            // A zero vector cannot be normalized. A chunk whose last point returns to its origin
            // has no chord, so the angle check is left out for it.
            if (glm::length(chord) > 0 && glm::length(step) > 0) {
                // Rounding can push the dot product of two unit vectors just past 1, for which
                // acos gives NaN; hence the clamp. With a chord along +z, a step of (8, 0, 8)
                // turns 45 degrees and passes, while a step of (8, 0, 0) turns 90 and is refused.
                float angle = glm::degrees(std::acos(
                    glm::clamp(glm::dot(glm::normalize(step), glm::normalize(chord)), -1.0f, 1.0f)));
                if (angle > kMaxStepAngle)
                    error(line,
                          fmt::format("this step turns {:.0f} degrees off the chunk's chord (75 at most)",
                                      angle));
            }
            if (std::abs(step.y) > 1e-4f) climbs = true;
            if (std::abs(step.x) > 1e-4f) turns = true;
        }
        // The flags are gathered over all steps, so a chunk that turns in one step and climbs in
        // another is refused too.
        if (climbs && turns)
            error(c.line, "a chunk that climbs must run straight: keep slopes in unturned chunks");
        if (c.curve == "arc") {
            // An arc is fixed by three points that do not lie in one line. The cross product of
            // the two legs is zero when they do, as for (0,0,32) and (0,0,64). The count is tested
            // first because the second test reads at[1] and at[2].
            if (at.size() != 3)
                error(c.line, "an arc chunk needs exactly three waypoints (the origin and two \"to\")");
            else if (glm::length(glm::cross(at[1] - at[0], at[2] - at[0])) < 1e-3f)
                error(c.line, "the three waypoints of an arc lie in one line");
        }

        auto waypoints = std::make_shared<std::vector<TrackWaypoint>>();
        for (size_t i = 0; i < at.size(); ++i) {
            // Null for the first waypoint, the origin, which has no source point and so no heading
            // or tint of its own.
            const Point* p = i ? &c.points[i - 1] : nullptr;
            glm::quat rotation = kIdentity;  // the first waypoint faces +z
            if (i > 0) {
                // An inner waypoint looks from its neighbour before to its neighbour after; the
                // last one looks along the final step. For the points (0,0,0), (8,0,24), (0,0,64)
                // the middle one sees (0,0,64) and faces 0 degrees, while the last sees (-8,0,40)
                // and faces about -11.3.
                glm::vec3 dir = i + 1 < at.size() ? at[i + 1] - at[i - 1] : at[i] - at[i - 1];
                bool end = i + 1 == at.size();
                float yaw = p && p->heading ? *p->heading : headingOf(dir);
                // Only an inner waypoint on a slope and without a heading of its own gets a
                // pitched rotation. A heading given in the source sets the yaw and so takes the
                // pitch away.
                if (end || std::abs(dir.y) < 1e-6f || (p && p->heading))
                    rotation = heading(yaw);  // chunk ends carry no pitch
                else
                    rotation = roadmath::lookRotation(glm::normalize(dir), glm::vec3(0, 1, 0));
            }
            waypoints->push_back(waypoint(c, at[i], rotation));
            // A tint given on a point blends along the water from the one before; a chunk starts
            // with the tint the one before it on its track ends with, so a blend crosses a seam.
            if (p && p->road)
                waypoints->back().trackColor = *p->road;
            else if (auto end = trackEndTint.find(c.track); !p && end != trackEndTint.end())
                waypoints->back().trackColor = end->second;
        }
        // Stored per track, so chunks of another track written in between do not break the blend.
        trackEndTint[c.track] = waypoints->back().trackColor;
        chunk->waypoints = waypoints;
        return chunk;
    }

    /// The mesh rows of a chunk, as the floor generator will see them: a row
    /// whose step is too short or turns too far off the chunk's direction is
    /// drawn red.
    void checkRows(const Chunk& source, const TrackChunk& chunk) {
        // Needs a chunk after Init(), because the rows are generated from its interpolated
        // waypoints. Lengths and angles are measured in the xz plane, so the height gained on a
        // slope does not count towards a step.
        std::vector<TrackPoint> rows =
            TrackPointGeneratorDefault::GeneratePointsDefault(chunk.interpolatedWaypoints);
        if (rows.size() < 2) return;
        // The direction runs from the first row to the last. If both lie at the same place it is
        // zero, and then only the length of the steps is checked.
        glm::vec3 d = rows.back().position() - rows.front().position();
        glm::vec2 direction =
            glm::length(glm::vec2(d.x, d.z)) > 0 ? glm::normalize(glm::vec2(d.x, d.z)) : glm::vec2(0);
        for (size_t i = 1; i < rows.size(); ++i) {
            glm::vec3 s = rows[i].position() - rows[i - 1].position();
            glm::vec2 step(s.x, s.z);
            float length = glm::length(step);
            float angle =
                length > 0 && glm::length(direction) > 0
                    ? glm::degrees(std::acos(glm::clamp(glm::dot(step / length, direction), -1.0f, 1.0f)))
                    : 0;
            if (length < kMinStep || angle > kMaxStepAngle) {
                error(source.line,
                      fmt::format("mesh row {} would be drawn red: a step of {:.2f} turning {:.0f} degrees "
                                  "off the chunk's direction (at least 0.5, at most 75)",
                                  i, length, angle));
                // Stops at the first bad row: one error per chunk is enough to find the bend, and
                // its neighbours would often repeat it.
                return;
            }
        }
    }

    /// Lays copies of track 0 one after another, as the run does.
    void place(const std::vector<std::pair<const Chunk*, std::shared_ptr<TrackChunk>>>& track0) {
        // Turns the authored chunks of track 0 into the road that every later position is looked
        // up on. It has to run before any group or scenery is built.
        const TrackChunk* last = nullptr;
        for (const auto& [source, authored] : track0) {
            // Each chunk is laid from the end of the one before, so the rest cannot be laid either
            // once one drops out.
            if (!authored->CanBeInitialized()) return;
            // The copy takes the position on the road, while the authored chunk goes into the file
            // as the source describes it.
            auto copy = authored->CloneConfiguration();
            if (last)
                copy->InitPosition(last);
            else
                copy->InitPosition(glm::vec3(0), kIdentity);
            // Comes after InitPosition() and before Length() and checkRows(), which work on what
            // it interpolates.
            copy->Init(kResolution);
            float length = copy->Length();
            // The test for less than one unit is needed beside the tolerance: a length of 0.8
            // rounds to 0 units and differs from 0 by only 0.8, which the tolerance alone would
            // let pass.
            float units = std::round(length / kChunkLengthUnit);
            if (units < 1 || std::abs(length - units * kChunkLengthUnit) > kChunkLengthTolerance)
                error(source->line,
                      fmt::format("the chunk is {:.1f} long; chunks are laid in multiples of 64", length));
            checkRows(*source, *copy);
            placed.push_back(copy);
            // The raw pointer stays valid while `placed` grows, since the vector moves its shared
            // pointers and not the chunks they own.
            last = copy.get();
            roadLength += length;
        }
    }

    // A default pose lies at the origin and turns nothing. road() returns it when it has no
    // answer, so callers can go on without a check.
    struct Pose {
        glm::vec3 position{0};
        glm::quat rotation = kIdentity;
    };

    /// The road surface `lateral` units right of the centre, `distance` along track 0.
    Pose road(int line, float distance, float lateral) {
        // Without a laid road there is nothing to measure against, so the default pose comes back
        // without an error per object.
        if (placed.empty()) return {};
        // The small allowance takes up rounding, since callers reach the end of the road by adding
        // up steps.
        if (distance < 0 || distance > roadLength + 1e-3f) {
            error(line, fmt::format("{} lies outside the road, which is {:.1f} long", distance, roadLength));
            return {};
        }
        // Finds the chunk that holds the distance and turns the rest into a share of its length.
        // With two chunks of 64, a distance of 100 is 36 into the second, a share of 0.5625. A
        // distance right at the seam, 64, is answered by the first chunk. The last chunk takes
        // whatever is left, so a distance within the allowance still finds one.
        for (const auto& c : placed) {
            float local = distance - c->absoluteDistance;
            if (local > c->Length() + 1e-3f && c != placed.back()) continue;
            TrackWaypoint w = WaypointInterpolator::InterpolateFromTrackDistance(c->interpolatedWaypoints,
                                                                                 local / c->Length());
            Pose pose;
            // The offset to the side is applied in the chunk's own space and only then turned into
            // the space of the whole road, so it follows bends and slopes.
            pose.position = c->TransformLocalPositionToGlobal(w.GetTrackPosition(lateral));
            pose.rotation = glm::normalize(c->TransformLocalRotationToGlobal(w.rotation));
            return pose;
        }
        return {};
    }

    // Here lane= is a distance in road units from the centre, not a lane number: lane=3 is the
    // right lane and lane=-12 lies far off to the left. Only enemy() reads lane= as -1, 0 or 1.
    Pose road(const Item& it, float distance) {
        return road(it.line, distance, number(it, "lane").value_or(0));
    }

    // --- obstacle groups -------------------------------------------------------

    static glm::vec3 up(const Pose& pose, float height) {
        // Raises along the road's own up axis, so on a slope the point also shifts a little along
        // the road instead of going straight up.
        return pose.position + pose.rotation * glm::vec3(0, height, 0);
    }

    // Builds one obstacle for one cell of a rows block. It runs again for every cell with the same
    // symbol, so a mistake in a legend line is reported once per use.
    std::shared_ptr<ObstacleComponentFieldInfoData> obstacle(const Legend& l, const Pose& pose) {
        auto o = std::make_shared<ObstacleComponentFieldInfoData>();
        // Wraps the legend's options as an item, so the option readers, motion() and bend() work
        // on it and errors name the legend's line rather than the row's.
        Item it{l.line, "legend", {}, l.options};
        o->obstacleID = int32_t(required(it, "obstacle"));
        float scale = number(it, "scale").value_or(1);
        o->localScale = glm::vec3(scale);
        o->localRotation = pose.rotation;
        o->localPosition = up(pose, number(it, "y").value_or(0));
        // Giving the rate is what turns the random choice on; without random= the record's own
        // defaults stay.
        if (auto rate = number(it, "random")) {
            o->random = true;
            o->randomRate = *rate;
        }
        if (auto pass = l.options.find("pass"); pass != l.options.end()) {
            const int levels = VehicleData().maxLevel;
            // The start values lie outside the range of levels, so an empty set never wins a
            // comparison. If every level is open, lowestShut stays at `levels` and highestShut at
            // -1, and neither up nor down is derived.
            int lowestOpen = levels, highestOpen = -1, lowestShut = levels, highestShut = -1;
            // One bit per open depth level; levels out of range are reported and not shifted in.
            uint32_t open = 0;
            for (const std::string& way : passWays(pass->second)) {
                const bool laneWay = way == "up" || way == "down" || way == "left" || way == "right";
                if (auto level = depthLevel(way)) {
                    if (!piece.depth)
                        error(l.line,
                              fmt::format("pass={} belongs in a depth piece (a \"depth\" line)", way));
                    else if (*level >= levels)
                        error(l.line, fmt::format("pass={}: the depth levels are 0 to {}", way, levels - 1));
                    else
                        open |= 1u << *level;
                } else if (laneWay && piece.depth) {
                    error(l.line,
                          fmt::format("pass={} is no way in a depth piece (depth0 to depth{}, through)", way,
                                      levels - 1));
                } else if (way == "up")
                    o->up = true;
                else if (way == "down")
                    o->down = true;
                else if (way == "left")
                    o->left = true;
                else if (way == "right")
                    o->right = true;
                else if (way != "through")  // run over or knocked away: nothing to dodge
                    error(l.line, fmt::format("pass={} is no way (up, down, left, right, through{})", way,
                                              piece.depth ? ", depth0..." : ""));
            }
            // A rival rises to an open level above what the obstacle shuts, or sinks to one below.
            for (int level = 0; level < levels; ++level) {
                // Reads as (open >> level) & 1. The references choose which pair of bounds this
                // level widens: the open ones or the shut ones.
                int& lowest = open >> level & 1 ? lowestOpen : lowestShut;
                int& highest = open >> level & 1 ? highestOpen : highestShut;
                lowest = std::min(lowest, level);
                highest = std::max(highest, level);
            }
            // If there are three levels, pass=depth2 leaves 0 and 1 shut: 2 lies above 0, so up is
            // set, and 2 does not lie below 1, so down is not. Without any open level the flags
            // stay as the lane words set them.
            if (open) {
                o->up = o->up || highestOpen > lowestShut;
                o->down = o->down || lowestOpen < highestShut;
            }
            // Set whenever pass= is given, even for "through", which sets no direction.
            o->aiType = 1;
        }
        motion(it, *o);
        bend(it, *o);
        return o;
    }

    /// bend=X,Y (or bend=flat) on a curve trigger's legend: the world's bend once the player
    /// touches it, blended in over bendtime= seconds (2), seen from benddistance= units (100).
    void bend(const Item& it, ObstacleComponentFieldInfoData& o) {
        if (!it.options.contains("bend")) {
            // Both options shape a bend and would be dropped without a word if bend= were missing,
            // so they are reported.
            for (const char* option : {"bendtime", "benddistance"})
                if (it.options.contains(option))
                    error(it.line, fmt::format("{}= belongs with bend=", option));
            return;
        }
        // Relies on a fresh record already holding an obstacleCurved object.
        ObstacleComponentCurvedVO& curved = *o.obstacleCurved;
        // flat closes the bend and leaves the target alone; the time and distance below still
        // apply to it.
        if (it.options.at("bend") == "flat") {
            curved.isOpen = false;
        } else {
            // Asks for any count of numbers, so that a wrong count gets the message that also
            // mentions flat.
            const std::vector<float> xy = numbers(it, "bend", 0);
            if (xy.size() != 2) error(it.line, "bend= is X,Y (the shift at the bend's distance) or flat");
            if (xy.size() == 2) curved.target = {xy[0], xy[1]};
        }
        // The record's own values serve as defaults, so they are kept in one place.
        curved.duration = number(it, "bendtime").value_or(curved.duration);
        curved.distance = number(it, "benddistance").value_or(curved.distance);
        if (curved.duration < 0) error(it.line, "bendtime= is 0 or more seconds");
        if (curved.distance <= 0) error(it.line, "benddistance= must be above 0");
    }

    /// Splits "a/b/c" (the separator between list entries of one option).
    static std::vector<std::string> entries(const std::string& text, char separator = '/') {
        // Empty entries are skipped: "a//b" gives a and b, and an empty text gives an empty list.
        // points() and numbers() differ here, as they refuse an empty entry.
        std::vector<std::string> out;
        for (size_t start = 0, end; start <= text.size(); start = end + 1) {
            // find() gives npos after the last separator, and min() turns that into the end of the
            // text. The next start is then past the size, which ends the loop.
            end = std::min(text.find(separator, start), text.size());
            if (end > start) out.push_back(text.substr(start, end - start));
        }
        return out;
    }

    static std::shared_ptr<ObstacleAnimClipData> clipNamed(const std::string& name, int wrapMode) {
        auto c = std::make_shared<ObstacleAnimClipData>();
        c->name = name;
        c->wrapMode = wrapMode;
        return c;
    }

    /// What makes an obstacle move, animate or throw: the legend's movement options.
    void motion(const Item& it, ObstacleComponentFieldInfoData& o) {
        // Tells an absent option from an empty one and gives its raw text; unlike number() it
        // reports nothing.
        auto text = [&](const std::string& key) -> std::optional<std::string> {
            auto found = it.options.find(key);
            if (found == it.options.end()) return std::nullopt;
            return found->second;
        };
        // Two points: move=X,Y,Z (the end, from where it stands, in its own axes).
        if (auto end = vector(it, "move")) {
            o.PointB = *end;
            // speed=, loop=, smooth= and space= are read here only together with move=. A
            // two-point move loops unless loop=0 is given.
            o.moveSpeed = number(it, "speed").value_or(3);
            o.isLoop = number(it, "loop").value_or(1) != 0;
            o.rotationSmooth = number(it, "smooth").value_or(0);
            o.activeDistance = number(it, "start").value_or(50);
            // An absent space= is nullopt, which does not equal "local", so no separate test is
            // needed.
            if (text("space") == std::optional<std::string>("local")) o.spaceType = 1;
        }
        // Animation: anim=MODE, idle=CLIP, act=CLIP, near=DISTANCE; totem=N; particle=MODE.
        if (auto mode = number(it, "anim")) o.animType = int32_t(*mode);
        if (auto idle = text("idle")) o.animClip = clipNamed(*idle, 2);
        if (auto active = text("act")) o.activeAnimClip = clipNamed(*active, 1);
        if (auto near = number(it, "near")) o.activeAnimDis = *near;
        if (auto totem = number(it, "totem")) o.totemsAniID = int32_t(*totem);
        if (auto particle = number(it, "particle")) o.particleType = int32_t(*particle);
        // A bounce lands at land=Z ahead (and Y up) of its take-off; fly= and gravity= shape the arc.
        if (auto land = number(it, "land")) {
            // The target has no sideways part: a bounce goes up and ahead only. fly= and gravity=
            // keep the record's values when they are absent.
            o.bounceTarget = glm::vec3(0, number(it, "landy").value_or(0), *land);
            o.flySpeed = number(it, "fly").value_or(o.flySpeed);
            o.gravity = number(it, "gravity").value_or(o.gravity);
        }
        if (auto acc = number(it, "acc")) o.accTime = *acc;
        // A broken line: line=X,Y,Z/X,Y,Z..., clips=NAME:MOVESPEED[:corner][:loop]/...,
        // item=collectible:ID or obstacle:ID held at hold=X,Y,Z, dropped with clip drop=N,
        // falling from fall=SPEED,GRAVITY; catch=1 makes it catch instead.
        if (auto line = text("line")) {
            o.brokenLinePos = makeDataList<glm::vec3>();
            for (const std::string& corner : entries(*line)) {
                glm::vec3 v;
                if (std::sscanf(corner.c_str(), "%f,%f,%f", &v.x, &v.y, &v.z) != 3)
                    error(it.line, fmt::format("line corner {} needs three numbers", corner));
                o.brokenLinePos->push_back(v);
            }
            o.brokenLineAnimEvent = makeDataList<std::shared_ptr<BrokenLineAnimEventData>>();
            // With no clips= the text is empty and gives no entries, which the check after the
            // loop reports.
            for (const std::string& entry : entries(text("clips").value_or(""))) {
                // "run:8:loop" gives the name run, a move speed of 8 and the loop flag. A bare
                // "run" moves at 10. Flags may come in any order but only after the speed, since
                // the second part is always read as the speed.
                std::vector<std::string> parts = entries(entry, ':');
                auto e = std::make_shared<BrokenLineAnimEventData>();
                e->animName = parts.empty() ? "" : parts[0];
                e->animSpeed = 1;
                e->moveSpeed = parts.size() > 1 ? std::strtof(parts[1].c_str(), nullptr) : 10;
                for (size_t k = 2; k < parts.size(); ++k) {
                    if (parts[k] == "corner")
                        e->type = 1;
                    else if (parts[k] == "loop")
                        e->loop = true;
                    else
                        error(it.line, fmt::format("clip flag {} is neither corner nor loop", parts[k]));
                }
                o.brokenLineAnimEvent->push_back(e);
            }
            if (o.brokenLineAnimEvent->empty()) error(it.line, "a line needs clips=NAME:SPEED");
            o.catchObsInfo = std::make_shared<CatchObstacleInfoData>();
            o.catchObsInfo->localPosition = vector(it, "hold").value_or(glm::vec3(0));
            o.catchObsInfo->localScale = glm::vec3(1);
            std::string item = text("item").value_or("collectible:1");
            // "obstacle:12" gives the kind obstacle and the ID 12. Without a colon the whole text
            // is the kind and the ID is 1.
            const auto colon = item.find(':');
            const std::string kind = item.substr(0, colon);
            if (kind != "collectible" && kind != "obstacle")
                error(it.line, fmt::format("item={} is neither collectible:ID nor obstacle:ID", item));
            o.spawnType = kind == "obstacle" ? kObstaclePool : kCollectiblePool;
            o.spawnID = colon == std::string::npos ? 1 : std::atoi(item.c_str() + colon + 1);
            o.catchAnimID = int32_t(number(it, "drop").value_or(0));
            // Writes straight into the record: a fall= with one number sets startSpeed and leaves
            // gravity as it was. Since it runs after land=, a second number replaces the gravity
            // set there.
            if (auto fall = text("fall")) std::sscanf(fall->c_str(), "%f,%f", &o.startSpeed, &o.gravity);
            o.openType = number(it, "catch").value_or(0) != 0 ? 1 : 0;
            // Runs after move=, so an obstacle with both options and no start= wakes at 60 and not
            // at 50.
            o.activeDistance = number(it, "start").value_or(60);
            o.openDistanceMode = true;
        }
    }

    // Makes a group without any coin positions; rows() and coinItem() fill them in. The line
    // number goes into the name, which coinItem() replaces when group= is given. Groups from rows
    // get type 1, those from coins lines type 0.
    std::shared_ptr<PickupSpawnGroupData> pickups(int line, int spawnID, int groupType) {
        auto p = std::make_shared<PickupSpawnGroupData>();
        p->name = fmt::format("coins_{}", line);
        p->localRotation = kIdentity;
        p->localScale = glm::vec3(1);
        p->spawnGroupType = groupType;
        p->spawnType = kCollectiblePool;
        p->spawnID = spawnID;
        p->position = makeDataList<glm::vec3>();
        return p;
    }

    // The record's lists start as null and are made with the first entry, so a kind of object the
    // piece does not use stays null. Whoever reads them has to test for null first, as
    // checkBosses(), checkFormations() and the count in compile() do.
    template <class T>
    static void add(DataList<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
        if (!list) list = makeDataList<std::shared_ptr<T>>();
        list->push_back(std::move(item));
    }

    void rows(const Group& g, const Rows& r, ObstacleGroupData& out) {
        // One coin group per symbol for the whole block, however many rows it spans. Obstacles are
        // added one by one instead.
        std::map<char, std::shared_ptr<PickupSpawnGroupData>> coins;
        for (size_t row = 0; row < r.cells.size(); ++row) {
            auto [line, cells] = r.cells[row];
            // Row 0 lies at at=, the next ones every= further: at=20 every=8 puts the third row at
            // 36.
            float distance = r.at + r.every * float(row);
            for (int lane = 0; lane < 3; ++lane) {
                // Expects three cells in each row. The column becomes an offset below: 0, 1 and 2
                // give -3, 0 and 3.
                char symbol = cells[size_t(lane)];
                if (symbol == '.') continue;
                auto found = g.legend.find(symbol);
                if (found == g.legend.end()) {
                    error(line, fmt::format("'{}' has no legend line", symbol));
                    continue;
                }
                const Legend& l = found->second;
                Pose pose = road(line, distance, (float(lane) - 1) * kLaneSpacing);
                if (l.options.contains("coin")) {
                    Item it{l.line, "legend", {}, l.options};
                    auto& group = coins[symbol];
                    // The first cell with this symbol makes the group, so its name carries the
                    // line of that row.
                    if (!group) group = pickups(line, int(required(it, "coin")), 1);
                    // The first of the two heights is enough: coinLift() refuses a depth range
                    // here, and otherwise both are the same.
                    group->position->push_back(up(pose, coinLift(it).first));
                } else {
                    add(out.obstacleInfoList, obstacle(l, pose));
                }
            }
        }
        // The groups are added after all rows are read, in the order of their symbols.
        for (auto& [symbol, group] : coins) add(out.pickupGroups, group);
    }

    /// How high coins stand: y= above the road, or at depth=LEVEL in a depth piece (a line may
    /// climb or sink, depth=0..1 from its start to its end), each level the vehicle's step higher.
    std::pair<float, float> coinLift(const Item& it, bool climbs = false) {
        // Returns the height at the start and at the end of the coins. The two differ only for a
        // line with a depth range, and only a caller that passes climbs may use one.
        if (!it.options.contains("depth")) {
            const float y = number(it, "y").value_or(kCoinHeight);
            return {y, y};
        }
        const VehicleData vehicle;
        auto [from, to] = range(it, "depth", {0, 0});
        if (!piece.depth) error(it.line, "depth= belongs in a depth piece (a \"depth\" line)");
        if (it.options.contains("y")) error(it.line, "coins stand at y= or at depth=, not both");
        // Levels have to be whole: 1.5 differs from its floor and is refused. The loop tests both
        // ends, so depth=7..8 can give two messages.
        for (float level : {from, to})
            if (level < 0 || level > float(vehicle.maxLevel - 1) || level != std::floor(level))
                error(it.line, fmt::format("depth={} names no level from 0 to {}", it.options.at("depth"),
                                           vehicle.maxLevel - 1));
        if (from != to && !climbs)
            error(it.line, "only a coin line climbs or sinks from one depth to another");
        // Level 0 lies at the usual coin height of 1, and each level adds the step of a default
        // vehicle: depth=0..1 runs from 1 to 1 + perLevelHeight.
        return {kCoinHeight + vehicle.perLevelHeight * from, kCoinHeight + vehicle.perLevelHeight * to};
    }

    // Places the coins of one line or arc along track 0 and also stores a few points of the curve
    // they follow. The coins keep one distance to the side, given by lane= in road units.
    void coinItem(const Item& it, ObstacleGroupData& out) {
        std::string shape = it.words.empty() ? "" : it.words[0];
        int id = int(required(it, "id"));
        float lateral = number(it, "lane").value_or(0);
        const auto [lift, liftTo] = coinLift(it, shape == "line");
        auto group = pickups(it.line, id, 0);
        // group=NAME: the group is built from the template PickupGroups/NAME (an absorb zone, say).
        if (it.options.contains("group")) {
            const std::string& name = it.options.at("group");
            // The name is joined to a folder when the template is looked up, so an empty name or
            // one with a '/' is refused.
            if (name.empty() || name.find('/') != std::string::npos)
                error(it.line, "group= names a template of PickupGroups/, without a folder");
            group->name = name;
        }
        group->splinePointsPos = makeDataList<glm::vec3>();
        if (shape == "line") {
            float from = required(it, "from"), to = required(it, "to"),
                  every = number(it, "every").value_or(4);
            // An every= of 0 or less would never reach the end of the loop below.
            if (every <= 0 || to < from)
                error(it.line, "a coin line needs from <= to and every > 0");
            else
                for (float d = from; d <= to + 1e-3f; d += every) {
                    // The share of the way covered, used to blend the height. from=10 to=18
                    // every=4 gives coins at 10, 14 and 18 with shares of 0, 0.5 and 1; between
                    // heights 1 and 3 the middle one stands at 2. If from equals to there is one
                    // coin, and the test avoids dividing by zero.
                    const float t = to > from ? (d - from) / (to - from) : 0;
                    group->position->push_back(up(road(it.line, d, lateral), lift + (liftTo - lift) * t));
                }
            // A straight line is described by its two ends, whatever the spacing of its coins.
            group->splinePointsPos->push_back(up(road(it.line, from, lateral), lift));
            group->splinePointsPos->push_back(up(road(it.line, to, lateral), liftTo));
        } else if (shape == "arc") {
            float at = required(it, "at"), length = required(it, "length"), height = required(it, "height");
            int count = int(number(it, "count").value_or(7));
            // Two coins at least, because the share below is divided by count - 1.
            if (count < 2 || length <= 0)
                error(it.line, "a coin arc needs count >= 2 and length > 0");
            else
                for (int i = 0; i < count; ++i) {
                    // The height follows the parabola 4ht(1 - t), which is 0 at both ends and h in
                    // the middle. With at=40 length=20 height=3 count=5, the second coin has t =
                    // 0.25: it lies at 45 and 4 * 3 * 0.25 * 0.75 = 2.25 above the lift.
                    float t = float(i) / float(count - 1);
                    group->position->push_back(
                        up(road(it.line, at + t * length, lateral), lift + 4 * height * t * (1 - t)));
                }
            // Start, top and end of the arc, independent of how many coins it has.
            for (float t : {0.0f, 0.5f, 1.0f})
                group->splinePointsPos->push_back(
                    up(road(it.line, at + t * length, lateral), lift + 4 * height * t * (1 - t)));
        } else {
            error(it.line,
                  "coins are a line or an arc: coins line from=.. to=.. or coins arc at=.. length=.. "
                  "height=..");
            return;
        }
        add(out.pickupGroups, group);
    }

    // Trigger records share these three fields. Sizes and centres are set by the callers, so the
    // scale stays 1 and the box keeps the size given in the source.
    template <class T>
    void poseTrigger(T& t, const Pose& pose) {
        t.localPosition = pose.position;
        t.localRotation = pose.rotation;
        t.localScale = glm::vec3(1);
    }

    /// A road-runner point: it acts on runner id= once the player (by=player), the runner
    /// (by=runner) or either (by=both) comes within reach= of it.
    void runnerPoint(const Item& it, ObstacleGroupData& out) {
        auto p = std::make_shared<PlebData>();
        poseTrigger(*p, road(it, required(it, "at")));
        p->plebId = int32_t(required(it, "id"));
        if (p->plebId < 0) error(it.line, "runner id= is 0 or more");
        // The player alone sets the point off unless by= says otherwise. An unknown word leaves
        // both flags false, which is how it is noticed below.
        const std::string by = it.options.contains("by") ? it.options.at("by") : "player";
        p->isHitPlayer = by == "player" || by == "both";
        p->isHitNpc = by == "runner" || by == "both";
        if (!p->isHitPlayer && !p->isHitNpc) error(it.line, "runner by= is player, runner or both");
        p->hitDistance = number(it, "reach").value_or(10);
        if (p->hitDistance <= 0) error(it.line, "runner reach= must be above 0");
        p->isIn = number(it, "in").value_or(0) != 0;
        p->isOut = number(it, "out").value_or(0) != 0;
        p->runState =
            number(it, "reverse").value_or(0) != 0 ? PlebRunState::逆向行走 : PlebRunState::正常行走;
        // From here on each option turns on a flag of its own together with its values. An absent
        // option leaves the flag as the record has it, so one point can combine several effects.
        if (auto speed = number(it, "speed")) {
            p->isChangeSpeed = true;
            p->speedScale = *speed;
        }
        if (it.options.contains("anim")) {
            p->isPlayAnim = true;
            p->animName = it.options.at("anim");
        }
        if (it.options.contains("points")) {
            p->isSpline = true;
            *p->points = points(it);
            p->splineTime = number(it, "time").value_or(2);
            if (p->splineTime <= 0) error(it.line, "runner time= must be above 0");
        }
        if (it.options.contains("drop")) {
            p->isDropProp = true;
            // This list is made here, while points, selfSpawnDataList and hitSpawnIdList are
            // filled in place and must already exist in a fresh record.
            p->dropPropId = makeDataList<int32_t>();
            for (float id : numbers(it, "drop", 0)) p->dropPropId->push_back(int32_t(id));
            if (p->dropPropId->empty()) error(it.line, "runner drop= lists collectible template numbers");
            p->dropPropGapTime = number(it, "gap").value_or(0.5f);
            p->dropPropCountTotal = number(it, "count").value_or(1);
            p->dropPropDelayTime = number(it, "delay").value_or(0);
        }
        // carry=score,50,coins,5: what the runner gives the player who runs into it.
        if (it.options.contains("carry")) {
            p->isSelfProp = true;
            p->selfSpawnId = int32_t(number(it, "own").value_or(1));
            // The added comma closes the last entry: "score,50,coins,5" gives four parts and so
            // two pairs.
            std::string text = it.options.at("carry") + ",";
            std::vector<std::string> parts;
            for (size_t start = 0, comma; (comma = text.find(',', start)) != std::string::npos;
                 start = comma + 1)
                parts.push_back(text.substr(start, comma - start));
            if (parts.size() % 2) error(it.line, "runner carry= lists kind,amount pairs (score or coins)");
            // Stops before a part without a partner, so an odd list, already reported above, is
            // not read past its end.
            for (size_t k = 0; k + 1 < parts.size(); k += 2) {
                auto vo = std::make_shared<PlebDataPickupVO>();
                if (parts[k] == "score")
                    vo->type = PlebDataPickupType::积分;
                else if (parts[k] == "coins")
                    vo->type = PlebDataPickupType::金币;
                else
                    error(it.line, fmt::format("runner carry= kind \"{}\" is score or coins", parts[k]));
                vo->num = int32_t(std::strtol(parts[k + 1].c_str(), nullptr, 10));
                p->selfSpawnDataList->push_back(vo);
            }
        }
        if (it.options.contains("snatch")) {
            p->isHitSpawn = true;
            for (float id : numbers(it, "snatch", 0)) p->hitSpawnIdList->push_back(int32_t(id));
        }
        add(out.plebs, p);
    }

    // Handles the items that stand on their own. group() has already taken out enemy, formation,
    // boss, stage and drop, so the last branch sees only unknown words; its message lists those
    // commands as well and has to be kept in step with both places.
    void groupItem(const Item& it, ObstacleGroupData& out) {
        const std::string& c = it.command;
        if (c == "coins") {
            coinItem(it, out);
        } else if (c == "prop") {
            auto p = std::make_shared<PropSpawnInfoData>();
            Pose pose = road(it, required(it, "at"));
            // A prop floats at coin height by default, while a buff below stands on the road.
            p->localPosition = up(pose, number(it, "y").value_or(kCoinHeight));
            p->localRotation = pose.rotation;
            p->localScale = glm::vec3(1);
            p->spawnID = int32_t(required(it, "id"));
            p->duration = number(it, "duration").value_or(0);
            if (it.options.contains("vehicle")) {
                // A vehicle prop's ride: the elevator down into the reef (start) or back up (end).
                const std::string& ride = it.options.at("vehicle");
                if (ride != "start" && ride != "end") error(it.line, "prop vehicle= is start or end");
                p->vehicleData = std::make_shared<VehicleData>();
                p->vehicleData->type = VehicleType::电梯;
                p->vehicleData->start = ride == "start";
            }
            add(out.propSpawnInfos, p);
        } else if (c == "buff") {
            // A buff prop of the race: template id= of the buff-prop pool; the race picks the buff.
            auto b = std::make_shared<BuffPropInfoData>();
            Pose pose = road(it, required(it, "at"));
            b->localPosition = up(pose, number(it, "y").value_or(0));
            b->localRotation = pose.rotation;
            b->localScale = glm::vec3(1);
            b->spawnID = int32_t(required(it, "id"));
            b->type = int32_t(number(it, "type").value_or(0));
            b->buffKeepDuration = number(it, "duration").value_or(3);
            b->showRate = number(it, "rate").value_or(1);
            b->colliderSize = vector(it, "size").value_or(glm::vec3(2, 2, 2));
            if (b->spawnID < 1) error(it.line, "buff needs id= of 1 or more (the buff-prop pool's template)");
            if (b->type < 0 || b->type > 7) error(it.line, "buff type= is 0 to 7");
            add(out.buffPropInfos, b);
        } else if (c == "runner") {
            runnerPoint(it, out);
        } else if (c == "camera") {
            auto cam = std::make_shared<CameraParameterRecorderData>();
            cam->name = fmt::format("camera_{}", it.line);
            poseTrigger(*cam, road(it, required(it, "at")));
            // Only scope=piece gives 1; any other word counts as if scope= were absent.
            cam->type = it.options.contains("scope") && it.options.at("scope") == "piece" ? 1 : 0;
            cam->distance = required(it, "distance");
            cam->height = required(it, "height");
            cam->shiftAngle = number(it, "shift").value_or(0);
            cam->fileOfView = number(it, "fov").value_or(kDefaultFieldOfView);
            cam->farClipPlane = number(it, "far").value_or(kDefaultFarPlane);
            // One damping= sets all five values, so the parts of the camera's move settle at the
            // same rate.
            cam->distanceDamping = cam->heightDamping = cam->shiftDamping = number(it, "damping").value_or(2);
            cam->fieldOfViewDamping = cam->farDamping = cam->distanceDamping;
            cam->isFollowTarget = true;
            cam->colliderRadius = required(it, "radius");
            if (cam->colliderRadius <= 0) error(it.line, "camera needs radius above 0");
            // Raised by its radius, the sphere touches the road at its lowest point: radius=5 puts
            // the centre 5 above it.
            cam->colliderCenter = glm::vec3(0, cam->colliderRadius, 0);
            if (cam->fileOfView <= 0 || cam->fileOfView >= 180)
                error(it.line, "fov must lie between 0 and 180");
            if (cam->farClipPlane <= 0) error(it.line, "far must be above 0");
            add(out.cameraParameterRecord, cam);
        } else if (c == "story") {
            auto s = std::make_shared<StoryControlData>();
            poseTrigger(*s, road(it, required(it, "at")));
            s->size = size(it);
            // The box stands on the road instead of being sunk into it by half: a height of 4 puts
            // its centre at 2. The other box triggers do the same.
            s->center = glm::vec3(0, s->size.y / 2, 0);
            s->storyID = int32_t(required(it, "id"));
            add(out.storyControl, s);
        } else if (c == "tutorial") {
            // The position in this table is the number written to the file, so entries must keep
            // their order, and the loop below has to cover as many. Names are compared exactly:
            // Slingshot_1 and SlingShot_2 differ in their capitals.
            static const char* gestures[] = {"Left",        "Right",       "Up",      "Down",
                                             "Click",       "Dark",        "ShowTip", "MeshRoom",
                                             "Slingshot_1", "SlingShot_2", "River",   "End"};
            auto t = std::make_shared<TutorialShowData>();
            poseTrigger(*t, road(it, required(it, "at")));
            t->radius = required(it, "radius");
            if (t->radius <= 0) error(it.line, "tutorial needs radius above 0");
            t->center = glm::vec3(0, t->radius, 0);
            std::string gesture = it.options.contains("gesture") ? it.options.at("gesture") : "";
            // Gesture numbers start at 0, so -1 can mark a word that was not found.
            t->type = -1;
            for (int i = 0; i < 12; ++i)
                if (gesture == gestures[i]) t->type = i;
            if (t->type < 0)
                error(it.line,
                      fmt::format("gesture={} is no gesture (Left, Right, Up, Down, Click, ..., End)",
                                  gesture));
            add(out.tutorialShow, t);
        } else if (c == "mover") {
            mover(it, out);
        } else if (c == "roadmode") {
            auto m = std::make_shared<SwitchRoadModeData>();
            poseTrigger(*m, road(it, required(it, "at")));
            m->size = size(it);
            m->center = glm::vec3(0, m->size.y / 2, 0);
            std::string mode = it.options.contains("mode") ? it.options.at("mode") : "";
            // Stores the mode as a number; -1 marks an absent or unknown word and is reported
            // next.
            m->roadType = mode == "street" ? 0 : mode == "river" ? 1 : mode == "shooting" ? 2 : -1;
            if (m->roadType < 0) error(it.line, "roadmode needs mode=street, river or shooting");
            add(out.roadModes, m);
        } else {
            error(
                it.line,
                fmt::format("a group holds legend, rows, coins, prop, buff, runner, camera, story, tutorial, "
                            "roadmode, mover, enemy, boss, stage or drop, not \"{}\"",
                            c));
        }
    }

    /// An obstacle that travels along a curve through `points` (local to the
    /// obstacle, which stands upright on the road): by distance, or with
    /// trigger=D by a box D units before it.
    void mover(const Item& it, ObstacleGroupData& out) {
        // The curve's points are kept relative to the obstacle, so only its own position is taken
        // from the road.
        auto o = std::make_shared<ObstacleComponentFieldInfoData>();
        Pose pose = road(it, required(it, "at"));
        o->obstacleID = int32_t(required(it, "obstacle"));
        o->localPosition = up(pose, number(it, "y").value_or(0));
        o->localRotation = pose.rotation;
        o->localScale = glm::vec3(1);
        o->moveSpeed = number(it, "speed").value_or(1);
        if (o->moveSpeed <= 0) error(it.line, "speed= must be above 0 curve seconds a second");
        // loop and close are bare words on the line, not options with a value.
        auto word = [&](const char* w) {
            return std::find(it.words.begin(), it.words.end(), w) != it.words.end();
        };
        o->isLoop = word("loop");
        o->AutoClose = word("close");
        o->activeDistance = number(it, "distance").value_or(50);
        o->splineNodePos = makeDataList<glm::vec3>();
        o->splineNodeRot = makeDataList<glm::quat>();
        for (glm::vec3 p : points(it)) {
            // Position and rotation lists run in parallel, so each point needs its rotation even
            // if it turns nothing.
            o->splineNodePos->push_back(p);
            o->splineNodeRot->push_back(kIdentity);
        }
        if (auto lead = number(it, "trigger")) {
            if (*lead <= 0) error(it.line, "trigger= is how far before the mover its box stands, above 0");
            o->activeType = 1;
            // The box is placed in the mover's own axes, where -z is the way back towards the
            // player. For lane=3 trigger=20 it lies at (-3, 0, -20): the -3 cancels the mover's
            // offset and brings the box to the middle of the road.
            auto box = std::make_shared<TriggerTargetData>();
            // across the whole road, wherever on it the mover starts
            box->localPosition = glm::vec3(-number(it, "lane").value_or(0), 0, -*lead);
            box->localRotation = kIdentity;
            box->localScale = glm::vec3(1);
            // Three lanes of 3 make the box 9 wide, so it is met in whichever lane the player
            // runs.
            box->size = glm::vec3(3 * kLaneSpacing, 3, 2);
            box->center = glm::vec3(0, box->size.y / 2, 0);
            o->triggerTargetInfo = box;
        }
        add(out.obstacleInfoList, o);
    }

    /// The road node at or before `distance` (nodes every 8 units, chunk
    /// after chunk, a seam counted once) and the distance past it.
    std::pair<int, float> node(float distance) {
        // Counts the nodes of the laid chunks as one row starting at 0. With two chunks of 64 and
        // a node every 8, a distance of 70 gives node 8, at 64, and 6 past it.
        int index = 0, found = 0;
        // last starts below zero so that the first node, at distance 0, is not mistaken for the
        // repeat of a seam.
        float at = 0, last = -1;
        for (const auto& c : placed)
            for (const TrackWaypoint& w : c->interpolatedWaypoints) {
                float d = c->absoluteDistance + w.trackDistanceAbsolute;
                // The last node of a chunk and the first of the next lie at the same distance.
                // Counting both would shift every index after the seam by one.
                if (last >= 0 && std::abs(d - last) < 1e-3f) continue;
                last = d;
                // Every node that is not beyond the distance overwrites the one before, so the
                // last match wins; this needs the nodes in rising order.
                if (d <= distance + 1e-4f) found = index, at = d;
                ++index;
            }
        return {found, distance - at};
    }

    /// "id:threshold,..." as weighted attack choices: thresholds rise and end at 100.
    DataList<std::shared_ptr<BossAttackRandomData>> attacks(const Item& it, const std::string& key) {
        // An absent option gives a null list, which tells it from a list that was given.
        auto found = it.options.find(key);
        if (found == it.options.end()) return nullptr;
        auto list = makeDataList<std::shared_ptr<BossAttackRandomData>>();
        std::string text = found->second + ",";
        // Starting at -1 lets the first threshold be 0.
        int previous = -1;
        for (size_t start = 0, comma; (comma = text.find(',', start)) != std::string::npos;
             start = comma + 1) {
            auto choice = std::make_shared<BossAttackRandomData>();
            if (std::sscanf(text.substr(start, comma - start).c_str(), "%d:%d", &choice->id,
                            &choice->probability) != 2) {
                error(it.line, fmt::format("{}= lists id:threshold pairs, as in 2:30,5:100", key));
                // Returns before the check for 100, so a malformed pair gives one message and not
                // two.
                return list;
            }
            // Each threshold includes the ones before it: 2:30,5:100 gives choice 2 a share of 30
            // and choice 5 the other 70. Equal thresholds are refused, since the second choice
            // would have no share at all.
            if (choice->probability <= previous || choice->probability > 100)
                error(it.line, fmt::format("{}= thresholds must rise and stay within 100", key));
            previous = choice->probability;
            list->push_back(choice);
        }
        if (previous != 100) error(it.line, fmt::format("{}= thresholds are cumulative and end at 100", key));
        return list;
    }

    /// "a,b,c" as numbers; `count` of them when given.
    std::vector<float> numbers(const Item& it, const std::string& key, size_t count) {
        // Gives an empty list for an absent option, a malformed number and a wrong count alike, so
        // callers that ask for a fixed count need only test for empty before they index. A count
        // of 0 accepts any length.
        std::vector<float> values;
        auto found = it.options.find(key);
        if (found == it.options.end()) return values;
        std::string text = found->second + ",";
        for (size_t start = 0, comma; (comma = text.find(',', start)) != std::string::npos;
             start = comma + 1) {
            // Hides the member `piece` inside this loop; here it is the text between two commas.
            const std::string piece = text.substr(start, comma - start);
            char* end = nullptr;
            const float v = std::strtof(piece.c_str(), &end);
            if (end == piece.c_str() || *end) {
                error(it.line, fmt::format("{}= lists numbers separated by commas", key));
                return {};
            }
            values.push_back(v);
        }
        if (count && values.size() != count) {
            error(it.line, fmt::format("{}= takes {} numbers", key, count));
            return {};
        }
        return values;
    }

    /// "item:count,..." as a boss's treasure.
    DataList<std::shared_ptr<BossRewardData>> rewards(const Item& it) {
        auto found = it.options.find("reward");
        if (found == it.options.end()) return nullptr;
        // Pairs are kept in source order. A malformed pair or a count of 0 or less ends the
        // reading after an error.
        auto list = makeDataList<std::shared_ptr<BossRewardData>>();
        std::string text = found->second + ",";
        for (size_t start = 0, comma; (comma = text.find(',', start)) != std::string::npos;
             start = comma + 1) {
            auto reward = std::make_shared<BossRewardData>();
            if (std::sscanf(text.substr(start, comma - start).c_str(), "%d:%d", &reward->itemID,
                            &reward->count) != 2 ||
                reward->count <= 0) {
                error(it.line, "reward= lists item:count pairs, as in 39:200,40:5");
                return list;
            }
            list->push_back(reward);
        }
        return list;
    }

    /// A placement's pose on the road: facing the player when it runs against the player's way.
    Pose enemyPose(int line, float distance, float lateral, bool against) {
        // The half turn is multiplied on the right, so it goes about the road's own up axis: on a
        // slope the enemy still stands flat on the road. The position stays the same.
        Pose pose = road(line, distance, lateral);
        if (against)
            pose.rotation =
                glm::normalize(pose.rotation * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
        return pose;
    }

    /// `formation id=N distance=D keep=SECONDS,DISTANCE,SPEED`: enemies naming it wake together.
    void formation(const Item& it, ObstacleGroupData& out) {
        auto c = std::make_shared<EnemyContainerData>();
        c->containerID = int32_t(required(it, "id"));
        // Zero is taken: an enemy without formation= stores 0, meaning that it belongs to none.
        if (c->containerID < 1) error(it.line, "formation ids start at 1");
        c->localScale = glm::vec3(1);
        c->activeDistance = number(it, "distance").value_or(60);
        // An absent or malformed keep= gives an empty list, and the record keeps its own three
        // values.
        if (std::vector<float> keep = numbers(it, "keep", 3); !keep.empty())
            std::tie(c->keepDuration, c->keepDistance, c->keepSpeed) = std::tuple(keep[0], keep[1], keep[2]);
        add(out.enemyContainer, c);
    }

    void enemy(const Item& it, ObstacleGroupData& out) {
        // Works out two poses: the place on the road where the enemy is put, and the point where
        // it appears, which is stored relative to the first. Each is also stored as a distance, a
        // node index and the rest past that node. A record is added even after an error, which
        // checkFormations() relies on.
        auto e = std::make_shared<EnemyControlData>();
        float at = required(it, "at");
        // A lane number here, unlike in the other items: it is multiplied by the spacing of 3
        // below, so lane=1 cross=0.5 puts the enemy 3.5 right of the centre.
        int lane = int(number(it, "lane").value_or(0));
        if (lane < -1 || lane > 1) error(it.line, "enemy lanes are -1, 0 and 1");
        std::string dir = it.options.count("dir") ? it.options.at("dir") : "against";
        if (dir != "with" && dir != "against") error(it.line, "dir= is with (the player's way) or against");
        e->dirType = dir == "with" ? 0 : 1;
        e->shiftTarget = number(it, "cross").value_or(0);
        e->shiftOffset = number(it, "shift").value_or(0);
        e->height = number(it, "y").value_or(0);
        Pose pose = enemyPose(it.line, at, float(lane) * kLaneSpacing + e->shiftTarget, e->dirType != 0);
        e->localPosition = pose.position;
        e->localRotation = pose.rotation;
        // The bare word boss on an enemy line marks a strong enemy of this kind; the boss command
        // makes a separate record.
        e->enemyType = std::find(it.words.begin(), it.words.end(), "boss") != it.words.end() ? 1 : 0;
        e->enemyId = int32_t(required(it, "id"));
        e->trackType = lane;
        e->level = int32_t(number(it, "level").value_or(1));
        e->HP = int32_t(number(it, "hp").value_or(1));
        e->distance = number(it, "distance").value_or(40);
        e->enterSpeed = number(it, "enter").value_or(0);
        e->runSpeed = number(it, "run").value_or(0);
        e->containerID = int32_t(number(it, "formation").value_or(0));
        e->trackLength = at;
        std::tie(e->curIndex, e->deltaDistance) = node(at);
        // The appearance point (the placement's child): `exit=` along the road, `shift=` aside, `y=` up.
        const float exit = number(it, "exit").value_or(at);
        Pose outPose = enemyPose(it.line, exit, float(lane) * kLaneSpacing + e->shiftOffset, e->dirType != 0);
        outPose.position = up(outPose, e->height);
        // Undoes the placement's rotation to express the appearance point in its axes. On a
        // straight flat road along +z, an enemy facing the player with its exit 10 further on has
        // a world offset of (0, 0, 10), which becomes (0, 0, -10) after the half turn.
        const glm::quat inverse = glm::inverse(pose.rotation);
        e->childLocalPos = inverse * (outPose.position - pose.position);
        e->childLocalRot = glm::normalize(inverse * outPose.rotation);
        e->track2Length = exit;
        std::tie(e->track2Index, e->track2DeltaDistance) = node(exit);
        // Negative when the enemy appears nearer to the start of the road than it is placed.
        e->distaceOffset = exit - at;
        if (auto curves = it.options.find("curves"); curves != it.options.end()) {
            e->curveIds = makeDataList<int32_t>();
            for (float id : numbers(it, "curves", 0)) e->curveIds->push_back(int32_t(id));
        }
        if (std::vector<float> keep = numbers(it, "keep", 3); !keep.empty())
            std::tie(e->keepDuration, e->keepDistance, e->keepSpeed) = std::tuple(keep[0], keep[1], keep[2]);
        // Without look= the record's own value stays; look=0 turns it off.
        if (auto look = number(it, "look")) e->lookPlayer = *look != 0;
        if (auto pass = it.options.find("pass"); pass != it.options.end()) {
            static const std::map<std::string, int> kinds{{"up", 1}, {"left", 2}, {"right", 3}};
            auto kind = kinds.find(pass->second);
            if (kind == kinds.end()) error(it.line, "an enemy's pass= is up, left or right");
            // After the error the type is 0, the same as for a word that was never matched; the
            // iterator must not be read in that case.
            e->npcPassType = kind == kinds.end() ? 0 : kind->second;
        }
        e->bossAttackRandom = attacks(it, "attack");
        e->bossAngryRandom = attacks(it, "angry");
        e->bossReward = rewards(it);
        add(out.enemys, e);
    }

    /// An enemy naming a formation needs that formation in its group.
    void checkFormations(const Group& g, const ObstacleGroupData& out) {
        // Runs after all items of the group, so a formation line may follow the enemies that name
        // it.
        if (!out.enemys) return;
        size_t e = 0;
        for (const Item& it : g.items) {
            if (it.command != "enemy") continue;
            // Pairs source items with records by counting: enemy() adds exactly one record per
            // enemy line, in the same order. An early return added there would shift every pair
            // after it.
            const EnemyControlData& placed = *(*out.enemys)[e++];
            if (placed.containerID == 0) continue;
            bool found = false;
            if (out.enemyContainer)
                for (const auto& c : *out.enemyContainer)
                    found = found || c->containerID == placed.containerID;
            if (!found)
                error(it.line,
                      fmt::format("formation={} has no formation line in its group", placed.containerID));
        }
    }

    // Opens a boss; the stage and drop lines after it attach to the last boss in the list. The
    // record is added in any case, since checkBosses() counts on one per boss line.
    void boss(const Item& it, ObstacleGroupData& out) {
        auto b = std::make_shared<BossData>();
        Pose pose = road(it, required(it, "at"));
        b->localPosition = pose.position;
        b->localRotation = pose.rotation;
        b->localScale = glm::vec3(1);
        b->bossId = int32_t(required(it, "id"));
        b->bossLifeTotal = number(it, "life").value_or(b->bossLifeTotal);
        b->activeDistance = number(it, "distance").value_or(b->activeDistance);
        add(out.bossList, b);
    }

    void stage(const Item& it, ObstacleGroupData& out) {
        // The test for null comes first, as the list does not exist before the group's first boss.
        if (!out.bossList || out.bossList->empty()) {
            error(it.line, "a stage belongs to the boss line before it");
            return;
        }
        auto s = std::make_shared<BossDataDropVO>();
        s->lifeMin = number(it, "life").value_or(0);
        s->roundInd = int32_t(number(it, "round").value_or(0));  // start the stage over from its first drop
        // The record has no field for its source line, so it is remembered here for the errors of
        // checkBosses().
        stageLines[s.get()] = it.line;
        out.bossList->back()->itemList->push_back(s);
    }

    void drop(const Item& it, ObstacleGroupData& out) {
        // The three tests build on each other from left to right: each back() is reached only if
        // the list before it holds something.
        if (!out.bossList || out.bossList->empty() || out.bossList->back()->itemList->empty()) {
            error(it.line, "a drop belongs to the stage line before it");
            return;
        }
        auto d = std::make_shared<BossDataDropItemVO>();
        // If both options are given, obstacle= wins and collectible= is not looked at.
        if (auto id = number(it, "obstacle")) {
            d->obsType = BossDataDropItemObsType::障碍物;
            d->obsId = int32_t(*id);
        } else if (auto collectible = number(it, "collectible")) {
            d->obsType = BossDataDropItemObsType::收集物;
            d->obsId = int32_t(*collectible);
        } else {
            error(it.line, "a drop needs obstacle=ID or collectible=ID");
        }
        d->time = number(it, "time").value_or(1);
        d->road = int32_t(number(it, "road").value_or(0));
        d->hideRandom = int32_t(number(it, "hide").value_or(0));
        if (d->time <= 0) error(it.line, "time= must be above 0 seconds");
        if (d->hideRandom < 0 || d->hideRandom > 100) error(it.line, "hide= is a percentage, 0 to 100");
        // Goes to the last stage of the last boss, so the order of the lines in the source decides
        // where a drop belongs.
        out.bossList->back()->itemList->back()->itemList->push_back(d);
    }

    /// A running boss needs a stage, a drop in every stage and a restart
    /// point inside its stage.
    void checkBosses(const Group& g, const ObstacleGroupData& out) {
        // These rules can be checked only at the end of the group, because a boss line comes
        // before its stages and a stage before its drops.
        if (!out.bossList) return;
        size_t b = 0;
        for (const Item& it : g.items) {
            if (it.command != "boss") continue;
            // Bosses are matched to their lines by counting, in the same way as enemies in
            // checkFormations().
            const BossData& boss = *(*out.bossList)[b++];
            if (boss.itemList->empty()) error(it.line, "a boss needs at least one stage line after it");
            for (const auto& s : *boss.itemList) {
                int line = stageLines[s.get()];
                // round= counts drops from 0: a stage with three drops accepts 0, 1 and 2. The
                // cast to size_t comes after the test for negative values, which it would turn
                // into huge ones.
                if (s->itemList->empty())
                    error(line, "a stage needs at least one drop line after it");
                else if (s->roundInd < 0 || size_t(s->roundInd) >= s->itemList->size())
                    error(line, fmt::format("round={} lies outside the stage's {} drops", s->roundInd,
                                            s->itemList->size()));
            }
        }
    }

    // Source line of each stage, keyed by its address. The address stays valid while the boss
    // record owns the stage, and the map only serves lookups.
    std::map<const BossDataDropVO*, int> stageLines;

    // Builds the rows first and then the other items in source order, which stage() and drop()
    // depend on. The two checks come last, when all records of the group are there.
    std::shared_ptr<ObstacleGroupData> group(const Group& g) {
        auto out = std::make_shared<ObstacleGroupData>();
        out->canUseDriver = g.driver;
        for (const Rows& r : g.rows) {
            if (r.every <= 0) error(r.line, "rows need every= above 0");
            if (r.cells.empty()) error(r.line, "rows without a single | . . . | line");
            rows(g, r, *out);
        }
        for (const Item& it : g.items) {
            if (it.command == "enemy")
                enemy(it, *out);
            else if (it.command == "formation")
                formation(it, *out);
            else if (it.command == "boss")
                boss(it, *out);
            else if (it.command == "stage")
                stage(it, *out);
            else if (it.command == "drop")
                drop(it, *out);
            else
                groupItem(it, *out);
        }
        checkBosses(g, *out);
        checkFormations(g, *out);
        return out;
    }

    // --- scenery -----------------------------------------------------------------

    std::shared_ptr<BuildInfoData> build(const std::string& name, const Pose& pose, float yaw, float scale) {
        // Keeps only the heading of the road: the model stands upright even on a slope.
        auto b = std::make_shared<BuildInfoData>();
        b->buildName = name;
        b->localPosition = pose.position;
        glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
        // Rotation is stored as angles in degrees, brought into 0 to 360. fmod keeps the sign of
        // its input, so two full turns are added first: a heading of -90 with yaw=30 gives -60 +
        // 720 = 660, which becomes 300.
        b->localRotation = glm::vec3(0, std::fmod(headingOf(forward) + yaw + 720.0f, 360.0f), 0);
        b->localScale = glm::vec3(scale);
        return b;
    }

    // What a placed build's BuildComponent does once the player is near: move=X,Y,Z (to that
    // offset, speed= units a second, acc= their gain a second), spin=x|y|z (about its own axis,
    // speed= radians a second) or still; active= how far ahead it wakes, clip= what it plays once.
    std::shared_ptr<BuildComponentInfoData> buildMotion(const Item& it) {
        const bool moves = it.options.contains("move"), spins = it.options.contains("spin"),
                   still = std::count(it.words.begin(), it.words.end(), "still") > 0;
        // Most builds have no motion and get a null record. Options that only make sense with one
        // are reported before that, as they would be lost without a word.
        if (!moves && !spins && !still && !it.options.contains("clip")) {
            for (const char* key : {"active", "acc", "clipspeed"})
                if (it.options.contains(key))
                    error(it.line, fmt::format("{}= needs move=, spin= or clip=", key));
            return nullptr;
        }
        // Adds up the three flags, so that any two of them together are refused.
        if (int(moves) + int(spins) + int(still) > 1) error(it.line, "a build moves, spins or stands still");
        auto m = std::make_shared<BuildComponentInfoData>();
        // A line with only clip= gets 2 as well, like still: it plays its clip and stays in place.
        m->moveType = moves ? 0 : spins ? 1 : 2;
        if (moves) m->target = vector(it, "move").value_or(glm::vec3(0));
        if (spins) {
            const std::string& axis = it.options.at("spin");
            if (axis != "x" && axis != "y" && axis != "z") error(it.line, "spin= is x, y or z");
            m->rotateType = axis == "x" ? 0 : axis == "y" ? 1 : 2;
        }
        m->speed = number(it, "speed").value_or(0);
        // A speed of 0 is accepted together with acc=, as the build then starts at rest and gains
        // speed.
        if ((moves || spins) && m->speed == 0 && !it.options.contains("acc"))
            error(it.line, "a moving build needs speed= or acc=");
        m->acceration = number(it, "acc").value_or(0);
        m->activeDis = number(it, "active").value_or(0);
        if (it.options.contains("clip")) {
            m->animClip = std::make_shared<ObstacleAnimClipData>();
            m->animClip->name = it.options.at("clip");
            m->animClip->speed = number(it, "clipspeed").value_or(1);
        }
        return m;
    }

    // Adds one kind of scenery per line. `ordinal` is the line's place among the items of its
    // scenery block and only serves to seed scatter.
    void sceneryItem(const Item& it, int ordinal, BuildGroupData& out) {
        const std::string& c = it.command;
        std::string name = it.words.empty() ? "" : it.words[0];
        if (c == "scatter") {
            if (name.empty())
                error(it.line, "scatter names a model: scatter palm_tree every=12 offset=10..14");
            float every = required(it, "every");
            auto offset = range(it, "offset", {0, 0});
            auto scale = range(it, "scale", {1, 1});
            auto yaw = range(it, "yaw", {0, 0});
            float from = number(it, "from").value_or(0), to = number(it, "to").value_or(roadLength);
            std::string side = it.options.contains("side") ? it.options.at("side") : "both";
            if (side != "both" && side != "left" && side != "right")
                error(it.line, "side= is both, left or right");
            // How far each one may stray along the road; 0 lays them end to end (walks, piers).
            float jitter = number(it, "jitter").value_or(every * 0.25f);
            if (jitter < 0) error(it.line, "jitter= is a distance, 0 or more");
            // Also reached after a missing every=, for which required() gives 0; the loop below
            // would never end with it.
            if (every <= 0) return;
            RandomGenerator random;
            // A seed of 2 and the ordinal 3 start the generator at 2 * 7919 + 3 = 15841, so the
            // neighbouring rules of a block start from different numbers.
            random.Init(piece.seed * 7919 +
                        ordinal);  // each rule draws on its own, so rules can be reordered
            // Every step tries both sides, -1 for left and 1 for right, and each side draws its
            // own offset and jitter, so the two rows do not mirror each other.
            for (float d = from; d <= to + 1e-3f; d += every)
                for (int s : {-1, 1}) {
                    if ((s < 0 && side == "right") || (s > 0 && side == "left")) continue;
                    // offset= is given as a distance from the centre: 10..14 lands between -14 and
                    // -10 on the left and between 10 and 14 on the right.
                    float lateral = float(s) * random.Range(offset.first, offset.second);
                    // Jitter at either end could leave the road, which road() would report as an
                    // error; the clamp keeps such a model at the end instead.
                    float along = std::clamp(d + random.Range(-jitter, jitter), 0.0f, roadLength);
                    Pose pose = road(it.line, along, lateral);
                    pose.position = up(pose, number(it, "y").value_or(0));
                    add(out.buildList, build(name, pose, random.Range(yaw.first, yaw.second),
                                             random.Range(scale.first, scale.second)));
                }
        } else if (c == "place") {
            if (name.empty()) error(it.line, "place names a model: place rock at=40 lane=-12");
            Pose pose = road(it, required(it, "at"));
            pose.position = up(pose, number(it, "y").value_or(0));
            auto b = build(name, pose, number(it, "yaw").value_or(0), number(it, "scale").value_or(1));
            // Only placed models can have a motion; scatter does not read these options.
            b->buildCompInfo = buildMotion(it);
            add(out.buildList, b);
        } else if (c == "dead") {
            auto d = std::make_shared<DeadTriggerData>();
            d->name = fmt::format("dead_{}", it.line);
            poseTrigger(*d, road(it, required(it, "at")));
            d->colliderSize = size(it);
            // Defaults to one depth of the box back from it: size=10,4,6 gives (0, 0, -6).
            d->resurrectPosition = vector(it, "resurrect").value_or(glm::vec3(0, 0, -d->colliderSize.z));
            add(out.deadZone, d);
        } else if (c == "box") {
            auto b = std::make_shared<BoxColliderData>();
            b->name = fmt::format("box_{}", it.line);
            poseTrigger(*b, road(it, required(it, "at")));
            b->colliderSize = size(it);
            b->colliderCenter = glm::vec3(0, b->colliderSize.y / 2, 0);
            add(out.boxCollider, b);
        } else if (c == "guide") {
            auto g = std::make_shared<RoadSplineData>();
            poseTrigger(*g, road(it, required(it, "at")));
            g->colliderSize = size(it);
            g->colliderCenter = glm::vec3(0, g->colliderSize.y / 2, 0);
            g->speed = number(it, "speed").value_or(1);
            if (g->speed <= 0) error(it.line, "speed= must be above 0 curve seconds a second");
            // Counts lanes from the middle as -1, 0 and 1, while target= of lanechange below
            // counts them from the left as 0, 1 and 2.
            g->trackId = int32_t(number(it, "track").value_or(0));
            if (g->trackId < -1 || g->trackId > 1)
                error(it.line, "track= is the lane at the end: -1, 0 or 1");
            g->splineNodesPos = makeDataList<glm::vec3>();
            g->splineNodesRot = makeDataList<glm::quat>();
            for (glm::vec3 p : points(it)) {
                g->splineNodesPos->push_back(p);
                g->splineNodesRot->push_back(kIdentity);
            }
            add(out.roadSpline, g);
        } else if (c == "lanechange") {
            // The number beside each name is what goes into the file.
            static const std::pair<const char*, int> disables[] = {
                {"None", -1},       {"Left", 0},      {"LeftMiddle", 1}, {"Right", 2},
                {"RightMiddle", 3}, {"LeftRight", 4}, {"Middle", 5}};
            auto r = std::make_shared<RoadChangeData>();
            poseTrigger(*r, road(it, required(it, "at")));
            r->colliderSize = size(it);
            r->colliderCenter = glm::vec3(0, r->colliderSize.y / 2, 0);
            std::string disable = it.options.contains("disable") ? it.options.at("disable") : "None";
            // A flag of its own is needed because -1 is the valid number of None and cannot mark
            // an unknown name.
            bool known = false;
            for (auto [n, v] : disables)
                if (disable == n) r->disableTrack = v, known = true;
            if (!known)
                error(it.line,
                      fmt::format("disable={} is no lane set (None, Left, LeftMiddle, ...)", disable));
            r->targetTrack = int32_t(number(it, "target").value_or(-1));
            // LeftMiddle, RightMiddle and LeftRight each leave a single lane open, so the lane to
            // move to is clear without target=. The other sets, None included, need one.
            bool movesItself = r->disableTrack == 1 || r->disableTrack == 3 || r->disableTrack == 4;
            if (!movesItself && (r->targetTrack < 0 || r->targetTrack > 2))
                error(it.line, "target= names the lane to move to: 0 left, 1 middle, 2 right");
            add(out.roadChange, r);
        } else {
            error(it.line,
                  fmt::format("scenery holds scatter, place, dead, box, guide or lanechange, not \"{}\"", c));
        }
    }

    std::shared_ptr<BuildGroupData> scenery(const Scenery& s) {
        auto out = std::make_shared<BuildGroupData>();
        // Counts every item and not only scatter lines, so adding a line of any kind above a
        // scatter rule changes what that rule draws.
        int ordinal = 0;
        for (const Item& it : s.items) sceneryItem(it, ordinal++, *out);
        return out;
    }

    // A seam between two hills, or two halls, must meet: the same slope, the same hall.
    static bool seamBreaks(const Chunk& a, const Chunk& b) {
        const Generators &ga = a.generators, &gb = b.generators;
        bool hills = ga.wall == "Hill" && gb.wall == "Hill";
        bool halls = ga.extra == "BigCave" && gb.extra == "BigCave";
        // Without hill= a slope counts as 15 degrees, so hill= with 15 matches a chunk that leaves
        // it out. Only the angle is compared; the lengths may differ. For halls all four values
        // have to match, and a chunk without cave= does not match one that has it.
        return (hills && ga.hill.value_or(glm::vec2(15, 0)).x != gb.hill.value_or(glm::vec2(15, 0)).x) ||
               (halls && ga.cave != gb.cave);
    }

    // --- the whole piece -----------------------------------------------------------

    std::shared_ptr<SegmentSequence> sequence() {
        // Runs the steps in the order they depend on each other: all chunks, then the laid road,
        // then the groups and the scenery that stand on it.
        auto seq = std::make_shared<SegmentSequence>();
        seq->chunks = makeDataList<ChunkList>();
        seq->obstacles = makeDataList<std::shared_ptr<ObstacleGroupData>>();
        seq->builds = makeDataList<std::shared_ptr<BuildGroupData>>();
        std::vector<std::pair<const Chunk*, std::shared_ptr<TrackChunk>>> track0;
        const Chunk* previous = nullptr;
        int id = 0;
        for (const Chunk& c : piece.chunks) {
            auto made = chunk(c, id++);
            // Chunks are sorted into one list per track. The lists grow to the highest track
            // number met, so numbers left out become empty lists; a track number must not be
            // negative.
            if (seq->chunks->size() <= size_t(c.track)) seq->chunks->resize(size_t(c.track) + 1);
            (*seq->chunks)[size_t(c.track)].push_back(made);
            if (previous && previous->track == c.track && !(previous->profile == c.profile))
                error(c.line,
                      "the profile changes at this seam: a chunk must start as the one before it ends");
            if (previous && previous->track == c.track && seamBreaks(*previous, c))
                error(c.line,
                      "the walls change their slope or hall at this seam: set hill= and cave= once for the "
                      "piece");
            // The pointer into piece.chunks stays valid, since the piece is only read. It lets
            // place() name the source line of a chunk.
            if (c.track == 0) track0.emplace_back(&c, made);
            previous = &c;
        }
        // Without track 0 there is no road to measure distances on, so groups and scenery are left
        // out rather than reported one by one.
        if (track0.empty()) {
            errors.push_back(fmt::format("{}:1: the piece has no chunk", piece.file));
            return seq;
        }
        place(track0);
        seq->useSpline = piece.spline;
        for (const Group& g : piece.groups) seq->obstacles->push_back(group(g));
        for (const Scenery& s : piece.scenery) seq->builds->push_back(scenery(s));
        return seq;
    }
};

}  // namespace

// Returns the bytes only if the piece compiled without any new error and could be read back. The
// summary is filled in that case alone; the caller may pass null for it.
std::optional<std::vector<uint8_t>> compile(const Piece& piece, Errors& errors, Summary* summary) {
    // The list may already hold errors of other pieces, so its growth is what counts, not whether
    // it is empty.
    size_t before = errors.size();
    Compiler compiler{piece, errors};
    auto seq = compiler.sequence();
    if (errors.size() != before) return std::nullopt;
    auto bytes = DataSerializer::Serialize(*seq, SegmentFactory::Instance());
    if (!bytes || bytes->empty()) {
        errors.push_back(fmt::format("{}:1: the piece could not be written (too many texts?)", piece.file));
        return std::nullopt;
    }
    // What the game will do with the file: read it back as a sequence.
    auto back = DataSerializer::Deserialize<SegmentSequence>(*bytes, SegmentFactory::Instance());
    // A track count of 0 is refused as well, for the file would be readable but hold no road.
    if (!back || back->GetTrackCount() == 0) {
        errors.push_back(fmt::format("{}:1: the written piece does not read back as a segment", piece.file));
        return std::nullopt;
    }
    if (summary) {
        *summary = Summary{};
        // Counts the chunks of every track, while the length and the list of lengths cover only
        // the laid road, track 0.
        summary->chunks = int(piece.chunks.size());
        summary->length = compiler.roadLength;
        for (const auto& c : compiler.placed) summary->chunkLengths.push_back(c->Length());
        // Lists that never got an entry can be null and count as 0.
        auto count = [](const auto& list) { return list ? int(list->size()) : 0; };
        for (const auto& g : *back->obstacles) {
            // Props and buffs count as obstacles here. Enemies, formations, runners and bosses
            // appear in no figure of the summary.
            summary->obstacles +=
                count(g->obstacleInfoList) + count(g->propSpawnInfos) + count(g->buffPropInfos);
            summary->pickupGroups += count(g->pickupGroups);
            // A group counts once above, and each of its coin positions counts as one pickup here.
            if (g->pickupGroups)
                for (const auto& p : *g->pickupGroups) summary->pickups += count(p->position);
            summary->triggers += count(g->cameraParameterRecord) + count(g->storyControl) +
                                 count(g->tutorialShow) + count(g->roadModes);
        }
        for (const auto& b : *back->builds) {
            summary->models += count(b->buildList);
            summary->triggers +=
                count(b->deadZone) + count(b->boxCollider) + count(b->roadChange) + count(b->roadSpline);
        }
    }
    return bytes;
}

}  // namespace road_compiler
