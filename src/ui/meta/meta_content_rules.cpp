// What the content check asks of the meta game's tables: every item, bonus
// row (of the meta tables, the roles and the pets), pay point and charge a
// row names exists; bonus and reward texts
// parse; the VIP levels run 1..n; packages give a count and a level per
// content item; sea cards lie in 4000..4999 with both qualities; homes have
// consecutive ids, a first build the starting coins can pay and a last home
// that names itself; fish items are 1199 + their number.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/type.h"
#include "foundation/items/item.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/tables/content_tables.h"
#include "meta/collection/addition_manager.h"
#include "meta/fishing/fish_manager.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/vip_manager.h"
#include "meta/pets/pet_config.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/home/scene_data_manager.h"
#include "ui/meta/boss_system.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/offers/prop_page_manager.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/prices/payment_manager.h"

namespace {

// homes() accepts a first build that costs exactly this much and reports one that costs 2001.
constexpr int kStartingCoins = 2000;

/// The ids the tables define, for cross-references; a set left empty (its
/// table absent, as in a test's folder) is not checked against.
struct Known {
    // Filled once by gather(), before the checks look anything up. Sets drop repeats, so a bonus
    // id used twice can only be found by bonuses(), which walks the rows themselves.
    std::set<int> items, bonuses, payPoints, charges;
};

// One pass over the tables below one root folder. The checks report through error() and carry on
// where they can, so a single run lists many faults instead of ending at the first. They share
// known_ and bonusRows_, both filled by gather().
class Checker {
public:
    Checker(const std::string& root, ContentErrors& errors) : root_(root), errors_(errors) {}

    void run() {
        // Has to come first: the other checks look ids up in known_, and a set that is still empty
        // would silently turn those lookups off.
        gather();
        bonuses();
        vip();
        gifts();
        packages();
        prizes();
        cards();
        homes();
        pages();
        fish();
        bonusReferences();
    }

private:
    // Files the message under the table's file. Callers pass no position, so the message text
    // itself has to say which row it is about.
    void error(std::string_view table, const std::string& message) {
        errors_.add(contentTables::fileOf(table), 0, message);
    }
    // Looks one id up among the known items. There is no exemption for 0 or a negative id: once
    // the item table has rows, such an id is reported like any other that is missing.
    void item(std::string_view table, int id, std::string_view what) {
        if (!known_.items.empty() && !known_.items.count(id))
            error(table, fmt::format("{}: item {} is not in items", what, id));
    }
    /// "id_count" entries joined by `separator`; each must parse and name an item.
    void rewards(std::string_view table, std::string_view texts, char separator, std::string_view what) {
        // An empty text counts as no reward and passes. Where a reward is required, the caller has
        // to test for that itself, as gifts() does for free rewards.
        if (texts.empty()) return;
        for (std::string_view entry : text::split(texts, separator)) {
            auto numbers = text::parseInts(entry, '_');
            // "3_10" passes with id 3 and count 10; "3" and "3_10_1" have the wrong number of
            // parts. A bad entry is skipped after its error, so the id below is read only from a
            // complete pair, and the remaining entries are still checked.
            if (!numbers || numbers->size() != 2) {
                error(table, fmt::format("{}: '{}' is not id_count", what, entry));
                continue;
            }
            item(table, (*numbers)[0], what);
        }
    }

    // Reads the four tables that others refer to. The results of the reads are not tested here: a
    // table that gives no rows leaves its set empty, and the lookups against that set are then
    // skipped.
    void gather() {
        std::vector<Item> items;
        contentTables::read(root_, "items", items, &errors_);
        for (const Item& row : items) known_.items.insert(row.itemId);
        std::vector<AdditionItem> bonusRows;
        contentTables::read(root_, AdditionManager::CFG_NAME, bonusRows, &errors_);
        for (const AdditionItem& row : bonusRows) known_.bonuses.insert(row.id);
        // Kept whole for bonuses(), so the bonus table is read, and its read errors are reported,
        // only once. The move comes after the loop above has taken the ids.
        bonusRows_ = std::move(bonusRows);
        std::vector<PayConfigItem> pay;
        contentTables::read(root_, "payCfg", pay, &errors_);
        for (const PayConfigItem& row : pay) known_.payPoints.insert(row.id);
        std::vector<PaymentChargeConfig> charges;
        contentTables::read(root_, PaymentManager::m_stringFileName_Charge, charges, &errors_);
        for (const PaymentChargeConfig& row : charges) known_.charges.insert(row.ChargeID);
    }

