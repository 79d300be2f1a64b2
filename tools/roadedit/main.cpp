// roadedit: the editing host of road segments and fish award maps.
//   roadedit [--content DIR] SEGMENT.bytes [EDIT...] [-o OUT.bytes] [--marks SPACING] [--shot FILE.png]
//     (-o and --shot replace only a regular file; SPACING is at least 0.1 units)
//   roadedit --check [--content DIR] SEGMENT.bytes...
//   roadedit --content DIR --template PATH [spawn-take AT | spawn-make AT]... [-o OUT.xml] [--shot FILE.png]
// EDIT is one of
//   move-obstacle SCHEME INDEX X,Y,Z       lays the scheme's obstacles and moves one (local position)
//   move-enemy SCHEME INDEX AT[,EXIT]      moves an enemy placement along its track: where it ends up
//                                          (and where it appears; else as far from AT as before)
//   renumber-scheme FROM TO                gives a scheme another number, so the schemes change order
//   lay-coins SCHEME COUNT X,Y,Z;X,Y,Z...  a coin line along a curve through the points
//   runner-path-add SCHEME POINT           one more path point, 4 on from the last, on road-runner point
//                                          POINT (from 0) of the scheme
//   runner-path-remove SCHEME POINT        its last path point goes
//   runner-path-start SCHEME POINT         lays its path again (two path points or more)
//   runner-show SCHEME POINT               brings its runner in where it would come in
//   runner-hide SCHEME POINT               takes that runner off again
//   press SCHEME BUTTON                    presses an obstacle-group button on the scheme: CreateCoinSpline,
//                                          CreateCameraParameterRecored, CreateObstacleContainer,
//                                          CreateEnemy, CreateRoadMode, CreateStoryControl,
//                                          CreateTutorialShow, CreatBoss, CreatNPC or CreateEnemyContainer
//   chain SCHEME INDEX AID                 an editing aid on the chain animation of a laid obstacle:
//                                          AddMultiAnimListObj (step N plays the child whose name holds N),
//                                          AddMultiAnimListAnim (each step's clip player from its target)
//                                          or CheckMultAnim (unused steps take the default step's values)
//   chain-clips SCHEME INDEX STEP          prints the clips that step may play, 空 (none) first
//   chain-try SCHEME FROM TO[,TO...]       the obstacles TO take the chain trigger and steps of FROM
//   line-clip-add SCHEME INDEX AT          a new clip at AT (from 0) in a broken-line obstacle's clip
//                                          sequence
//   line-clip-remove SCHEME INDEX AT       the clip at AT goes
//   model-teardown                         builds the road model of the piece as it stands on a road
//                                          object of its own, takes it down again, and prints what
//                                          stood below the object each time
//   spline-nodes DURATION                  on such a road object, lays a curve through the piece's
//                                          first track over DURATION time, remakes the path from it
//                                          and prints each node ("point1 X,Y,Z"...)
//   bake-model                             builds the piece's static model for light-map baking, prints its
//                                          tracks and chunks, saves the piece and takes the model down
// A road piece's template (PATH as content names it, "Build/Rocks") takes the spawn points' buttons, AT
// being the path of object names from the template's root to the spawn point:
//   spawn-take AT                          its children become its placements and go
//   spawn-make AT                          one child per placement, from the pool's template of its kind,
//                                          when it has no child
// Each prints what the spawn point then holds ("placement X,Y,Z" and "child NAME X,Y,Z" lines).
// (schemes and obstacles count from 0). An edit saves explicitly, as the editor's save button does, so
// that groups turn what was laid back into records. --check opens each segment, runs a frame and saves
// it again, and names each one whose records come back different (exit 1).
//
//   roadedit --award-map MAP [--content DIR] [AWARD-EDIT...] [--shot FILE.png]
// edits a fish award map, the resource MAP ("data/fishAward/shoal") of the content folder, with the
// editor's buttons of the award phase manager; AWARD-EDIT is one of
//   award-load                             the map's groups become holders, one per group
//   award-add X,Y,Z GAP [LIKE]             a new holder at the place, GAP s after the group before
//                                          it, with the species of holder LIKE (from 0) when given
//   award-rename                           names the holders 0, 1, ... in their order
//   award-clear                            takes every holder away
//   award-save                             writes the holders as the map and clears them
//   award-list                             prints each holder: NAME GAP X,Y,Z SPECIES
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "award_map_host.h"
#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "road/format/data_serializer.h"
#include "road/geometry/chunks/segment.h"
#include "road_edit_host.h"
#include "template_edit_host.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// The closest distance marks are drawn: closer ones would be millions of lines, and a spacing
/// that vanishes beside a track's length would never move on.
constexpr float kLeastMarkSpacing = 0.1f;

