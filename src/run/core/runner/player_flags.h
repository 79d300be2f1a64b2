// The player's per-run flags and counters that many parts of the run read:
// double coins, shield, magnet, rides, bosses beaten, the run's coins (held
// disguised), the items spent. One on the run scene; `Init` clears it at
// every run start. The play count lives in the settings store.
#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"

template <class T>
class Type;

class PlayerFlags : public Component {
public:
    static void describe(Type<PlayerFlags>& type);
    /// The one in the run scene; set when it is created.
    static inline Ref<PlayerFlags> instance;

    /// Settings key of the play count (plain).
    static constexpr std::string_view kPlayGameNumKey = "playGameNum";
    /// Runs below this count make a newbie.
    static constexpr int kNewbieRuns = 3;

    int disCheck = 0;
    bool isPre1000 = false;
    int resurectCount = 0;
    OrderedMap<int, Item> costItems;  ///< items spent in the run, by item id
    std::string startTime;            ///< "yyyy-MM-dd HH:mm:ss"
    bool isRideShark = false;
    bool isShield = false;
    bool isMagnet = false;
    bool isDoubleCoin = false;
    int beatBossCount = 0;
    std::optional<Item> acquiredToyCard;  ///< card won in the run; empty when none
    int acquiredToyCardDistance = 0;

    /// Clears everything for a new run.
    void Init();
    int singleRoundCoin() const;
    void setSingleRoundCoin(int coins);
    /// Runs played, kept under "playGameNum"; storing saves at once.
    static int PlayGameNum();
    static void setPlayGameNum(int count);
    /// One game more, held at the largest int.
    static void countPlayedGame();
    static bool isNewbie() { return PlayGameNum() < kNewbieRuns; }
    void AddCostItem(int itemID, int num);

    /// The stored form of the coins (the count minus a fixed offset).
    int storedCoins() const { return _singleRoundCoin; }

private:
    void onCreated() override;
    void onDestroyed() override;
    int _singleRoundCoin = 0;
};
