/*
 * Checks that content using characters the fonts cannot draw is reported with file and line, and
 * that the default fonts do cover a set of Chinese, punctuation and digits. The first test writes
 * a small content folder and runs the whole content check on it; the second asks the font
 * directly.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/render/text/font.h"

namespace fs = std::filesystem;

TEST(FontContentRule, NamesEveryCharacterTheFontsLackWithFileAndLine) {
    // The process id keeps runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("font-rule-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "templates");
    // U+2A6A5 is far outside both faces; the title and the caption are common Chinese.
    std::ofstream(root / "templates/Panel.xml")
        << "<Object name=\"Panel\" title=\"浪花快跑\">\n"
           "  <Object name=\"Label\" caption=\"\xF0\xAA\x9A\xA5\"/>\n"
           "  <Object name=\"Again\" caption=\"\xF0\xAA\x9A\xA5 再来\"/>\n"
           "</Object>\n";
    ContentErrors errors = content::checkAll(root.string());
    std::string report;
    for (const auto& problem : errors.problems())
        if (problem.message.find("the fonts have no character") != std::string::npos)
            report += problem.file + ":" + std::to_string(problem.line) + ": " + problem.message + "\n";
    EXPECT_EQ(report, "templates/Panel.xml:2: the fonts have no character U+2A6A5 (\xF0\xAA\x9A\xA5)\n");
    fs::remove_all(root);
}

TEST(FontContentRule, TheGamesFacesDrawItsTexts) {
    Font font(Font::defaultFiles());
    for (char32_t c : text::decodeUtf8("浪花快跑溜溜跳跳阿橙墩墩栗子泡泡，！？0123456789"))
        EXPECT_TRUE(font.hasGlyph(c)) << uint32_t(c);
    EXPECT_FALSE(font.hasGlyph(U'\U0002A6A5'));
}
