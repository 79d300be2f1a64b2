/*
 * Keeps settings and play statistics in memory and mirrors them into the current save store under
 * fixed text keys. The first `Instance()` call builds the shared object, and its constructor reads
 * the launch-related values and already writes some back. Volumes and option flags travel
 * separately, through `LoadSettings` and `SaveSettings`. The rating and counter methods change a
 * member and its stored key together, so that the next construction finds the same state.
 */
#include "road/format/config_params.h"

#include "engine/core/text.h"
#include "engine/storage/save_store.h"

namespace {

// Looked up on each call, not kept, so the wrapper follows whichever store is current at that
// moment.
SaveStore& store() { return SaveStore::current(); }

/// Whole days from `from` to today.
int daysSince(DateTime from) {
    // Both times are cut to whole days before subtracting, so calendar days count, not elapsed
    // hours: 23:50 yesterday to 00:10 today gives 1. A `from` later than today gives a negative
    // result.
    auto today = std::chrono::floor<std::chrono::days>(DateUtil::Now());
    auto then = std::chrono::floor<std::chrono::days>(from);
    return static_cast<int>((today - then).count());
}

DateTime today() { return std::chrono::floor<std::chrono::days>(DateUtil::Now()); }

}  // namespace

// ---------------------------------------------------------------- the store

void SettingsStoreWrapper::SetString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
void SettingsStoreWrapper::SetInt(std::string_view key, int value) { store().setInt(key, value); }
void SettingsStoreWrapper::SetFloat(std::string_view key, float value) { store().setFloat(key, value); }
std::string SettingsStoreWrapper::GetString(std::string_view key, std::string_view defValue) {
    return store().getString(key, defValue);
}
int SettingsStoreWrapper::GetInt(std::string_view key, int defValue) { return store().getInt(key, defValue); }
float SettingsStoreWrapper::GetFloat(std::string_view key, float defValue) {
    return store().getFloat(key, defValue);
}
void SettingsStoreWrapper::DeleteAll() { store().deleteAll(); }
void SettingsStoreWrapper::DeleteKey(std::string_view key) { store().deleteKey(key); }
bool SettingsStoreWrapper::HasKey(std::string_view key) { return store().hasKey(key); }
void SettingsStoreWrapper::Save() { store().save(); }

void SettingsStoreWrapper::SetByteArray(std::string_view key, const std::vector<unsigned char>& val) {
    SetString(key, text::toBase64(val));
}

std::vector<unsigned char> SettingsStoreWrapper::GetByteArray(std::string_view key,
                                                              const std::vector<unsigned char>& defValue) {
    const std::string stored = GetString(key, "");
    if (stored.empty()) return defValue;
    // Text that does not decode yields an empty optional, so damaged data ends in `defValue` as a
    // missing key does.
    return text::fromBase64(stored).value_or(defValue);
}

// ---------------------------------------------------------------- the settings

std::unique_ptr<ConfigParams> ConfigParams::instance_;

// The first call also writes to the store through the constructor, so even a caller that only
// wants to read a setting needs the store open.
ConfigParams& ConfigParams::Instance() {
    if (!instance_) instance_ = std::make_unique<FF_ConfigParams>();
    return *instance_;
}

// References handed out by `Instance()` dangle after this. The next `Instance()` call reads the
// store afresh and counts one more session.
void ConfigParams::ResetInstance() { instance_.reset(); }

ConfigParams::ConfigParams() : installDateTime(DateUtil::Now()) {
    using S = SettingsStoreWrapper;
    QualitySetting = static_cast<Quality>(S::GetInt("Quality", static_cast<int>(Quality::Low)));
    // Zero stands for "not stored yet". In that case the current time, set in the initialiser
    // list, becomes the install date and is stored; later runs replace it with the stored one.
    if (int installed = S::GetInt("InstallDateInSecs", 0); installed != 0) {
        installDateTime = DateUtil::ConvertToDateTime(installed);
    } else {
        S::SetInt("InstallDateInSecs", DateUtil::ConvertToInt32(installDateTime));
    }
    // The stored total covers earlier sessions: with 4 stored, this object holds 5 and writes 5
    // back.
    sessionsCount = S::GetInt("TotalSessions", 0) + 1;
    S::SetInt("TotalSessions", sessionsCount);
    PlaysCount = S::GetInt("PlaysCount", 0);
    DeathsCount = S::GetInt("DeathsCount", 0);
    std::string firstStart = S::GetString("FirstStart", "");
    // The first run stores today's date and leaves `daysFromFirstStart` at 0; a run three calendar
    // days later gets 3.
    if (firstStart.empty()) {
        S::SetString("FirstStart", DateUtil::ConvertToString(today()));
    } else {
        daysFromFirstStart = daysSince(DateUtil::ConvertToDateTime(firstStart));
    }
    std::string lastRate = S::GetString("LastRateQuestion", "");
    if (!lastRate.empty()) daysFromLastRateQuestion = daysSince(DateUtil::ConvertToDateTime(lastRate));
    alreadyRated = S::GetInt("Rated", 0) == 1;
    rateAsked = S::GetInt("AskRate", 0) == 1;
    neverAskForRate = S::GetInt("NeverAskForRate", 0) == 1;
    shownAtLeastOnce = S::GetInt(kShownOnceKey, 0) == 1;
    S::Save();
}

