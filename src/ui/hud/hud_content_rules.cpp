// What the content check asks of the run display's templates: the events the
// run waits for are bound, the power strip covers the three powers, and every
// popup goes back (or away) by itself once shown.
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

bool mentions(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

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
    for (std::string_view popup : kPopups) {
        const std::string path = fmt::format("templates/UI/Hud/{}.xml", popup);
        std::optional<std::string> body = files::read(root + "/" + path);
        if (body && !mentions(*body, "<HudPopup"))
            errors.add(path, 0, "a popup without HudPopup stays on screen and never goes back to its pool");
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(hudTemplates, checkDisplay);
