/*
 * Loads the card table, grants cards with their rewards and presents them in a chain of popups.
 * Ownership is read from the inventory, not kept here; only the collected flag comes from the
 * settings, and it is merged into the rows after each load. The methods that add a card test
 * ownership first, then add it, grant its rewards, save its record and present it.
 */
#include "ui/cards/sea_card_data_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "ui/cards/sea_report_scene.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"

void describe(Enum<CardDataType>& e) {
    e.value("小型鱼", CardDataType::小型鱼)
        .value("大型鱼", CardDataType::大型鱼)
        .value("虾蟹类", CardDataType::虾蟹类)
        .value("海兽类", CardDataType::海兽类)
        .value("乌贼类", CardDataType::乌贼类);
}

void SeaCardData::describe(Type<SeaCardData>& type) {
    type.field("itemID", &SeaCardData::itemID);
    type.field("Icon", &SeaCardData::Icon);
    type.field("IconBlack", &SeaCardData::IconBlack);
    type.field("CardType", &SeaCardData::CardType);
    type.field("Describe", &SeaCardData::Describe);
    type.field("Quality", &SeaCardData::Quality);
    type.field("Star", &SeaCardData::Star);
    type.field("FirstRewards", &SeaCardData::FirstRewards);
    type.field("Rewards", &SeaCardData::Rewards);
}
RIPPLE_TYPE(SeaCardData);

void SeaCardDataManager::describe(Type<SeaCardDataManager>&) {}
RIPPLE_TYPE(SeaCardDataManager);

namespace {

// "1_50,2_100" gives 50 of item 1 and 100 of item 2. An entry such as "1_50_3" has three numbers,
// so it alone is dropped and the rest still count. The card id serves only the warning.
std::vector<ItemData> parsePairs(std::string_view texts, int cardId) {
    std::vector<ItemData> list;
    if (texts.empty()) return list;
    for (std::string_view entry : text::split(texts, ',')) {
        auto numbers = text::parseInts(entry, '_');
        if (!numbers || numbers->size() != 2) {
            Log::w(fmt::format("SeaCardCfg {}: reward '{}' is not 'id_count'; left out", cardId, entry));
            continue;
        }
        list.emplace_back((*numbers)[0], (*numbers)[1]);
    }
    return list;
}

int countOf(int id) {
    ItemManager* items = ItemManager::instance.get();
    // An id the inventory does not know counts as 0. Without an item manager all counts are 0, so
    // every card looks new.
    return items && items->find(id) ? items->GetItem(id).Count() : 0;
}

std::string saveKey(int id) { return std::string(SeaCardDataManager::CardDatasSaving) + std::to_string(id); }

}  // namespace

// ---------------------------------------------------------------- one card

void SeaCardData::Init() {
    _firstRewardDatas = parsePairs(FirstRewards, itemID);
    _rewardDatas = parsePairs(Rewards, itemID);
}

const std::vector<ItemData>& SeaCardData::firstRewardDatas() {
    // An unset optional means not parsed yet, while an empty list means no rewards, so a card
    // without rewards is not parsed again on each call. Init fills both lists and replaces what
    // earlier returned references point to.
    if (!_firstRewardDatas) Init();
    return *_firstRewardDatas;
}

const std::vector<ItemData>& SeaCardData::rewardDatas() {
    if (!_rewardDatas) Init();
    return *_rewardDatas;
}

Item SeaCardData::Iitem() const {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemID) : Item(itemID);
}

int SeaCardData::Count() const { return countOf(itemID); }

std::string SeaCardData::describeText() const {
    std::string out;
    for (size_t i = 0; i < Describe.size(); ++i) {
        // A backslash followed by n becomes one line break, and the extra step of i keeps the n
        // out of the text. A backslash before anything else, or at the very end, is copied as it
        // is.
        if (Describe[i] == '\\' && i + 1 < Describe.size() && Describe[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += Describe[i];
        }
    }
    return out;
}

// ---------------------------------------------------------------- loading and saving

void SeaCardDataManager::onCreated() {
    // Set before the table is loaded, because the reload callback finds the manager through
    // Instance.
    Instance = Ref<SeaCardDataManager>(*this);
    if (!object().parent()) object().keepAcrossLoads();
    LoadCfg();
    ReadCardDatas();
}

void SeaCardDataManager::onQuit() { SaveCardDatas(); }

void SeaCardDataManager::LoadCfg() {
    // Clearing the list ends the life of its rows, so pointers from GetCardData and the list
    // queries must not be kept across a reload.
    cardDatasList.clear();
    // The callback captures nothing and looks the manager up when it runs, so it holds no pointer
    // that could outlive this object.
    FileUtil::loadConfig(CN_FILE, cardDatasList, [](const std::string& name) {
        if (SeaCardDataManager* manager = Instance.get()) manager->OnCfgUpdateResult(name);
    });
    if (cardDatasList.empty()) Log::w("SeaCardCfg: no rows; no sea card can be won");
    for (SeaCardData& card : cardDatasList) {
        // Only a warning: a row outside the range stays in the list and can still be found and
        // granted.
        if (!CheckCard(card.itemID))
            Log::w(fmt::format("SeaCardCfg: card {} lies outside 4000..4999", card.itemID));
        // Parsing now reports malformed rewards at load time instead of at the first grant.
        card.Init();
    }
}

void SeaCardDataManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName != CN_FILE) return;
    LoadCfg();
    // The flags the player collected survive the reload.
    ReadCardDatas();
}

