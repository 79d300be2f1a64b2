// What a script reads of the fishing run: `fish` (fish in the river now), `fish.caught` (fish caught
// in the run), `shots` (the gun's shots in flight; `shots.darts` and `shots.lasers` the darts and lasers
// among them), `award` (the award phase: 0 none yet, 1 checking, 2 the ship stopping, 3 running, 4 the wait
// after it), `award.kind` (3 shoal, 4 shark, 5 second shoal, of the last prop phase), `award.count` (phases
// started), `award.groups` (the groups of the award map the running phase has loaded), `fish.timeup` (1 once
// the timed run is over), `fish.weight` (the 斤 of every fish held for the market, to a hundredth) and
// `roomfish` (the decorative fish swimming across the home rooms now).
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/scene/scene_object.h"
#include "meta/fishing/fish_manager.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/endless_level_manager.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/gun/shot_manager.h"
#include "ui/fish/fish_model_control.h"

namespace {

void registerFishProbes() {
    Driver::addProbe("roomfish", [](Driver&, const std::string&) -> std::optional<std::string> {
        int n = 0;
        for (SceneObject* root : SceneObject::roots())
            for (const FishModelControl* room : root->getComponentsInChildren<FishModelControl>())
                n += room->swimming();
        return std::to_string(n);
    });
    Driver::addProbe("fish", [](Driver&, const std::string&) -> std::optional<std::string> {
        FishGameManager* fish = FishGameManager::instance.get();
        return std::to_string(fish && !fish->CheckFishEmpty() ? fish->fishList.size() : 0);
    });
    Driver::addProbe("fish.caught", [](Driver&, const std::string&) -> std::optional<std::string> {
        size_t n = 0;
        for (const auto& [item, caught] : FishManager::instance().getFishDataData()) n += caught.size();
        return std::to_string(n);
    });
    Driver::addProbe("shots", [](Driver&, const std::string&) -> std::optional<std::string> {
        const ShotManager* gun = ShotManager::instance.get();
        int n = 0;
        if (gun)
            for (const Ref<ShotBase>& shot : gun->activeList) n += shot ? 1 : 0;
        return std::to_string(n);
    });
    for (auto [name, kind] :
         {std::pair{"shots.darts", ShotClass::飞镖}, std::pair{"shots.lasers", ShotClass::激光}})
        Driver::addProbe(name, [kind](Driver&, const std::string&) -> std::optional<std::string> {
            const ShotManager* gun = ShotManager::instance.get();
            int n = 0;
            if (gun)
                for (const Ref<ShotBase>& shot : gun->activeList) n += shot && shot->shotClass == kind;
            return std::to_string(n);
        });
    Driver::addProbe("award", [](Driver&, const std::string&) -> std::optional<std::string> {
        const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        return std::to_string(award ? int(award->state) : 0);
    });
    Driver::addProbe("award.groups", [](Driver&, const std::string&) -> std::optional<std::string> {
        const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        return std::to_string(award ? award->dataList.size() : 0);
    });
    Driver::addProbe("award.kind", [](Driver&, const std::string&) -> std::optional<std::string> {
        const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        return std::to_string(award ? int(award->rewardType) : 0);
    });
    Driver::addProbe("award.count", [](Driver&, const std::string&) -> std::optional<std::string> {
        const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        return std::to_string(award ? award->awardCount : 0);
    });
    Driver::addProbe("fish.weight", [](Driver&, const std::string&) -> std::optional<std::string> {
        double weight = 0;
        for (const FishConfig* fish : FishManager::instance().getFishConfigList())
            if (fish) weight += fish->weight();
        return fmt::format("{:.2f}", weight);
    });
    Driver::addProbe("fish.timeup", [](Driver&, const std::string&) -> std::optional<std::string> {
        const EndlessLevelManager* timed = EndlessLevelManager::instance.get();
        return std::to_string(timed && timed->IsGameOver() ? 1 : 0);
    });
}

DriveRegistration registration(registerFishProbes);

}  // namespace
