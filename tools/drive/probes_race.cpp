// Races for scripts: `rank` is the player's place (0 outside a race), `rivals`
// the rivals on the road, `caught` the catch level's count, `buff` the kind of
// buff the player holds (0 for none), `shielded` 1 while its buff shield is
// up, `money` the player's red-packet money (`money.N` sub-key N's), `packet` the road pieces to the
// next red packet (-1 for none, -99 outside a red-packet race),
// and over the rivals `rivals.held` (held by a UFO), `rivals.hit` (slowed by a
// buff hit; `rivals.hit.KIND` by a hit as long as buff KIND's), `rivals.shield` (a buff shield up) count
// those it is true of; `rivals.list` gives where the player and each rival are, its lane, speed and place
// (and the player's and each slowed racer's hit and hold),
// `rivals.lanes` how many lanes the rivals run in, `rivals.under` how far the lowest rival is below the
// player, and `buffboxes` counts the buff boxes laid. Road runners: `runners` counts those on the road (not
// knocked flying), `runners.flying` those knocked flying, `runners.coins` the coins they carry,
// `runners.list` where each is. `buff KIND` hands the player that buff as a buff box would, to use with the
// buff button; `buff KIND behind` hands it to the rival nearest behind the player, who uses it a moment
// later. `slowed` is 1 while the player is slowed by a buff hit or held by a UFO, `bubbled` counts the
// bubbles' zones the player is in.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/obstacles/race/big_pop_obj.h"
#include "run/obstacles/race/buff_prop_config.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_control.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"
#include "run/rivals/reward_item.h"

namespace {

std::vector<NPCControl*> rivals() {
    std::vector<NPCControl*> found;
    for (SceneObject* root : SceneObject::roots())
        for (NPCControl* rival : root->getComponentsInChildren<NPCControl>())
            if (rival->isStart) found.push_back(rival);
    return found;
}

std::vector<PlebControl*> roadRunners() {
    std::vector<PlebControl*> found;
    if (PlebManager* manager = PlebManager::Instance())
        for (const Ref<PlebControl>& entry : manager->plebList)
            if (PlebControl* runner = entry.get(); runner && runner->object().activeInHierarchy())
                found.push_back(runner);
    return found;
}

/// Road runners' drops lying on the road, and those of them the player took.
struct DropWatch {
    std::vector<Ref<PickupSpawn>> lying;
    int taken = 0;
    bool watching = false;

