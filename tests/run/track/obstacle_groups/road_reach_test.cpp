// The way-through check: what a runner can reach at a speed, the rows it reads
// from a road source, and the content rule that asks it of every scheme a run
// scene lays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"
#include "road/source/road_source.h"
#include "run/track/obstacle_groups/road_reach.h"

namespace {

using road_reach::Need;
using road_reach::Row;

/// A row from its lanes: '.' free, 'J' jump, 'R' roll, 'X' blocked.
Row row(float distance, const char* lanes) {
    // Reads the first three characters, one for each lane from left to right, so the string needs
    // at least three. A character other than J, R or X counts as free.
    Row r;
    r.distance = distance;
    for (size_t i = 0; i < 3; ++i)
        r.lanes[i] = lanes[i] == 'J'   ? Need::Jump
                     : lanes[i] == 'R' ? Need::Roll
                     : lanes[i] == 'X' ? Need::Blocked
                                       : Need::Free;
    return r;
}

// The time between two rows is their distance divided by the speed: 30 units last 0.75 seconds at
// 40 but 0.375 at 80, which is why the same two lane changes pass once and fail once. The expected
// value is the index, from 0, of the first row that cannot be reached, and nullopt means that
// there is a way through. A row 4 units on leaves 0.1 seconds, and fails although its middle lane
// is free, because a runner may come in on any lane.
TEST(RoadReach, AWayIsReachedOnlyWhenTheRunnerHasTimeForItsMoves) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        float speed;
        std::optional<size_t> stuck;
    } cases[] = {
        {"a row that shuts every lane", {row(40, "..."), row(80, "XXX")}, 30, 1},
        {"one lane change", {row(40, "X.X"), row(60, "XX.")}, 40, std::nullopt},
        {"two lane changes, time enough", {row(40, "XX."), row(70, ".XX")}, 40, std::nullopt},
        {"two lane changes, too fast", {row(40, "XX."), row(70, ".XX")}, 80, 1},
        {"a jump after a landing", {row(40, "JJJ"), row(48, "JJJ")}, 10, std::nullopt},
        {"a jump before the last has landed", {row(40, "JJJ"), row(48, "JJJ")}, 40, 1},
        {"a roll begun in the air", {row(40, "JJJ"), row(52, "RRR")}, 40, std::nullopt},
        {"a roll with no time to swipe", {row(40, "RRR"), row(44, "RRR")}, 40, 1},
        {"the way free of the jump row", {row(40, "JJJ"), row(48, "J.J")}, 40, std::nullopt},
        {"a roll ended by the next jump", {row(40, "RRR"), row(46, "JJJ")}, 40, 1},
        {"from any lane the runner comes in on", {row(4, "X.X")}, 40, 0},
        {"in time from either side", {row(20, "X.X")}, 40, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(road_reach::firstUnreachableRow(c.rows, {}, c.speed), c.stuck) << c.what;

    road_reach::Reach weak;
    // At speed 10 the row is 4 seconds away, so time cannot be what stops the runner here; the
    // jump's height alone does.
    weak.verticalSpeed = 5;  // cannot rise above a low obstacle at all
    EXPECT_EQ(road_reach::firstUnreachableRow({row(40, "JJJ")}, weak, 10), size_t(0));
}

/// A depth row from the levels each lane leaves open: "12" opens levels 1 and 2 in every lane,
/// "0/1/2" a level a lane, "" none.
Row depthRow(float distance, std::string open) {
    // Each digit sets the bit of its level: "12" gives 0b110, and an empty string gives 0, a lane
    // that no level passes.
    Row r;
    r.distance = distance;
    for (size_t lane = 0; lane < 3; ++lane) {
        const size_t slash = open.find('/');
        const std::string mine = slash == std::string::npos ? open : open.substr(0, slash);
        // Cuts off the part just read, so "0/1/2" becomes "1/2" and then "2". A string without a
        // slash is never shortened, and so each lane reads all of it.
        if (slash != std::string::npos) open = open.substr(slash + 1);
        // The loop below can only add bits, so the lane has to start with none.
        r.depths[lane] = 0;
        for (char level : mine) r.depths[lane] |= road_reach::Depths(1 << (level - '0'));
    }
    return r;
}

TEST(RoadReach, InTheVehicleTheRunnerKeepsItsLaneAndChangesDepthALevelASwipe) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::optional<size_t> stuck;
    } cases[] = {
        // The first rows stand far enough on for a runner coming in at any level.
        {"a row no depth passes", {depthRow(80, "12"), depthRow(140, "")}, 1},
        {"a level in a second", {depthRow(80, "0"), depthRow(130, "1")}, std::nullopt},
        {"a level in too short a distance", {depthRow(80, "0"), depthRow(110, "1")}, 1},
        {"two levels in too short a distance", {depthRow(80, "0"), depthRow(130, "2")}, 1},
        {"two levels with room for both swipes", {depthRow(80, "0"), depthRow(140, "2")}, std::nullopt},
        {"from any level the runner comes in at", {depthRow(20, "2")}, 0},
        {"a level kept costs no time", {depthRow(50, "1"), depthRow(54, "1")}, std::nullopt},
        {"each lane keeps its own way", {depthRow(60, "0/1/2"), depthRow(90, "0")}, 1},
        {"an open lane leaves every level", {depthRow(60, "0/01234567/0"), depthRow(90, "0")}, std::nullopt},
    };
    // The empty braces stand for the default reach, and 40 is the speed for all the cases.
    for (const Case& c : cases)
        EXPECT_EQ(road_reach::firstUnreachableDepthRow(c.rows, {}, 40), c.stuck) << c.what;
}

