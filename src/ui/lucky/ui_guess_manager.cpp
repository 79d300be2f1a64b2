/*
 * Loads the guess game's tables once at creation and picks the configuration in force for a
 * competition version. onCreated fills the lists that everything else reads, so init has to come
 * after it. init then settles guessCfgId from the player's saved choice or the version's first
 * row, and config turns such an id into a row.
 */
#include "ui/lucky/ui_guess_manager.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

namespace {
// Negative on purpose: config rejects it, so "nothing saved" and a stale id fail the same test in
// init.
constexpr int kNone = -1;
}

void GuessConfig::describe(Type<GuessConfig>& type) {
    type.field("id", &GuessConfig::id);
    type.field("use_itemid", &GuessConfig::use_itemid);
    type.field("use_itemnum", &GuessConfig::use_itemnum);
    type.field("rewarditem_id", &GuessConfig::rewarditem_id);
    type.field("competition_version", &GuessConfig::competition_version);
    type.field("imagepath", &GuessConfig::imagepath);
    type.field("chances", &GuessConfig::chances);
    type.field("fromserver", &GuessConfig::fromserver);
    type.field("ifsavestars", &GuessConfig::ifsavestars);
    type.field("continue_itemid", &GuessConfig::continue_itemid);
    type.field("coutinue_itemnum", &GuessConfig::coutinue_itemnum);
    type.field("ifsingle", &GuessConfig::ifsingle);
}
RIPPLE_TYPE(GuessConfig);

void GuessBroadCastConfig::describe(Type<GuessBroadCastConfig>& type) {
    type.field("id", &GuessBroadCastConfig::id);
    type.field("desc", &GuessBroadCastConfig::desc);
    type.field("itemname", &GuessBroadCastConfig::itemname);
    type.field("itemnum", &GuessBroadCastConfig::itemnum);
    type.field("chance", &GuessBroadCastConfig::chance);
}
RIPPLE_TYPE(GuessBroadCastConfig);

void UIGuessManager::describe(Type<UIGuessManager>& type) {
    type.field("isUseBroadCast", &UIGuessManager::isUseBroadCast);
    type.field("BroadCast_MaxTime", &UIGuessManager::BroadCast_MaxTime);
    type.method("init", &UIGuessManager::init);
}
RIPPLE_TYPE(UIGuessManager);

void UIGuessManager::onCreated() {
    instance = this;
    object().keepAcrossLoads();
    LoadConfigXml();
    isMusicOn = true;
}

void UIGuessManager::onDestroyed() {
    // Clears the shared reference only if it still points here, so a manager created later stays
    // reachable.
    if (instance == this) instance = nullptr;
}

void UIGuessManager::onStart() {
    if (!isUseBroadCast) return;
    // Starts from zero so a repeated start doesn't add the weights twice; weights 5, 10 and 25
    // give 40.
    allchance = 0;
    for (const GuessBroadCastConfig& line : gBroadCastConfigList)
        allchance += static_cast<float>(line.chance);
}

void UIGuessManager::LoadConfigXml() {
    FileUtil::loadConfig(kConfigTable, guessConfigList);
    FileUtil::loadConfig(kColourTable, pmdColorsConfigList);
    FileUtil::loadConfig(kBroadcastTable, gBroadCastConfigList);
}

const GuessConfig* UIGuessManager::config(int id) const {
    return id >= 0 && id < static_cast<int>(guessConfigList.size())
               ? &guessConfigList[static_cast<size_t>(id)]
               : nullptr;
}

void UIGuessManager::MakeCurCompetitionVersionGuessConfigList(int competition_version) {
    // Emptied first, or switching versions would pile up rows. The rows are copies that keep their
    // table ids, so an id taken from here goes to config and is no index into this list.
    curcompetition_version_guessconfigList.clear();
    for (const GuessConfig& c : guessConfigList)
        if (c.competition_version == competition_version) curcompetition_version_guessconfigList.push_back(c);
}

void UIGuessManager::init(int cv) {
    curCompetition_version = cv;
    MakeCurCompetitionVersionGuessConfigList(cv);
    int id = PlayerUtils::GetInt(versionKey(cv), kNone);
    // A saved id that is no position of the table (an update shortened it) counts as none;
    // one still in the table keeps, listed for the version or not.
    if (!config(id)) id = kNone;
    // Relies on a row's id being its table position: if the version's first row is the table's
    // third, 2 is saved and config(2) finds it again.
    if (id == kNone && !curcompetition_version_guessconfigList.empty()) {
        id = curcompetition_version_guessconfigList.front().id;
        PlayerUtils::Save(versionKey(cv), id);
    }
    // With no usable saved id and no row for the version, guessCfgId keeps its earlier value.
    if (id != kNone) guessCfgId = id;
}

void UIGuessManager::CreateXml() {
    SorvikLog::Log("猜大小配置信息");
    // The inner braces make a list of one default-built row, not an empty list.
    FileUtil::writeConfigToFile(kConfigTable, std::vector<GuessConfig>{{}}, false);
    SorvikLog::Log("跑马灯颜色配置信息");
    FileUtil::writeConfigToFile(kColourTable, std::vector<PaoMaDengColorsConfig>{{}}, false);
    SorvikLog::Log("广播信息");
    FileUtil::writeConfigToFile(kBroadcastTable, std::vector<GuessBroadCastConfig>{{}}, false);
}
