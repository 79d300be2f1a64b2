// Music as text: instruments, patterns of steps on a grid, and the order the
// patterns play in. Compiled to a MIDI file and played through a General MIDI
// sound font; the result loops without a seam.
//
//   tempo 112                            # quarter notes a minute
//   grid 8                               # steps a bar of 4/4 (8: eighths)
//   instrument lead program=73 volume=100 pan=64
//   instrument kit drums
//   pattern intro
//     lead  c5 - e5 g5  a5 - . .  | ...    # note, "-" holds, "." rests, "c4+e4" chords, "!" accents
//     kit   k h s h  k k s h  | ...        # k s h o c r t m p: kick snare hat open-hat crash ride toms clap
//   song intro intro
#pragma once

#include <string>
#include <vector>

namespace assetc {

struct ScoreNote {
    int step = 0;    ///< from the start of its pattern
    int length = 1;  ///< steps
    int key = 60;    ///< MIDI key; 60 is c4
    int velocity = 96;
};

struct ScoreInstrument {
    std::string name;
    int program = 0;  ///< General MIDI, 0..127
    bool drums = false;
    int volume = 100, pan = 64, reverb = 40;  ///< MIDI controller values, 0..127
    int channel = 0;
};

struct ScorePattern {
    std::string name;
    int steps = 0;
    std::vector<std::vector<ScoreNote>> parts;  ///< by instrument
};

struct Score {
    double tempo = 120;
    int grid = 8;
    std::vector<ScoreInstrument> instruments;
    std::vector<ScorePattern> patterns;
    std::vector<int> song;  ///< pattern indices in playing order

    int songSteps() const;
    /// Microseconds a quarter note, as the MIDI file stores it.
    int microsPerQuarter() const;
    /// Seconds of one pass through the song.
    double songSeconds() const;
};

/// A note name ("c4" is 60, "f#3", "eb5") as a MIDI key; throws SoundError.
int parseNoteKey(const std::string& text, const std::string& file, int line);

/// Reads a score; throws SoundError naming `file` and the line.
Score parseScore(const std::string& text, const std::string& file);

/// A standard MIDI file (format 0) of the song played `passes` times, with a
/// last, silent event `tailSeconds` after the end so a renderer plays the tail.
std::string midiBytes(const Score& score, int passes, double tailSeconds);

}  // namespace assetc