void SeaCardDataManager::ReadCardDatas() {
    // Only the flag is taken over; the saved count is not used, as Count() asks the inventory.
    for (SeaCardData& card : cardDatasList) card.beRewardGet = ReadCardData(card.itemID).beRewardGet;
}

CardSaveData SeaCardDataManager::ReadCardData(int ID) const {
    CardSaveData data;
    SaveStore& store = SaveStore::current();
    const std::string key = saveKey(ID);
    if (!store.hasKey(key)) return data;
    const std::string saved = store.getString(key);  // the parts below view into it
    auto parts = text::split(saved, '_');
    // "3_1" reads as count 3 with the flag set. A lone "3" leaves the flag false, and a part that
    // is not a number reads as 0.
    data.Count = text::parseInt(parts[0]).value_or(0);
    if (parts.size() >= 2) data.beRewardGet = text::parseInt(parts[1]).value_or(0) != 0;
    return data;
}

void SeaCardDataManager::SaveCardData(const SeaCardData& cardData) {
    // Puts the record in the store without calling its save(); SaveCardDatas does that once, after
    // all rows.
    SaveStore::current().setString(saveKey(cardData.itemID),
                                   fmt::format("{}_{}", cardData.Count(), cardData.beRewardGet ? 1 : 0));
}

void SeaCardDataManager::SaveCardDatas() {
    for (const SeaCardData& card : cardDatasList) SaveCardData(card);
    SaveStore::current().save();
}

int SeaCardDataManager::GetSeaCardInGame() const { return PlayerUtils::GetInt(kFoundInGameKey, 0); }

void SeaCardDataManager::setGetSeaCardInGame(int value) { PlayerUtils::Save(kFoundInGameKey, value); }

// ---------------------------------------------------------------- queries

bool SeaCardDataManager::CheckHasCard(int ID) const { return countOf(ID) >= 1; }

// Returns a pointer into cardDatasList, null for an unknown id. If two rows share an id, the first
// one wins.
SeaCardData* SeaCardDataManager::GetCardData(int ID) {
    for (SeaCardData& card : cardDatasList)
        if (card.itemID == ID) return &card;
    return nullptr;
}

std::vector<SeaCardData*> SeaCardDataManager::GetCardsByType(CardDataType type) {
    std::vector<SeaCardData*> list;
    for (SeaCardData& card : cardDatasList)
        if (card.CardType == type) list.push_back(&card);
    return list;
}

std::vector<SeaCardData*> SeaCardDataManager::GetGoldCards() {
    std::vector<SeaCardData*> list;
    for (SeaCardData& card : cardDatasList)
        if (card.Quality == SeaCardData::kGoldQuality) list.push_back(&card);
    return list;
}

bool SeaCardDataManager::CheckVedioRewardCard() {
    // Writes out the whole table on each call, so this is too heavy to run every frame.
    Console::info("Cards: {}", table::write(cardDatasList));
    for (const SeaCardData& card : cardDatasList)
        if (!CheckHasCard(card.itemID)) return true;
    return false;
}

int SeaCardDataManager::GetResultRewardCard() {
    if (cardDatasList.empty()) return 0;
    std::vector<int> quality1, unowned;
    for (const SeaCardData& card : cardDatasList) {
        if (card.Quality != SeaCardData::kRunQuality) continue;
        quality1.push_back(card.itemID);
        if (!CheckHasCard(card.itemID)) unowned.push_back(card.itemID);
    }
    if (quality1.empty()) return cardDatasList.front().itemID;
    if (unowned.empty()) return quality1.front();
    // The upper bound is exclusive: three unowned cards give index 0, 1 or 2.
    return unowned[static_cast<size_t>(Random::range(0, static_cast<int>(unowned.size())))];
}