    void bonuses() {
        std::set<int> seen;
        for (const AdditionItem& row : bonusRows_) {
            // insert gives false for an id met before, so each repeat gets its own error: three
            // rows with id 5 make two errors. The texts of a repeated row are checked all the
            // same.
            if (!seen.insert(row.id).second)
                error(AdditionManager::CFG_NAME, fmt::format("id {} twice", row.id));
            checkTexts(row);
        }
    }
    // Each listed field is a text that holds a plain number or a percentage. The array holds
    // pointers, so one loop covers them all without copying, and a new bonus field is only checked
    // once it is added to the list.
    void checkTexts(const AdditionItem& row) {
        const std::string* texts[] = {
            &row.propTime,  &row.propCDTime,     &row.skillCDTime,      &row.skillDurationTime,
            &row.scoreAdd,  &row.coinAdd,        &row.dropAdd,          &row.bossAdd,
            &row.rewardAdd, &row.letteryAdd,     &row.privilegeAdd,     &row.resurrectionAdd,
            &row.weightAdd, &row.hitAdd,         &row.dropProbalityAdd, &row.critAdd,
            &row.attack,    &row.attackDistance, &row.attackSpeed};
        for (const std::string* text : texts) {
            if (text->empty()) continue;
            std::string_view number = *text;
            // A percent sign costs the text its last character, so "15%" is judged as 15, not as
            // 0.15. For the test below only the sign of the value matters, so the scale makes no
            // difference.
            if (number.find('%') != std::string_view::npos) number = number.substr(0, number.size() - 1);
            auto value = text::parseFloat(number);
            if (!value || *value <= 0)
                error(AdditionManager::CFG_NAME,
                      fmt::format("id {}: bonus '{}' is not a positive number or percent", row.id, *text));
        }
    }

    void vip() {
        std::vector<VipMessage> rows;
        // read() has been given the error list, so a failed read simply ends this check; run()
        // goes on with the next table.
        if (!contentTables::read(root_, VIPManager::kTable, rows, &errors_)) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            const VipMessage& row = rows[i];
            // i counts from 0 and levels from 1, so the third row, i = 2, must be level 3. One
            // missing level therefore flags the rows after it too: levels 1, 3, 4 give errors for
            // rows 2 and 3.
            if (row.level != static_cast<int>(i) + 1)
                error(VIPManager::kTable,
                      fmt::format("row {} is level {}; levels run 1, 2, 3 …", i + 1, row.level));
            if (!known_.bonuses.empty() && !known_.bonuses.count(row.additionId))
                error(VIPManager::kTable,
                      fmt::format("level {}: bonus row {} is not in additionCfg", row.level, row.additionId));
            if (!known_.payPoints.empty() && !known_.payPoints.count(row.unlock))
                error(VIPManager::kTable,
                      fmt::format("level {}: pay point {} is not in payCfg", row.level, row.unlock));
            item(VIPManager::kTable, row.bindItemId, fmt::format("level {} collectible", row.level));
            // The entries are joined by ',' here, so "2_100,3_5" is two rewards. The boss table
            // joins its entries by '#', which is why rewards() takes the separator as an argument.
            rewards(VIPManager::kTable, row.rewards, ',', fmt::format("level {} reward", row.level));
        }
    }

