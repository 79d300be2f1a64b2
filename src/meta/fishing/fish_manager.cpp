/*
 * Holds the fish table in memory and answers lookups by item or by fish number, while prices, held
 * weights and the shoal counter live in the player settings, not in the rows. The setters of a row
 * can therefore be const, and a table reload leaves the market state as it was. Catches go through
 * addFishData into lists per item, which stay until clearFishData. The model getters join the rows
 * with model data and key the result by fish number.
 */
#include "meta/fishing/fish_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/game_model_helper.h"
#include "meta/game_helper.h"

void FishConfig::describe(Type<FishConfig>& type) {
    type.field("itemID", &FishConfig::itemID);
    type.field("fishID", &FishConfig::fishID);
    type.field("lengthMin", &FishConfig::lengthMin);
    type.field("lengthMax", &FishConfig::lengthMax);
    type.field("weightMin", &FishConfig::weightMin);
    type.field("weightMax", &FishConfig::weightMax);
    type.field("coinNumberShow", &FishConfig::coinNumberShow);
    type.field("coinNumber", &FishConfig::coinNumber);
    type.field("priceMin", &FishConfig::priceMin);
    type.field("priceMax", &FishConfig::priceMax);
    type.field("Quality", &FishConfig::Quality);
    type.field("probabilityWithShipLevel", &FishConfig::probabilityWithShipLevel);
}
RIPPLE_TYPE(FishConfig);

namespace {

/// Entry `level − 1` of a "," list; empty when the level lies outside it.
std::string_view entryOf(std::string_view list, int level) {
    if (list.empty() || level < 1) return {};
    auto parts = text::split(list, ',');
    // Levels count from 1 and parts from 0: level 2 of "5,8,12" gives "8", and level 4 exceeds the
    // three parts and gives an empty view, which the getters below turn into 0.
    return static_cast<size_t>(level) <= parts.size() ? parts[static_cast<size_t>(level - 1)]
                                                      : std::string_view{};
}

// These names lead to values already saved, for example "fish_price_1200". With a changed prefix
// the price getters would fall back to priceMin and the weight to 0.
std::string priceKey(int item) { return "fish_price_" + std::to_string(item); }
std::string previousKey(int item) { return "fish_price_previous_" + std::to_string(item); }
std::string weightKey(int item) { return "fish_weigh_" + std::to_string(item); }

constexpr int kShoalChances[] = {1, 3, 6, 7, 10};

}  // namespace

// ---------------------------------------------------------------- one kind

int FishConfig::getCoinNumberShowByLevel(int level) const {
    return text::parseInt(entryOf(coinNumberShow, level)).value_or(0);
}

int FishConfig::getCoinNumberByLevel(int level) const {
    return text::parseInt(entryOf(coinNumber, level)).value_or(0);
}

float FishConfig::getProbalityByShipLevel(int level) const {
    return text::parseFloat(entryOf(probabilityWithShipLevel, level)).value_or(0.0f);
}

int FishConfig::getCurrentPrice() const { return PlayerUtils::GetInt(priceKey(itemID), priceMin); }
void FishConfig::setCurrentPrice(int price) const { PlayerUtils::Save(priceKey(itemID), price); }
int FishConfig::getPreviousPrice() const { return PlayerUtils::GetInt(previousKey(itemID), priceMin); }
void FishConfig::setPreviousPrice(int price) const { PlayerUtils::Save(previousKey(itemID), price); }
float FishConfig::weight() const { return PlayerUtils::GetFloat(weightKey(itemID), 0); }

void FishConfig::setWeight(float value) const {
    PlayerUtils::Save(weightKey(itemID), value);
    // The weight is saved first, so a listener that calls weight() reads the new value.
    FishManager::instance().upgradeWeight();
}

Item FishConfig::Iitem() const {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemID) : Item(itemID);
}

const FishConfig* FishData::FfishConfig() const {
    return FishManager::instance().getFishConfigByItemID(itemID);
}

// ---------------------------------------------------------------- the manager

FishManager& FishManager::instance() {
    static FishManager manager;
    // The load runs once, when this second static is initialised on the first call; later calls
    // skip straight to the return.
    static const bool loaded = (manager.LoadConfig(), true);
    (void)loaded;
    return manager;
}

void FishManager::LoadConfig() {
    // Clearing destroys the rows, so a pointer obtained from one of the lookups must not be kept
    // across a reload.
    m_dictFish.clear();
    std::vector<FishConfig> rows;
    FileUtil::loadConfig(c_pathFilename, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("FishAttr: no rows; there are no fish");
    for (FishConfig& row : rows) {
        // A row outside what the game can count (a damaged or hostile update) is left out whole.
        constexpr int kMostFish = 10'000, kMostPrice = 100'000'000;
        // A priceMax at or below priceMin passes this check, because randomFishPrice then settles
        // on priceMin instead of drawing.
        if (row.fishID < 1 || row.fishID > kMostFish || row.priceMin < 0 || row.priceMin > kMostPrice ||
            row.priceMax < 0 || row.priceMax > kMostPrice) {
            Log::w(fmt::format("FishAttr: item {} (fish {}, price {} to {}) is out of range; left out",
                               row.itemID, row.fishID, row.priceMin, row.priceMax));
            continue;
        }
        if (m_dictFish.contains(row.itemID)) {
            Log::w(fmt::format("FishAttr: item {} twice; the first row counts", row.itemID));
            continue;
        }
        // Fish 1 belongs to item 1200, fish 2 to 1201, and so on. addFishData computes the item by
        // this rule without asking the table: if item 1203 were fish 5, its catches would be
        // recorded under 1204. Such a row is still kept, since prices and lookups by item work
        // without the rule.
        if (row.itemID != FishConfig::kFirstFishItem - 1 + row.fishID)
            Log::w(fmt::format("FishAttr: item {} is fish {}; catches of it are not found", row.itemID,
                               row.fishID));
        m_dictFish.set(row.itemID, row);
    }
}

void FishManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_pathFilename) LoadConfig();
}