TEST(RoadReach, RowsComeFromEachSchemesLegendAndRows) {
    road_source::Errors errors;
    road_source::Piece piece = road_source::parse("roads/probe.road", R"(piece Road_9_1
chunk
  to 0 0 64
group
  legend L obstacle=2 pass=up
  legend N obstacle=3 pass=down
  legend R obstacle=1 pass=left,right
  legend S obstacle=4
  legend c coin=1
  rows at=60
  | L N R |
  rows at=30 every=10
  | S c . |
  | . . . |
group
  legend L obstacle=2 pass=up,down
  rows at=40
  | L . . |
)",
                                                  errors);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto schemes = road_reach::schemesOf(piece);
    ASSERT_EQ(schemes.size(), 2u);
    ASSERT_EQ(schemes[0].size(), 3u);
    // The source lists the row at 60 first, but the rows come out sorted by distance. The block at
    // 30 with a step of 10 gives two rows, at 30 and 40.
    EXPECT_EQ(schemes[0][0].distance, 30);  // in order along the piece
    // An obstacle without a pass blocks its lane, while a coin leaves it as free as a dot does.
    EXPECT_EQ(schemes[0][0].lanes, (std::array{Need::Blocked, Need::Free, Need::Free}));
    EXPECT_EQ(schemes[0][1].distance, 40);
    // Passing up is a jump and passing down a roll. A pass of left and right means going round the
    // obstacle, so its own lane counts as blocked.
    EXPECT_EQ(schemes[0][2].lanes, (std::array{Need::Jump, Need::Roll, Need::Blocked}));
    // The line is that of the row itself, counted from 1 in the source text, not that of the
    // "rows" line above it.
    EXPECT_EQ(schemes[0][2].line, 11);
    // Legends belong to their group: L is defined anew here, and where both up and down are open
    // the jump is taken.
    EXPECT_EQ(schemes[1][0].lanes[0], Need::Jump);
}

// Rows at one distance are passed at the same moment, so a level is open only if all of them leave
// it open.
TEST(RoadReach, ADepthPieceOpensTheLevelsOfItsWaysAndStacksRowsAtOneDistance) {
    road_source::Errors errors;
    road_source::Piece piece = road_source::parse("roads/probe.road", R"(piece Road_9_2
depth
chunk
  to 0 0 64
group
  legend B obstacle=75 pass=depth1,depth2
  legend A obstacle=77 pass=depth0,depth1
  legend P obstacle=13 pass=through
  legend X obstacle=1
  legend c coin=1 depth=2
  rows at=20
  | B B B |
  rows at=20
  | A . A |
  rows at=50
  | P c X |
)",
                                                  errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(piece.depth);
    auto schemes = road_reach::schemesOf(piece);
    ASSERT_EQ(schemes.size(), 1u);
    ASSERT_EQ(schemes[0].size(), 2u) << "the two rows at 20 are one";
    using road_reach::kEveryDepth;
    // In the outer lanes B opens 0b110 and A opens 0b011, which leaves 0b010, level 1 alone. The
    // middle lane has a dot in the second row and keeps both levels of B.
    EXPECT_EQ(schemes[0][0].depths, (std::array<road_reach::Depths, 3>{0b010, 0b110, 0b010}));
    // A pass of through and a coin both leave every level open, even though the coin has a depth
    // of its own; the obstacle without a pass closes them all.
    EXPECT_EQ(schemes[0][1].depths, (std::array<road_reach::Depths, 3>{kEveryDepth, kEveryDepth, 0}));
    // At 40 a runner coming in at level 0 cannot be at level 1 twenty units on; at 10 it can, but
    // one in the right lane cannot leave it for the block.
    EXPECT_EQ(road_reach::firstUnreachableRow(piece, schemes[0], {}, 40), size_t(0));
    EXPECT_EQ(road_reach::firstUnreachableRow(piece, schemes[0], {}, 10), size_t(1));
}

