// Sea cards: collectible cards of sea creatures, inventory items 4000 to
// 4999. A card sits in one album tab and has a quality: 1 is found in runs,
// 2 ("gold") in special treasure boxes. Gaining a card grants its first-time
// rewards when it is new and its ordinary rewards every time, then presents
// it (the sea report, the card, the rewards).
//
// Table "SeaCardCfg". Settings: "CardDatasSaving" + id (plain, "count_flag",
// flag 1 once the card's rewards were collected) and "GetSeaCardInGame"
// (scrambled, cards found in runs and not yet presented).
//
// A component of the loading scene, kept across loads when at the root (the
// last created is `Instance`). It loads the table and the flags when created,
// and writes the flags when the game quits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "meta/collection/item_data.h"

/// The album tabs.
enum class CardDataType : int { 小型鱼 = 1, 大型鱼 = 2, 虾蟹类 = 3, 海兽类 = 4, 乌贼类 = 5 };
void describe(Enum<CardDataType>& e);

/// One row of "SeaCardCfg".
struct SeaCardData {
    static void describe(Type<SeaCardData>& type);

    static constexpr int kRunQuality = 1;
    static constexpr int kGoldQuality = 2;

    int itemID = 0;
    std::string Icon;       ///< sprite when owned
    std::string IconBlack;  ///< sprite while not owned
    CardDataType CardType = CardDataType::小型鱼;
    std::string Describe;  ///< "\n" written as two characters stands for a line break
    int Quality = kRunQuality;
    int Star = 0;              ///< not read
    std::string FirstRewards;  ///< "id_count" joined by ","; empty for none
    std::string Rewards;       ///< the same, granted every time
    bool beRewardGet = false;  ///< from the settings, not the table

    /// Parses both reward lists; a pair that does not parse is logged and left out.
    void Init();
    const std::vector<ItemData>& firstRewardDatas();
    const std::vector<ItemData>& rewardDatas();
    Item Iitem() const;
    int Count() const;
    /// `Describe` with its "\n" pairs turned into line breaks.
    std::string describeText() const;

private:
    std::optional<std::vector<ItemData>> _firstRewardDatas;
    std::optional<std::vector<ItemData>> _rewardDatas;
};

struct CardSaveData {
    int ID = 0;
    int Count = 0;
    bool beRewardGet = false;
};

class SeaCardDataManager : public Component {
public:
    static void describe(Type<SeaCardDataManager>& type);

    static inline Ref<SeaCardDataManager> Instance;
    static constexpr std::string_view CN_FILE = "SeaCardCfg";
    static constexpr std::string_view CardDatasSaving = "CardDatasSaving";
    static constexpr std::string_view kFoundInGameKey = "GetSeaCardInGame";
    static constexpr int kFirstCard = 4000;
    static constexpr int kLastCard = 4999;

    /// Set by the run result when it presents a run's card; the hub points at
    /// the album once and clears it.
    static inline bool beTeachSeaCardBtn = false;

    std::vector<SeaCardData> cardDatasList;

    static bool CheckCard(int ID) { return ID >= kFirstCard && ID <= kLastCard; }
    bool CheckHasCard(int ID) const;
    SeaCardData* GetCardData(int ID);
    std::vector<SeaCardData*> GetCardsByType(CardDataType type);
    std::vector<SeaCardData*> GetGoldCards();
    /// Logs the table; true while some card is not owned.
    bool CheckVedioRewardCard();
    void AddCard(int ID, int addN = 1);
    /// Grants the card's rewards (the first-time ones when `beFirst`) and
    /// returns them, first-time ones marked.
    std::vector<ItemData> AddCardDataReward(SeaCardData& data, bool beFirst);
    /// Adds one card with its rewards and presents it.
    void AddSeaCard(int cardId, bool firstSeaCard);
    /// A card a box added when it was collected: grants its rewards (the
    /// first-time ones when `isNew`) and presents it, adding no card.
    void PresentBoxCard(int cardId, bool isNew);
    /// Grants the one card a run earns, with its first-time rewards, clears
    /// the found counter and presents it; `endBack` runs at the end.
    void ShowSeaCardByGameResult(int cardNum, std::function<void()> endBack);
    /// A random quality 1 card not owned; the first quality 1 card when all
    /// are; the table's first card when it has no quality 1 card; 0 for an
    /// empty table.
    int GetResultRewardCard();

    int GetSeaCardInGame() const;
    void setGetSeaCardInGame(int value);

    void LoadCfg();
    void OnCfgUpdateResult(const std::string& cfgName);
    void ReadCardDatas();
    CardSaveData ReadCardData(int ID) const;
    void SaveCardDatas();
    void SaveCardData(const SeaCardData& cardData);

protected:
    void onCreated() override;
    void onQuit() override;

private:
    /// The sea report, the card (marked new when `isNew`), then the granted list; `done` at the end.
    void present(int cardId, bool report, bool isNew, std::vector<ItemData> granted,
                 std::function<void()> done);

public:
    /// The line under a card seen for the first time.
    static constexpr const char* kNewCardTip = "新发现！图鉴里多了一位海洋朋友";
};
