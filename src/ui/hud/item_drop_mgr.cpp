/*
 * Decides what the road drops during a run and what an opened box contains. Drops are paced by a
 * window: onUpdate opens it once enough run time has passed, and a successful box or prop roll
 * closes it and moves on to the next interval. Opening a box draws one entry from a weight table
 * and hands the items to the target at once, or, when the player already holds many cards, after a
 * server answer or a timeout, whichever comes first.
 */
#include "ui/hud/item_drop_mgr.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/pay/calls_manager.h"
#include "ui/front/kq_ui_interface.h"

namespace {
constexpr int kCardOdds = 110;      ///< Percent in the first run, falling 10 a run...
constexpr int kCardOddsFloor = 30;  ///< ...to this.
constexpr int kCardOddsStep = 10;
constexpr int kAnyCard = 201;  ///< Stands for one of the cards 201..204.
constexpr int kCardKinds = 4;
constexpr int kCountryVoucher = 2000;   ///< Replaced by the money-prize country's voucher.
constexpr int kCardsBeforeServer = 14;  ///< Cards held above which the server decides.
// One name for starting and stopping the wait, so a new box or a server answer can cancel a
// pending one.
constexpr const char* kDelayRoutine = "GetItemDelay";
constexpr int kCardPickup = 9;        ///< Index of the sea card among the pool's pickups.
constexpr int kFirstPropPickup = 10;  ///< Prop p is pickup p + 10.
}  // namespace

void ItemDropMgr::describe(Type<ItemDropMgr>& type) {
    type.field("delayTime", &ItemDropMgr::delayTime);
    type.field("randomPropTime", &ItemDropMgr::randomPropTime);
    type.field("randomPropProb", &ItemDropMgr::randomPropProb);
    type.field("colllectTreatureProb", &ItemDropMgr::colllectTreatureProb);
    type.field("cardMinDis", &ItemDropMgr::cardMinDis);
    type.field("cardMaxDis", &ItemDropMgr::cardMaxDis);
    type.field("TresureBoxItemTable", &ItemDropMgr::TresureBoxItemTable);
    type.field("TresureBoxItemTableEndless", &ItemDropMgr::TresureBoxItemTableEndless);
    type.field("TresureBoxNumTable", &ItemDropMgr::TresureBoxNumTable);
}
RIPPLE_TYPE(ItemDropMgr);

void ItemDropMgr::onCreated() {
    runGameCount = std::max(SaveStore::current().getInt(kRunCountKey, 0), 0);
    instance = this;
}

void ItemDropMgr::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void ItemDropMgr::onUpdate() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade || !facade->IsGameRunState()) return;
    // With no intervals configured the wait is 0, so the window reopens on the next update of a
    // running game.
    const float interval = randomPropTime.empty() ? 0 : randomPropTime[curRandomPropIndex];
    if (interval <= DynamicData::RunTime() - lastPropTime) nextGenerateProp = true;
}

// ------------------------------------------------------------ the road's questions

void ItemDropMgr::LevelInit() {
    // Each run starts with one box in the saved count, whatever the last run left there.
    setOwnBox(1);
    runGameCount = math::addSaturated(runGameCount, 1);
    hasDropedCard = false;
    // Past the floor more runs change nothing: the count is cut there before it is multiplied.
    const int fallen = std::min(runGameCount, (kCardOdds - kCardOddsFloor) / kCardOddsStep + 1);
    // The count was raised above, so the first run has odds of 110 - 10 = 100 and always allows a
    // card. The second has 90, and from the eighth on the floor of 30 holds.
    canDropCardCurRun = Random::range(0, 100) <= std::max(kCardOdds - kCardOddsStep * fallen, kCardOddsFloor);
    if (ItemDropMgr* m = instance.get()) m->lastPropTime = 0;
    SaveStore::current().setInt(kRunCountKey, runGameCount);
}

bool ItemDropMgr::CanGenerate() {
    const ItemDropMgr* m = instance.get();
    return m && m->nextGenerateProp;
}

