/*
 * Checks the text helpers: strict parsing of numbers, vectors and lists, splitting and replacing,
 * and UTF-8 and Base64 conversion. The parsers return an empty optional for anything they can't
 * read in full, so a caller can tell a real zero from bad input. Each helper is a free function
 * without shared state; only the locale test touches something global.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace text;

TEST(Text, ParsingReadsTheWholeText) {
    EXPECT_EQ(parseInt("12"), 12);
    EXPECT_EQ(parseInt(" -7 "), -7);
    EXPECT_EQ(parseInt("+3"), 3);
    // Beyond stray characters, this refuses a number too large for 32 bits, a double sign and
    // hexadecimal.
    for (const char* bad : {"12x", "", " ", "1 2", "1.0", "x12", "99999999999", "+-1", "0x10"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_EQ(parseInt64("9000000000"), 9000000000LL);

    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat("-2e3"), -2000.0f);
    EXPECT_EQ(parseFloat("7"), 7.0f);
    for (const char* bad : {"1,5", "1.5f", "", ".", "1..2"}) EXPECT_FALSE(parseFloat(bad)) << bad;

    EXPECT_EQ(parseBool("True"), true);
    EXPECT_EQ(parseBool("0"), false);
    EXPECT_FALSE(parseBool("yes"));
}

TEST(Text, ParsingIgnoresTheLocale) {
    // A locale with a decimal comma, where the C library would read "1,5".
    const char* chosen = nullptr;
    // setlocale returns null for a locale that isn't installed, so the loop stops at the first one
    // the machine has.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if ((chosen = std::setlocale(LC_ALL, name))) break;
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_FALSE(parseFloat("1,5"));
    // The locale holds for the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(Text, ParsesVectors) {
    EXPECT_EQ(parseVec2("0 120"), glm::vec2(0, 120));
    EXPECT_EQ(parseVec3("1, 2,3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(parseVec3("(1,-2.5, 3)"), glm::vec3(1, -2.5f, 3));
    EXPECT_EQ(parseVec4("1 2 3 4"), glm::vec4(1, 2, 3, 4));
    // Too few or too many numbers, an empty piece between commas and a trailing comma all fail;
    // nothing is filled in or cut off.
    for (const char* bad : {"1 2", "1 2 3 4", "1,,2,3", "1 2 x", "1, 2, 3,", ""})
        EXPECT_FALSE(parseVec3(bad)) << bad;
}

TEST(Text, ParsesNumberLists) {
    EXPECT_EQ(parseInts("3_3_5", '_'), (std::vector<int>{3, 3, 5}));
    // Empty text is an empty list here, although split gives one empty piece for it.
    EXPECT_EQ(parseInts("", ','), std::vector<int>{});
    EXPECT_FALSE(parseInts("1,,2", ','));  // an empty piece is no number
    EXPECT_FALSE(parseInts("1,x", ','));
    EXPECT_EQ(parseFloats("3_0.5_2", '_'), (std::vector<float>{3, 0.5f, 2}));
}

TEST(Text, SplittingKeepsEmptyPieces) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(split(",a,", ','), (V{"", "a", ""}));
    EXPECT_EQ(split("", ','), (V{""}));
    // The separator counts only as a whole, so the single bar in "2|3" stays.
    EXPECT_EQ(split("1||2|3", "||"), (V{"1", "2|3"}));
    EXPECT_EQ(split("abc", ""), (V{"abc"}));
    EXPECT_EQ(join(split("a,,b", ','), ";"), "a;;b");
}

TEST(Text, TrimCaseReplace) {
    EXPECT_EQ(trim("  a b \t\n"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(toUpper("Run 浪花"), "RUN 浪花");
    EXPECT_EQ(toLower("ÄBC"), "Äbc");  // ASCII only
    EXPECT_TRUE(equalsIgnoreCase("Player", "pLAYER"));
    // Replaced text isn't searched again; otherwise "--" would keep matching "-" without end.
    EXPECT_EQ(replaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Text, Utf8DecodesAndMarksEachBrokenByte) {
    struct Case {
        const char* bytes;
        std::u32string decoded;
    };
    // Each byte that can't be part of a valid character becomes one U+FFFD, so a broken sequence
    // of three bytes decodes to three marks.
    const Case cases[] = {
        {"a浪花", U"a浪花"},
        {"😀", U"😀"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"\xE6\xB5", U"\uFFFD\uFFFD"},                      // cut short
        {"x\xFFy", U"x\uFFFDy"},                            // no lead byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // overlong '/' in three bytes
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.bytes;
        EXPECT_EQ(utf8Length(c.bytes), c.decoded.size()) << c.bytes;
        // Text is valid exactly when no mark is expected, which holds because none of the cases
        // contains a genuine U+FFFD.
        EXPECT_EQ(isValidUtf8(c.bytes), c.decoded.find(U'\uFFFD') == std::u32string::npos) << c.bytes;
    }
}

TEST(Text, Utf8) {
    EXPECT_EQ(utf8Length("浪花快跑"), 4u);
    EXPECT_EQ(utf8Length("a😀b"), 3u);
    // Start and length count characters, not bytes; each of these characters takes three bytes.
    EXPECT_EQ(utf8Substr("浪花快跑", 1, 2), "花快");
    EXPECT_EQ(utf8Substr("浪花", 5), "");
    EXPECT_TRUE(isValidUtf8("暂停"));
    // The literal is in two parts because "b" is a hexadecimal digit and would otherwise be read
    // as part of the escape before it.
    const std::string broken =
        "a\xE6\xB5"
        "b";  // a character cut short
    EXPECT_FALSE(isValidUtf8(broken));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));  // overlong '/'
    EXPECT_EQ(decodeUtf8(broken), U"a\uFFFD\uFFFDb");
    EXPECT_EQ(encodeUtf8(decodeUtf8("继续😀")), "继续😀");
}

TEST(Text, Base64RoundTripsAndRefusesWhatIsNotBase64) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* encoded;
    };
    // The cases cover no bytes, four bytes (one left over after a group of three, hence "=="), and
    // exactly three, which need no padding.
    for (const Case& c :
         {Case{{}, ""}, Case{{'r', 'o', 'a', 'd'}, "cm9hZA=="}, Case{{0, 255, 128}, "AP+A"}}) {
        EXPECT_EQ(toBase64(c.bytes), c.encoded);
        EXPECT_EQ(fromBase64(c.encoded), c.bytes) << c.encoded;
    }
    for (const char* bad : {"not base64!", "cm9h*A=="}) EXPECT_FALSE(fromBase64(bad)) << bad;
}
