// The volumes that road pieces lay through their build templates, as shipped: each sits on an
// object whose trigger box spans the whole bed, so no lane runs past it, and a piece that begins
// swimming or tilt steering, stops the rider or forbids skills ends it again before its own end,
// after it began.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/geometry/chunks/segment.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/road_volumes.h"
#include "run/track/volumes/pendra_changer.h"
#include "run/track/volumes/player_action_input.h"

namespace fs = std::filesystem;

namespace {

/// The road bed's half width: the outer lanes' runners pass within it.
constexpr float kBedHalfWidth = 4.5f;

// An unset and an empty variable both fall back to "content", which is relative and so depends on
// the directory the tests run in.
fs::path contentRoot() {
    const char* env = std::getenv("RIPPLE_CONTENT");
    return env && *env ? fs::path(env) : fs::path("content");
}

// A file that cannot be opened gives an empty byte list rather than an error here, so the caller
// has to check the returned pointer.
std::shared_ptr<SegmentSequence> readPiece(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return DataSerializer::Deserialize<SegmentSequence>(bytes, SegmentFactory::Instance());
}

/// Every piece's builds, by piece name, in the order the piece lays them.
std::map<std::string, std::vector<std::shared_ptr<BuildInfoData>>> piecesBuilds() {
    std::map<std::string, std::vector<std::shared_ptr<BuildInfoData>>> out;
    // The directory is walked in no particular order; the map sorts the pieces by name, which
    // keeps the order of failures stable.
    for (const fs::directory_entry& file : fs::directory_iterator(contentRoot() / "Segments")) {
        if (file.path().extension() != ".bytes") continue;
        auto piece = readPiece(file.path());
        // A piece that does not read, or that has no builds, gets no entry at all.
        if (!piece || !piece->builds) continue;
        auto& builds = out[file.path().stem().string()];
        // The builds of all the piece's schemes run into one list, so the tests below see a piece
        // as a whole and not scheme by scheme.
        for (const auto& scheme : *piece->builds)
            if (scheme->buildList)
                for (const auto& build : *scheme->buildList) builds.push_back(build);
    }
    return out;
}

/// Whether `object` holds one of the volumes a piece lays through its builds.
bool holdsVolume(const SceneObject& object) {
    // Looks at the object itself and not below it; the caller walks the tree with eachObject, so a
    // volume on a child is found with the child's own box and name.
    return object.getComponent<SwimingTrigger>() || object.getComponent<BalanceChanger>() ||
           object.getComponent<PendraChanger>() || object.getComponent<DriverStopTrigger>() ||
           object.getComponent<EagleTrigger>() || object.getComponent<AnimationTrigger>() ||
           object.getComponent<UsePropTrigger>() || object.getComponent<PlayerActionInput>() ||
           object.getComponent<LoadingGroundTrigger>();
}

// Visits a parent before its children, depth first. The callback must not add or remove children,
// since the list is being walked.
void eachObject(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    for (SceneObject* child : root.children()) eachObject(*child, visit);
}

class RoadVolumesContentTest : public testing::Test {
protected:
    RoadVolumesContentTest() {
        content::setRoot(contentRoot().string());
        content::clearCache();
        Faults::reset();
    }
    // The body runs before the world member is destroyed, so it counts the faults raised up to the
    // end of the test and not those of the world's teardown.
    ~RoadVolumesContentTest() override { EXPECT_EQ(Faults::count(), 0); }
    World world;
};

TEST_F(RoadVolumesContentTest, EveryLaidVolumeHasATriggerBoxAcrossTheWholeBed) {
    int volumes = 0;
    for (const auto& [piece, builds] : piecesBuilds()) {
        std::set<std::string> names;
        // The set checks a template once per piece however often the piece places it. A build
        // without a name becomes "Build/" and has to pass the existence check like the others.
        for (const auto& build : builds) names.insert(build->buildName.value_or(""));
        for (const std::string& name : names) {
            ASSERT_TRUE(content::templateExists("Build/" + name)) << piece << " places " << name;
            SceneObject& copy = TemplateRef("Build/" + name).instantiate();
            eachObject(copy, [&](SceneObject& object) {
                if (!holdsVolume(object)) return;
                ++volumes;
                const BoxCollider* box = object.getComponent<BoxCollider>();
                // A failed ASSERT inside the lambda leaves only the lambda, so the walk goes on
                // with the next object.
                ASSERT_TRUE(box) << name << "/" << object.name() << " has no box";
                EXPECT_TRUE(box->isTrigger) << name << "/" << object.name();
                const float half = box->size.x / 2;
                // The distance from the bed's middle to the nearer side of the box. A box 10 wide
                // shifted by 0.5 reaches 5 - 0.5 = 4.5 on its short side and just passes; shifted
                // by 1 it reaches 4 and fails.
                EXPECT_GE(half - std::abs(object.localPosition().x + box->center.x), kBedHalfWidth)
                    << name << "/" << object.name() << " leaves a lane outside its box";
                EXPECT_GT(box->size.y, 0) << name;
                EXPECT_GT(box->size.z, 0) << name;
            });
            destroyImmediate(copy);
        }
    }
    // Counted per piece, so a template that two pieces use adds its volumes twice. The lower bound
    // keeps the test from passing with nothing checked.
    EXPECT_GE(volumes, 6) << "the swim, the ridge and the small volumes are laid";
}

TEST_F(RoadVolumesContentTest, APieceThatBeginsSwimmingOrTiltEndsItAfterwards) {
    // An empty result means the template has nothing to do with the mode, which must stay apart
    // from false, the volume that ends it.
    struct Mode {
        const char* name;
        std::function<std::optional<bool>(SceneObject&)> sets;  ///< on, off, or nothing
    } modes[] = {
        {"swimming",
         [](SceneObject& o) -> std::optional<bool> {
             if (auto* v = o.getComponentInChildren<SwimingTrigger>()) return v->isSwiming;
             return std::nullopt;
         }},
        {"tilt steering",
         [](SceneObject& o) -> std::optional<bool> {
             if (auto* v = o.getComponentInChildren<BalanceChanger>()) return v->isBalance;
             return std::nullopt;
         }},
        {"the rider stopped",
         [](SceneObject& o) -> std::optional<bool> {
             // Enter alone counts as a beginning; any other stop type is taken as the end.
             if (auto* v = o.getComponentInChildren<DriverStopTrigger>())
                 return v->driverStopType == DriverStopType::Enter;
             return std::nullopt;
         }},
        {"without skills",
         [](SceneObject& o) -> std::optional<bool> {
             // This volume carries other actions too; those fall through to the empty result and
             // leave no mark.
             if (auto* v = o.getComponentInChildren<PlayerActionInput>()) {
                 if (v->action == PlayerAction::ForbidSkill) return true;
                 if (v->action == PlayerAction::CanUseSkill) return false;
             }
             return std::nullopt;
         }},
    };
    int stretches = 0;
    std::map<std::string, int> stretchesOf;
    for (const auto& [piece, builds] : piecesBuilds()) {
        for (const Mode& mode : modes) {
            // Where along the piece each volume of the mode stands (the piece runs along +z).
            std::vector<std::pair<float, bool>> marks;
            for (const auto& build : builds) {
                SceneObject& copy = TemplateRef("Build/" + build->buildName.value_or("")).instantiate();
                // The mark takes the build's own z along the piece, not the offset of the volume
                // inside its template.
                if (std::optional<bool> on = mode.sets(copy)) marks.emplace_back(build->localPosition.z, *on);
                destroyImmediate(copy);
            }
            if (marks.empty()) continue;
            // Pairs sort by z and then false before true, so an end and a beginning at the same z
            // are read as the end first.
            std::sort(marks.begin(), marks.end());
            EXPECT_TRUE(marks.front().second) << piece << " ends " << mode.name << " it never began";
            EXPECT_FALSE(marks.back().second) << piece << " leaves the runner " << mode.name;
            // Beginning on, ending off and alternating in between leaves an even number of marks.
            // On at 20, off at 80, on at 120 and off at 160 passes and counts as 4 / 2 = 2
            // stretches.
            for (size_t i = 1; i < marks.size(); ++i)
                EXPECT_NE(marks[i].second, marks[i - 1].second) << piece << ": " << mode.name << " twice";
            stretches += int(marks.size()) / 2;
            stretchesOf[mode.name] += int(marks.size()) / 2;
        }
    }
    EXPECT_GE(stretches, 3) << "the harbour's swim (and its tilt) and the glacier's ridge";
    // A mode that was never met reads as 0 from the map and fails, so a volume that vanishes from
    // the content is noticed.
    for (const Mode& mode : modes) EXPECT_GE(stretchesOf[mode.name], 1) << mode.name << " is laid somewhere";
}

}  // namespace
