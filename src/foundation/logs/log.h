// The filtered log of the configuration, file and inventory code: debug,
// warning and error lines, each level switched on or off as a whole. All off
// until `SetPrintLogTypes`; the game switches them on with --developer and
// keeps only errors otherwise.
//
//     Log::w("Don't have item with id :" + std::to_string(id));
#pragma once

#include <exception>
#include <string_view>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

/// Bit mask of the levels of `Log`.
enum class PrintLogLevel : int { NONE = 0, Debug = 1, Warining = 2, Error = 4, ALL = 7 };
void describe(Enum<PrintLogLevel>& e);

constexpr PrintLogLevel operator|(PrintLogLevel a, PrintLogLevel b) {
    return static_cast<PrintLogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

/// A component only so that a scene can carry it (it then stays across scene
/// loads); every operation is static.
class Log : public Component {
public:
    static void describe(Type<Log>& type);

    /// An information line, when debug lines are on.
    static void d(std::string_view message);
    /// A warning line, when warnings are on.
    static void w(std::string_view message);
    /// An error line, when errors are on.
    static void e(std::string_view message);
    /// The failure's text and the caller's trace as an error line; nothing for a null failure.
    static void e(const std::exception_ptr& failure);
    static void SetPrintLogTypes(PrintLogLevel type);

    static bool isShownDebug;
    static bool isShownWarning;
    static bool isShowError;

private:
    void onCreated() override;
};
