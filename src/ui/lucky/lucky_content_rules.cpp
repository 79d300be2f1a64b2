// What the content check asks of the lucky wheel and the guess game: a wheel
// screen whose spin ends and whose lamps blink, tables the screens can read
// (results for every segment, chance records that exist and parse, at least
// one lamp colour, competition and guess ids equal to their positions) and
// guess thresholds for every configuration.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"
#include "foundation/tables/content_tables.h"
#include "ui/lucky/lucky_common.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/lucky/ui_guess_manager.h"

namespace {

constexpr const char* kWheelScreen = "templates/UI/UIBigWheelMainPanel.xml";
constexpr int kSegments = 8;
constexpr int kLongestSpin = 50 * 30;  ///< frames: half a minute

/// Frames a spin takes from `angle` onto segment `index`, as the screen turns it;
/// -1 when it never ends.
int spinFrames(float maxSpeed, float step, float angle, int index) {
    float speed = 0, change = 0.6f;
    int frames = 0;
    const float first = angle + 720, second = angle + 1080;
    for (; angle < first; ++frames) {
        // The speed may end up to one step of 0.6 above maxSpeed. If maxSpeed or `step` is 0 the
        // angle never advances, and the frame limit ends the loop.
        if (speed < maxSpeed) speed += change;
        angle += speed * step;
        if (frames > kLongestSpin) return -1;
    }
    for (; angle < second; ++frames) {
        // The braking itself weakens by one percent a frame. Should the speed still reach 0 in
        // this stage, the wheel would stand still short of the last one, which counts as never
        // ending.
        change *= 0.99f;
        speed -= change;
        angle += speed * step;
        if (frames > kLongestSpin || speed <= 0) return -1;
    }
    const auto target = static_cast<float>(1440 + 337.5 - 45.0 * index);
    const float v = speed * step;
    // Chooses the loss per frame so that the remaining steps add up to the remaining way. With a
    // speed of 19, a step of 1 and 190 degrees to go, 2 * 190 / 19 - 1 = 19 frames of loss give a
    // change of 1, and 19 + 18 + ... + 1 = 190.
    change = speed / (2 * (target - angle) / v - 1);
    // The test for speed 0 ends the loop when rounding stops the wheel just short of the target.
    for (; angle < target && speed != 0; ++frames) {
        angle += speed * step;
        speed = std::max(0.0f, speed - change);
        if (frames > kLongestSpin) return -1;
    }
    return frames;
}

void checkWheelScreen(const std::string& root, ContentErrors& errors) {
    const std::optional<std::string> text = files::read(root + "/" + kWheelScreen);
    // A screen file that can't be read, or that has no such node, is passed over without a message
    // from this check.
    if (!text) return;
    pugi::xml_document doc;
    if (!doc.load_string(text->c_str())) return;  // the template check reports it
    const pugi::xml_node screen =
        doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "UIBigWheelMainPanel"; });
    if (!screen) return;
    // A missing attribute reads as 0 and therefore fails the checks below like a bad value.
    const float maxSpeed = screen.attribute("RotMaxSpeed").as_float(0);
    const float step = screen.attribute("deltaTime").as_float(0);
    if (screen.attribute("BigWheelDengSpeed").as_int(0) <= 0)
        errors.add(kWheelScreen, 0,
                   "BigWheelDengSpeed must be above 0, or the lamps never blink during a spin");
    // The way left for the last stage depends on both the start and the target, so all 64 pairs
    // are tried. Segment 0 rests at 337.5 degrees and segment 7 at 22.5.
    for (int from = 0; from < kSegments; ++from)
        for (int to = 0; to < kSegments; ++to)
            if (spinFrames(maxSpeed, step, static_cast<float>(337.5 - 45.0 * from), to) < 0) {
                errors.add(
                    kWheelScreen, 0,
                    fmt::format("a spin with RotMaxSpeed {} and deltaTime {} never ends (segment {} to {})",
                                maxSpeed, step, from, to));
                // One message is enough, as the same two attributes apply to every pair.
                return;
            }
}

template <class T>
void needsAColour(const std::string& root, std::string_view table, ContentErrors& errors) {
    std::vector<T> colours;
    // Only a table that was read and turned out empty is reported here.
    if (contentTables::read(root, table, colours) && colours.empty())
        errors.add(fmt::format("tables/{}.xml", table), 0, "the lamps need at least one colour");
}

