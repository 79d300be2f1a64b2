/*
 * Checks text formatting with numbered placeholders, each with an optional width and number
 * format. The first table covers what sound patterns give; the second shows that a bad pattern
 * still returns text and leaves a warning in the log.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

// Some rows fix finer rules. D2 counts digits without the sign, so -5 gives "-05". Exact halves go
// to the even digit, so 2.25 with one decimal gives "2.2". A negative value that rounds to zero
// loses its minus sign. A positive width aligns right, a negative one left.
TEST(TextFormat, TableFormats) {
    struct Row {
        std::string got, want;
    } rows[] = {
        {text::format("{0}", 5), "5"},
        {text::format("P_{0:D2}", 0), "P_00"},
        {text::format("{0:d2}:{1:d2}:{2:d2}", 1, 5, 123), "01:05:123"},
        {text::format("{0:D2}", -5), "-05"},
        {text::format("{0:D2}", 7.0f), "07"},
        {text::format("{0:N1}", 1234.56), "1,234.6"},
        {text::format("{0:N0}", 2.5f), "2"},  // nearest even of the exact value
        {text::format("{0:N0}", 9.7f), "10"},
        {text::format("重量:{0:N2}kg", 0), "重量:0.00kg"},
        {text::format("{0:N}", -1234567), "-1,234,567.00"},
        {text::format("{0:F1}", 2.25), "2.2"},
        {text::format("{0:000}", 7), "007"},
        {text::format("{0:00}/{1:00}", 3, 12), "03/12"},
        {text::format("{0:0.0#}", 1.5), "1.5"},
        {text::format("{0:0.0#}", 1.256), "1.26"},
        {text::format("{0:#,##0}", 1234567), "1,234,567"},
        {text::format("{0:N1}", -0.01), "0.0"},
        {text::format("{0:X2}", 255), "ff"},
        {text::format("{1}{0}{1}", "a", "浪"), "浪a浪"},
        {text::format("{0,4}|{0,-4}|", 7), "   7|7   |"},
        {text::format("{{{0}}}", 1), "{1}"},
        {text::format("{0} {1}", true, 1.5f), "True 1.5"},
        {text::format("{0}", 0.1f), "0.1"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
}

// Two fallbacks: a placeholder that can't be read or has no argument stays as written, while a
// format that doesn't suit its value is dropped and the plain value printed, as in 1.5 with D2.
TEST(TextFormat, BadFormatsNeverThrow) {
    LogCapture capture;
    struct Row {
        std::string got, want;
    } rows[] = {
        {text::format("{1}", 5), "{1}"},
        {text::format("a {x} b", 5), "a {x} b"},
        {text::format("open {0", 5), "open {0"},
        {text::format("{0:D2}", "text"), "text"},
        {text::format("{0:D2}", 1.5), "1.5"},
        {text::format("{0:Q}", 3), "3"},
        {text::format("{0:D999}", 3), "3"},
        {text::format("{-1}", 3), "{-1}"},
        {text::format("{0}"), "{0}"},
        {text::format("a}b"), "a}b"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
    EXPECT_TRUE(capture.contains("bad format \"{0:D2}\""));

    size_t before = capture.count(LogLevel::Warning);
    text::format("{1}", 5);  // the same bad pattern again: logged once only
    EXPECT_EQ(capture.count(LogLevel::Warning), before);
}