void ConfigParams::SaveSettings() {
    using S = SettingsStoreWrapper;
    S::SetFloat("MusicVol", musicVolume);
    S::SetFloat("FXVol", fxVolume);
    S::SetInt("UseGameCenter", useGameCenter ? 1 : 0);
    S::SetInt("UseCloud", useCloud ? 1 : 0);
    S::SetInt("UseIpodMusic", useIpodMusic ? 1 : 0);
    S::Save();
}

void ConfigParams::LoadSettings() {
    using S = SettingsStoreWrapper;
    // The current value is passed as the default, so a volume without a stored key stays
    // unchanged.
    musicVolume = S::GetFloat("MusicVol", musicVolume);
    fxVolume = S::GetFloat("FXVol", fxVolume);
    useGameCenter = S::GetInt("UseGameCenter", 0) == 1;
    useCloud = S::GetInt("UseCloud", 0) == 1;
    useIpodMusic = S::GetInt("UseIpodMusic", 0) == 1;
}

// Makes `CanAskForRate()` false, now and in later sessions, since the constructor reads "Rated"
// back.
void ConfigParams::RateGame() {
    SettingsStoreWrapper::SetInt("Rated", 1);
    alreadyRated = true;
    SettingsStoreWrapper::Save();
}

// Records that the question was shown but does not affect `CanAskForRate()`. The stored day lets a
// later constructor work out `daysFromLastRateQuestion`.
void ConfigParams::RateQuestionAsked() {
    daysFromLastRateQuestion = 0;
    SettingsStoreWrapper::SetString("LastRateQuestion", DateUtil::ConvertToString(today()));
    SettingsStoreWrapper::SetInt("AskRate", 1);
    SettingsStoreWrapper::Save();
    rateAsked = true;
}

void ConfigParams::NeverAskForRate() {
    neverAskForRate = true;
    SettingsStoreWrapper::SetInt("NeverAskForRate", 1);
    SettingsStoreWrapper::Save();
}

void ConfigParams::IncrementPlaysCount() {
    // Pre-increment matters here: the raised count is what gets stored, so member and key agree.
    SettingsStoreWrapper::SetInt("PlaysCount", ++PlaysCount);
    SettingsStoreWrapper::Save();
}

void ConfigParams::IncrementDeathsCount() {
    SettingsStoreWrapper::SetInt("DeathsCount", ++DeathsCount);
    SettingsStoreWrapper::Save();
}

void ConfigParams::SetShownAtLeastOnce() {
    shownAtLeastOnce = true;
    SettingsStoreWrapper::SetInt(kShownOnceKey, 1);
}

// Clears play progress only; session count, install date and rating answers stay.
void ConfigParams::ResetProgress() {
    PlaysCount = DeathsCount = 0;
    shownAtLeastOnce = false;
    SettingsStoreWrapper::SetInt("PlaysCount", 0);
    SettingsStoreWrapper::SetInt("DeathsCount", 0);
    SettingsStoreWrapper::SetInt(kShownOnceKey, 0);
    SettingsStoreWrapper::Save();
}

ConfigParams::Quality ConfigParams::GetDefaultSettingsByDevice(std::string_view name) {
    // A case-sensitive search anywhere in the name, so "Adreno (TM) 320" passes both of its tests
    // and gives High, while "Adreno 330" matches no pair and stays Low.
    auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    Quality quality = Quality::Low;
    if (has("Tegra") && has("3")) quality = Quality::Med;
    if ((has("Adreno") && has("320")) || (has("Mali") && has("400"))) quality = Quality::High;
    return quality;
}

// The device's quality is only the fallback; a stored "Quality" wins over it.
ConfigParams::Quality ConfigParams::GetQualitySettings() {
    Quality device = GetDefaultSettingsByDevice(graphicsDeviceName);
    return static_cast<Quality>(SettingsStoreWrapper::GetInt("Quality", static_cast<int>(device)));
}

void FF_ConfigParams::SaveSettings() {
    ConfigParams::SaveSettings();
    SettingsStoreWrapper::SetInt("UseGore", useGore ? 1 : 0);
}

void FF_ConfigParams::LoadSettings() {
    ConfigParams::LoadSettings();
    // Gore counts as on until a 0 has been stored.
    useGore = SettingsStoreWrapper::GetInt("UseGore", 1) == 1;
}
