/*
 * Parses the text of an atlas description, one line at a time, into a page size and a list of
 * sprite entries. Each line is split into words, and a line without words is skipped; the first
 * word chooses between the page setting and a kind of sprite, and the words after name and source
 * are settings. Numbers go through two strict converters, and the first mistake ends the parse
 * with a SpriteError carrying the file and line.
 */
#include "atlas_source.h"

#include <set>
#include <sstream>

#include "source_text.h"

namespace assetc {

namespace {

// Accepts 0 to 4096. `used` must reach the end of the text, so "12px" stops at 2 of 4 characters
// and is refused; a failed conversion sets it to 0, which ends in the same error.
int whole(const std::string& text, const std::string& what, const std::string& file, int line) {
    size_t used = 0;
    int v = -1;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size() || v < 0 || v > 4096)
        throw SpriteError(file, line, what + " must be a whole number of pixels, not \"" + text + "\"");
    return v;
}

// Same whole-text check as `whole`, but with no range: negative values and fractions pass.
float real(const std::string& text, const std::string& what, const std::string& file, int line) {
    size_t used = 0;
    float v = 0;
    try {
        v = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size())
        throw SpriteError(file, line, what + " must be a number, not \"" + text + "\"");
    return v;
}

}  // namespace

AtlasSource parseAtlas(const std::string& text, const std::string& file) {
    AtlasSource atlas;
    std::set<std::string> names;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const std::vector<std::string> w = lineWords(raw);
        if (w.empty()) continue;
        // May stand anywhere among the sprites, and the last one wins. With any other number of
        // words the line falls through to the "expected page" error below.
        if (w[0] == "page" && w.size() == 2) {
            atlas.pageSize = whole(w[1], "page", file, line);
            if (atlas.pageSize < 64) throw SpriteError(file, line, "a page is at least 64 pixels");
            continue;
        }
        SpriteEntry e;
        e.line = line;
        if (w[0] == "svg")
            e.kind = SpriteKind::Svg;
        else if (w[0] == "emoji")
            e.kind = SpriteKind::Emoji;
        else if (w[0] == "model")
            e.kind = SpriteKind::Model;
        else
            throw SpriteError(file, line, "expected page, svg, emoji or model, not \"" + w[0] + "\"");
        if (w.size() < 3) throw SpriteError(file, line, w[0] + " NAME SOURCE [settings]");
        e.name = w[1];
        e.source = w[2];
        // Names must be unique because `writeAtlas` keys its JSON index by them, where a second
        // would replace the first.
        if (!names.insert(e.name).second) throw SpriteError(file, line, "a second sprite named " + e.name);
        if (e.kind != SpriteKind::Svg) e.size = {128, 128};
        for (size_t i = 3; i < w.size(); ++i) {
            // Without "=" the whole word becomes the key and the value is empty, which the number
            // converters refuse.
            const auto eq = w[i].find('=');
            const std::string key = w[i].substr(0, eq),
                              value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
            if (key == "size") {
                // "64x32" gives 64 by 32; a lone "64" gives a square.
                const auto x = value.find('x');
                e.size.x = whole(value.substr(0, x), "size", file, line);
                e.size.y = x == std::string::npos ? e.size.x : whole(value.substr(x + 1), "size", file, line);
            } else if (key == "slice") {
                // One number, or four: the rest of the line.
                std::vector<int> b{whole(value, "slice", file, line)};
                // Takes the following words up to the next one with "=", moving `i` past them:
                // "slice=8 4 8 4" uses four words. A fifth number is left to the outer loop, which
                // rejects it as an unknown setting.
                while (i + 1 < w.size() && w[i + 1].find('=') == std::string::npos && b.size() < 4)
                    b.push_back(whole(w[++i], "slice", file, line));
                if (b.size() == 1)
                    e.border = glm::ivec4(b[0]);
                else if (b.size() == 4)
                    e.border = {b[0], b[1], b[2], b[3]};
                else
                    throw SpriteError(file, line, "slice takes one border or four (left bottom right top)");
            } else if (key == "scale") {
                e.scale = real(value, key, file, line);
            } else if (key == "yaw" && e.kind == SpriteKind::Model) {
                e.yaw = real(value, key, file, line);
            } else if (key == "pitch" && e.kind == SpriteKind::Model) {
                e.pitch = real(value, key, file, line);
            } else if (key == "look") {
                if (value == "colour")
                    e.look = SpriteLook::Colour;
                else if (value == "ghost")
                    e.look = SpriteLook::Ghost;
                else if (value == "grey")
                    e.look = SpriteLook::Grey;
                else if (value == "gold")
                    e.look = SpriteLook::Gold;
                else
                    throw SpriteError(file, line,
                                      "look is colour, ghost, grey or gold, not \"" + value + "\"");
            } else {
                throw SpriteError(file, line, "unknown setting \"" + w[i] + "\"");
            }
        }
        if (e.kind == SpriteKind::Svg && e.source.find("..") != std::string::npos)
            throw SpriteError(file, line, "a source stays inside sprites/");
        atlas.entries.push_back(e);
    }
    return atlas;
}

}  // namespace assetc
