/*
 * Reads a text score into instruments, patterns and a playing order, then writes that as the bytes
 * of a MIDI file. Parsing goes top down: grid and instruments are fixed once the first pattern
 * opens, and a song line can name only patterns already filled. Steps stay relative to their
 * pattern until midiBytes lays the patterns end to end in ticks and sorts the events. Instruments
 * and pattern parts share one index, which ties a part to its channel.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "sound.h"

namespace assetc {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;  // General MIDI's percussion channel
constexpr int kVelocity = 96, kAccent = 120;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    // Bar lines are dropped here, so "|" is for the reader alone and never counts as a step.
    for (std::string w; in >> w;)
        if (w != "|") out.push_back(w);
    return out;
}

int parseInt(const std::string& text, int low, int high, const std::string& what, const std::string& file,
             int line) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first odd character, so "12x" leaves `used` at 2 against a size of 3 and
    // is refused. Empty text needs its own test, because `used` and the size are then both 0.
    if (used != text.size() || text.empty() || v < low || v > high)
        throw SoundError(file, line,
                         what + " must be a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

/// "c4" is 60; sharps "#", flats "b".
int parseKey(const std::string& text, const std::string& file, int line) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g')
        throw SoundError(file, line, "\"" + text + "\" is no note (write c4, f#3, eb5)");
    int key = kSemitone[text[0] - 'a'];
    size_t at = 1;
    // The letter is already taken, so the b in "b4" is the note while the second b in "bb4" is a
    // flat.
    if (text[at] == '#')
        ++key, ++at;
    else if (text[at] == 'b' && at + 1 < text.size())
        --key, ++at;
    const int octave = parseInt(text.substr(at), 0, 9, "an octave", file, line);
    // c4 gives 12 * 5 + 0 = 60 and bb4 gives 12 * 5 + 10 = 70. Octave 9 runs past the top: g9 is
    // 127, while a9 would be 129 and is refused below.
    const int midi = 12 * (octave + 1) + key;
    if (midi < 0 || midi > 127) throw SoundError(file, line, "\"" + text + "\" is out of the MIDI range");
    return midi;
}

// Keys of General MIDI's percussion map, where the key picks the drum and not a pitch; -1 marks an
// unknown letter, which parsePart reports.
int drumKey(char c) {
    switch (c) {
        case 'k':
            return 36;
        case 's':
            return 38;
        case 'h':
            return 42;
        case 'o':
            return 46;
        case 'c':
            return 49;
        case 'r':
            return 51;
        case 't':
            return 45;
        case 'm':
            return 47;
        case 'p':
            return 39;
        default:
            return -1;
    }
}

/// One line of a pattern: a token a step.
std::vector<ScoreNote> parsePart(const std::vector<std::string>& tokens, bool drums, const std::string& file,
                                 int line) {
    std::vector<ScoreNote> notes;
    // Holds indices, not pointers, because `notes` may move its elements as it grows.
    std::vector<size_t> sounding;  // notes started by the last step that had any
    for (size_t step = 0; step < tokens.size(); ++step) {
        std::string t = tokens[step];
        if (t == ".") {
            sounding.clear();
            continue;
        }
        if (t == "-") {
            if (sounding.empty())
                throw SoundError(file, line,
                                 "\"-\" holds a note, but none sounds at step " + std::to_string(step + 1));
            // Lengthens every note of the chord: "c4+e4 - -" gives two notes of length 3.
            for (size_t i : sounding) ++notes[i].length;
            continue;
        }
        int velocity = kVelocity;
        // The accent mark ends the whole token, so in "c4+e4!" both notes get velocity 120.
        if (t.back() == '!') velocity = kAccent, t.pop_back();
        sounding.clear();
        std::istringstream pieces(t);
        for (std::string piece; std::getline(pieces, piece, '+');) {
            int key = -1;
            if (drums) {
                key = piece.size() == 1 ? drumKey(piece[0]) : -1;
                if (key < 0) throw SoundError(file, line, "\"" + piece + "\" is no drum (k s h o c r t m p)");
            } else {
                key = parseKey(piece, file, line);
            }
            sounding.push_back(notes.size());
            notes.push_back({int(step), 1, key, velocity});
        }
    }
    return notes;
}

}  // namespace

int parseNoteKey(const std::string& text, const std::string& file, int line) {
    return parseKey(text, file, line);
}

int Score::songSteps() const {
    int steps = 0;
    for (int p : song) steps += patterns[size_t(p)].steps;
    return steps;
}

// Rounded to a whole number, since the file has no room for fractions: tempo 112 gives 535714.
int Score::microsPerQuarter() const { return int(std::lround(60e6 / tempo)); }

// Uses the rounded microseconds and not the tempo itself, so the length agrees with the tempo a
// MIDI player reads from the file. With grid 8 at tempo 120, 16 steps are 8 quarters, or 4 s.
double Score::songSeconds() const {
    const double quarters = double(songSteps()) * 4 / grid;
    return quarters * microsPerQuarter() / 1e6;
}

Score parseScore(const std::string& text, const std::string& file) {
    Score score;
    std::map<std::string, int> patternIndex;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    // Points into score.patterns, whose elements may move as it grows; each unindented line resets
    // it before a pattern can be added.
    ScorePattern* pattern = nullptr;
    bool songSeen = false;
    auto instrumentIndex = [&](const std::string& name) {
        for (size_t i = 0; i < score.instruments.size(); ++i)
            if (score.instruments[i].name == name) return int(i);
        return -1;
    };
    while (std::getline(in, raw)) {
        ++line;
        const auto w = words(raw);
        if (w.empty()) continue;
        const bool indented = raw[0] == ' ' || raw[0] == '\t';
        if (indented) {
            if (!pattern) throw SoundError(file, line, "an indented line belongs under \"pattern NAME\"");
            const int which = instrumentIndex(w[0]);
            if (which < 0) throw SoundError(file, line, "no instrument named \"" + w[0] + "\"");
            if (w.size() < 2) throw SoundError(file, line, "a part needs at least one step");
            const std::vector<std::string> tokens(w.begin() + 1, w.end());
            if (tokens.size() % size_t(score.grid) != 0)
                throw SoundError(file, line,
                                 std::to_string(tokens.size()) + " steps are no whole number of bars of " +
                                     std::to_string(score.grid));
            if (pattern->steps && int(tokens.size()) != pattern->steps)
                throw SoundError(file, line,
                                 "this part has " + std::to_string(tokens.size()) +
                                     " steps, the pattern's others " + std::to_string(pattern->steps));
            pattern->steps = int(tokens.size());
            auto& part = pattern->parts[size_t(which)];
            auto notes = parsePart(tokens, score.instruments[size_t(which)].drums, file, line);
            // Added to what is there, so a second line for the same instrument in a pattern plays
            // along with the first. The notes may then be out of time order, which the sort in
            // midiBytes settles.
            part.insert(part.end(), notes.begin(), notes.end());
            continue;
        }
        pattern = nullptr;
        const std::string& key = w[0];
        if (key == "tempo" && w.size() == 2) {
            score.tempo = parseInt(w[1], 30, 300, "tempo", file, line);
        } else if (key == "grid" && w.size() == 2) {
            // Steps already read were checked against the old grid, so it can't change once a
            // pattern exists.
            if (!score.patterns.empty()) throw SoundError(file, line, "grid comes before the patterns");
            score.grid = parseInt(w[1], 1, 48, "grid", file, line);
        } else if (key == "instrument" && w.size() >= 2) {
            // Each pattern makes its list of parts as long as the instrument list when it opens; a
            // later instrument would have no slot there.
            if (!score.patterns.empty()) throw SoundError(file, line, "instruments come before the patterns");
            if (instrumentIndex(w[1]) >= 0) throw SoundError(file, line, "a second instrument named " + w[1]);
            ScoreInstrument ins;
            ins.name = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                const std::string name = w[i].substr(0, eq),
                                  value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
                if (name == "drums" && eq == std::string::npos)
                    ins.drums = true;
                else if (name == "program")
                    ins.program = parseInt(value, 0, 127, "program", file, line);
                else if (name == "volume")
                    ins.volume = parseInt(value, 0, 127, "volume", file, line);
                else if (name == "pan")
                    ins.pan = parseInt(value, 0, 127, "pan", file, line);
                else if (name == "reverb")
                    ins.reverb = parseInt(value, 0, 127, "reverb", file, line);
                else
                    throw SoundError(
                        file, line, "unknown setting \"" + w[i] + "\" (program= volume= pan= reverb= drums)");
            }
            int melodic = 0;
            for (const auto& other : score.instruments) melodic += other.drums ? 0 : 1;
            // Melodic instruments skip the drum channel: the first nine get 0 to 8, the tenth gets
            // 10 and the fifteenth 15. A sixteenth would need 16 and is refused.
            ins.channel = ins.drums ? kDrumChannel : (melodic < kDrumChannel ? melodic : melodic + 1);
            if (ins.channel > 15) throw SoundError(file, line, "at most 15 instruments and the drums");
            score.instruments.push_back(ins);
        } else if (key == "pattern" && w.size() == 2) {
            if (patternIndex.count(w[1])) throw SoundError(file, line, "a second pattern named " + w[1]);
            patternIndex[w[1]] = int(score.patterns.size());
            score.patterns.push_back(
                {w[1], 0, std::vector<std::vector<ScoreNote>>(score.instruments.size())});
            pattern = &score.patterns.back();
        } else if (key == "song" && w.size() >= 2) {
            for (size_t i = 1; i < w.size(); ++i) {
                auto it = patternIndex.find(w[i]);
                if (it == patternIndex.end())
                    throw SoundError(file, line, "no pattern named \"" + w[i] + "\"");
                if (score.patterns[size_t(it->second)].steps == 0)
                    throw SoundError(file, line, "pattern \"" + w[i] + "\" has no parts");
                // Appended, so several song lines make one longer song.
                score.song.push_back(it->second);
            }
            songSeen = true;
        } else {
            throw SoundError(file, line,
                             "expected tempo N, grid N, instrument NAME ..., pattern NAME or song NAME...");
        }
    }
    if (!songSeen) throw SoundError(file, line, "no \"song\" line: nothing would play");
    return score;
}

namespace {

// MIDI's variable-length number: seven bits a byte, highest group first, with the top bit set on
// all but the last byte. The groups come out lowest first, so they are collected and then written
// backwards. 240 becomes 81 70 in hex. Five bytes are enough for 32 bits.
void varInt(std::string& out, uint32_t v) {
    char bytes[5];
    int n = 0;
    bytes[n++] = char(v & 0x7F);
    while (v >>= 7) bytes[n++] = char((v & 0x7F) | 0x80);
    while (n) out += bytes[--n];
}

void big(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
}

// At one tick the order runs 0 for channel setup, 1 for note-offs, 2 for note-ons and 3 for the
// closing event.
struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at one tick, so a repeated key sounds again
    std::string bytes;
};

}  // namespace

std::string midiBytes(const Score& score, int passes, double tailSeconds) {
    const uint32_t stepTicks = uint32_t(kTicksPerQuarter * 4 / score.grid);
    std::vector<Event> events;
    for (const auto& ins : score.instruments) {
        const char ch = char(ins.channel);
        // The braces build the string from single characters, so zero bytes stay in it, where a C
        // string would end.
        events.push_back({0, 0, {char(0xC0 | ch), char(ins.program)}});
        events.push_back({0, 0, {char(0xB0 | ch), 7, char(ins.volume)}});
        events.push_back({0, 0, {char(0xB0 | ch), 10, char(ins.pan)}});
        events.push_back({0, 0, {char(0xB0 | ch), 91, char(ins.reverb)}});
        events.push_back(
            {0, 0, {char(0xB0 | ch), 93, 0}});  // no chorus: its sweep would not match across the loop
    }
    uint32_t start = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (int p : score.song) {
            const ScorePattern& pattern = score.patterns[size_t(p)];
            for (size_t i = 0; i < pattern.parts.size(); ++i) {
                const char ch = char(score.instruments[i].channel);
                for (const ScoreNote& n : pattern.parts[i]) {
                    // With grid 8 a step is 240 ticks and the gap 30, so a one-step note sounds
                    // for 210. The finest grid, 48, still has 40 ticks a step and a gap of 5, so
                    // an off always comes after its on.
                    const uint32_t on = start + uint32_t(n.step) * stepTicks;
                    // Drums and notes end a little early so a following note is a fresh attack.
                    const uint32_t off = on + uint32_t(n.length) * stepTicks - stepTicks / 8;
                    events.push_back({on, 2, {char(0x90 | ch), char(n.key), char(n.velocity)}});
                    events.push_back({off, 1, {char(0x80 | ch), char(n.key), 0}});
                }
            }
            start += uint32_t(pattern.steps) * stepTicks;
        }
    // A controller nobody hears, so players run on through the tail.
    const double ticksPerSecond = kTicksPerQuarter * 1e6 / score.microsPerQuarter();
    // At tempo 120 a second is 960 ticks, so a 4 s tail ends 3840 ticks after the last pattern.
    events.push_back({start + uint32_t(tailSeconds * ticksPerSecond), 3, {char(0xB0), 110, 0}});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::string track;
    track += '\0';
    track += "\xFF\x51\x03";
    big(track, uint32_t(score.microsPerQuarter()), 3);
    uint32_t last = 0;
    for (const Event& e : events) {
        // Times are stored as the gap since the previous event, which needs the sorted order: an
        // earlier tick would wrap the unsigned subtraction.
        varInt(track, e.tick - last);
        track += e.bytes;
        last = e.tick;
    }
    track += '\0';
    track += "\xFF\x2F";
    track += '\0';

    std::string file = "MThd";
    big(file, 6, 4);
    big(file, 0, 2);  // format 0: one track
    big(file, 1, 2);
    big(file, kTicksPerQuarter, 2);
    file += "MTrk";
    big(file, uint32_t(track.size()), 4);
    return file + track;
}

}  // namespace assetc
