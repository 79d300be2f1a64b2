/*
 * Gates each line on a static flag for its level and passes it to Console only when that flag is
 * on. SetPrintLogTypes sets all three flags at once from a bit mask, so a call replaces the
 * earlier choice and does not add to it.
 */
#include "foundation/logs/log.h"

#include "engine/core/log.h"
#include "engine/data/type.h"

bool Log::isShownDebug = false;
bool Log::isShownWarning = false;
bool Log::isShowError = false;

void describe(Enum<PrintLogLevel>& e) {
    e.value("NONE", PrintLogLevel::NONE)
        .value("Debug", PrintLogLevel::Debug)
        .value("Warining", PrintLogLevel::Warining)
        .value("Error", PrintLogLevel::Error)
        .value("ALL", PrintLogLevel::ALL);
}

void Log::describe(Type<Log>&) {}
RIPPLE_TYPE(Log);

void Log::onCreated() {
    if (!object().parent()) object().keepAcrossLoads();
}

void Log::d(std::string_view message) {
    if (isShownDebug) Console::write(LogLevel::Info, message);
}

void Log::w(std::string_view message) {
    if (isShownWarning) Console::write(LogLevel::Warning, message);
}

void Log::e(std::string_view message) {
    if (isShowError) Console::write(LogLevel::Error, message);
}

void Log::e(const std::exception_ptr& failure) {
    // A null pointer must stop here, because std::rethrow_exception requires a non-null one;
    // rethrowing is how the text inside is reached.
    if (!isShowError || !failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Console::write(LogLevel::Error, error.what());
    } catch (...) {
        Console::write(LogLevel::Error, "unknown failure");
    }
}

void Log::SetPrintLogTypes(PrintLogLevel type) {
    int bits = static_cast<int>(type);
    // Debug | Error is 5, binary 101: debug and error lines on, warnings off.
    isShownDebug = (bits & 1) != 0;
    isShownWarning = (bits & 2) != 0;
    isShowError = (bits & 4) != 0;
}
