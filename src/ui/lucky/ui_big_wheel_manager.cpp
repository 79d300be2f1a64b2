/*
 * Loads the lucky wheel's five tables, indexes the wheels by id and chooses the wheel that the
 * next opening shows. onCreated() loads everything and resets stored flags; a later table update
 * arrives at OnCfgUpdateResult(), which loads just the named table again. Either init() takes the
 * wheels of one version, picks an id and stores it, and wheel() turns such an id into its record.
 * Stars and prizes are kept in PlayerUtils under keys built from the wheel id, so the records
 * carry no progress.
 */
#include "ui/lucky/ui_big_wheel_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

namespace {
const std::string kPrizePrefix = "BigWheel.rewarditemid_";
constexpr int kDefaultPrize = 1;
}  // namespace

void BigWheelConfig::describe(Type<BigWheelConfig>& type) {
    type.field("id", &BigWheelConfig::id);
    type.field("use_payconfigs", &BigWheelConfig::use_payconfigs);
    type.field("competition_version", &BigWheelConfig::competition_version);
    type.field("results", &BigWheelConfig::results);
    type.field("chancesid", &BigWheelConfig::chancesid);
    type.field("fromserver", &BigWheelConfig::fromserver);
    type.field("ifsingle", &BigWheelConfig::ifsingle);
    type.field("rewarditem_id", &BigWheelConfig::rewarditemElement);
}

// Reads the store on each call, so copies of a record, such as those in the current version's
// list, also see a newly saved prize. A wheel with no saved prize offers item 1.
int BigWheelConfig::rewarditem_id() const {
    return PlayerUtils::GetInt(kPrizePrefix + std::to_string(id), kDefaultPrize);
}

void BigWheelConfig::setRewarditem_id(int itemId) const {
    PlayerUtils::Save(kPrizePrefix + std::to_string(id), itemId);
}

void BigWheelChanceConfig::describe(Type<BigWheelChanceConfig>& type) {
    type.field("id", &BigWheelChanceConfig::id);
    type.field("chances", &BigWheelChanceConfig::chances);
}

void BigWheelBroadCastConfig::describe(Type<BigWheelBroadCastConfig>& type) {
    type.field("id", &BigWheelBroadCastConfig::id);
    type.field("desc", &BigWheelBroadCastConfig::desc);
    type.field("itemname", &BigWheelBroadCastConfig::itemname);
    type.field("itemnum", &BigWheelBroadCastConfig::itemnum);
    type.field("chance", &BigWheelBroadCastConfig::chance);
    type.field("competition_version", &BigWheelBroadCastConfig::competition_version);
}

void CompetitionConfig::describe(Type<CompetitionConfig>& type) {
    type.field("competition_id", &CompetitionConfig::competition_id);
    type.field("freeitem_ids", &CompetitionConfig::freeitem_ids);
    type.field("freeitem_needNums", &CompetitionConfig::freeitem_needNums);
    type.field("buystar_payid", &CompetitionConfig::buystar_payid);
}

void UIBigWheelManager::describe(Type<UIBigWheelManager>& type) {
    type.field("isClearAllStars", &UIBigWheelManager::isClearAllStars);
    type.field("isUseBroadCast", &UIBigWheelManager::isUseBroadCast);
    type.field("BroadCast_MaxTime", &UIBigWheelManager::BroadCast_MaxTime);
    type.method("clearAllStars", &UIBigWheelManager::clearAllStars);
    type.order(-20);  // before the music manager takes its audio source
}
RIPPLE_TYPE(UIBigWheelManager);
RIPPLE_TYPE(BigWheelConfig);
RIPPLE_TYPE(BigWheelChanceConfig);
RIPPLE_TYPE(BigWheelBroadCastConfig);
RIPPLE_TYPE(CompetitionConfig);

// ---------------------------------------------------------------- life

