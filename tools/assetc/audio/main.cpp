// assetc_audio: compiles music scores (.score) and effect recipes (.sfx) to WAV:
// music as 4-bit ADPCM, effects as 16-bit PCM.
//
//   assetc_audio SOURCE -o OUTPUT.wav [--content DIR] [--depfile FILE] [--soundfont FILE]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "effect.h"
#include "music.h"
#include "score.h"
#include "sound.h"
#include "source_text.h"

namespace fs = std::filesystem;
using namespace assetc;

namespace {

constexpr double kMusicRms = -18;  // dBFS: music sits under the effects

}  // namespace

// Returns 2 for a bad command line and 1 when a source fails to compile, with the reason on stderr
// in both cases.
int main(int argc, char** argv) {
    std::string source, output, depfile, soundFont = kDefaultSoundFont;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps `i` past the option's value. With nothing left it gives an empty string, so a
        // trailing -o ends at the usage text below. The value of --content is read and dropped;
        // without that step it would be taken for the source.
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "-o")
            output = next();
        else if (a == "--depfile")
            depfile = next();
        else if (a == "--soundfont")
            soundFont = next();
        else if (a == "--content")
            next();
        else if (a.starts_with("-")) {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        } else
            source = a;
    }
    if (source.empty() || output.empty()) {
        std::fprintf(stderr,
                     "usage: assetc_audio SOURCE -o OUTPUT.wav [--depfile FILE] [--soundfont FILE]\n");
        return 2;
    }
    try {
        const std::string text = readSource(source);
        // The process id keeps runs that build the same output at the same time out of each
        // other's intermediate files.
        const std::string work = fs::path(output).string() + ".work-" + std::to_string(getpid());
        Sound sound;
        bool compressed = false;  // music is long: ADPCM, which the engine streams
        const std::string ext = fs::path(source).extension().string();
        if (ext == ".score") {
            sound = renderMusic(parseScore(text, source), soundFont, work);
            // Only music is levelled here; renderEffect returns its sound already scaled to the
            // recipe's own level.
            level(sound, kMusicRms);
            compressed = true;
        } else if (ext == ".sfx") {
            sound = renderEffect(parseEffect(text, source), soundFont, work);
        } else {
            throw std::runtime_error(source + ": not a .score or .sfx");
        }
        fs::remove_all(work);
        writeWav(sound, output, compressed);
        // Reached only after the WAV is written, since a failure above jumps to the handler. The
        // rule names the sound font beside the source, so a build tool also rebuilds when the font
        // changes.
        if (!depfile.empty()) {
            if (fs::path(depfile).has_parent_path()) fs::create_directories(fs::path(depfile).parent_path());
            std::ofstream(depfile) << output << ": " << source << " " << soundFont << "\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
