/*
 * Turns the text of a road piece into a Piece, line by line, and gathers errors as file:line
 * messages instead of stopping at the first. parse() hands each line to Parser::parseLine, which
 * handles top-level commands itself and passes other lines to the open chunk, group or scenery
 * block. Settings stay in force from line to line and are copied into each chunk as it starts, so
 * they must come before the chunk they are meant for. Apart from that, passWays and depthLevel
 * take pass strings apart.
 */
#include "road/source/road_source.h"

#include <charconv>
#include <span>
#include <sstream>

#include <fmt/core.h>

namespace road_source {
namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Extraction skips every run of whitespace, including the carriage return of a CRLF line, so a
    // blank line gives no words.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// State of one parse. parse() fills the first members by position, so their order matters, and the
// two references must outlive the parser.
struct Parser {
    const std::string& file;
    Errors& errors;
    Piece piece;
    int line = 0;

    // Settings that apply to the chunks that follow.
    int track = 0;
    std::string material = "Snow";
    std::string curve = "hermite";
    Profile profile;
    Generators generators;
    // True once a generators line has appeared since the last track line. While it is false,
    // chunks of tracks above 0 get the empty generators.
    bool extraTrackGenerators = false;

    // The block that receives lines whose first word is no top-level command.
    enum class Block { None, Chunk, Group, Scenery } block = Block::None;

    void error(const std::string& message) {
        errors.push_back(fmt::format("{}:{}: {}", file, line, message));
    }

    // The whole text must be the number: for "12x" from_chars stops at the x, short of the end,
    // and the text is refused. Unlike stream input, it also refuses a leading plus sign or space.
    bool number(const std::string& text, float& out) {
        const char* end = text.data() + text.size();
        auto [p, ec] = std::from_chars(text.data(), end, out);
        if (ec != std::errc() || p != end) {
            error(fmt::format("\"{}\" is no number", text));
            return false;
        }
        return true;
    }

    // Splits at the first comma only, so "1,2,3" leaves "2,3" for the second number, which then
    // fails.
    bool pair(const std::string& text, glm::vec2& out) {
        auto comma = text.find(',');
        if (comma == std::string::npos) {
            error(fmt::format("\"{}\" needs two numbers, as in -5,-2", text));
            return false;
        }
        return number(text.substr(0, comma), out.x) && number(text.substr(comma + 1), out.y);
    }

    /// Comma-separated numbers, exactly as many as `out` holds.
    bool numbers(const std::string& text, std::span<float> out, const char* example) {
        std::vector<std::string> parts;
        for (size_t from = 0;;) {
            size_t comma = text.find(',', from);
            // For the last part comma is npos, and the oversized count makes substr take the rest.
            // "30," therefore gives "30" and an empty part, which number() refuses.
            parts.push_back(text.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (parts.size() != out.size()) {
            error(fmt::format("\"{}\" needs {} numbers, as in {}", text, out.size(), example));
            return false;
        }
        for (size_t i = 0; i < parts.size(); ++i)
            if (!number(parts[i], out[i])) return false;
        return true;
    }

    bool colour(const std::string& text, Color32& out) {
        // Read as int, because extracting into a uint8_t would take a single character instead of
        // a number.
        int v[4];
        std::istringstream in(text);
        char comma;
        if (!(in >> v[0] >> comma >> v[1] >> comma >> v[2] >> comma >> v[3])) {
            error(fmt::format("\"{}\" needs four channels, as in 255,255,255,255", text));
            return false;
        }
        for (int c : v)
            if (c < 0 || c > 255) error(fmt::format("colour channel {} lies outside 0..255", c));
        out = Color32{uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])};
        return true;
    }

    /// Splits key=value words from bare ones.
    Item item(const std::vector<std::string>& words) {
        // Needs at least one word, since the first becomes the command. An option splits at its
        // first equals sign, so "a=b=c" has key a and value "b=c". When a key is repeated, emplace
        // keeps the first value and the repeat is reported.
        Item it;
        it.line = line;
        it.command = words[0];
        for (size_t i = 1; i < words.size(); ++i) {
            auto eq = words[i].find('=');
            if (eq == std::string::npos)
                it.words.push_back(words[i]);
            else if (!it.options.emplace(words[i].substr(0, eq), words[i].substr(eq + 1)).second)
                error(fmt::format("\"{}\" is given twice", words[i].substr(0, eq)));
        }
        return it;
    }

