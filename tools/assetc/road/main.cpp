// assetc-road: compiles road sources (.road) into segment files.
//   assetc-road -o OUT_DIR SOURCE.road...
// (-v reports what each piece holds) writes OUT_DIR/Segments/<piece name>.bytes for each source, or names
// every problem as FILE:LINE: message and exits with 1, writing nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "road/source/road_source.h"
#include "road_compiler.h"

namespace fs = std::filesystem;

// Works in two passes: first every source is parsed and compiled in memory, then the results are
// written. One bad source therefore keeps the pieces of all the others from being written too.
int main(int argc, char** argv) {
    fs::path out;
    bool verbose = false;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A "-o" with nothing after it falls through to the sources; out then stays empty and the
        // usage text is printed.
        if (arg == "-v")
            verbose = true;
        else if (arg == "-o" && i + 1 < argc)
            out = argv[++i];
        else
            sources.push_back(arg);
    }
    if (out.empty() || sources.empty()) {
        std::fprintf(stderr, "usage: assetc-road [-v] -o OUT_DIR SOURCE.road...\n");
        return 2;
    }
    road_source::Errors errors;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    for (const std::string& source : sources) {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            errors.push_back(source + ":1: cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The list collects the errors of all sources, so only its growth tells whether this one
        // parsed.
        size_t before = errors.size();
        road_source::Piece piece = road_source::parse(source, text.str(), errors);
        if (errors.size() != before) continue;
        road_compiler::Summary summary;
        auto bytes = road_compiler::compile(piece, errors, &summary);
        // compile() has put its reasons into errors before it returns nothing, so the loop only
        // has to go on.
        if (!bytes) continue;
        if (verbose) {
            std::string lengths;
            // Adding 0.5 before the cut to int rounds to the nearest whole length: 127.6 is
            // printed as 128, not 127.
            for (float l : summary.chunkLengths)
                lengths += (lengths.empty() ? "" : " ") + std::to_string(int(l + 0.5f));
            std::printf(
                "%s: %d chunks (%s), %.1f long, %d obstacles, %d pickups in %d groups, %d triggers, "
                "%d models, %zu bytes\n",
                piece.name.c_str(), summary.chunks, lengths.c_str(), summary.length, summary.obstacles,
                summary.pickups, summary.pickupGroups, summary.triggers, summary.models, bytes->size());
        }
        files.emplace_back(piece.name, std::move(*bytes));
    }
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    fs::create_directories(out / "Segments");
    for (const auto& [name, bytes] : files) {
        fs::path target = out / "Segments" / (name + ".bytes");
        fs::path temporary = target;
        // The temporary lies in the same folder as the target, so the rename replaces the name
        // without copying between file systems.
        temporary += ".tmp";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!file) {
                std::fprintf(stderr, "%s: cannot be written\n", temporary.c_str());
                return 1;
            }
        }
        // Must come after the block above, whose end closes the stream and hands its last bytes to
        // the file.
        fs::rename(temporary, target);
    }
    return 0;
}
