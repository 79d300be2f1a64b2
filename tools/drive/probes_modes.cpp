// What a script reads of the road's special games. The melon stall: `melon` (none, flying, or
// cutting while time is slowed enough for a cut to count), `melon.cuts` (cuts of the melon in the
// air, or of the last one read while it flew), `melon.at` (where it shows, design units "X Y") and
// `timescale` (the game's time scale, which the melon slows). The rides: `ride.shark` and `ride.dolphin`
// (seconds left of that ride, 0 when off), `ride.heads` (the current series: its length and kind, as "2
// Shark"), `ride.count` (its length), `ride.riding` (1 while the runner stands on a mount) and `ride.flash`
// (1 while the runner flashes, invincible).
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/modes/boat/player_powerup.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/modes/melon/cuter_item.h"

namespace {

const CuterItem* melonInAir() {
    for (SceneObject* root : SceneObject::roots())
        if (root->activeInHierarchy())
            if (const CuterItem* melon = root->getComponentInChildren<CuterItem>()) return melon;
    return nullptr;
}

/// Cuts of the melon in the air, kept once it is gone.
struct MelonLedger {
    int cuts = 0;
    void look() {
        if (const CuterItem* melon = melonInAir()) cuts = melon->curCutCount;
    }
};
MelonLedger& ledger() {
    static MelonLedger seen;
    return seen;
}

void registerModeProbes() {
    Driver::addProbe("timescale", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:g}", Time::scale());
    });
    Driver::addProbe("melon", [](Driver&, const std::string&) -> std::optional<std::string> {
        ledger().look();
        const CuterItem* melon = melonInAir();
        if (!melon) return std::string("none");
        return std::string(melon->isCanCut ? "cutting" : "flying");
    });
    Driver::addProbe("melon.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        ledger().look();
        if (name == "cuts") return std::to_string(ledger().cuts);
        if (name != "at") return std::nullopt;
        const CuterItem* melon = melonInAir();
        const Camera* eye = Camera::main();
        if (!melon || !eye) return std::string("none");
        const glm::vec3 p = eye->worldToScreenPoint(melon->object().position());
        const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
        const glm::vec2 design = Canvas::pixelsToDesign({p.x, screen.y - p.y});
        return fmt::format("{:.0f} {:.0f}", design.x, design.y);
    });
    Driver::addProbe("ride.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const PowerupManager* rides = PowerupManager::instance.get();
        if (!rides) return std::nullopt;
        if (name == "shark") return fmt::format("{:.1f}", rides->rideSharkEndTime);
        if (name == "dolphin") return fmt::format("{:.1f}", rides->rideDolphinEndTime);
        if (name == "count") return std::to_string(rides->powerUpItemNum);
        if (name == "heads")
            return fmt::format("{} {}", rides->powerUpItemNum,
                               rides->curPowerUpType == PowerUpItemType::Shark     ? "Shark"
                               : rides->curPowerUpType == PowerUpItemType::Dolphin ? "Dolphin"
                                                                                   : "None");
        if (name == "riding") {
            const PlayerPowerup* player = rides->powerUp.get();
            return std::string(player && player->riding() ? "1" : "0");
        }
        if (name == "flash") {
            const PlayerControl* runner = PlayerControl::Instance();
            const Healthy* life = runner ? runner->object().getComponentInChildren<Healthy>() : nullptr;
            return std::string(life && life->IsGod() ? "1" : "0");
        }
        return std::nullopt;
    });
}

}  // namespace

DriveRegistration registration(registerModeProbes);
