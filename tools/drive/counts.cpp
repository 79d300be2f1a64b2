#include "counts.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/companion_manager.h"
#include "meta/pay/pay_orders.h"
#include "ui/home/scene_data_manager.h"
#include "ui/lucky/ui_big_wheel_main_panel.h"
#include "ui/lucky/ui_guess_main_panel.h"
#include "ui/pages/login_data_manager.h"
#include "ui/pages/online_reward_manager.h"

namespace drive_counts {

namespace {

/// A saved whole number: a plain int, or a text that reads as one, plain or scrambled.
/// Floats are left out: no count is stored as one.
std::optional<double> savedNumber(const SaveStore& store, const std::string& key) {
    constexpr std::string_view kNoText = "\x01";
    const std::string text = store.getString(key, kNoText);
    if (text == kNoText) {
        constexpr int kNoInt = std::numeric_limits<int>::min();
        const int value = store.getInt(key, kNoInt);
        return value == kNoInt ? std::nullopt : std::optional<double>(value);
    }
    if (auto plain = text::parseDouble(text)) return plain;
    return text::parseDouble(MD5Code::Decode(text));
}

/// A key as the game wrote it: a scrambled key holds the name joined with the device id.
std::string keyName(const SaveStore& store, const std::string& key) {
    const std::string decoded = MD5Code::Decode(key);
    const std::string& device = store.deviceId();
    if (decoded.size() > device.size() &&
        decoded.compare(decoded.size() - device.size(), device.size(), device) == 0)
        return decoded.substr(0, decoded.size() - device.size());
    return key;
}

/// Saved numbers that are no counts and hold a negative mark by design: the level last
/// played (-9999 before any), and the ids carried (-1 for none: the weapon, the pet and
/// the companions' three slots).
bool markNotCount(std::string_view name) {
    return name == "last_game_level__" || name == "cur_equipment_itemID" || name == "showPetId" ||
           name.starts_with(CompanionManager::kSlotKey);
}

}  // namespace

std::string firstNegative() {
    if (Scenes::current() < 0) return {};  // nothing is read before the first scene
    if (const ItemManager* items = ItemManager::instance.get())
        for (const auto& [id, item] : items->getItems())
            if (item.Count() < 0) return fmt::format("item {} ({})={}", id, item.name, item.Count());
    const SaveStore& store = SaveStore::current();
    for (const std::string& key : store.keys()) {
        auto value = savedNumber(store, key);
        if (!value || *value >= 0) continue;
        const std::string name = keyName(store, key);
        if (!markNotCount(name)) return fmt::format("saved {}={}", name, *value);
    }
    // The run's counters (many other game values are ids or modes, -1 for none).
    using G = G_DataType;
    for (G type : {G::Distance_Game, G::Score_Game, G::Coin_Collection, G::Diamond_Collectdion, G::Kill_NPC,
                   G::Collect_Fragment, G::Collect_Item, G::Resurrect_Count, G::Card, G::Box, G::抽奖券,
                   G::Health, G::Task_Progress}) {
        auto value = text::parseDouble(GameDataManager::getValstr(type, true));
        if (value && *value < 0)
            return fmt::format("game value {}={}", enumInfoOf<G_DataType>().nameOf(static_cast<int>(type)),
                               *value);
    }
    return {};
}

}  // namespace drive_counts

