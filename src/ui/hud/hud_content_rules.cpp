// What the content check asks of the run display's templates: the events the
// run waits for are bound, the power strip covers the three powers, what a run
// shows draws from the run's own picture pages, and every popup goes back (or
// away) by itself once shown.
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
/// The run's picture pages: a run needs no other interface page on the GPU. A picture of
/// another page, shown when a power starts or a hint comes up, would read and hold that whole
/// page too.
constexpr std::string_view kRunPages[] = {"sprites/hud.atlas", "sprites/lessons.atlas"};
/// What a run shows beside the display: the powers' timers and the gesture hints.
constexpr std::string_view kRunTemplates[] = {
    "templates/UI/Hud/PowerTimer.xml", "templates/UI/TutorialPanel.xml", "templates/UI/Result/SwipeHint.xml",
    "templates/UI/Result/SlingHint.xml", "templates/UI/Result/TiltHint.xml"};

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

/// Every picture the run's templates name, and the icons the display gives its power timers,
/// is on one of the run's pages (built-in pictures need none; `$NAME` is filled in by a use).
void checkRunPictures(const std::string& root, const std::string& display, ContentErrors& errors) {
    std::set<std::string> onPages;
    for (std::string_view page : kRunPages) {
        std::optional<std::string> text = files::read(root + "/" + std::string(page));
        if (!text) return;  // the pages are not here: nothing to hold the pictures to
        onPages.merge(atlasNames(*text));
    }
    const auto check = [&](const std::string& file, const std::string& text, const std::regex& named) {
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            const std::string sprite = (*it)[1];
            if (sprite.starts_with('$') || sprite.starts_with("builtin/") || onPages.contains(sprite))
                continue;
            errors.add(file, 0,
                       fmt::format("a run shows {}, which none of the run's pages holds: showing it reads "
                                   "another whole page of pictures",
                                   sprite));
        }
    };
    const std::regex pictures(R"re(\b(?:sprite|arrow|picture|marks)="([^"]+)")re");
    for (std::string_view file : kRunTemplates)
        if (std::optional<std::string> text = files::read(root + "/" + std::string(file)))
            check(std::string(file), *text, pictures);
    check(std::string(kDisplay), display, std::regex(R"re(use="UI/Hud/PowerTimer"[^>]*\bicon="([^"]+)")re"));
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
    checkRunPictures(root, *text, errors);
    for (std::string_view popup : kPopups) {
        const std::string path = fmt::format("templates/UI/Hud/{}.xml", popup);
        std::optional<std::string> body = files::read(root + "/" + path);
        if (body && !mentions(*body, "<HudPopup"))
            errors.add(path, 0, "a popup without HudPopup stays on screen and never goes back to its pool");
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(hudTemplates, checkDisplay);