// The card is tested first because a drop turned into a card keeps its box or prop fields. Prop 3
// gives pickup 13; a box has no index here and gives -1.
int DropDecision::pickupIndex() const {
    if (card) return kCardPickup;
    return box ? -1 : prop + kFirstPropPickup;
}

// The order matters. No slots returns before any roll, so the window is not used up. A failed box
// roll leaves the window open for the prop roll. The card is asked for last, since asking spends
// the run's only card and must happen only when there is a drop to replace.
DropDecision ItemDropMgr::Decide(int slots) {
    DropDecision drop;
    if (slots <= 0) return drop;
    drop.box = IsDropBox();
    if (!drop.box) drop.prop = IsDropProp();
    if (!drop.box && drop.prop == kNoProp) return drop;
    drop.slot = Random::range(0, slots);
    drop.card = IsReplaceToCard();
    return drop;
}

void ItemDropMgr::closeWindow() {
    nextGenerateProp = false;
    lastPropTime = DynamicData::RunTime();
    // The index stops at the last interval, which then repeats: with three intervals it goes 0, 1,
    // 2, 2. The inner max keeps it at 0 for an empty list.
    curRandomPropIndex = std::min(curRandomPropIndex + 1, std::max(0, int(randomPropTime.size()) - 1));
}

bool ItemDropMgr::IsDropBox() {
    if (!CanGenerate()) return false;
    ItemDropMgr& m = *instance;
    // A value of 30 lets the draws 0 to 29 through. A miss keeps the window open, so the next
    // question rolls again.
    if (Random::range(0, 100) >= m.colllectTreatureProb) return false;
    m.closeWindow();
    return true;
}

int ItemDropMgr::IsDropProp() {
    if (!CanGenerate()) return kNoProp;
    ItemDropMgr& m = *instance;
    const float r = Random::range(0.0f, 1.0f);
    float sum = 0;
    // Running sum over the chances: with 0.2 and 0.3, a draw of 0.45 passes 0.2 and stops at 0.5,
    // giving prop 1. Chances that add up to less than 1 leave room for no prop, and the window
    // then stays open.
    for (int i = 0; i < int(m.randomPropProb.size()); ++i) {
        sum += m.randomPropProb[i];
        if (r <= sum) {
            SorvikLog::Log("随机到道具，时间：", DynamicData::RunTime());
            m.closeWindow();
            return i;
        }
    }
    return kNoProp;
}

bool ItemDropMgr::IsReplaceToCard() {
    if (!canDropCardCurRun || hasDropedCard) return false;
    hasDropedCard = true;
    return true;
}

void ItemDropMgr::AddBox() { setOwnBox(ownBox() + 1); }

// The count is saved as text; a missing or unreadable value reads as 0.
int ItemDropMgr::ownBox() { return text::parseInt(PlayerUtils::GetString(kOwnBoxKey, "0")).value_or(0); }

void ItemDropMgr::setOwnBox(int count) { PlayerUtils::Save(kOwnBoxKey, std::to_string(count)); }

int ItemDropMgr::GetNextCardDistance() const { return Random::range(cardMinDis, cardMaxDis); }

// ------------------------------------------------------------ opening a box

void ItemDropMgr::OpenTresureBox(IOpenTresureBox* value) {
    open(value, TresureBoxDropTable1, TresureBoxItemTable, false);
}
void ItemDropMgr::OpenTresureBoxEndless(IOpenTresureBox* value) {
    open(value, TresureBoxDropTableEndless, TresureBoxItemTableEndless, true);
}
void ItemDropMgr::OpenTresureBoxRed(IOpenTresureBox* value) {
    open(value, TresureBoxDropTableRed, TresureBoxItemTableRed, true);
}
void ItemDropMgr::OpenTresureBoxCalls(IOpenTresureBox* value) {
    open(value, TresureBoxDropTableCalls, TresureBoxItemTableCalls, true);
}