    void setting(const Item& it) {
        const std::string& c = it.command;
        if (c == "material" && it.words.size() == 1) {
            material = it.words[0];
        } else if (c == "curve" && it.words.size() == 1) {
            curve = it.words[0];
        } else if (c == "profile") {
            // Only the named keys change; the others keep what earlier profile lines set.
            for (const auto& [k, v] : it.options) {
                if (k == "half")
                    number(v, profile.half);
                else if (k == "left")
                    pair(v, profile.left);
                else if (k == "right")
                    pair(v, profile.right);
                else if (k == "height")
                    number(v, profile.height);
                else if (k == "road")
                    colour(v, profile.road);
                else if (k == "wall")
                    colour(v, profile.wall);
                else
                    error(fmt::format("profile has no \"{}\" (half, left, right, height, road, wall)", k));
            }
        } else if (c == "generators") {
            // A new wall or extra kind starts from its own shape unless the line gives one.
            if (it.options.contains("wall") && !it.options.contains("hill")) generators.hill.reset();
            if (it.options.contains("extra") && !it.options.contains("cave")) generators.cave.reset();
            for (const auto& [k, v] : it.options) {
                if (k == "floor")
                    generators.floor = v;
                else if (k == "shoulder")
                    generators.shoulder = v;
                else if (k == "wall")
                    generators.wall = v;
                else if (k == "extra")
                    generators.extra = v;
                else if (k == "hill") {
                    // Parsed into a local, so a malformed value does not overwrite
                    // generators.hill. The span covers x and y in place.
                    glm::vec2 h;
                    if (numbers(v, std::span<float>(&h.x, 2), "30,60")) generators.hill = h;
                } else if (k == "cave") {
                    glm::vec4 c;
                    if (numbers(v, std::span<float>(&c.x, 4), "30,16,6,20")) generators.cave = c;
                } else
                    error(fmt::format("generators has no \"{}\" (floor, shoulder, wall, extra, hill, cave)",
                                      k));
            }
            extraTrackGenerators = true;
        } else {
            error(fmt::format("unknown setting \"{}\"", c));
        }
    }

    // Copies the current settings by value, so later setting lines affect only later chunks.
    void startChunk(const Item& it) {
        Chunk chunk;
        chunk.line = line;
        chunk.track = track;
        chunk.material = material;
        chunk.curve = curve;
        chunk.profile = profile;
        chunk.generators = generators;
        // Extra tracks lie over the first one: meshed, but with nothing to draw.
        if (track > 0 && !extraTrackGenerators)
            chunk.generators = Generators{"Empty", "None", "Empty", "None"};
        if (!it.words.empty() || !it.options.empty())
            error("chunk takes nothing on its line; use settings before it");
        // Added even after the error above, so the "to" lines that follow still have a chunk to go
        // into.
        piece.chunks.push_back(chunk);
        block = Block::Chunk;
    }

    void chunkLine(const Item& it) {
        if (it.command != "to" || it.words.size() != 3) {
            error("a chunk holds lines \"to X Y Z [heading=DEGREES] [road=R,G,B,A]\"");
            return;
        }
        Point p;
        p.line = line;
        // The first bad coordinate ends the test and drops the whole point, options included.
        if (!number(it.words[0], p.position.x) || !number(it.words[1], p.position.y) ||
            !number(it.words[2], p.position.z))
            return;
        // The value is parsed inside the condition. A bad heading therefore falls through to the
        // last branch, whose test on the key keeps it from being reported again as an unknown
        // option.
        for (const auto& [k, v] : it.options) {
            float h;
            Color32 tint;
            if (k == "heading" && number(v, h))
                p.heading = h;
            else if (k == "road" && colour(v, tint))
                p.road = tint;
            else if (k != "heading" && k != "road")
                error(fmt::format("\"to\" has no \"{}\" (heading, road)", k));
        }
        piece.chunks.back().points.push_back(p);
    }

    // Handles one line of the newest group; raw is the line with its comment already cut off.
    void groupLine(const Item& it, const std::string& raw) {
        Group& g = piece.groups.back();
        if (it.command == "|") {
            if (g.rows.empty()) {
                error("a row needs a \"rows at=D every=S\" line before it");
                return;
            }
            std::string cells;
            // For "| . B . |" the first bar is the command and the closing bar is skipped here,
            // which leaves the cells ".B.".
            for (const auto& w : it.words) {
                if (w == "|") continue;
                if (w.size() != 1) error(fmt::format("a lane holds one symbol, not \"{}\"", w));
                cells += w;
            }
            // The first and last bar coincide when there is only one, so "| . B ." is refused
            // although it has three lanes.
            if (cells.size() != 3 || raw.find_last_of('|') == raw.find('|')) {
                error("a row is three lanes between bars, as in | . B . |");
                return;
            }
            g.rows.back().cells.emplace_back(line, cells);
        } else if (it.command == "legend") {
            if (it.words.size() != 1 || it.words[0].size() != 1) {
                error("legend names one symbol: legend B obstacle=1001");
                return;
            }
            char symbol = it.words[0][0];
            if (symbol == '.' || symbol == '|') error("'.' and '|' cannot be legend symbols");
            Legend l{line, symbol, it.options};
            // A repeated symbol is reported and the first legend stays.
            if (!g.legend.emplace(symbol, l).second) error(fmt::format("'{}' has a legend already", symbol));
        } else if (it.command == "rows") {
            Rows r;
            r.line = line;
            for (const auto& [k, v] : it.options) {
                if (k == "at")
                    number(v, r.at);
                else if (k == "every")
                    number(v, r.every);
                else
                    error(fmt::format("rows has no \"{}\" (at, every)", k));
            }
            if (!it.options.contains("at")) error("rows needs at=DISTANCE");
            // Added even when "at" is missing, so the lane rows below still find a parent. Rows
            // attach to the latest such line.
            g.rows.push_back(r);
        } else if (it.command == "driver" && it.words.size() == 1) {
            // Any word but "off" turns the driver on.
            g.driver = it.words[0] != "off";
        } else {
            // Kept as read, with no check of the command here.
            g.items.push_back(it);
        }
    }

