// The content check's font rule: every character that scenes, templates and
// tables show must be drawn by one of the game's faces, or the player would
// see a box.
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/render/text/font.h"

namespace {

namespace fs = std::filesystem;

/// The line of byte `offset` in `text`, counted from 1.
int lineAt(const std::string& text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i)
        if (text[static_cast<size_t>(i)] == '\n') ++line;
    return line;
}

// Walks parsed files and reports characters that no face draws. One instance serves the whole run,
// since its set of reported characters spans all files.
class GlyphCheck {
public:
    GlyphCheck(Font& font, ContentErrors& errors) : font_(font), errors_(errors) {}

    // A file that cannot be opened is passed over without an error. The text is kept beside the
    // parsed document because line numbers are counted in it.
    void file(const fs::path& path, const std::string& shownName) {
        std::string text;
        {
            FILE* f = std::fopen(path.c_str(), "rb");
            if (!f) return;
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
            std::fclose(f);
        }
        pugi::xml_document doc;
        // Unreadable files are the other rules' to report.
        if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments)) return;
        walk(doc, text, shownName);
    }

private:
    // Depth first, in document order. Attributes have no offset of their own here, so a bad
    // character in one is reported at its element's line. Comments are parsed but their text is
    // not checked.
    void walk(const pugi::xml_node& node, const std::string& text, const std::string& file) {
        for (const pugi::xml_attribute& attribute : node.attributes())
            value(attribute.value(), text, file, node.offset_debug());
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            value(node.value(), text, file, node.offset_debug());
        for (const pugi::xml_node& child : node.children()) walk(child, text, file);
    }

    void value(std::string_view shown, const std::string& text, const std::string& file, ptrdiff_t offset) {
        for (char32_t c : text::decodeUtf8(shown)) {
            // The order of the tests matters: ASCII is skipped, and the insert runs only for a
            // character without a glyph, so the set holds just the missing ones. A repeat fails
            // the insert and is not reported again.
            if (c < 0x80 || font_.hasGlyph(c) || !reported_.insert(c).second) continue;
            errors_.add(file, lineAt(text, offset),
                        "the fonts have no character U+" + fmt::format("{:04X}", static_cast<uint32_t>(c)) +
                            " (" + utf8(c) + ")");
        }
    }

    // Encodes one character for the message; it expects 0x80 or above, which the ASCII skip in
    // value ensures. U+4E2D takes the three-byte branch: E4, B8, then AD from the shared last
    // line.
    static std::string utf8(char32_t c) {
        std::string out;
        if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
        }
        if (c >= 0x80) out += char(0x80 | (c & 0x3F));
        return out;
    }

    Font& font_;
    ContentErrors& errors_;
    std::set<char32_t> reported_;  // each missing character once
};

void checkGlyphs(const std::string& root, ContentErrors& errors) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    // Built only once the root is known to exist, as the constructor throws when a font file
    // cannot be read.
    Font font(Font::defaultFiles());
    GlyphCheck check(font, errors);
    std::vector<fs::path> files;
    for (const char* folder : {"scenes", "templates", "tables"}) {
        fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    // Directory order is unspecified. As a missing character is reported only where it is first
    // met, sorting keeps the file named in the error the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) check.file(path, fs::relative(path, root, ec).generic_string());
}

}  // namespace

RIPPLE_CONTENT_RULE(fontGlyphs, checkGlyphs);
