// assetc_model: compiles model recipes, clip sets and animator controllers, and draws contact sheets.
//
//   assetc_model SOURCE -o OUTPUT [--content DIR] [--depfile FILE] [--preview PNG]
//       SOURCE is a recipe (.xml -> .glb), a clip set (.clips -> .json), a controller (.ctrl -> .json)
//       or a hand-made model (.glb, copied).
//   assetc_model sheet -o PNG [--clip NAME [--frames N | --time SECONDS]] [--views YAW,YAW] [--pitch DEG]
//   [--cell PIXELS]
//       MODEL.glb...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "clip_set.h"
#include "controller.h"
#include "gltf_writer.h"
#include "model_builder.h"
#include "preview.h"
#include "recipe.h"
#include "rig.h"
#include "source_error.h"
#include "text_util.h"

namespace fs = std::filesystem;
using namespace assetc;

namespace {

// Options of both modes in one place. An empty string or list means the option was not given, and
// so does a negative time.
struct Args {
    std::vector<std::string> inputs;
    std::string output, content, depfile, preview, clip;
    int frames = 6, cell = 300;
    float time = -1;
    float pitch = 12;
    std::vector<float> views;
    bool verbose = false;
};

// Reads options and inputs in any order; the word sheet lands among the inputs and is recognised
// later by run. A repeated option keeps its last value, except --views, which adds to the list.
Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        // Takes the following argument whatever it looks like and moves i past it, so --pitch -10
        // reads as minus ten and not as an unknown option.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(s + " needs a value");
            return argv[++i];
        };
        if (s == "-o")
            a.output = next();
        else if (s == "--content")
            a.content = next();
        else if (s == "--depfile")
            a.depfile = next();
        else if (s == "--preview")
            a.preview = next();
        else if (s == "--clip")
            a.clip = next();
        else if (s == "--frames")
            a.frames = std::stoi(next());
        else if (s == "--cell")
            a.cell = std::stoi(next());
        else if (s == "--time")
            a.time = std::stof(next());
        else if (s == "--pitch")
            a.pitch = std::stof(next());
        else if (s == "--verbose" || s == "-v")
            a.verbose = true;
        else if (s == "--views") {
            // 160,0 gives two views, at 160 and 0 degrees.
            for (const std::string& v : split(next(), ',')) a.views.push_back(std::stof(v));
        } else if (!s.empty() && s[0] == '-')
            throw std::runtime_error("unknown option " + s);
        else
            a.inputs.push_back(s);
    }
    return a;
}

// An explicit --content wins. Otherwise the path is made absolute before going two levels up,
// since a bare x.xml has no parents to take.
std::string contentRootFor(const std::string& source, const Args& a) {
    if (!a.content.empty()) return a.content;
    // content/models/x.xml -> content
    return fs::absolute(source).parent_path().parent_path().string();
}

// Writes one make rule: output out.glb, input cat.xml and dependency cat.rig give "out.glb:
// cat.xml cat.rig". Does nothing without --depfile.
void writeDepfile(const Args& a, const std::vector<std::string>& deps) {
    if (a.depfile.empty()) return;
    // The source itself is listed too: a depfile without prerequisites is dropped, and the output
    // would then look out of date on every build.
    std::string text = a.output + ":";
    std::vector<std::string> all = a.inputs;
    all.insert(all.end(), deps.begin(), deps.end());
    for (const std::string& d : all) {
        std::string escaped;
        for (char c : d) {
            // An unescaped space would split one path into two prerequisites.
            if (c == ' ') escaped += '\\';
            escaped += c;
        }
        text += " " + escaped;
    }
    writeFileAtomically(a.depfile, text + "\n");
}

// Loads the recipe and its clips, builds the model, then writes output, depfile and preview in
// that order. A recipe, clip or build error is thrown before anything is written, so an earlier
// output stays in place.
void compileModel(const std::string& src, const Args& a) {
    auto start = std::chrono::steady_clock::now();
    std::string root = contentRootFor(src, a);
    Recipe recipe = loadRecipe(src, root);
    std::vector<std::string> deps = recipe.dependencies;
    ClipSet clips;
    bool hasClips = !recipe.clips.empty();
    if (hasClips) {
        std::string clipPath = root + "/animation/" + recipe.clips + ".clips";
        // Checked here so that the message points at the recipe naming the set, not at a path the
        // user never typed.
        if (!fs::exists(clipPath))
            throw SourceError(src, 1,
                              "no clip set " + recipe.clips + " (animation/" + recipe.clips + ".clips)");
        clips = loadClipSet(clipPath, recipe.rig);
        // The recipe does not list this file among its own dependencies, so it is added for edits
        // to the clips to trigger a rebuild.
        deps.push_back(clipPath);
    }
    BuiltModel model = buildModel(recipe);
    writeFileAtomically(a.output, writeGlb(model, hasClips ? &clips : nullptr));
    writeDepfile(a, deps);
    // The time covers loading through writing, but not the preview below.
    if (a.verbose) {
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        fmt::print("{}: {} triangles, {} vertices, {:.0f} ms\n", recipe.name, model.mesh.triangleCount(),
                   model.mesh.vertexCount(), ms);
    }
    if (!a.preview.empty()) {
        SheetOptions o;
        // The sheet is drawn from the file just written, so this must stay after the write.
        o.models = {a.output};
        o.yaws = a.views.empty() ? std::vector<float>{160, 0} : a.views;
        o.cell = a.cell;
        o.clip = a.clip;
        // Without a clip there is no motion to sample, so one frame is enough.
        o.frames = a.clip.empty() ? 1 : a.frames;
        o.output = a.preview;
        renderSheet(o);
    }
}

