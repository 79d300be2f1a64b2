// assetc_sprite: packs the sprites an atlas source lists into pages and an index,
// or draws one SVG picture on its own (a sky's, which is sampled whole).
//
//   assetc_sprite SOURCE.atlas -o OUTPUT.atlas.json --content DIR [--depfile FILE]
//   assetc_sprite PICTURE.svg -o OUTPUT.png [--depfile FILE]
//
// SVG sources are under DIR/sprites/; models are the built .glb files beside
// the output's content folder (or hand-made ones under DIR).
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "atlas_packer.h"
#include "atlas_source.h"
#include "model_picture.h"
#include "picture.h"
#include "source_text.h"

namespace fs = std::filesystem;
using namespace assetc;

namespace {

/// Names what `output` was made from, for the build to remake it when one changes.
void writeDepfile(const std::string& depfile, const std::string& output,
                  const std::vector<std::string>& inputs) {
    // An empty name means no --depfile was given, so nothing is written.
    if (depfile.empty()) return;
    if (fs::path(depfile).has_parent_path()) fs::create_directories(fs::path(depfile).parent_path());
    std::ofstream d(depfile);
    d << output << ":";
    // Inputs hold a blank for each emoji entry, which has no source file; blanks are skipped so
    // the rule names real files alone.
    for (const auto& i : inputs)
        if (!i.empty()) d << " \\\n  " << i;
    d << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, output, depfile, content = "content";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the option's value and steps `i` past it. With no argument left it gives an empty
        // string, so a trailing -o ends in the usage message below.
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "-o")
            output = next();
        else if (a == "--depfile")
            depfile = next();
        else if (a == "--content")
            content = next();
        else if (a.starts_with("-")) {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        } else
            source = a;
    }
    // Exit code 2 marks a wrong command line, 1 a failure while making the output.
    if (source.empty() || output.empty()) {
        std::fprintf(stderr,
                     "usage: assetc_sprite SOURCE.atlas -o OUTPUT.atlas.json --content DIR [--depfile FILE]\n"
                     "       assetc_sprite PICTURE.svg -o OUTPUT.png [--depfile FILE]\n");
        return 2;
    }
    try {
        if (fs::path(source).extension() == ".svg") {
            // The process id keeps two runs for the same output out of each other's scratch
            // folder.
            const std::string work = output + ".work-" + std::to_string(getpid());
            fs::create_directories(work);
            const Picture picture = renderSvg(source, 0, 0, 1, work);
            fs::remove_all(work);
            savePng(picture, output);
            writeDepfile(depfile, output, {source});
            return 0;
        }
        const AtlasSource atlas = parseAtlas(readSource(source), source);
        // The built content mirrors the source folder: strip the source's own path from the output's.
        const fs::path rel = fs::relative(source, content);
        fs::path built = fs::path(output);
        // One parent is taken for each part of `rel`. With content `content`, source
        // `content/sprites/ui.atlas` and output `out/content/sprites/ui.atlas.json`, `rel` has two
        // parts, so two steps up lead to `out/content`. The output must therefore lie as deep in
        // its tree as the source does in its own.
        for (auto it = rel.begin(); it != rel.end(); ++it) built = built.parent_path();
        const std::string work = output + ".work-" + std::to_string(getpid());
        fs::create_directories(work);

        // Sized before the threads start: each worker writes only the slots of the entry it took,
        // so no lock is needed and pictures keep the source's order however the work falls.
        std::vector<NamedPicture> pictures(atlas.entries.size());
        std::vector<std::string> inputs(atlas.entries.size()), errors(atlas.entries.size());
        std::atomic<size_t> nextEntry{0};
        auto worker = [&] {
            // The atomic increment hands each index to exactly one worker, and a worker ends when
            // the indices run out.
            for (size_t i; (i = nextEntry++) < atlas.entries.size();) {
                const SpriteEntry& e = atlas.entries[i];
                try {
                    Picture p;
                    if (e.kind == SpriteKind::Svg) {
                        inputs[i] = (fs::path(content) / "sprites" / e.source).string();
                        p = renderSvg(inputs[i], e.size.x, e.size.y, e.scale, work);
                    } else if (e.kind == SpriteKind::Emoji) {
                        p = renderEmoji(e.source, e.size.x, e.size.y);
                    } else {
                        // A hand-made model in the source content wins over a built one of the
                        // same path; the one chosen is what the depfile names.
                        const fs::path own = fs::path(content) / e.source;
                        inputs[i] = fs::exists(own) ? own.string() : (built / e.source).string();
                        p = renderModel(inputs[i], e.size.x, e.size.y, e.yaw, e.pitch);
                    }
                    if (e.look != SpriteLook::Colour) applyLook(p, e.look);
                    // Checked on the drawn picture, since an SVG without a size has its pixels
                    // known only now. With 56 on every side, 112 pixels across is refused and 113
                    // leaves a middle one pixel wide.
                    if (e.border.x + e.border.z >= p.width || e.border.y + e.border.w >= p.height)
                        throw std::runtime_error("the slice borders leave no middle in " +
                                                 std::to_string(p.width) + "x" + std::to_string(p.height) +
                                                 " pixels");
                    pictures[i] = {e.name, std::move(p), e.border};
                } catch (const std::exception& x) {
                    // An exception must not leave a thread, as that would end the program. Kept
                    // per entry, the messages let one run report every bad line, in source order.
                    errors[i] = source + ":" + std::to_string(e.line) + ": " + x.what();
                }
            }
        };
        std::vector<std::thread> threads;
        // One to four threads: `hardware_concurrency` may return 0 when it cannot tell, which
        // still gives one, and 16 cores give four.
        const unsigned count = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
        for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
        for (auto& t : threads) t.join();
        // Only after the joins, because workers put their SVG drawings in this folder.
        fs::remove_all(work);
        bool failed = false;
        for (const auto& e : errors)
            if (!e.empty()) std::fprintf(stderr, "%s\n", e.c_str()), failed = true;
        if (failed) return 1;

        writeAtlas(pack(pictures, atlas.pageSize), output);
        // Shifts every index by one, so it has to come after all use of `inputs` by entry number.
        inputs.insert(inputs.begin(), source);
        writeDepfile(depfile, output, inputs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
