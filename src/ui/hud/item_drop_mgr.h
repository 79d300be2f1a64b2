// The extra pickups of the road's coin lines and pickup groups: a treasure
// box, one of three props, or once a run a sea card in their place. Drops are
// paced by windows that open at growing intervals of run time. Counts runs
// across launches (a card is likelier in the first runs) and holds the tables
// that turn an opened treasure box into its content.
//
// The road asks through the static operations, which answer "no drop"
// without an instance. One manager per run scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/items/item.h"

template <class T>
class Type;
class IOpenTresureBox;

/// What a coin line or pickup group puts in one of its slots.
struct DropDecision {
    int slot = -1;  ///< -1: no drop.
    bool box = false;
    int prop = -1;      ///< 0..2 when a prop drops.
    bool card = false;  ///< The drop turns into a sea card.
    /// The object pool's pickup index of a prop or card; -1 for a box.
    int pickupIndex() const;
};

class ItemDropMgr : public Component {
public:
    static void describe(Type<ItemDropMgr>& type);
    static inline Ref<ItemDropMgr> instance;
    static constexpr std::string_view kRunCountKey = "ero2Cas";  ///< Plain int.
    static constexpr std::string_view kOwnBoxKey = "ownBox";     ///< Scrambled text.
    static constexpr int kNoProp = -1;

    using WeightRows = std::vector<std::vector<int>>;

    float delayTime = 2;                                 ///< Game seconds an open waits for the server.
    std::vector<float> randomPropTime{30, 60, 90, 120};  ///< Seconds between drop windows; the last repeats.
    std::vector<float> randomPropProb{0.33f, 0.333f, 0.33f};  ///< Props 0..2; the rest is no prop.
    float lastPropTime = 0;                                   ///< Run time of the last drop, seconds.
    int curRandomPropIndex = 0;
    int colllectTreatureProb = 5;  ///< Percent: a window becomes a box.
    static constexpr int kCardMinDis = 1000, kCardMaxDis = 2000;
    int cardMinDis = kCardMinDis;
    int cardMaxDis = kCardMaxDis;
    std::vector<std::string> TresureBoxItemTable{"0", "2_50", "2_100", "2_200", "2_500", "2_1000"};
    std::vector<std::string> TresureBoxItemTableEndless{"0",     "2_50",   "2_100", "2001_1",
                                                        "2_250", "2001_2", "2001_3"};
    std::vector<std::string> TresureBoxItemTableRed{"0", "2_50", "2_100", "2_200", "2_500", "2_1000"};
    std::vector<std::string> TresureBoxItemTableCalls{"0", "2_50", "2_100", "2_200", "2_500", "2_1000"};
    std::vector<int> TresureBoxNumTable{5, 10, 15, 20, 25, 9999};  ///< Boxes collected, one bound a row.
    WeightRows TresureBoxDropTable1{{0, 60, 40, 0, 0, 0},   {0, 50, 40, 10, 0, 0},   {0, 40, 30, 20, 10, 0},
                                    {0, 30, 20, 30, 20, 0}, {0, 20, 20, 30, 20, 10}, {0, 0, 10, 30, 30, 30}};
    WeightRows TresureBoxDropTableEndless{{0, 100, 0, 0, 0, 0, 0},     {0, 50, 40, 10, 0, 0, 0},
                                          {0, 40, 30, 20, 10, 0, 0},   {0, 20, 20, 30, 20, 10, 0},
                                          {0, 20, 20, 20, 20, 10, 10}, {0, 0, 10, 20, 20, 30, 20}};
    WeightRows TresureBoxDropTableRed = WeightRows(6, {100, 0, 0, 0, 0, 0});
    WeightRows TresureBoxDropTableCalls = WeightRows(6, {100, 0, 0, 0, 0, 0});

    static inline bool hasDropedCard = false;
    static inline int runGameCount = 0;  ///< Runs started on this device.
    static inline bool canDropCardCurRun = false;
    bool nextGenerateProp = false;  ///< A drop window is open.
    bool waitServerCallback = false;
    bool isClientCallback = false;
    std::vector<Item> DropItems{Item(0), Item(0), Item(0)};  ///< Entry 0 holds the content; empty ids are 0.

    // ---- the road's questions
    static void LevelInit();
    static bool IsDropBox();
    /// 0..2, or `kNoProp`.
    static int IsDropProp();
    static bool IsReplaceToCard();
    static bool CanGenerate();
    /// The questions in the road's order for a layout of `slots` positions:
    /// a box, else a prop; either lands on a uniform slot and may become a card.
    static DropDecision Decide(int slots);
    static void AddBox();
    static int ownBox();
    static void setOwnBox(int count);
    static int GetBoxCount() { return ownBox(); }
    int GetNextCardDistance() const;
    int CardMinDistance() const { return cardMinDis; }
    int CardMaxDistance() const { return cardMaxDis; }

    // ---- opening a box; the target must outlive the open (up to `delayTime`)
    void OpenTresureBox(IOpenTresureBox* value);
    void OpenTresureBoxEndless(IOpenTresureBox* value);
    void OpenTresureBoxRed(IOpenTresureBox* value);
    void OpenTresureBoxCalls(IOpenTresureBox* value);
    /// The server's decision on a card content; ignored unless an open waits.
    void ServerCallback(bool value);
    /// A weighted index of `row` (weights in percent).
    static int GetDropItemID(const std::vector<int>& row);
    /// The row of `table` for the boxes collected in this run.
    int boxRow(const WeightRows& table) const;
    void OnGotPackageListData() {}
    void CallGame() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    void closeWindow();
    void open(IOpenTresureBox* target, const WeightRows& table, const std::vector<std::string>& items,
              bool countryVoucher);
    Item draw(const std::vector<int>& row, const std::vector<std::string>& items, bool countryVoucher);
    void deliver();
    Routine GetItemDelay();

    IOpenTresureBox* openTresurBoxTarget = nullptr;
};