const FishConfig* FishManager::getFishConfigByItemID(int id) const { return m_dictFish.find(id); }

const FishConfig* FishManager::getFishConfigByFishID(int id) const {
    // The table is keyed by item, so this is a scan in table order; if two rows share a fish
    // number, the first one found is returned.
    for (const auto& [item, row] : m_dictFish)
        if (row.fishID == id) return &row;
    return nullptr;
}

int FishManager::getItemIDByFishID(int id) const {
    const FishConfig* row = getFishConfigByFishID(id);
    return row ? row->itemID : -1;
}

std::vector<const FishConfig*> FishManager::getFishConfigList() const {
    std::vector<const FishConfig*> list;
    for (const auto& [item, row] : m_dictFish) list.push_back(&row);
    return list;
}

void FishManager::randomFishPrice() {
    for (const auto& [item, row] : m_dictFish) {
        // The old price must be saved before the new one is drawn, or both would end up equal.
        // Until the first draw both getters return priceMin.
        row.setPreviousPrice(row.getCurrentPrice());
        // The upper bound is exclusive: 100 and 120 give 100 to 119. An empty range, such as 100
        // and 100, skips the draw.
        row.setCurrentPrice(row.priceMax > row.priceMin ? Random::range(row.priceMin, row.priceMax)
                                                        : row.priceMin);
    }
}

int FishManager::addListener(Listener listener) {
    // Ids rise from 1 and are not handed out again after a removal, so a late removeListener
    // cannot hit a newer listener.
    const int id = nextListener_++;
    m_callback[id] = std::move(listener);
    return id;
}

void FishManager::removeListener(int id) { m_callback.erase(id); }

void FishManager::upgradeWeight() {
    // Copied: a listener may remove itself.
    std::map<int, Listener> listeners = m_callback;
    // Since the pass walks the copy, a listener removed by an earlier one is still called this
    // time, and one added meanwhile waits for the next pass. Empty functions are skipped because
    // calling one throws.
    for (auto& [id, listener] : listeners)
        if (listener) listener();
}

const std::vector<FishData>* FishManager::getFishDataListByItemID(int itemID) const {
    auto list = m_dictFishData.find(itemID);
    return list == m_dictFishData.end() ? nullptr : &list->second;
}

void FishManager::addFishData(int index) {
    FishData data;
    // Fish number 3 becomes item 3 + 1200 - 1 = 1202.
    data.init(index + FishConfig::kFirstFishItem - 1);
    // The first catch of a kind creates its list, and each further catch appends an entry, so the
    // size of the list is the number caught.
    m_dictFishData[data.itemID].push_back(data);
}

int FishManager::s_fishCount() { return PlayerUtils::GetInt(kShoalCounterKey, 1); }

void FishManager::setFishCount(int value) { PlayerUtils::Save(kShoalCounterKey, value); }

bool FishManager::game_isShoalOfFish() {
    const int n = s_fishCount();
    // The count is moved on whatever the answer. A stored 3 becomes 4 while 3 is compared, giving
    // true; from 11 on the answer stays false.
    setFishCount(n + 1);
    for (int chance : kShoalChances)
        if (chance == n) return true;
    return false;
}

std::map<int, ModelGamePoor> FishManager::getAllModelForGame() const {
    std::map<int, ModelGamePoor> pools;
    GameModelHelper* models = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Fish);
    if (!models) return pools;
    const auto& configs = GameModelHelper::getAllModelConfig();
    for (const auto& [item, model] : models->getAllModel()) {
        const FishConfig* row = getFishConfigByItemID(item);
        if (!row || !model) continue;
        auto config = configs.find(item);
        // Models whose item has no fish row, or that are null, were passed over above. A model
        // without a config entry gets a pool size of 1.
        pools[row->fishID] =
            ModelGamePoor{model, config != configs.end() ? config->second.cachePoorNumber : 1};
    }
    return pools;
}

std::map<int, ModelGamePoor> FishManager::getAllModelForGameNotRun() const {
    std::map<int, ModelGamePoor> pools;
    if (GameHelper::isGame()) return pools;
    std::vector<ModelConfig> configs;
    FileUtil::loadConfig(GameModelHelper::c_pathName, configs);
    for (const ModelConfig& config : configs) {
        const FishConfig* row = getFishConfigByItemID(config.ItemID);
        if (!row) continue;
        // Model rows for items outside the fish table are skipped; if two items share a fish
        // number, the later one replaces the earlier.
        pools[row->fishID] = ModelGamePoor{TemplateRef("Fish/" + config.modelName), config.cachePoorNumber};
    }
    return pools;
}
