/*
 * Registers one Console listener for the life of the component and passes the lines that collects
 * accepts to WriteToFile. That method is static and keeps its state on disk: the log itself and a
 * saved flag that marks the older log as dealt with.
 */
#include "foundation/logs/ui_log_collect.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/tables/path_config.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRule = "--------------";

std::string localNow() {
    std::time_t seconds = static_cast<std::time_t>(Time::calendarSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The pattern yields 19 characters for a four-digit year, so 32 leaves room for the
    // terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void UILogCollect::describe(Type<UILogCollect>&) {}
RIPPLE_TYPE(UILogCollect);

void UILogCollect::onStart() {
    if (!developerBuild && GameDataManager::getValstr(G_DataType::Channel_ID) != kTestChannel) return;
    listener_ = Console::addListener([](const LogMessage& message) {
        if (collects(message))
            WriteToFile(std::string(message.text) + std::string(kRule) + std::string(message.stackTrace) +
                        std::string(kRule));
    });
}

void UILogCollect::onDestroyed() {
    // The handle is still 0 when onStart returned early, and there is then nothing to remove.
    if (listener_) Console::removeListener(listener_);
    listener_ = 0;
}

bool UILogCollect::collects(const LogMessage& message) {
    if (message.level == LogLevel::Error) return true;
    std::string_view trace = message.stackTrace;
    // The match is case-sensitive and by substring: "NullReference" passes, "null" does not.
    return !trace.empty() && (has(trace, "Null") || has(trace, "Miss") || has(trace, "Exception"));
}

std::string UILogCollect::folder() {
    std::string root = developerBuild ? PathConfig::getDirPath(ConfigType::IMAGE) : std::string();
    return root + std::to_string(GameDataManager::getVali(G_DataType::GAME_APP_ID)) + "/";
}

void UILogCollect::WriteToFile(std::string_view message) {
    if (message.empty()) return;
    try {
        const std::string dir = folder();
        // With an error code the call reports failure without throwing, and a folder that already
        // exists is no failure.
        std::error_code ignored;
        fs::create_directories(dir, ignored);
        const std::string current = dir + "log.txt";
        if (PlayerUtils::GetInt(kVersionKey, 0) == 0) {
            if (fs::exists(current, ignored)) {
                // With log_back_0.txt and log_back_1.txt present, n stops at 2, so no earlier
                // backup is overwritten.
                int n = 0;
                while (fs::exists(dir + "log_back_" + std::to_string(n) + ".txt", ignored)) ++n;
                fs::rename(current, dir + "log_back_" + std::to_string(n) + ".txt", ignored);
            }
            // Saved even when there was no old log; otherwise the next record would find the file
            // just started and move it aside.
            PlayerUtils::Save(kVersionKey, 1);
        }
        std::ofstream out(current, std::ios::app | std::ios::binary);
        out << message << localNow() << "\n\n";
    } catch (...) {
        // Swallowed: reporting it would write here again.
    }
}