constexpr const char* kNotAFile = "it is not a regular file, and is left as it stands";

/// Something other than a regular file stands at `path` (a folder, a FIFO, a link, a device):
/// the editor writes nothing there, for a write would block, follow the link or replace it.
bool standsOtherThanAFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status standing = fs::symlink_status(path, ec);
    return !ec && fs::exists(standing) && !fs::is_regular_file(standing);
}

/// Written beside the target, synced, then renamed over it; false with `error` when any step fails,
/// or when something other than a regular file stands there, which is left as it is.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    if (standsOtherThanAFile(path)) {
        error = kNotAFile;
        return false;
    }
    return files::writeAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
}

std::optional<glm::vec3> point(std::string_view text) {
    auto parts = text::split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    glm::vec3 p;
    for (int i = 0; i < 3; ++i) {
        auto v = text::parseFloat(parts[size_t(i)]);
        if (!v) return std::nullopt;
        p[i] = *v;
    }
    return p;
}

/// The record as the serialiser writes it: equal bytes are equal records, field for field.
std::optional<std::vector<uint8_t>> canonical(const std::vector<uint8_t>& bytes) {
    auto record = DataSerializer::Deserialize(bytes, SegmentFactory::Instance());
    if (!record) return std::nullopt;
    return DataSerializer::Serialize(*record, SegmentFactory::Instance());
}

/// The road-runner point button an edit names.
std::optional<RoadEditHost::RunnerEdit> runnerEdit(const std::string& edit) {
    using E = RoadEditHost::RunnerEdit;
    if (edit == "runner-path-start") return E::PathStart;
    if (edit == "runner-path-add") return E::PathAdd;
    if (edit == "runner-path-remove") return E::PathRemove;
    if (edit == "runner-show") return E::Show;
    if (edit == "runner-hide") return E::Hide;
    return std::nullopt;
}

std::string pieceName(const std::string& path) { return fs::path(path).stem().string(); }

int check(const std::string& content, const std::vector<std::string>& files) {
    int different = 0;
    for (const std::string& file : files) {
        World world;
        RoadEditHost host(content);
        std::string error;
        auto bytes = readFile(file);
        if (!bytes || !host.open(*bytes, pieceName(file), error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), bytes ? error.c_str() : "cannot be read");
            ++different;
            continue;
        }
        host.frames(1);
        auto saved = host.save(false);
        auto expected = canonical(*bytes);
        if (!saved || !expected || *saved != *expected) {
            size_t at = 0;
            while (saved && expected && at < saved->size() && at < expected->size() &&
                   (*saved)[at] == (*expected)[at])
                ++at;
            std::fprintf(stderr, "%s: records differ from byte %zu\n", file.c_str(), at);
            ++different;
        }
    }
    std::printf("%zu segments, %d different\n", files.size(), different);
    return different == 0 ? 0 : 1;
}