// ---------------------------------------------------------------- granting

void SeaCardDataManager::AddCard(int ID, int) {
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(ID, 1);
}

std::vector<ItemData> SeaCardDataManager::AddCardDataReward(SeaCardData& data, bool beFirst) {
    std::vector<ItemData> granted;
    ItemManager* items = ItemManager::instance.get();
    if (beFirst) {
        for (const ItemData& reward : data.firstRewardDatas()) {
            // A fresh entry carries the mark, so the row's own parsed list stays unmarked.
            ItemData first(reward.itemID, reward.count);
            first.firstTag = true;
            granted.push_back(first);
            if (items) items->AddItem(reward.itemID, reward.count);
        }
    }
    // With first rewards "1_50" and ordinary rewards "2_100", a first grant returns 50 of item 1,
    // marked, then 100 of item 2, unmarked. A later grant returns only the second.
    for (const ItemData& reward : data.rewardDatas()) {
        if (items) items->AddItem(reward.itemID, reward.count);
        granted.push_back(reward);
        if (reward.itemID == 2)
            IAPRequest::SendCoinConsume(false, reward.count, CoinChangeReason::CoinAdd_SeaCard);
        if (reward.itemID == 1)
            IAPRequest::SendCoinConsume(true, reward.count, CoinChangeReason::CoinAdd_SeaCard);
    }
    data.beRewardGet = true;
    // Saved at each grant rather than only on quitting. Callers that add the card do so
    // beforehand, so the count written here includes it.
    SaveCardData(data);
    return granted;
}

void SeaCardDataManager::AddSeaCard(int cardId, bool firstSeaCard) {
    SeaCardData* card = GetCardData(cardId);
    if (!card) {
        // Nothing to grant it with: the card itself is not added either.
        Log::w(fmt::format("sea card {} is not in SeaCardCfg; nothing added", cardId));
        return;
    }
    // Read before AddCard; afterwards the card would count as owned and a new one would miss its
    // first-time rewards.
    const bool owned = CheckHasCard(cardId);
    AddCard(cardId);
    std::vector<ItemData> granted = AddCardDataReward(*card, firstSeaCard || !owned);
    // firstSeaCard forces the first-time rewards and the report even for an owned card, but the
    // new-card tip still depends on ownership alone.
    present(cardId, !owned || firstSeaCard, !owned, std::move(granted), nullptr);
}

void SeaCardDataManager::PresentBoxCard(int cardId, bool isNew) {
    SeaCardData* card = GetCardData(cardId);
    if (!card) return;
    // Whether the card is new has to come from the caller: it is already in the inventory, so
    // CheckHasCard could not tell.
    std::vector<ItemData> granted = AddCardDataReward(*card, isNew);
    present(cardId, isNew, isNew, std::move(granted), nullptr);
}

void SeaCardDataManager::ShowSeaCardByGameResult(int, std::function<void()> endBack) {
    // Cleared before the early return, so the counter does not stay pending when there is no card
    // to present.
    setGetSeaCardInGame(0);
    const int id = GetResultRewardCard();
    SeaCardData* card = GetCardData(id);
    if (!card) {
        Log::w("SeaCardCfg has no cards; a run's card grants nothing");
        // No popup will open to run endBack later, so it is called here to let the caller go on.
        if (endBack) endBack();
        return;
    }
    const bool isNew = !CheckHasCard(id);
    AddCard(id);
    std::vector<ItemData> granted = AddCardDataReward(*card, true);
    // The report is shown for every run card, while the tip appears only for one not owned before.
    present(id, true, isNew, std::move(granted), std::move(endBack));
}

void SeaCardDataManager::present(int cardId, bool report, bool isNew, std::vector<ItemData> granted,
                                 std::function<void()> done) {
    // The card itself first, then what it granted; `done` runs when the last popup closes.
    auto popup = [cardId, isNew, granted = std::move(granted), done = std::move(done)]() mutable {
        // Both closures move their captures out, so each may run only once; a second run would
        // find no rewards and no callback to pass on.
        UIGetRewardShow::Show(cardId, [granted = std::move(granted), done = std::move(done)]() mutable {
            UIGetRewardShow::Show(std::move(granted), false, 0, std::move(done), true, AdType::video);
        });
        // Runs as soon as the card's popup has been requested, so the tip belongs to the card and
        // not to the rewards shown after it.
        if (isNew) UIGetRewardShow::SetTip(kNewCardTip);
    };
    // With a report, the popups wait as its callback; otherwise they start at once.
    if (report)
        SeaReportScenePanel::Show(cardId, std::move(popup));
    else
        popup();
}