    void gifts() {
        std::vector<GiftData> rows;
        if (!contentTables::read(root_, GiftManager::CnFile, rows, &errors_)) return;
        for (const GiftData& row : rows) {
            const std::string what = fmt::format("gift {}", row.itemID);
            item(GiftManager::CnFile, row.itemID, what);
            // The charge is looked up among the ChargeID values that gather() collected, not among
            // the pay points that the VIP and package rows use.
            if (!known_.charges.empty() && !known_.charges.count(row.ChargeId))
                error(GiftManager::CnFile,
                      fmt::format("{}: charge {} is not in PaymentChargeConfig", what, row.ChargeId));
            rewards(GiftManager::CnFile, row.Rewards, ',', what);
            rewards(GiftManager::CnFile, row.FreeRewards, ',', what + " free reward");
            // rewards() lets an empty text pass, so a gift that promises a free reward is tested
            // for one separately.
            if (row.BeHasRewardFree == 1 && row.FreeRewards.empty())
                error(GiftManager::CnFile, what + ": a free reward with nothing in it");
        }
    }

    void packages() {
        std::vector<PackageConfigUI> rows;
        if (!contentTables::read(root_, PackageManager::c_pathFilename, rows, &errors_)) return;
        for (const PackageConfigUI& row : rows) {
            const std::string what = fmt::format("package {}", row.itemID);
            item(PackageManager::c_pathFilename, row.itemID, what);
            // Ids, counts and levels are parallel lists, matched by position, so they must be
            // equally long: two ids with two counts but one level are reported. The checks below
            // still run after such a mismatch, since they go through each list by itself.
            const auto ids = text::split(row.GiftItemID, ',');
            if (text::split(row.GiftItemCount, ',').size() != ids.size() ||
                text::split(row.GiftLevel, ',').size() != ids.size())
                error(PackageManager::c_pathFilename, what + ": ids, counts and levels differ in length");
            for (std::string_view id : ids) {
                auto value = text::parseInt(id);
                // An id that does not parse is reported and skipped, so the lookup below has a
                // value to read and the other ids still get their turn.
                if (!value) {
                    error(PackageManager::c_pathFilename, fmt::format("{}: '{}' is no item id", what, id));
                    continue;
                }
                item(PackageManager::c_pathFilename, *value, what);
            }
            // The counts are parsed as one list, so the row gets a single error here however many
            // of its counts are bad.
            if (!text::parseInts(row.GiftItemCount, ','))
                error(PackageManager::c_pathFilename, what + ": a count is no number");
            if (!known_.payPoints.empty() && !known_.payPoints.count(row.unlockPayID))
                error(PackageManager::c_pathFilename,
                      fmt::format("{}: pay point {} is not in payCfg", what, row.unlockPayID));
        }
    }

