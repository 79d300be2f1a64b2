/*
 * Turns a role's controller name into the asset path of its mode and loads it. A name that does
 * not fit and a load that throws both end as a logged null, so callers need to test only the
 * pointer.
 */
#include "run/skills/bodies/runner_controllers.h"

#include <cctype>
#include <exception>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"

namespace {
constexpr std::string_view kRolePrefix = "Players/AnimatorController/Player";
}

// "Players/AnimatorController/Player12Ride" leaves "12Ride" after the prefix; the digits are
// skipped and "Ride" is lower-cased into "animation/player_ride.controller.json".
std::string runnerControllerAsset(std::string_view name) {
    if (name.starts_with("animation/")) return std::string(name);
    if (!name.starts_with(kRolePrefix)) return {};
    std::string_view rest = name.substr(kRolePrefix.size());
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    std::string_view mode = rest.substr(digits);
    // Both parts are required: "Player3" has no mode and "PlayerSki" has no role number, so either
    // gives an empty string.
    if (digits == 0 || mode.empty()) return {};
    std::string asset = "animation/player_";
    for (char c : mode) asset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return asset + ".controller.json";
}

std::shared_ptr<const AnimatorController> loadRunnerController(std::string_view name) {
    const std::string asset = runnerControllerAsset(name);
    if (asset.empty()) {
        Console::error("animator controller {}: not a runner controller", name);
        return nullptr;
    }
    try {
        return AnimatorController::load(asset);
    } catch (const std::exception& e) {
        Console::error("animator controller {}: {}", name, e.what());
        return nullptr;
    }
}