int awardMap(const std::string& map, const std::vector<std::string>& edits, const std::string& shot) {
    World world;
    AwardMapHost host(map);
    host.frame();
    for (size_t i = 0; i < edits.size(); ++i) {
        const std::string& edit = edits[i];
        std::string error;
        bool ok = true;
        if (edit == "award-load") {
            host.load();
        } else if (edit == "award-add" && i + 2 < edits.size()) {
            const auto at = point(edits[i + 1]);
            const auto gap = text::parseFloat(edits[i + 2]);
            std::optional<int> like;
            if (i + 3 < edits.size() && edits[i + 3].rfind("award-", 0) != 0) {
                like = text::parseInt(edits[i + 3]);
                if (!like) error = "award-add takes the holder to copy as a whole number";
                ++i;
            }
            ok = at && gap && error.empty() && host.add(*at, *gap, like, error);
            if (error.empty() && !ok) error = "award-add takes X,Y,Z GAP [LIKE]";
            i += 2;
        } else if (edit == "award-rename") {
            host.rename();
        } else if (edit == "award-clear") {
            host.clear();
        } else if (edit == "award-save") {
            ok = host.save(error);
        } else if (edit == "award-list") {
            for (const AwardMapHost::Holder& h : host.holders())
                std::printf("%s %g %g,%g,%g %zu\n", h.name.c_str(), h.gap, h.at.x, h.at.y, h.at.z, h.species);
        } else {
            ok = false;
            error = "unknown award edit " + edit;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", edit.c_str(), error.c_str());
            return 1;
        }
        host.frame();
    }
    if (!shot.empty() && !RoadEditHost::shot(shot)) {
        std::fprintf(stderr, "%s: cannot be written\n", shot.c_str());
        return 1;
    }
    return 0;
}

void printPlaced(const char* what, const std::vector<TemplateEditHost::Placed>& placed) {
    for (const TemplateEditHost::Placed& p : placed)
        std::printf("%s%s%s %g,%g,%g\n", what, p.name.empty() ? "" : " ", p.name.c_str(), p.position.x,
                    p.position.y, p.position.z);
}