void UIBigWheelManager::onCreated() {
    instance = this;
    object().keepAcrossLoads();
    loadWheels();
    load(kChanceTable, bigWheelChanceConfigList);
    load(kColourTable, bwdColorsConfigList);
    load(kBroadcastTable, bwBroadCastConfigList);
    load(kCompetitionTable, competitionConfigList);
    // Needs the competition table loaded above. It runs only at creation, so a later update of the
    // table leaves the flags as they are.
    for (const CompetitionConfig& c : competitionConfigList)
        PlayerUtils::Save("BigWheelManager." + std::to_string(c.competition_id) + ".Hint", "0");
    if (isClearAllStars) clearAllStars();
}

void UIBigWheelManager::onDestroyed() {
    if (instance == this) instance = nullptr;
}

template <class T>
void UIBigWheelManager::load(std::string_view name, T& rows) {
    // The callback can outlive this component, so it holds a Ref and does nothing once the manager
    // is gone.
    Ref<UIBigWheelManager> self(this);
    FileUtil::loadConfig(name, rows, [self](const std::string& cfg) {
        if (self) self->OnCfgUpdateResult(cfg);
    });
}

void UIBigWheelManager::loadWheels() {
    load(kWheelTable, bigWheelConfigList);
    // A record carrying its prize stores it at once; one without keeps the stored prize.
    for (BigWheelConfig& w : bigWheelConfigList) {
        // kNoElement is INT_MIN, so a prize id of 0 or -1 in the table still counts as present and
        // is stored.
        if (w.rewarditemElement != BigWheelConfig::kNoElement) w.setRewarditem_id(w.rewarditemElement);
        w.rewarditemElement = BigWheelConfig::kNoElement;
    }
    // Rebuilt from nothing because a reload can move or drop records. With ids 5, 7, 5 the
    // dictionary gets 5 at 0 and 7 at 1; the third record is logged and cannot be found by id.
    bigWheelConfigDict.clear();
    for (size_t i = 0; i < bigWheelConfigList.size(); ++i)
        if (!bigWheelConfigDict.emplace(bigWheelConfigList[i].id, i).second)
            Log::w(fmt::format("{}: wheel {} repeated; the first record is kept", kWheelTable,
                               bigWheelConfigList[i].id));
}

void UIBigWheelManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kWheelTable)
        loadWheels();
    else if (cfgName == kChanceTable)
        load(kChanceTable, bigWheelChanceConfigList);
    else if (cfgName == kColourTable)
        load(kColourTable, bwdColorsConfigList);
    else if (cfgName == kBroadcastTable)
        load(kBroadcastTable, bwBroadCastConfigList);
    else if (cfgName == kCompetitionTable)
        load(kCompetitionTable, competitionConfigList);
}

// ---------------------------------------------------------------- choosing

const BigWheelConfig* UIBigWheelManager::wheel(int id) const {
    // The pointer leads into bigWheelConfigList, which a table reload rewrites, so look the wheel
    // up again instead of keeping it.
    const auto found = bigWheelConfigDict.find(id);
    return found == bigWheelConfigDict.end() ? nullptr : &bigWheelConfigList[found->second];
}

void UIBigWheelManager::MakeCurCompetitionVersionBigWheelConfigList(int competition_version) {
    // Holds copies: after a table reload this list keeps the old records until the next init().
    curcompetition_version_bigwheelconfigList.clear();
    for (const BigWheelConfig& w : bigWheelConfigList)
        if (w.competition_version == competition_version)
            curcompetition_version_bigwheelconfigList.push_back(w);
}

void UIBigWheelManager::takeFreeItems(int cv) {
    // A version without a record keeps the lists of the last version prepared.
    if (cv < 0 || cv >= static_cast<int>(competitionConfigList.size())) return;
    // cv is a position here, not a competition_id: cv 2 takes the third record.
    const CompetitionConfig& c = competitionConfigList[static_cast<size_t>(cv)];
    freeitemidList = lucky::numbersOrEmpty(c.freeitem_ids, "freeitem_ids");
    freeitemuseNumList = lucky::numbersOrEmpty(c.freeitem_needNums, "freeitem_needNums");
}