void checkWheelTables(const std::string& root, ContentErrors& errors) {
    std::vector<BigWheelConfig> wheels;
    std::vector<BigWheelChanceConfig> chances;
    std::vector<CompetitionConfig> competitions;
    const bool haveWheels = contentTables::read(root, UIBigWheelManager::kWheelTable, wheels);
    contentTables::read(root, UIBigWheelManager::kChanceTable, chances);
    const std::string wheelFile = fmt::format("tables/{}.xml", UIBigWheelManager::kWheelTable);
    for (const BigWheelConfig& w : wheels) {
        auto problem = [&](const std::string& what) {
            errors.add(wheelFile, 0, fmt::format("wheel {}: {}", w.id, what));
        };
        std::vector<int> results, levels;
        // More than eight results are accepted; fewer would leave a segment without one.
        if (!lucky::parseNumbers(w.results, results) || static_cast<int>(results.size()) < kSegments)
            problem(fmt::format("results need {} numbers", kSegments));
        if (!lucky::parseNumbers(w.chancesid, levels)) problem("chancesid is no number list");
        // These numbers are positions in the chance table, counted from 0: with 4 records, 0 to 3
        // are valid. If the list did not parse, `levels` is empty and the loop adds nothing to the
        // message above.
        for (int position : levels)
            if (position < 0 || position >= static_cast<int>(chances.size()))
                problem(fmt::format("chance record {} does not exist", position));
    }
    // An unread or empty wheel table does not also draw the complaint about wheel 0.
    if (haveWheels && !wheels.empty()) {
        bool fallback = false;
        for (const BigWheelConfig& w : wheels) fallback |= w.id == 0;
        if (!fallback) errors.add(wheelFile, 0, "no wheel 0, the wheel of a prize no wheel offers");
    }
    const std::string chanceFile = fmt::format("tables/{}.xml", UIBigWheelManager::kChanceTable);
    for (size_t i = 0; i < chances.size(); ++i) {
        std::vector<int> odds;
        if (!lucky::parseNumbers(chances[i].chances, odds))
            errors.add(chanceFile, 0, fmt::format("record {}: chances is no number list", i));
    }
    const std::string competitionFile = fmt::format("tables/{}.xml", UIBigWheelManager::kCompetitionTable);
    if (contentTables::read(root, UIBigWheelManager::kCompetitionTable, competitions))
        for (size_t i = 0; i < competitions.size(); ++i)
            if (competitions[i].competition_id != static_cast<int>(i))
                errors.add(
                    competitionFile, 0,
                    fmt::format("record {} has competition_id {}: the hint flag would miss the screen's key",
                                i, competitions[i].competition_id));
    needsAColour<BigWheelDengColorsConfig>(root, UIBigWheelManager::kColourTable, errors);
}

void checkGuessTables(const std::string& root, ContentErrors& errors) {
    std::vector<GuessConfig> configs;
    const std::string file = fmt::format("tables/{}.xml", UIGuessManager::kConfigTable);
    if (contentTables::read(root, UIGuessManager::kConfigTable, configs))
        for (size_t i = 0; i < configs.size(); ++i) {
            // Declared inside the loop, so each configuration is parsed into a fresh list.
            std::vector<int> thresholds;
            if (configs[i].id != static_cast<int>(i))
                errors.add(file, 0,
                           fmt::format("record {} has id {}: the screen uses the id as the position", i,
                                       configs[i].id));
            if (!lucky::parseNumbers(configs[i].chances, thresholds))
                errors.add(file, 0,
                           fmt::format("configuration {}: chances is no number list", configs[i].id));
        }
    needsAColour<PaoMaDengColorsConfig>(root, UIGuessManager::kColourTable, errors);
}

// The three checks do not depend on each other, and all of them add to the same list, so one run
// shows the problems of both games.
void checkLucky(const std::string& root, ContentErrors& errors) {
    checkWheelScreen(root, errors);
    checkWheelTables(root, errors);
    checkGuessTables(root, errors);
}

}  // namespace

RIPPLE_CONTENT_RULE(luckyGames, checkLucky);