// Picks the weight row by the run's box count: the first limit not below it. With limits 1, 3, 10
// and two boxes that is row 1. The clamp covers a table with fewer rows than limits, but an empty
// table still gives 0, so the caller must test for that before indexing.
int ItemDropMgr::boxRow(const WeightRows& table) const {
    const int boxes = GameDataManager::getVali(G_DataType::Box);
    int row = 0;
    for (int i = 0; i < int(TresureBoxNumTable.size()); ++i)
        if (TresureBoxNumTable[i] >= boxes) {
            row = i;
            break;
        }
    return std::clamp(row, 0, std::max(0, int(table.size()) - 1));
}

void ItemDropMgr::open(IOpenTresureBox* target, const WeightRows& table,
                       const std::vector<std::string>& items, bool countryVoucher) {
    openTresurBoxTarget = target;
    DropItems.assign(3, Item(0));
    // Must be cleared before the draw, because draw() raises it when the server has to be asked.
    waitServerCallback = false;
    if (!table.empty()) DropItems[0] = draw(table[boxRow(table)], items, countryVoucher);
    if (waitServerCallback) {
        // Drops the timer of an earlier box, which would otherwise deliver this box's items too
        // soon.
        stop(kDelayRoutine);
        start(GetItemDelay(), kDelayRoutine);
    } else {
        deliver();
    }
}

// Entries read "id_count": "201_2" is two of one random card from 201 to 204. "0", a malformed
// entry or an index past the list gives the empty item 0.
Item ItemDropMgr::draw(const std::vector<int>& row, const std::vector<std::string>& items,
                       bool countryVoucher) {
    const int index = GetDropItemID(row);
    const std::string entry = index < int(items.size()) ? items[index] : "0";
    SorvikLog::Log("dropItemStr:", entry);
    if (entry == "0") return Item(0);
    const std::vector<std::string_view> parts = text::split(entry, '_');
    if (parts.size() != 2) return Item(0);
    int id = text::parseInt(parts[0]).value_or(0);
    const int count = text::parseInt(parts[1]).value_or(0);
    if (id == kAnyCard) id += Random::range(0, kCardKinds);
    if (countryVoucher && id == kCountryVoucher) id = CallsManager::instance().getCountryID();
    Item item = ItemManager::CloneItem(id, 1);
    item.setCount(count);
    // Tested after the substitutions above, so it sees the final id.
    const bool card = id >= kAnyCard && id < kAnyCard + kCardKinds;
    if (card) {
        int held = 0;
        if (const ItemManager* inventory = ItemManager::instance.get())
            if (const std::vector<Item*>* cards = inventory->getItemsByTag("card"))
                for (const Item* c : *cards) held += c->Count();
        // Copies are added up, not kinds: 14 held cards still deliver at once, 15 wait.
        if (held > kCardsBeforeServer) waitServerCallback = true;
    }
    return item;
}

// Draws 1 to 100 against running sums. With weights 50, 30, 20 a draw of 65 lies above 50 and
// within 80, giving index 1. Whatever the weights leave short of 100 falls to index 0.
int ItemDropMgr::GetDropItemID(const std::vector<int>& row) {
    if (row.empty()) return 0;
    const int r = Random::range(1, 101);
    if (r <= row[0]) return 0;
    int sum = row[0];
    for (int i = 1; i < int(row.size()); ++i) {
        if (sum < r && r <= sum + row[i]) {
            SorvikLog::Log("totalPro:", sum, "targetID:", i);
            return i;
        }
        sum += row[i];
    }
    return 0;
}

void ItemDropMgr::deliver() {
    if (IOpenTresureBox* target = openTresurBoxTarget) target->GetItems(DropItems);
}

Routine ItemDropMgr::GetItemDelay() {
    isClientCallback = false;
    co_await seconds(delayTime);
    // isClientCallback marks the box as answered by either side, so the timeout and the server
    // cannot both deliver.
    if (waitServerCallback && !isClientCallback) {
        isClientCallback = true;
        DropItems[2] = Item(0);
        deliver();
    }
}

void ItemDropMgr::ServerCallback(bool value) {
    // Ignores an answer nobody waits for, or one that comes after the timeout has delivered.
    if (!waitServerCallback || isClientCallback) return;
    stop(kDelayRoutine);
    isClientCallback = true;
    if (!value) DropItems[2] = Item(0);
    deliver();
}