// Draws among the version's wheels whose prize is not held or may be won again. When none is left,
// the version, reward count and free-item lists have already been updated, but bigWheelCfgId and
// its saved copy keep their former values. The type of the third argument selects the overload:
// init(1, 5, true) draws a wheel of version 1, while init(1, 5, 1) looks for prize 5.
bool UIBigWheelManager::init(int cv, int rewardNums, bool clearStar) {
    curCompetition_version = cv;
    RewardNums = rewardNums;
    MakeCurCompetitionVersionBigWheelConfigList(cv);
    takeFreeItems(cv);
    std::vector<int> candidates;
    for (const BigWheelConfig& w : curcompetition_version_bigwheelconfigList)
        if (lucky::held(w.rewarditem_id()) < 1 || w.ifsingle != "Y") candidates.push_back(w.id);
    if (candidates.empty()) {
        SorvikLog::Error("玩家奖品都获得了，无法随机显示");
        return false;
    }
    // The upper bound is exclusive: three candidates draw position 0, 1 or 2. The empty case has
    // to be handled before this.
    bigWheelCfgId = candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
    PlayerUtils::Save("BigWheelCompetitionVersion." + std::to_string(cv), bigWheelCfgId);
    if (clearStar) PlayerUtils::Save("BigWheelManager." + std::to_string(bigWheelCfgId), 0);
    return true;
}

// Chooses by prize instead of by chance. It returns true even when no wheel offers the prize,
// leaves gathered stars alone and does not check whether the prize is already held.
bool UIBigWheelManager::init(int cv, int rewarditemid, int rewardNums) {
    curCompetition_version = cv;
    RewardNums = rewardNums;
    MakeCurCompetitionVersionBigWheelConfigList(cv);
    bigWheelCfgId = GetBigWheelCfgId(cv, rewarditemid);
    PlayerUtils::Save("BigWheelCompetitionVersion." + std::to_string(cv), bigWheelCfgId);
    takeFreeItems(cv);
    return true;
}

// Searches the full wheel list, so cv need not be the current version, and compares the stored
// prize. The first match in table order wins.
int UIBigWheelManager::GetBigWheelCfgId(int cv, int rewarditemid) const {
    for (const BigWheelConfig& w : bigWheelConfigList)
        if (w.competition_version == cv && w.rewarditem_id() == rewarditemid) return w.id;
    // Callers use 0 like an ordinary id; wheel() finds nothing for it unless the table has a wheel
    // 0.
    return 0;
}

// ---------------------------------------------------------------- stars

void UIBigWheelManager::clearAllStars() {
    for (const BigWheelConfig& w : bigWheelConfigList) PlayerUtils::Save(w.starsKey(), 0);
}

void UIBigWheelManager::clearStars(int cv, int rewarditemid) {
    PlayerUtils::Save("BigWheelManager." + std::to_string(GetBigWheelCfgId(cv, rewarditemid)), 0);
}

// ---------------------------------------------------------------- default files

void UIBigWheelManager::CreateXml() {
    BigWheelConfig w;
    // The prize lives in the store, so the record alone would carry only kNoElement. This takes
    // the stored prize of wheel 0, or 1 when there is none.
    w.rewarditemElement = w.rewarditem_id();
    SorvikLog::Log("转盘配置信息");
    FileUtil::writeConfigToFile(kWheelTable, std::vector<BigWheelConfig>{w}, false);
    SorvikLog::Log("转盘每颗星时不同的概率配置信息");
    // The inner braces make one default record, so the list written is not empty.
    FileUtil::writeConfigToFile(kChanceTable, std::vector<BigWheelChanceConfig>{{}}, false);
    SorvikLog::Log("转盘灯颜色配置信息");
    FileUtil::writeConfigToFile(kColourTable, std::vector<BigWheelDengColorsConfig>{{}}, false);
    SorvikLog::Log("转盘广播信息");
    FileUtil::writeConfigToFile(kBroadcastTable, std::vector<BigWheelBroadCastConfig>{{}}, false);
}

void UIBigWheelManager::CreateCompetitionXml() {
    SorvikLog::Log("赛事版本配置信息");
    FileUtil::writeConfigToFile(kCompetitionTable, std::vector<CompetitionConfig>{{}}, false);
}