/// The spawn points' buttons pressed on template `path`, saved to `output` when one is named.
int editTemplate(const std::string& content, const std::string& path, const std::vector<std::string>& edits,
                 const std::string& output, const std::string& shot) {
    World world;
    TemplateEditHost host(content);
    std::string error;
    if (!host.open(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (size_t i = 0; i < edits.size(); ++i) {
        const std::string& edit = edits[i];
        bool ok = false;
        if ((edit == "spawn-take" || edit == "spawn-make") && i + 1 < edits.size()) {
            const std::string& at = edits[++i];
            ok = host.editSpawnPoint(
                at,
                edit == "spawn-take" ? TemplateEditHost::SpawnEdit::Take : TemplateEditHost::SpawnEdit::Make,
                error);
            if (ok) {
                printPlaced("placement",
                            host.placements(at).value_or(std::vector<TemplateEditHost::Placed>()));
                printPlaced("child", host.children(at).value_or(std::vector<TemplateEditHost::Placed>()));
            }
        } else {
            error = "unknown edit of a template " + edit;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", edit.c_str(), error.empty() ? "bad arguments" : error.c_str());
            return 1;
        }
    }
    if (!shot.empty() && !host.shot(shot)) {
        std::fprintf(stderr, "%s: cannot be written\n", shot.c_str());
        return 1;
    }
    const std::string saved = host.save();
    if (!output.empty() && !writeFile(output, std::vector<uint8_t>(saved.begin(), saved.end()), error)) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

void usage() {
    std::fprintf(stderr,
                 "usage: roadedit [--content DIR] SEGMENT.bytes [EDIT...] [-o OUT.bytes] [--marks SPACING] "
                 "[--shot FILE.png]\n       roadedit --check [--content DIR] SEGMENT.bytes...\n"
                 "       roadedit --award-map MAP [--content DIR] [AWARD-EDIT...] [--shot FILE.png]\n"
                 "       roadedit --content DIR --template PATH [spawn-take AT | spawn-make AT]... [-o "
                 "OUT.xml] [--shot FILE.png]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string content, output, shot, awardMapName, templatePath;
    bool checking = false;
    std::optional<float> marks;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool more = i + 1 < args.size();
        if (a == "--content" && more)
            content = args[++i];
        else if (a == "-o" && more)
            output = args[++i];
        else if (a == "--shot" && more)
            shot = args[++i];
        else if (a == "--marks" && more)
            marks = text::parseFloat(args[++i]).value_or(0);  // a word is no spacing, and is refused
        else if (a == "--award-map" && more)
            awardMapName = args[++i];
        else if (a == "--template" && more)
            templatePath = args[++i];
        else if (a == "--check")
            checking = true;
        else
            rest.push_back(a);
    }
    // Refused before any work: the picture and the saved piece go only where a regular file
    // stands, or nothing.
    for (const std::string* target : {&output, &shot})
        if (!target->empty() && standsOtherThanAFile(*target)) {
            std::fprintf(stderr, "%s: cannot be written: %s\n", target->c_str(), kNotAFile);
            return 1;
        }
    if (!awardMapName.empty()) {
        if (!content.empty()) content::setRoot(content);
        return awardMap(awardMapName, rest, shot);
    }
    if (!templatePath.empty()) {
        if (content.empty()) {
            usage();
            return 2;
        }
        content::setRoot(content);
        return editTemplate(content, templatePath, rest, output, shot);
    }
    if (rest.empty()) {
        usage();
        return 2;
    }
    if (marks && !(*marks >= kLeastMarkSpacing)) {
        std::fprintf(stderr, "--marks: a spacing of at least %g units, not %s\n", kLeastMarkSpacing,
                     std::to_string(*marks).c_str());
        return 1;
    }
    if (!content.empty()) content::setRoot(content);
    if (checking) return check(content, rest);

    World world;
    RoadEditHost host(content);
    std::string error;
    auto bytes = readFile(rest[0]);
    if (!bytes || !host.open(*bytes, pieceName(rest[0]), error)) {
        std::fprintf(stderr, "%s: %s\n", rest[0].c_str(), bytes ? error.c_str() : "cannot be read");
        return 1;
    }
    if (marks) host.showDistanceMarks(*marks);
    host.frames(1);
    bool edited = false;
    for (size_t i = 1; i < rest.size(); ++i) {
        const std::string& edit = rest[i];
        auto number = [&](size_t k) {
            return text::parseInt(i + k < rest.size() ? rest[i + k] : "").value_or(-1);
        };
        bool ok = false;
        if (edit == "move-obstacle" && i + 3 < rest.size()) {
            auto to = point(rest[i + 3]);
            ok = to && host.moveObstacle(number(1), number(2), *to, error);
            i += 3;
        } else if (edit == "move-enemy" && i + 3 < rest.size()) {
            const auto parts = text::split(rest[i + 3], ',');
            const std::optional<float> at = parts.empty() ? std::nullopt : text::parseFloat(parts[0]);
            const std::optional<float> exit = parts.size() > 1 ? text::parseFloat(parts[1]) : std::nullopt;
            ok = at && (parts.size() < 2 || exit) && parts.size() <= 2 &&
                 host.moveEnemy(number(1), number(2), *at, exit, error);
            i += 3;
        } else if (edit == "renumber-scheme" && i + 2 < rest.size()) {
            ok = host.renumberScheme(number(1), number(2), error);
            i += 2;
        } else if (edit == "lay-coins" && i + 3 < rest.size()) {
            std::vector<glm::vec3> points;
            bool read = true;
            for (std::string_view p : text::split(rest[i + 3], ';')) {
                auto v = point(p);
                read = read && v;
                if (v) points.push_back(*v);
            }
            ok = read && host.layCoins(number(1), number(2), points, error);
            i += 3;
        } else if (edit == "press" && i + 2 < rest.size()) {
            auto scheme = text::parseInt(rest[i + 1]);
            if (!scheme)
                error = "press takes SCHEME BUTTON, a whole number and a button's name";
            else
                ok = host.pressGroupButton(*scheme, rest[i + 2], error);
            i += 2;
        } else if ((edit == "chain" || edit == "chain-clips" || edit == "chain-try") && i + 3 < rest.size()) {
            auto scheme = text::parseInt(rest[i + 1]);
            auto which = text::parseInt(rest[i + 2]);
            if (!scheme || !which) {
                error = edit + " takes SCHEME INDEX first, two whole numbers";
            } else if (edit == "chain") {
                ok = host.pressChainAid(*scheme, *which, rest[i + 3], error);
            } else if (edit == "chain-clips") {
                auto step = text::parseInt(rest[i + 3]);
                auto names = step ? host.chainClips(*scheme, *which, *step, error) : std::nullopt;
                if (!step) error = "chain-clips takes a whole step number";
                for (const std::string& name : names.value_or(std::vector<std::string>()))
                    std::printf("%s\n", name.c_str());
                ok = names.has_value();
            } else {
                std::vector<int> to;
                bool read = true;
                for (std::string_view n : text::split(rest[i + 3], ',')) {
                    auto v = text::parseInt(n);
                    read = read && v;
                    if (v) to.push_back(*v);
                }
                if (!read)
                    error = "chain-try takes the obstacles to copy to as whole numbers, split by commas";
                ok = read && host.tryOutChain(*scheme, *which, to, error);
            }
            i += 3;
        } else if ((edit == "line-clip-add" || edit == "line-clip-remove") && i + 3 < rest.size()) {
            auto scheme = text::parseInt(rest[i + 1]);
            auto which = text::parseInt(rest[i + 2]);
            auto at = text::parseInt(rest[i + 3]);
            if (!scheme || !which || !at)
                error = edit + " takes SCHEME INDEX AT, three whole numbers";
            else
                ok = edit == "line-clip-add" ? host.addLineClip(*scheme, *which, *at, error)
                                             : host.removeLineClip(*scheme, *which, *at, error);
            i += 3;
        } else if (edit == "keyframe" && i + 3 < rest.size()) {
            auto scheme = text::parseInt(rest[i + 1]);
            auto which = text::parseInt(rest[i + 2]);
            const auto parts = text::split(rest[i + 3], ',');
            auto time = parts.size() == 2 ? text::parseFloat(parts[0]) : std::nullopt;
            auto speed = parts.size() == 2 ? text::parseFloat(parts[1]) : std::nullopt;
            if (!scheme || !which || !time || !speed)
                error = "keyframe takes SCHEME INDEX TIME,SPEED";
            else
                ok = host.startByKeyframe(*scheme, *which, *time, *speed, error);
            i += 3;
        } else if (edit == "model-teardown") {
            const RoadEditHost::ModelTeardown model = host.buildAndTearDownModel();
            std::printf("built: %s\nleft: %s\neditor: %s\n", text::join(model.built, ", ").c_str(),
                        text::join(model.left, ", ").c_str(), model.editorOnAgain ? "on" : "off");
            ok = !model.built.empty();
            if (!ok) error = "no road model was built";
        } else if (edit == "bake-model") {
            const RoadEditHost::BakedModel model = host.bakeRoadModel();
            for (const std::string& track : model.tracks) std::printf("model %s\n", track.c_str());
            std::printf("chunks: %s\nleft: %s\n", model.chunksOff ? "off" : "on",
                        text::join(model.left, ", ").c_str());
            ok = !model.tracks.empty();
            if (!ok) error = "no road model was built";
        } else if (edit == "spline-nodes" && i + 1 < rest.size()) {
            auto duration = text::parseFloat(rest[i + 1]);
            std::vector<RoadEditHost::SplineNode> nodes;
            if (!duration)
                error = "spline-nodes takes the curve's DURATION, a number";
            else
                ok = host.remakeSplineNodes(*duration, nodes, error);
            for (const RoadEditHost::SplineNode& node : nodes)
                std::printf("%s %g,%g,%g\n", node.name.c_str(), node.position.x, node.position.y,
                            node.position.z);
            i += 1;
        } else if (auto button = runnerEdit(edit)) {
            // Two whole numbers: a word or a fraction is no scheme, and is not taken as scheme 0.
            auto scheme = i + 1 < rest.size() ? text::parseInt(rest[i + 1]) : std::nullopt;
            auto which = i + 2 < rest.size() ? text::parseInt(rest[i + 2]) : std::nullopt;
            if (!scheme || !which)
                error = edit + " takes SCHEME POINT, two whole numbers";
            else
                ok = host.editRunnerPoint(*scheme, *which, *button, error);
            i += 2;
        } else {
            error = "unknown edit " + edit;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", edit.c_str(), error.empty() ? "bad arguments" : error.c_str());
            return 1;
        }
        edited = true;
        host.frames(1);
    }
    auto saved = host.save(edited);
    if (!saved) {
        std::fprintf(stderr, "%s: the segment could not be encoded\n", rest[0].c_str());
        return 1;
    }
    if (!shot.empty()) host.layOut();  // the view shows the obstacles as laid
    host.frames(1);
    if (!shot.empty() && !host.shot(shot)) {
        std::fprintf(stderr, "%s: cannot be written\n", shot.c_str());
        return 1;
    }
    if (!output.empty() && !writeFile(output, *saved, error)) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