namespace {

SceneDataManager& homes() {
    SceneDataManager* found = SceneDataManager::Instance.get();
    if (!found) throw DriveError("there are no homes in this scene");
    return *found;
}

void registerCounts() {
    // A whole number in the save as stored under KEY (plain, not scrambled); 0 when missing.
    Driver::addProbe("saved.", [](Driver&, const std::string& key) -> std::optional<std::string> {
        return std::to_string(SaveStore::current().getInt(key, 0));
    });
    // `pay.open`: the money orders that wait for the host's answer; `pay.orders`: every order made.
    Driver::addProbe("pay.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        if (what == "open") return std::to_string(PayOrders::openOrders().size());
        if (what == "orders")
            return std::to_string(std::max(1, SaveStore::current().getInt(PayOrders::kNextKey, 1)) - 1);
        return std::nullopt;
    });
    // A whole number in the scrambled side of the save under KEY; 0 when missing.
    Driver::addProbe("scrambled.", [](Driver&, const std::string& key) -> std::optional<std::string> {
        return std::to_string(PlayerUtils::GetInt(key, 0));
    });
    // The text in the scrambled side of the save under KEY; empty when missing.
    Driver::addProbe("scrambledtext.", [](Driver&, const std::string& key) -> std::optional<std::string> {
        return PlayerUtils::GetString(key, "");
    });
    // `keys.PREFIX`: every whole number in the save whose key (named as it was written, plain or
    // scrambled) starts with PREFIX, as KEY=VALUE in the order of keys ("none" when there is none).
    Driver::addProbe("keys.", [](Driver&, const std::string& prefix) -> std::optional<std::string> {
        const SaveStore& store = SaveStore::current();
        std::map<std::string, double> found;
        for (const std::string& key : store.keys()) {
            const std::string name = drive_counts::keyName(store, key);
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            if (auto value = drive_counts::savedNumber(store, key)) found[name] = *value;
        }
        std::string all;
        for (const auto& [name, value] : found)
            all += (all.empty() ? "" : ",") + fmt::format("{}={}", name, value);
        return all.empty() ? std::string("none") : all;
    });
    // `wheel.stars`: the stars the open lucky wheel shows, `wheel.state` its state (0 ready
    // to spin, 1 turning, 2 showing the result); `guess.stars` the stars lit in the guess game.
    Driver::addProbe("wheel.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        const UIBigWheelMainPanel* wheel = UIBigWheelMainPanel::instance.get();
        if (!wheel) throw DriveError("no lucky wheel is open");
        if (what == "stars") return std::to_string(wheel->shownLevel);
        if (what == "state") return std::to_string(static_cast<int>(wheel->bigWheelState));
        return std::nullopt;
    });
    Driver::addProbe("guess.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        const UIGuessMainPanel* guess = UIGuessMainPanel::instance.get();
        if (!guess) throw DriveError("no guess game is open");
        if (what == "stars") return std::to_string(guess->curlevel);
        return std::nullopt;
    });
    // `homes.built`: the things built in every home; `homes.paid.ITEM`: what they cost,
    // in item ITEM (1 diamonds, 2 coins); `homes.left`: what the current home lacks.
    Driver::addProbe("homes.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        SceneDataManager& all = homes();
        int built = 0, left = 0;
        std::map<int, int> paid;
        for (const SceneAttr& attr : all.sceneAttrs)
            for (const SceneBuildData& group : attr.sceneBuildList)
                for (size_t i = 0; i < group.buildDataList.size(); ++i) {
                    const ItemData& cost = group.buildDataList[i].buildCost;
                    if (static_cast<int>(i) < group.buildIndex) {
                        ++built;
                        paid[cost.itemID] += cost.count;
                    } else if (attr.sceneID == all.CurSceneID()) {
                        ++left;
                    }
                }
        if (what == "built") return std::to_string(built);
        if (what == "left") return std::to_string(left);
        if (what.rfind("paid.", 0) == 0)
            if (auto item = text::parseInt(what.substr(5))) return std::to_string(paid[*item]);
        return std::nullopt;
    });
    // `online.index`: the online-time steps collected today; `online.paid`: the diamonds
    // they paid, each once.
    Driver::addProbe("online.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        const OnlineRewardManager* online = OnlineRewardManager::Instance.get();
        if (!online) return std::nullopt;
        const int index = online->OnlineRewardIndex();
        if (what == "index") return std::to_string(index);
        if (what != "paid") return std::nullopt;
        int paid = 0;
        for (int i = 0; i < index && i < static_cast<int>(online->_onlineRewards.size()); ++i)
            paid += online->_onlineRewards[static_cast<size_t>(i)].rewardCount;
        return std::to_string(paid);
    });
    // `signin.reward.DAY.ITEM`: how many of item ITEM day DAY of the sign-in week pays.
    Driver::addProbe("signin.", [](Driver&, const std::string& what) -> std::optional<std::string> {
        const LoginDataManager* signIn = LoginDataManager::Instance.get();
        const auto words = text::split(what, '.');
        if (!signIn || words.size() != 3 || words[0] != "reward") return std::nullopt;
        auto day = text::parseInt(words[1]);
        auto item = text::parseInt(words[2]);
        const LoginData* data = day ? signIn->GetLoginDay(*day) : nullptr;
        if (!data || !item) return std::nullopt;
        int count = 0;
        for (const ItemData& reward : data->rewardData)
            if (reward.itemID == *item) count += reward.count;
        return std::to_string(count);
    });
    // The first count below zero ("none" when there is none), as the monkey checks it.
    Driver::addProbe("negative", [](Driver&, const std::string&) -> std::optional<std::string> {
        const std::string found = drive_counts::firstNegative();
        return found.empty() ? std::string("none") : found;
    });
}

DriveRegistration registration(registerCounts);

}  // namespace
