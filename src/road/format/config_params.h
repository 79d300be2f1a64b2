// The road library's settings object: audio, quality, rating prompts and
// play statistics, kept in plain (unscrambled) settings keys, with a subclass
// that adds a gore switch. `SettingsStoreWrapper` passes straight through to
// the settings store. Works on `SaveStore::current()`, which must be open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "road/format/date_util.h"

class SettingsStoreWrapper {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defValue = {});
    static int GetInt(std::string_view key, int defValue = 0);
    static float GetFloat(std::string_view key, float defValue = 0);
    static void DeleteAll();
    static void DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static void Save();
    /// Stored as Base64 text.
    static void SetByteArray(std::string_view key, const std::vector<unsigned char>& val);
    /// `defValue` when the text is missing, empty or not Base64.
    static std::vector<unsigned char> GetByteArray(std::string_view key,
                                                   const std::vector<unsigned char>& defValue);
};

class ConfigParams {
public:
    enum class Quality : int { Low = 0, Med = 1, High = 2 };

    static constexpr std::string_view kShownOnceKey = "ShownAtLeastOnce";

    /// Reads the stored values and counts this session (see the keys in the .cpp).
    ConfigParams();
    virtual ~ConfigParams() = default;

    /// The shared settings object; the first read makes an `FF_ConfigParams`.
    static ConfigParams& Instance();
    /// Forgets the shared object (a new launch, in tests).
    static void ResetInstance();

    Quality QualitySetting = Quality::Low;
    bool useGameMusic = true;
    float masterVolume = 1, musicVolume = 1, fxVolume = 1;
    bool useGameCenter = false, useCloud = true, fullScreen = false;
    std::string thousandsSeparator = ",", decimalSeparator = ".";
    bool useIpodMusic = false, useZeemote = true, zeemoteConnected = false;
    DateTime installDateTime;
    int sessionsCount = 0, daysFromFirstStart = 0;
    bool alreadyRated = false, rateAsked = false;
    int daysFromLastRateQuestion = 0;
    bool neverAskForRate = false;
    bool shownAtLeastOnce = false;
    std::string locale = "Global";
    bool useLeaderboardsAndAchievementsBackend = true;
    int PlaysCount = 0, DeathsCount = 0, ConsecutiveDays = 0;

    virtual void SaveSettings();
    virtual void LoadSettings();
    void RateGame();
    void RateQuestionAsked();
    void NeverAskForRate();
    bool CanAskForRate() const { return !neverAskForRate && !alreadyRated; }
    void IncrementPlaysCount();
    void IncrementDeathsCount();
    void SetShownAtLeastOnce();
    void ResetProgress();

    /// By the graphics device's name: Tegra 3 gives Med, Adreno 320 or Mali 400 High, any other Low.
    static Quality GetDefaultSettingsByDevice(std::string_view deviceName);
    /// The stored "Quality", else the quality of `graphicsDeviceName`.
    static Quality GetQualitySettings();
    /// Never on the desktop.
    static bool IsWebPlayer() { return false; }
    /// The graphics device's name as the renderer reports it; empty until set.
    static inline std::string graphicsDeviceName;

private:
    static std::unique_ptr<ConfigParams> instance_;
};

class FF_ConfigParams : public ConfigParams {
public:
    static constexpr bool ENABLE_GORE = true;
    bool useGore = true;

    void SaveSettings() override;
    void LoadSettings() override;
    void SetGore(bool gore) { useGore = gore; }
    bool UseGore() const { return useGore; }
};
