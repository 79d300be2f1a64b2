/*
 * Loads two config tables, single lines and dialogues made of line ids, and answers whether a
 * dialogue has been seen. Initialize() has to run before lookups find rows; a later config update
 * reloads just the table it names. Seen marks live in PlayerUtils, not in the tables, so a reload
 * leaves them alone.
 */
#include "meta/levels/speak_system.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void SpeakItem::describe(Type<SpeakItem>& type) {
    type.field("ID", &SpeakItem::ID);
    type.field("headIcon", &SpeakItem::headIcon);
    type.field("messeage", &SpeakItem::messeage);
    type.field("appearWay", &SpeakItem::appearWay);
    type.field("time", &SpeakItem::time);
    type.field("name", &SpeakItem::name);
    type.field("soundID", &SpeakItem::soundID);
}
RIPPLE_TYPE(SpeakItem);

// speaksList is absent here because init() derives it from speaks.
void SpeakModelLevel::describe(Type<SpeakModelLevel>& type) {
    type.field("ID", &SpeakModelLevel::ID);
    type.field("UILevelID", &SpeakModelLevel::UILevelID);
    type.field("speaks", &SpeakModelLevel::speaks);
    type.field("onlyOne", &SpeakModelLevel::onlyOne);
    type.field("Background", &SpeakModelLevel::Background);
}
RIPPLE_TYPE(SpeakModelLevel);

// "11_12_x" gives {11, 12}: a part that is no integer is skipped. Clearing first keeps a second
// call from doubling the list.
void SpeakModelLevel::init() {
    speaksList.clear();
    if (speaks.empty()) return;
    for (std::string_view part : text::split(speaks, '_'))
        if (auto id = text::parseInt(text::trim(part))) speaksList.push_back(*id);
}

// ---------------------------------------------------------------- the tables

SpeakSystem& SpeakSystem::instance() {
    static SpeakSystem system;
    return system;
}

void SpeakSystem::Initialize() {
    loadItems();
    loadModels();
}

void SpeakSystem::loadItems() {
    std::vector<SpeakItem> rows;
    FileUtil::loadConfig(c_speak_attrs_name, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("speaksItemsAttrs: no rows; dialogues have no lines");
    // Cleared after the rows are read, and even when there are none, so rows dropped from the
    // config vanish. Pointers from getSpeakItem() must not be kept across a reload.
    m_dicSpeakItems.clear();
    for (SpeakItem& row : rows) m_dicSpeakItems.set(row.ID, row);
}

void SpeakSystem::loadModels() {
    std::vector<SpeakModelLevel> rows;
    FileUtil::loadConfig(c_speak_model_level_name, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("speakModelLevels: no rows; there are no dialogues");
    m_dicSpeakModel.clear();
    for (SpeakModelLevel& row : rows) {
        row.init();
        m_dicSpeakModel.set(row.ID, row);
    }
}

void SpeakSystem::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_speak_attrs_name) loadItems();
    if (cfgName == c_speak_model_level_name) loadModels();
}

// Id 2001 without a key gives "speak_system_level2001"; a caller's key replaces the id altogether,
// so dialogues given the same key share one mark.
std::string SpeakSystem::seenKey(int id, const std::string& key) {
    return key.empty() ? std::string(kSeenKey) + std::to_string(id) : key;
}

bool SpeakSystem::isVisit(int id, const std::string& key) const {
    const SpeakModelLevel* dialogue = getSpeakModelLevel(id);
    if (!dialogue) return true;
    // A repeatable dialogue is never reported as seen, even when visit() has stored its mark.
    return dialogue->onlyOne && PlayerUtils::GetInt(seenKey(id, key), 0) == 1;
}

void SpeakSystem::visit(int id, const std::string& key) { PlayerUtils::Save(seenKey(id, key), 1); }
