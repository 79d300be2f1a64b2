/*
 * Checks that the game's parameters survive from one object to the next through the settings
 * store. Each test writes through one FF_ConfigParams or the static wrapper and reads back through
 * a fresh object or the wrapper, so a value kept only in memory would fail. The fixture opens a
 * store in a temporary folder for each test and resets the shared instance afterwards.
 */
#include "road/format/config_params.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"

namespace {

class ConfigParamsTest : public testing::Test {
protected:
    ConfigParamsTest() : save(SaveStore::open({.folder = folder.path()})) {}
    // The destructor body runs before the members are destroyed, so the instance is reset while
    // the store is still open.
    ~ConfigParamsTest() override { ConfigParams::ResetInstance(); }

    // Must stay declared before save: members are built in this order and destroyed in reverse, so
    // the folder exists for as long as the store uses it.
    TempFolder folder;
    std::unique_ptr<SaveStore> save;
};

TEST_F(ConfigParamsTest, EachConstructionCountsASessionAndKeepsTheFirstStart) {
    FF_ConfigParams first;
    EXPECT_EQ(first.sessionsCount, 1);
    const int installed = SettingsStoreWrapper::GetInt("InstallDateInSecs");
    EXPECT_NE(installed, 0);
    // Moves the stored first start back three days. The next construction must read this value and
    // not replace it, which gives daysFromFirstStart 3.
    SettingsStoreWrapper::SetString("FirstStart",
                                    DateUtil::ConvertToString(DateUtil::Now() - std::chrono::days(3)));
    FF_ConfigParams second;
    EXPECT_EQ(SettingsStoreWrapper::GetInt("TotalSessions"), 2);
    EXPECT_EQ(second.daysFromFirstStart, 3);
    EXPECT_EQ(SettingsStoreWrapper::GetInt("InstallDateInSecs"), installed);

    // No save call follows these four changes, so each must reach the store by itself for the
    // third object to see it.
    second.IncrementPlaysCount();
    second.IncrementDeathsCount();
    second.RateQuestionAsked();
    second.SetShownAtLeastOnce();
    FF_ConfigParams third;
    EXPECT_EQ(third.PlaysCount, 1);
    EXPECT_EQ(third.DeathsCount, 1);
    EXPECT_TRUE(third.rateAsked);
    EXPECT_TRUE(third.shownAtLeastOnce);
    EXPECT_TRUE(third.CanAskForRate());
    third.RateGame();
    EXPECT_FALSE(third.CanAskForRate());
    third.ResetProgress();
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(SettingsStoreWrapper::GetInt("PlaysCount", -1), 0);
}

TEST_F(ConfigParamsTest, SettingsRoundTripWithTheGoreSwitch) {
    FF_ConfigParams params;
    params.musicVolume = 0.25f;
    params.useCloud = false;
    params.SetGore(false);
    params.SaveSettings();
    FF_ConfigParams read;
    read.LoadSettings();
    EXPECT_FLOAT_EQ(read.musicVolume, 0.25f);
    EXPECT_FALSE(read.useCloud);
    EXPECT_FALSE(read.UseGore());
    EXPECT_TRUE(dynamic_cast<FF_ConfigParams*>(&ConfigParams::Instance()));
}

TEST_F(ConfigParamsTest, QualityByDeviceAndBytesAsBase64) {
    using Q = ConfigParams::Quality;
    EXPECT_EQ(ConfigParams::GetDefaultSettingsByDevice("Adreno (TM) 320"), Q::High);
    EXPECT_EQ(ConfigParams::GetDefaultSettingsByDevice("Mali-400 MP"), Q::High);
    EXPECT_EQ(ConfigParams::GetDefaultSettingsByDevice("NVIDIA Tegra 3"), Q::Med);
    EXPECT_EQ(ConfigParams::GetDefaultSettingsByDevice("llvmpipe"), Q::Low);

    // The fallback differs from the bytes stored later, so each result shows whether it was
    // decoded or defaulted.
    const std::vector<unsigned char> fallback{9};
    EXPECT_EQ(SettingsStoreWrapper::GetByteArray("bytes", fallback), fallback);
    SettingsStoreWrapper::SetByteArray("bytes", {0, 1, 254, 255});
    EXPECT_EQ(SettingsStoreWrapper::GetByteArray("bytes", fallback),
              (std::vector<unsigned char>{0, 1, 254, 255}));
    // A space and an exclamation mark lie outside the base64 alphabet, so decoding fails and the
    // fallback is returned.
    SettingsStoreWrapper::SetString("bytes", "not base64!");
    EXPECT_EQ(SettingsStoreWrapper::GetByteArray("bytes", fallback), fallback);
}

}  // namespace
