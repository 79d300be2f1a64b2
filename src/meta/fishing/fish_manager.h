// The fish kinds of the fishing run: table "FishAttr", one row per kind with
// its item (1199 + its fish number), coin values and catch chances per ship
// level, and a market price range. The manager also keeps each kind's market
// state and the catches of the current run.
//
// Settings (scrambled): "fish_price_" + item, "fish_price_previous_" + item
// (ints, default the kind's lowest price), "fish_weigh_" + item (float, the
// weight held, default 0) and "FishManager_fishCount" (the shoal counter,
// default 1, shared with `FishCountManager`).
//
// Made and loaded on first use of `instance()`; an update reloads the table.
// Catches live in memory only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

struct ModelGamePoor;

/// One row of "FishAttr".
struct FishConfig {
    static void describe(Type<FishConfig>& type);

    static constexpr int kFirstFishItem = 1200;

    int itemID = kFirstFishItem;
    int fishID = 0;                        ///< number in the fishing run, from 1
    float lengthMin = 40, lengthMax = 50;  ///< not used
    float weightMin = 40, weightMax = 50;  ///< not used
    std::string coinNumberShow;            ///< ints, one per ship level
    std::string coinNumber;                ///< ints, one per ship level
    int priceMin = 0;
    int priceMax = 0;                      ///< exclusive
    int Quality = 0;                       ///< stars in the market
    std::string probabilityWithShipLevel;  ///< chances 0..1, one per ship level

    /// The entry of ship level `level` (from 1); 0 for an empty text, a level
    /// outside the entries or an entry that does not parse.
    int getCoinNumberShowByLevel(int level) const;
    int getCoinNumberByLevel(int level) const;
    float getProbalityByShipLevel(int level) const;

    int getCurrentPrice() const;
    void setCurrentPrice(int price) const;
    int getPreviousPrice() const;
    void setPreviousPrice(int price) const;
    float weight() const;
    /// Stores the weight held, then tells the manager's listeners.
    void setWeight(float value) const;
    Item Iitem() const;
    void init() {}
};

/// One fish caught in the current run.
struct FishData {
    int itemID = 0;
    float weight = 0;
    float length = 0;

    void init(int id) {
        itemID = id;
        weight = 0;
        length = 0;
    }
    /// The kind's row; null when the table lacks it.
    const FishConfig* FfishConfig() const;
};

class FishManager {
public:
    static constexpr std::string_view c_pathFilename = "FishAttr";
    static constexpr std::string_view kShoalCounterKey = "FishManager_fishCount";

    static FishManager& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    const FishConfig* getFishConfigByItemID(int id) const;
    const FishConfig* getFishConfigByFishID(int id) const;
    int getItemIDByFishID(int id) const;
    std::vector<const FishConfig*> getFishConfigList() const;

    /// New market prices: each kind's current price becomes its previous one.
    void randomFishPrice();

    using Listener = std::function<void()>;
    int addListener(Listener listener);
    void removeListener(int id);
    void upgradeWeight();

    std::map<int, std::vector<FishData>>& getFishDataData() { return m_dictFishData; }
    void clearFishData() { m_dictFishData.clear(); }
    /// Null before the first catch of that kind.
    const std::vector<FishData>* getFishDataListByItemID(int itemID) const;
    /// Records one catch of fish number `index`.
    void addFishData(int index);

    static int s_fishCount();
    static void setFishCount(int value);
    /// Counts one more shoal chance; true at chances 1, 3, 6, 7 and 10.
    static bool game_isShoalOfFish();

    /// Fish number → the loaded fish models and their pool sizes.
    std::map<int, ModelGamePoor> getAllModelForGame() const;
    /// The same from "ModelAttr" and "Fish/" templates, for a run scene
    /// started on its own; empty inside the game.
    std::map<int, ModelGamePoor> getAllModelForGameNotRun() const;

private:
    FishManager() = default;

    OrderedMap<int, FishConfig> m_dictFish;
    std::map<int, Listener> m_callback;
    int nextListener_ = 1;
    std::map<int, std::vector<FishData>> m_dictFishData;
};