// Runs the whole content check on a small folder with one scene and its roads. The scene supplies
// the top speed and the roads to look at, and the road files supply the rows.
TEST(RoadReach, TheContentCheckNamesSchemesTooTightForTheScenesTopSpeed) {
    World world;
    TempFolder folder;
    files::makeFolders(folder / "scenes");
    files::makeFolders(folder / "roads");
    // Writes the scene anew with the given top speed, replacing the earlier one. Scene 2 together
    // with the leading numbers 1 and 4 of the library's maps makes the run lay Road_2_1 and
    // Road_2_4.
    auto scene = [&](int topSpeed) {
        files::writeAtomic(folder / "scenes/Run.xml", R"(<Scene>
  <Object name="GroundManager"><Object name="Level1">
    <MapRandom>
      <mapContentArrList>
        <Item SceneID="2"><mapContents>
          <Item type="指定" mapID="1"/><Item type="随机" mapID="1"/>
        </mapContents></Item>
      </mapContentArrList>
      <mapLib><Item maps="1_1_1_1,4_2_1_1"/></mapLib>
    </MapRandom>
  </Object></Object>
  <Object name="Player"><PlayerControl newMaxSpeed=")" + std::to_string(topSpeed) +
                                                          R"("/></Object>
</Scene>
)");
    };
    // The first row leaves only the right lane and the second only the left, so the runner has 30
    // units for two lane changes: enough at 40, too few at 80.
    files::writeAtomic(folder / "roads/road_2_1.road", R"(piece Road_2_1
chunk
  to 0 0 64
group
  legend R obstacle=1 pass=left,right
  rows at=40
  | R R . |
  rows at=70
  | . R R |
)");
    // Checks the folder again at each call, so it sees the files as they are at that moment. The
    // filter keeps problems about roads and drops whatever else the check finds in so bare a
    // scene.
    auto problems = [&] {
        std::string found;
        const ContentErrors errors = content::checkAll(folder.path());
        for (const ContentProblem& p : errors.problems())
            if (p.file.starts_with("roads/") || p.message.find("road source") != std::string::npos)
                found += p.text() + "\n";
        return found;
    };
    scene(40);
    // Comparing the whole text also shows that Road_2_1 raises no problem at 40.
    EXPECT_EQ(problems(), "scenes/Run.xml: a map sequence lays Road_2_4, which no road source makes\n");
    scene(80);
    EXPECT_NE(problems().find("roads/road_2_1.road:9: scheme 1 cannot be run through at 80 (scenes/Run.xml's "
                              "top speed)"),
              std::string::npos)
        << problems();

    // A depth piece: a row that no level passes (low, middle and high bands stacked), and a
    // row two levels above the one before, too close for both swipes.
    files::writeAtomic(folder / "roads/road_2_4.road", R"(piece Road_2_4
depth
chunk
  to 0 0 64
  to 0 0 128
group
  legend L obstacle=75 pass=depth1,depth2
  legend M obstacle=76 pass=depth0,depth2
  legend H obstacle=77 pass=depth0,depth1
  rows at=60
  | M M M |
  rows at=120
  | L L L |
  rows at=120
  | M M M |
  rows at=120
  | H H H |
group
  legend D obstacle=76 pass=depth0
  legend U obstacle=76 pass=depth2
  rows at=70
  | D D D |
  rows at=120
  | U U U |
)");
    // Back to 40, where Road_2_1 can be run, so that the problems left are those of the depth
    // piece.
    scene(40);
    EXPECT_EQ(problems(),
              "roads/road_2_4.road:13: scheme 1 cannot be run through at 40 (scenes/Run.xml's top "
              "speed): no way reaches this row in time\n"
              "roads/road_2_4.road:24: scheme 2 cannot be run through at 40 (scenes/Run.xml's top "
              "speed): no way reaches this row in time\n");
}

}  // namespace
