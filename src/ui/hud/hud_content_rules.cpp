// What the content check asks of the run display's templates: the events the
// run waits for are bound, the power strip covers the three powers and draws
// from the run's own picture page, and every popup goes back (or away) by
// itself once shown.
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"

namespace {

constexpr std::string_view kDisplay = "templates/UI/GameRunPanel_new.xml";
constexpr std::string_view kPopups[] = {"CoinAdd",      "EnemyNumber", "CritNumber",
                                        "BossNoDamage", "CoinBurst",   "CoinBurstDouble"};
constexpr std::string_view kPowers[] = {"150", "152", "153"};  ///< Shield, double coins, magnet.
constexpr std::string_view kPowerTimer = "templates/UI/Hud/PowerTimer.xml";
/// The run's picture page: the only interface page a run needs on the GPU. A picture of
/// another page, drawn when a power starts, would read and hold that whole page too.
constexpr std::string_view kRunPage = "sprites/hud.atlas";

bool mentions(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

/// The sprite names an atlas source lists: the second word of each line that is not a comment.
std::set<std::string> atlasNames(const std::string& text) {
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        if (words >> kind >> name && kind[0] != '#' && kind != "page") names.insert(name);
    }
    return names;
}

/// Every picture the power timers show, their own and the icons the display gives them,
/// is on the run's page (built-in pictures need none).
void checkPowerPictures(const std::string& root, const std::string& display, ContentErrors& errors) {
    std::optional<std::string> page = files::read(root + "/" + std::string(kRunPage));
    std::optional<std::string> timer = files::read(root + "/" + std::string(kPowerTimer));
    if (!page || !timer) return;
    const std::set<std::string> onPage = atlasNames(*page);
    const auto check = [&](std::string_view file, const std::string& text, const std::regex& named) {
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            const std::string sprite = (*it)[1];
            if (sprite.starts_with('$') || sprite.starts_with("builtin/") || onPage.contains(sprite))
                continue;
            errors.add(std::string(file), 0,
                       fmt::format("a power timer shows {}, which {} does not hold: a power would read "
                                   "another whole page of pictures",
                                   sprite, kRunPage));
        }
    };
    check(kPowerTimer, *timer, std::regex(R"re(sprite="([^"]+)")re"));
    check(kDisplay, display, std::regex(R"re(use="UI/Hud/PowerTimer"[^>]*\bicon="([^"]+)")re"));
}

void checkDisplay(const std::string& root, ContentErrors& errors) {
    const std::string file(kDisplay);
    std::optional<std::string> text = files::read(root + "/" + file);
    if (!text) return;  // no run display: the run plays without one
    // The pet relay hands the run to the pet at the end of its animation; unbound, the run waits for ever.
    if (mentions(*text, "m_animatorPet=") && !mentions(*text, "callback_petRelay\""))
        errors.add(file, 0, "the pet relay never calls callback_petRelay: a relay would stop the run");
    for (std::string_view power : kPowers)
        if (!mentions(*text, fmt::format("skillID=\"{}\"", power)))
            errors.add(file, 0, fmt::format("the power strip has no entry for item {}", power));
    checkPowerPictures(root, *text, errors);
    for (std::string_view popup : kPopups) {
        const std::string path = fmt::format("templates/UI/Hud/{}.xml", popup);
        std::optional<std::string> body = files::read(root + "/" + path);
        if (body && !mentions(*body, "<HudPopup"))
            errors.add(path, 0, "a popup without HudPopup stays on screen and never goes back to its pool");
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(hudTemplates, checkDisplay);
