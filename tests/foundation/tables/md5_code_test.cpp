/*
 * Pins down a text codec that spreads bytes over characters of six bits, and the settings layer
 * that stores its keys and values through it. The codec tests go from lengths to known characters,
 * a round trip, and input that was never encoded. The settings tests share the fixture's save
 * store: they write through PlayerUtils, relaunch with restart where the value has to survive,
 * then read back through PlayerUtils or look at the raw store.
 */
#include "foundation/tables/md5_code.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "foundation/foundation_fixture.h"
#include "foundation/values/player_utils.h"

namespace {

TEST(MD5Code, LengthsFollowTheSixBitSplit) {
    struct Case {
        std::string text;
        size_t length;
    };
    // Without padding, n bytes need 8n / 6 characters, rounded up: "abcd" is 32 bits and takes 6.
    // The Chinese characters are three UTF-8 bytes each, so two of them make 6 bytes and 8
    // characters.
    for (const Case& c : {Case{"", 0}, Case{"a", 2}, Case{"ab", 3}, Case{"abc", 4}, Case{"abcd", 6},
                          Case{"浪花", 8}, Case{"浪花快跑", 16}})
        EXPECT_EQ(MD5Code::Encode(c.text).size(), c.length) << c.text;
    EXPECT_EQ(MD5Code::Decode(""), "");
}

TEST(MD5Code, KnownBytesAndTheirRoundTrip) {
    // "Man" is 010011 010110 000101 101110: units 19 22 5 46 plus the offset 48.
    EXPECT_EQ(MD5Code::Encode("Man"),
              std::string({char(48 + 19), char(48 + 22), char(48 + 5), char(48 + 46)}));
    // One byte leaves an incomplete group: 010011 is 19, and the last bits 01 are filled with
    // zeros to 010000, which is 16.
    EXPECT_EQ(MD5Code::Encode("M"), std::string({char(48 + 19), char(48 + 16)}));
    std::vector<std::string> texts = {"0", "-12", "120.5", "浪花快跑 Ripple\nRun\r\n", "\x01\x7f"};
    texts.push_back(std::string(1000, 'x'));
    // The three-byte character brings the text to 1003 bytes, one more than a multiple of three,
    // so the long text also ends in an incomplete group.
    texts.back() += "尾";
    for (const std::string& s : texts) {
        std::string encoded = MD5Code::Encode(s);
        for (char ch : encoded) {
            EXPECT_GE(static_cast<unsigned char>(ch), MD5Code::kOffset);
            EXPECT_LT(static_cast<unsigned char>(ch), MD5Code::kOffset + 64);
        }
        EXPECT_EQ(MD5Code::Decode(encoded), s);
    }
}

TEST(MD5Code, DecodingForeignTextNeverFails) {
    for (std::string s : {"x", "\xff\xfe\xfd", "hello world, not scrambled", "浪"}) {
        std::string plain = MD5Code::Decode(s);
        EXPECT_LE(plain.size(), s.size() * 3 + 3);  // replacement characters at most
    }
}

using PlayerUtilsTest = FoundationTest;

TEST_F(PlayerUtilsTest, ValuesReadBackAsWrittenAcrossALaunch) {
    EXPECT_FALSE(PlayerUtils::HasKey("coins"));
    EXPECT_EQ(PlayerUtils::GetInt("coins", 7), 7);
    PlayerUtils::Save("coins", -12);
    PlayerUtils::Save("speed", 120.5f);
    PlayerUtils::Save("name", "浪花");
    EXPECT_TRUE(PlayerUtils::HasKey("coins"));
    restart();
    EXPECT_EQ(PlayerUtils::GetInt("coins", 7), -12);
    EXPECT_FLOAT_EQ(PlayerUtils::GetFloat("speed", 0), 120.5f);
    EXPECT_EQ(PlayerUtils::GetString("name", ""), "浪花");
    EXPECT_EQ(PlayerUtils::GetString("missing", "默认"), "默认");
    EXPECT_EQ(save->notice(), SaveNotice::None);
}

// A value the game never writes is damage, told to the player once, and not a quiet 0.
TEST_F(PlayerUtilsTest, AValueThatDoesNotReadIsDamageNotZero) {
    struct Case {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"a text", [] { PlayerUtils::Save("coins", "abc"); }},
        {"out of range", [] { PlayerUtils::Save("coins", "99999999999"); }},
        {"another type", [] { SaveStore::current().setInt(PlayerUtils::storedKey("coins"), 14845); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.write();
        EXPECT_EQ(PlayerUtils::GetInt("coins", 7), 7);
        EXPECT_EQ(save->notice(), SaveNotice::DamagedValue);
        EXPECT_FALSE(save->takeMessage().empty());
        EXPECT_EQ(PlayerUtils::GetInt("coins", 7), 7);
        EXPECT_TRUE(save->takeMessage().empty()) << "told once";
    }
    PlayerUtils::Save("empty", "");
    EXPECT_EQ(PlayerUtils::GetInt("empty", 7), 0);  // the game writes empty texts, which read as 0
    EXPECT_EQ(save->notice(), SaveNotice::None);
}

TEST_F(PlayerUtilsTest, KeysAndValuesAreStoredScrambledWithTheDeviceId) {
    PlayerUtils::Save("coins", 5);
    std::string key = PlayerUtils::storedKey("coins");
    EXPECT_EQ(key, MD5Code::Encode("coins" + save->deviceId()));
    EXPECT_EQ(save->getString(key), MD5Code::Encode("5"));
    EXPECT_FALSE(save->hasKey("coins"));

    TempFolder otherDevice;
    // Opening a second store makes it the current one, which storedKey and GetInt then use.
    auto other = SaveStore::open({.folder = otherDevice.path()});
    EXPECT_NE(PlayerUtils::storedKey("coins"), key) << "another device, another key";
    EXPECT_EQ(PlayerUtils::GetInt("coins", 0), 0);
}

}  // namespace
