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
    Row r;
    r.distance = distance;
    for (size_t i = 0; i < 3; ++i)
        r.lanes[i] = lanes[i] == 'J'   ? Need::Jump
                     : lanes[i] == 'R' ? Need::Roll
                     : lanes[i] == 'X' ? Need::Blocked
                                       : Need::Free;
    return r;
}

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
    weak.verticalSpeed = 5;  // cannot rise above a low obstacle at all
    EXPECT_EQ(road_reach::firstUnreachableRow({row(40, "JJJ")}, weak, 10), size_t(0));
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
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto schemes = road_reach::schemesOf(piece);
    ASSERT_EQ(schemes.size(), 2u);
    ASSERT_EQ(schemes[0].size(), 3u);
    EXPECT_EQ(schemes[0][0].distance, 30);  // in order along the piece
    EXPECT_EQ(schemes[0][0].lanes, (std::array{Need::Blocked, Need::Free, Need::Free}));
    EXPECT_EQ(schemes[0][1].distance, 40);
    EXPECT_EQ(schemes[0][2].lanes, (std::array{Need::Jump, Need::Roll, Need::Blocked}));
    EXPECT_EQ(schemes[0][2].line, 11);
    EXPECT_EQ(schemes[1][0].lanes[0], Need::Jump);
}

TEST(RoadReach, TheContentCheckNamesSchemesTooTightForTheScenesTopSpeed) {
    World world;
    TempFolder folder;
    files::makeFolders(folder / "scenes");
    files::makeFolders(folder / "roads");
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
    auto problems = [&] {
        std::string found;
        const ContentErrors errors = content::checkAll(folder.path());
        for (const ContentProblem& p : errors.problems())
            if (p.file.starts_with("roads/") || p.message.find("road source") != std::string::npos)
                found += p.text() + "\n";
        return found;
    };
    scene(40);
    EXPECT_EQ(problems(), "scenes/Run.xml: a map sequence lays Road_2_4, which no road source makes\n");
    scene(80);
    EXPECT_NE(problems().find("roads/road_2_1.road:9: scheme 1 cannot be run through at 80 (scenes/Run.xml's "
                              "top speed)"),
              std::string::npos)
        << problems();
}

}  // namespace