    void parseLine(const std::string& raw) {
        // Without a '#', find gives npos and substr keeps the full line.
        std::string text = raw.substr(0, raw.find('#'));
        auto words = splitWords(text);
        // Blank and comment-only lines leave the open block open.
        if (words.empty()) return;
        // "|B . c|" style: keep bars as their own words.
        if (words[0].size() > 1 && words[0][0] == '|') {
            words[0] = words[0].substr(1);
            words.insert(words.begin(), "|");
        }
        Item it = item(words);
        const std::string& c = it.command;
        // Top-level commands are tested before the open block, so they work anywhere and
        // indentation means nothing. Most of them close the block; seed leaves it open.
        if (c == "piece") {
            if (it.words.size() != 1)
                error("piece takes one name");
            else
                piece.name = it.words[0];
            block = Block::None;
        } else if (c == "seed") {
            float s = 0;
            // Read as a float and cut towards zero, so 7.9 gives 7.
            if (it.words.size() == 1 && number(it.words[0], s)) piece.seed = int(s);
        } else if (c == "spline" && it.words.empty()) {
            piece.spline = true;
            block = Block::None;
        } else if (c == "depth" && it.words.empty() && it.options.empty()) {
            piece.depth = true;
            block = Block::None;
        } else if (c == "track") {
            // Chunks before the first track line belong to track 0, those after it to track 1.
            ++track;
            extraTrackGenerators = false;
            block = Block::None;
        } else if (c == "chunk") {
            startChunk(it);
        } else if (c == "group") {
            Group g;
            g.line = line;
            piece.groups.push_back(g);
            block = Block::Group;
            if (it.options.contains("driver")) piece.groups.back().driver = it.options.at("driver") != "off";
        } else if (c == "scenery") {
            Scenery s;
            s.line = line;
            piece.scenery.push_back(s);
            block = Block::Scenery;
        } else if (c == "material" || c == "curve" || c == "profile" || c == "generators") {
            setting(it);
            // A "to" line after a setting needs a new chunk line first.
            block = Block::None;
        } else if (block == Block::Chunk) {
            chunkLine(it);
        } else if (block == Block::Group) {
            groupLine(it, text);
        } else if (block == Block::Scenery) {
            piece.scenery.back().items.push_back(it);
        } else {
            error(fmt::format("\"{}\" belongs in a chunk, group or scenery block", c));
        }
    }
};

}  // namespace

// Splits at every comma without trimming: "a,b" gives two ways, and "a," gives "a" and an empty
// one.
std::vector<std::string> passWays(const std::string& pass) {
    std::vector<std::string> ways;
    for (size_t start = 0;;) {
        const size_t comma = pass.find(',', start);
        ways.push_back(pass.substr(start, comma - start));
        if (comma == std::string::npos) return ways;
        start = comma + 1;
    }
}

// Accepts "depth" followed by a whole number: "depth2" gives 2, while "depth" alone, "depth2x" and
// "depth-1" give nothing. from_chars reads a minus sign, hence the test for a negative level.
std::optional<int> depthLevel(const std::string& way) {
    constexpr std::string_view kDepth = "depth";
    if (!way.starts_with(kDepth) || way.size() == kDepth.size()) return std::nullopt;
    int level = 0;
    const char* end = way.data() + way.size();
    auto [p, ec] = std::from_chars(way.data() + kDepth.size(), end, level);
    if (ec != std::errc() || p != end || level < 0) return std::nullopt;
    return level;
}

Piece parse(const std::string& file, const std::string& text, Errors& errors) {
    Parser p{file, errors, {}};
    p.piece.file = file;
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        // Counted before parsing, so messages number lines from 1.
        ++p.line;
        p.parseLine(raw);
    }
    if (p.piece.name.empty()) errors.push_back(fmt::format("{}:1: the source names no piece", file));
    // Returned even when errors were added; the caller must look at errors to know whether the
    // piece is complete.
    return p.piece;
}

}  // namespace road_source