    /// Rows of road counts to the next prize: numbered 1, 2, 3 … with their range the right way round.
    template <class Row>
    void intervals(std::string_view name) {
        // Row can be any type with ID, minInterval and maxInterval; prizes() uses this for
        // CallsItem and RedPaperDistance.
        std::vector<Row> rows;
        if (!contentTables::read(root_, name, rows, &errors_)) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].ID != static_cast<int>(i) + 1)
                error(name, fmt::format("row {} has ID {}; rows run 1, 2, 3 …", i + 1, rows[i].ID));
            // Equal bounds pass, so 3 to 3 is a valid range, while a minimum of 5 with a maximum
            // of 3 is reported.
            if (rows[i].maxInterval < rows[i].minInterval)
                error(name, fmt::format("row {}: maxInterval below minInterval", rows[i].ID));
        }
    }

    // Covers the red paper, call, distance and boss tables in turn. A failed red paper read skips
    // only its own loop, and intervals() returns to here in either case. The boss table comes
    // last, so the early return on its failure skips nothing else.
    void prizes() {
        std::vector<RedPaperItem> red;
        if (contentTables::read(root_, CallsManager::c_redPaper_attrs_name, red, &errors_))
            for (const RedPaperItem& row : red)
                item(CallsManager::c_redPaper_attrs_name, row.rewardID, fmt::format("row {}", row.ID));
        intervals<CallsItem>(CallsManager::c_calls_attrs_name);
        intervals<RedPaperDistance>(CallsManager::c_redPaperDistance_attrs_name);
        std::vector<BossConfig> boss;
        if (!contentTables::read(root_, BossSystem::c_name, boss, &errors_)) return;
        for (size_t i = 0; i < boss.size(); ++i) {
            // Slots count from 0, unlike the IDs above, because BossSystem::getRewardItem() looks
            // up the asked index modulo the number of rows. With 3 rows and indices from 0 up it
            // only ever asks for slots 0, 1 and 2, so a row numbered 3 would not be found.
            if (boss[i].index != static_cast<int>(i))
                error(BossSystem::c_name,
                      fmt::format("row {} is slot {}; slots run 0, 1, 2 …", i + 1, boss[i].index));
            // Must use the same '#' as BossConfig::init(). That method logs a malformed entry and
            // leaves it out while the game runs; here the same entry becomes a content error.
            rewards(BossSystem::c_name, boss[i].rewards, '#', fmt::format("slot {}", boss[i].index));
        }
    }

    void cards() {
        std::vector<SeaCardData> rows;
        if (!contentTables::read(root_, SeaCardDataManager::CN_FILE, rows, &errors_)) return;
        std::set<int> qualities, seen;
        for (const SeaCardData& row : rows) {
            const std::string what = fmt::format("card {}", row.itemID);
            // Asks the card manager's own test, so the range is kept in one place. A card outside
            // it still goes through the checks below.
            if (!SeaCardDataManager::CheckCard(row.itemID))
                error(SeaCardDataManager::CN_FILE, what + ": outside 4000..4999");
            if (!seen.insert(row.itemID).second) error(SeaCardDataManager::CN_FILE, what + " twice");
            item(SeaCardDataManager::CN_FILE, row.itemID, what);
            // Gathered over the whole table, because the two qualities may come from different
            // cards; the test after the loop needs them all.
            qualities.insert(row.Quality);
            rewards(SeaCardDataManager::CN_FILE, row.FirstRewards, ',', what);
            rewards(SeaCardDataManager::CN_FILE, row.Rewards, ',', what);
        }
        // A table without cards is let off: this error is about cards that exist but lack one of
        // the two qualities.
        if (!rows.empty() &&
            (!qualities.count(SeaCardData::kRunQuality) || !qualities.count(SeaCardData::kGoldQuality)))
            error(SeaCardDataManager::CN_FILE,
                  "the cards need both qualities: 1 for runs, 2 for the yellow box");
    }

    void homes() {
        std::vector<SceneAttr> rows;
        if (!contentTables::read(root_, SceneDataManager::kTable, rows, &errors_)) return;
        for (size_t k = 0; k < rows.size(); ++k) {
            const SceneAttr& home = rows[k];
            const std::string what = fmt::format("home {}", home.sceneID);
            item(SceneDataManager::kTable, home.sceneID, what);
            item(SceneDataManager::kTable, home.unlockTyRoleID, what + " role");
            // k > 0 guards the look back. The first home may have any id and sets the start: after
            // 101 must come 102, then 103.
            if (k > 0 && home.sceneID != rows[k - 1].sceneID + 1)
                error(SceneDataManager::kTable, what + ": home ids run one after another");
            const bool last = k + 1 == rows.size();
            // With homes 101, 102 and 103, the first must unlock 102, the second 103, and the last
            // 103 again, its own id. The row after is read only when there is one.
            const int next = last ? home.sceneID : rows[k + 1].sceneID;
            if (home.unlockTySceneID != next)
                error(SceneDataManager::kTable,
                      fmt::format("{} unlocks {}; it should unlock {}", what, home.unlockTySceneID, next));
            // The cost item of every build in every home is looked up; the amount is tested only
            // for the first home, after this loop.
            for (const SceneBuildData& group : home.sceneBuildList)
                for (const BuildData& build : group.buildDataList)
                    item(SceneDataManager::kTable, build.buildCost.itemID, what + " build cost");
        }
        // front() needs at least one row, and a first home without build groups has no first build
        // to price.
        if (rows.empty() || rows.front().sceneBuildList.empty()) return;
        for (const SceneBuildData& group : rows.front().sceneBuildList) {
            if (group.buildDataList.empty()) continue;
            // Only the first build of a group is tested, and each group by itself: the limit is
            // not applied to their sum. Empty groups are skipped above, so front() has an element.
            const ItemData& cost = group.buildDataList.front().buildCost;
            // The count is compared only when the price is in item 2; a price in another item
            // fails outright, with the same message.
            if (cost.itemID != 2 || cost.count > kStartingCoins)
                error(SceneDataManager::kTable,
                      "the first home's first builds must cost at most the starting coins");
        }
    }

    void pages() {
        std::vector<PropPageConfig> rows;
        if (!contentTables::read(root_, PropPageManager::ConfigName, rows, &errors_)) return;
        // The message field holds "id_count" entries joined by ',', so it goes through the same
        // check as the reward texts.
        for (const PropPageConfig& row : rows)
            rewards(PropPageManager::ConfigName, row.message, ',', fmt::format("page {}", row.id));
    }

    /// The bonus ids the roles and pets name.
    void bonusReferences() {
        if (known_.bonuses.empty()) return;  // no bonus table here to check against
        // A list holds groups joined by '#', and a group holds ids joined by ','. "11,12#13" thus
        // looks up 11, 12 and 13; the grouping itself does not matter here. The owner is the role
        // or pet id that the message names.
        auto check = [&](std::string_view table, std::string_view list, int owner) {
            for (std::string_view group : text::split(list, '#'))
                for (std::string_view id : text::split(group, ',')) {
                    // Nothing between two separators, or after a trailing one, names no row and is
                    // skipped.
                    if (id.empty()) continue;
                    auto value = text::parseInt(id);
                    if (value && !known_.bonuses.count(*value))
                        error(table, fmt::format("{}: bonus row {} is not in additionCfg", owner, *value));
                }
        };
        // Roles name their bonuses in propertyInfosStr and pets in additionId. The two reads are
        // independent, so a failure of the first still leaves the pets checked.
        std::vector<RoleAttr> roles;
        if (contentTables::read(root_, RoleManager::Role_Att_File_Name, roles, &errors_))
            for (const RoleAttr& role : roles)
                check(RoleManager::Role_Att_File_Name, role.propertyInfosStr, role.itemID);
        std::vector<PetConfig> pets;
        if (contentTables::read(root_, "petConfigList", pets, &errors_))
            for (const PetConfig& pet : pets) check("petConfigList", pet.additionId, pet.m_PetId);
    }

    void fish() {
        std::vector<FishConfig> rows;
        if (!contentTables::read(root_, FishManager::c_pathFilename, rows, &errors_)) return;
        for (const FishConfig& row : rows) {
            const std::string what = fmt::format("fish {}", row.fishID);
            item(FishManager::c_pathFilename, row.itemID, what);
            // By this rule, with the 1199 of the message, fish 1 has item 1200 and fish 25 has
            // item 1224. Moving the fish items therefore means changing both the constant and the
            // message.
            if (row.itemID != FishConfig::kFirstFishItem - 1 + row.fishID)
                error(FishManager::c_pathFilename,
                      fmt::format("{}: its item must be 1199 + its number, not {}", what, row.itemID));
            // These lists may be left empty; one that is filled has to parse as floats joined by
            // ',' from end to end, as in "1,2.5".
            for (const std::string* list :
                 {&row.coinNumberShow, &row.coinNumber, &row.probabilityWithShipLevel})
                if (!list->empty() && !text::parseFloats(*list, ','))
                    error(FishManager::c_pathFilename,
                          fmt::format("{}: '{}' is not a list of numbers", what, *list));
        }
    }

    // Both are borrowed from the caller and must outlive the checker.
    const std::string& root_;
    ContentErrors& errors_;
    Known known_;
    // The bonus rows in the order read, repeats included, which known_.bonuses no longer shows.
    std::vector<AdditionItem> bonusRows_;
};

}  // namespace

// The checker is a temporary made for each call, so no ids carry over from one root folder to the
// next and its two references stay valid while it runs.
RIPPLE_CONTENT_RULE(metaTables,
                    [](const std::string& root, ContentErrors& errors) { Checker(root, errors).run(); });