    static std::vector<PickupSpawn*> onRoad() {
        std::vector<PickupSpawn*> found;
        for (SceneObject* root : SceneObject::roots())
            for (PickupSpawn* pickup : root->getComponentsInChildren<PickupSpawn>())
                if (pickup->isNpcDrop && pickup->object().activeInHierarchy()) found.push_back(pickup);
        return found;
    }
    /// A drop gone from the road was taken when something touched it, not when it was left behind.
    void step() {
        const std::vector<PickupSpawn*> now = onRoad();
        for (const Ref<PickupSpawn>& entry : lying) {
            PickupSpawn* drop = entry.get();
            if (drop && std::find(now.begin(), now.end(), drop) == now.end() && drop->HasHit) ++taken;
        }
        lying.assign(now.begin(), now.end());
    }
    void watch(Driver& driver) {
        if (watching) return;
        watching = true;
        driver.everyStep("drops", [this] { step(); });
        step();
    }
};
DropWatch drops;

template <class Test>
std::string countRivals(Test test) {
    int n = 0;
    for (NPCControl* rival : rivals()) n += test(*rival) ? 1 : 0;
    return std::to_string(n);
}

void registerRaceProbes() {
    Driver::addProbe("rank", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        return std::to_string(player ? player->curRank : 0);
    });
    Driver::addProbe("rivals", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(rivals().size());
    });
    Driver::addProbe("rivals.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        if (name == "list") {
            std::string out;
            if (PlayerControl* p = PlayerControl::Instance())
                out += fmt::format("player@{:.1f},{:.1f},{:.1f}:v{:.1f}:hit{:.1f}{}:r{}",
                                   p->object().position().x, p->object().position().y,
                                   p->object().position().z, p->currentSpeed(), p->hitedDuration,
                                   p->isHeldByUFO ? ":held" : "", p->curRank);
            for (NPCControl* r : rivals())
                out +=
                    fmt::format(" {}@{:.1f},{:.1f},{:.1f}:lane{}:v{:.1f}/{:.1f}:r{}", r->object().name(),
                                r->object().position().x, r->object().position().y, r->object().position().z,
                                r->lane(), r->speed, r->currentSpeed(), r->curRank);
            for (NPCControl* r : rivals())
                if (r->hitedDuration > 0 || r->isHeldByUFO)
                    out += fmt::format(" {}:hit{:.1f}{}", r->object().name(), r->hitedDuration,
                                       r->isHeldByUFO ? ":held" : "");
            return out;
        }
        if (name == "lanes") {
            std::vector<int> lanes;
            for (NPCControl* r : rivals())
                if (std::find(lanes.begin(), lanes.end(), r->lane()) == lanes.end())
                    lanes.push_back(r->lane());
            return std::to_string(lanes.size());
        }
        // How far the lowest rival is below the player: one that fell off the road shows here.
        if (name == "under") {
            float under = 0;
            if (PlayerControl* p = PlayerControl::Instance())
                for (NPCControl* r : rivals())
                    under = std::max(under, p->object().position().y - r->object().position().y);
            return fmt::format("{:.1f}", under);
        }
        if (name == "held") return countRivals([](NPCControl& r) { return r.isHeldByUFO; });
        if (name == "hit") return countRivals([](NPCControl& r) { return r.hitedDuration > 0; });
        // `hit.KIND`: in a hit as long as buff KIND's (the kinds' lengths differ in the table).
        if (name.starts_with("hit.")) {
            const std::optional<int> kind = text::parseInt(name.substr(4));
            CharacterManager* manager = CharacterManager::Instance();
            const BuffPropConfig* row = kind && manager ? manager->getConfigById(*kind) : nullptr;
            if (!row) return std::nullopt;
            const float length = row->buffKeepDuration;
            return countRivals(
                [length](NPCControl& r) { return r.hitedDuration > 0 && r.hitedDuration == length; });
        }
        if (name == "shield") return countRivals([](NPCControl& r) { return r.characterData.isBuffProtect; });
        return std::nullopt;
    });
    Driver::addProbe("drops", [](Driver& driver, const std::string&) -> std::optional<std::string> {
        drops.watch(driver);
        return std::to_string(drops.lying.size());
    });
    Driver::addProbe("drops.", [](Driver& driver, const std::string& name) -> std::optional<std::string> {
        if (name != "taken") return std::nullopt;
        drops.watch(driver);
        return std::to_string(drops.taken);
    });
    Driver::addProbe("runners", [](Driver&, const std::string&) -> std::optional<std::string> {
        int n = 0;
        for (PlebControl* runner : roadRunners()) n += runner->isHitFly ? 0 : 1;
        return std::to_string(n);
    });
    Driver::addProbe("runners.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        if (name == "list") {
            std::string out;
            for (PlebControl* r : roadRunners())
                out +=
                    fmt::format(" {}@{:.1f},{:.1f},{:.1f}:lane{}:v{:.1f}{}", r->plebId,
                                r->object().position().x, r->object().position().y, r->object().position().z,
                                r->lane(), r->GetCurrentSpeed(), r->IsPathRun() ? ":path" : "");
            return out;
        }
        int n = 0;
        if (name == "flying")
            for (PlebControl* runner : roadRunners()) n += runner->isHitFly ? 1 : 0;
        else if (name == "coins")
            for (PlebControl* runner : roadRunners()) n += runner->pickList[PickUpType::金币];
        else
            return std::nullopt;
        return std::to_string(n);
    });
    Driver::addProbe("buffboxes", [](Driver&, const std::string&) -> std::optional<std::string> {
        int n = 0;
        for (SceneObject* root : SceneObject::roots())
            n += int(root->getComponentsInChildren<BaseBuffProp>().size());
        return std::to_string(n);
    });
    Driver::addProbe("caught", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameDataManager::getVali(G_DataType::Kill_NPC));
    });
    Driver::addProbe("buff", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        const auto& held = player ? player->characterData.buffInfo : nullptr;
        return std::to_string(held ? int(held->type) : 0);
    });
    Driver::addProbe("shielded", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        return std::to_string(player && player->characterData.isBuffProtect ? 1 : 0);
    });
    Driver::addProbe("packet", [](Driver&, const std::string&) -> std::optional<std::string> {
        const RewardItem* prize = RewardItem::current();
        return std::to_string(prize ? prize->nextRoadCount - prize->curRoadCount : -99);
    });
    Driver::addProbe("money", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameDataManager::getVali(G_DataType::红包, 0));
    });
    // `money.N`: the red-packet money of sub-key N (2 to 4 the rivals').
    Driver::addProbe("money.", [](Driver&, const std::string& key) -> std::optional<std::string> {
        const std::optional<int> id = text::parseInt(key);
        if (!id) return std::nullopt;
        return std::to_string(GameDataManager::getVali(G_DataType::红包, *id));
    });
    Driver::addProbe("bubbled", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        int n = 0;
        for (SceneObject* root : SceneObject::roots())
            for (BigPopObj* bubble : root->getComponentsInChildren<BigPopObj>())
                n += player && bubble->holds(*player) ? 1 : 0;
        return std::to_string(n);
    });
    Driver::addProbe("slowed", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        return std::to_string(player && (player->hitedDuration > 0 || player->isHeldByUFO) ? 1 : 0);
    });
    Driver::addCommand("buff", "buff KIND [behind]", [](Driver&, const ScriptLine& line) {
        const std::optional<int> kind = text::parseInt(Driver::word(line, 1));
        PlayerControl* player = PlayerControl::Instance();
        CharacterManager* manager = CharacterManager::Instance();
        if (!kind || *kind < 1 || *kind > 6) throw DriveError("buff takes a kind from 1 to 6");
        if (!player || !manager) throw DriveError("buff needs a run with its rival manager");
        CharacterControl* taker = player;
        if (line.words.size() > 2) {
            if (Driver::word(line, 2) != "behind") throw DriveError("buff KIND takes only behind after it");
            // The rival nearest behind the player: it uses the buff as a rival does.
            NPCControl* nearest = nullptr;
            const float at = player->object().position().z;
            for (NPCControl* rival : rivals()) {
                const float z = rival->object().position().z;
                if (z < at && (!nearest || z > nearest->object().position().z)) nearest = rival;
            }
            if (!nearest) throw DriveError("buff KIND behind needs a rival behind the player");
            taker = nearest;
        }
        auto info = std::make_shared<BuffPropInfo>();
        info->type = BuffPropType(*kind);
        if (const BuffPropConfig* row = manager->getConfigById(*kind))
            info->buffKeepDuration = row->buffKeepDuration;
        taker->onGotBuffProp(info);
    });
}

DriveRegistration registration(registerRaceProbes);

}  // namespace