void compileClips(const std::string& src, const Args& a) {
    std::string root = contentRootFor(src, a);
    std::string text = readFile(src);
    // The rig is named on the set's "rig" line.
    std::string rigName;
    // The rig has to be loaded before the set can be parsed, so its name is picked out by a light
    // first pass. Just lines of exactly two words count, and the first match wins: "rig cat" leads
    // to animation/cat.rig.
    for (const std::string& line : split(text, '\n')) {
        std::vector<std::string> w = words(line);
        if (w.size() == 2 && w[0] == "rig") {
            rigName = w[1];
            break;
        }
    }
    if (rigName.empty()) throw SourceError(src, 0, "name the rig with a line: rig NAME");
    std::string rigPath = root + "/animation/" + rigName + ".rig";
    Rig rig = loadRig(rigPath);
    ClipSet set = parseClipSet(text, src, rig);
    writeFileAtomically(a.output, clipSetJson(set));
    writeDepfile(a, {rigPath});
}

// When the controller names a clip set, that set is parsed too and handed to the controller's
// parser; otherwise the parser gets null. The set is read from its source, not its compiled JSON,
// so the two can be built in either order.
void compileController(const std::string& src, const Args& a) {
    std::string root = contentRootFor(src, a);
    std::string text = readFile(src);
    std::string setName = controllerClipSet(text);
    std::vector<std::string> deps;
    // Declared out here because the parser below takes its address after the inner block has
    // ended.
    ClipSet set;
    bool checked = false;
    if (!setName.empty()) {
        std::string clipPath = root + "/animation/" + setName + ".clips";
        std::string clipText = readFile(clipPath);
        std::string rigName;
        for (const std::string& line : split(clipText, '\n')) {
            std::vector<std::string> w = words(line);
            if (w.size() == 2 && w[0] == "rig") rigName = w[1];
        }
        std::string rigPath = root + "/animation/" + rigName + ".rig";
        set = parseClipSet(clipText, clipPath, loadRig(rigPath));
        // The rig counts as well, since the clip set is parsed against it.
        deps = {clipPath, rigPath};
        checked = true;
    }
    Controller c = parseController(text, src, checked ? &set : nullptr);
    writeFileAtomically(a.output, controllerJson(c));
    writeDepfile(a, deps);
}

// The length test comes first: for a shorter s the subtraction would wrap and compare would throw.
// Case matters, so .XML does not match .xml.
bool endsWith(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

int run(int argc, char** argv) {
    Args a = parse(argc, argv);
    // The first input decides the mode, so options may stand before the word sheet.
    if (!a.inputs.empty() && a.inputs[0] == "sheet") {
        SheetOptions o;
        o.models.assign(a.inputs.begin() + 1, a.inputs.end());
        if (o.models.empty() || a.output.empty())
            throw std::runtime_error("usage: assetc_model sheet -o PNG MODEL.glb...");
        o.clip = a.clip;
        // A given time means a single still, so --time 0.5 overrides --frames 8. Without a clip it
        // is one frame too.
        o.frames = a.clip.empty() || a.time >= 0 ? 1 : a.frames;
        // Turns the -1 that stands for no --time into the start of the clip.
        o.time = std::max(a.time, 0.0f);
        o.pitch = a.pitch;
        if (!a.views.empty())
            o.yaws = a.views;
        else if (o.frames > 1)
            o.yaws = {90};
        o.cell = a.cell;
        o.output = a.output;
        renderSheet(o);
        return 0;
    }
    if (a.inputs.size() != 1 || a.output.empty())
        throw std::runtime_error(
            "usage: assetc_model SOURCE -o OUTPUT [--content DIR] [--depfile FILE] [--preview PNG]");
    const std::string& src = a.inputs[0];
    if (endsWith(src, ".xml"))
        compileModel(src, a);
    else if (endsWith(src, ".clips"))
        compileClips(src, a);
    else if (endsWith(src, ".ctrl"))
        compileController(src, a);
    else if (endsWith(src, ".glb") || endsWith(src, ".gltf")) {
        // Copied byte for byte without parsing, so the depfile lists just the source.
        writeFileAtomically(a.output, readFile(src));
        writeDepfile(a, {});
    } else
        throw std::runtime_error(src + ": not a model, clip set or controller");
    return 0;
}

}  // namespace

// Errors travel as exceptions up to here, including those std::stoi and std::stof throw on a
// malformed number. They end as a message on stderr and exit status 1, which a build tool takes as
// failure.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
