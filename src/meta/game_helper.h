// The helper facade every screen uses: the level arithmetic of collectible
// models, lists of models by availability, the payment dispatch `dealPay`,
// per-day counters in the settings store, pooled panels and object pools, and
// small helpers (sprites, sizes, swipes, text parsing).
//
// Level arithmetic of a model d, with L = max(d.getMinLevel(), item level),
// M = levels per rebirth stage, R = rebirths allowed:
//   reborn count  (L − 1) / M, truncated; 0 when M is 0
//   reborn level  M × (reborn count + 1), where the current stage is full
//   ready for rebirth  L ≥ reborn level;  exhausted  reborn count ≥ R
//   at maximum level   L ≥ M × (R + 1)
//
// Payment: a price (`PayConfigItem`) is paid in fragments first, else in the
// first of coins, diamonds, money that it names, and only that one; a deal
// either takes its whole price and reports success to the model and the
// caller, or takes nothing. A shortage reports nothing. Every price is taken
// through `PayPath`. A money price becomes an order in the save (`PayOrders`)
// in the step that asks the host, and waits for `OnPayResult` naming that
// order; an order left open by a killed game is settled when the host answers
// the next launch's question about it. Pay points get their prices from
// `PayConfigTable`.
//
// Main thread only. The pending payment is one slot: a second request
// replaces it.
//
// The level arithmetic, the lists, the payment and the counters are defined
// here, below the screens (the payment asks them through `PayScreens`). The
// part that shows (sprites, sizes, swipes, notices, `isGame`, `s_rect`, pooled
// panels, object pools and item listeners) is defined by the screens, in
// ui/front/game_helper_screens.cpp and game_helper_panels.cpp.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/time.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/pay_config_item.h"
#include "meta/collection/collectible_contracts.h"

class Button;
class Component;
class UiImage;
class SceneObject;
class TemplateRef;
class Text;
class UIBufferHelper;
class UIManager;
template <class T>
class Ref;

/// The payment waiting for a result, for tests and the payment layer.
struct PendingPayment {
    std::optional<PayConfigItem> payItem;
    PayDataPtr payData;
    int toLevel = 0;
    DealReason reason = DealReason::Unlock;
    int count = 0;
    CallBack_Void_B callback;
    PayPosCustom payPos = static_cast<PayPosCustom>(0);
    int orderId = 0;  ///< the money order asked of the host; 0 for none
};

class GameHelper {
public:
    // ------------------------------------------------------------ level arithmetic

    static int getLevel(IPayData& data);
    static int getRebornCount(IPayData& data);
    static int getRebornLevel(IPayData& data);
    static bool isReborn(IPayData& data);
    static bool isRebornMax(IPayData& data);
    static bool isMaxLevel(IPayData& data);

    // ------------------------------------------------------------ model lists (new lists, in `IData` order)

    static std::vector<PayDataPtr> getListAvailableUnlock(IManager& manager);
    static std::vector<PayDataPtr> getListAvailableIsGet(IManager& manager);
    /// Owned and not at maximum level.
    static std::vector<PayDataPtr> getListAvailableUpgrade(IManager& manager);
    /// Owned, not at maximum level and ready for rebirth.
    static std::vector<PayDataPtr> getListAvailableReborn(IManager& manager);
    static bool isUnlockDontPay(IPayData& data);
    static std::vector<PayDataPtr> getListAvailabeleUnlockDontPay(IManager& manager);
    /// Whether the next upgrade can be paid without money, at the price of its pay point.
    static bool isUpgradeDontPay(IPayData& data);
    static std::vector<PayDataPtr> getListAvailabeleUpgradeDontPay(IManager& manager);
    /// The remembered model when it has `id`, whatever its manager; else the
    /// first of `manager` with that id, which is remembered. Null when none.
    static PayDataPtr getDataByItemID(IManager& manager, int id);
    static bool isEmptyCurrent(IManager& manager);
    static PayDataPtr getDataCurrent(IManager& manager);
    /// One entry per current id; null for an id without model.
    static std::vector<PayDataPtr> getDataCurrents(IManager& manager);
    static bool isEmptyCurrents(IManager& manager);
    static DealReason getDataCurrentPayState(IManager& manager);
    static DealReason getDataCurrentsPayState(IManager& manager);
    static std::vector<PayDataPtr> getListDataUnlockPayByFragment(IManager& manager, int fragmentID);
    static std::vector<PayDataPtr> getListDataRebornPayByFragment(IManager& manager, int fragmentID);
    static void initManager(IManager& manager);

    // ------------------------------------------------------------ payment

    /// The payment core. `payItem` null: nothing is paid or reported.
    static void dealPay(const PayConfigItem* payItem, PayDataPtr payData, int toLevel, DealReason reason,
                        PayPosCustom payPos, CallBack_Void_B callback, bool force, int count);
    /// A purchase of a known price; throws std::invalid_argument
    /// "callback 不能为空----" without a callback.
    static void dealPay(int itemID, const PayConfigItem& payItem, PayPosCustom payPos,
                        CallBack_Void_B callback, int payCount, int payLogWantedItemID);
    static void dealPay(const PayConfigItem& payItem, int itemID, int payLog1, int payLog2, PayReason reason,
                        PayPosCustom payPos, CallBack_Void_B callback);
    /// Unlock, upgrade or quick upgrade of a model at its pay point's price.
    static void dealPay(PayDataPtr payData, DealReason reason, PayPosCustom pos, CallBack_Void_B callback);
    /// Pays pay point `payID` for the model; an id without a price pays and reports nothing.
    static void dealPay(PayDataPtr payData, DealReason reason, PayPosCustom pos, int payID, int toLevel,
                        CallBack_Void_B callback);
    /// A purchase of `payCount` of item `itemID` at pay point `payID`'s price;
    /// a pay point without a price buys nothing and answers false.
    static void dealPay(int itemID, int payID, PayPosCustom payPos, CallBack_Void_B callback, int payCount,
                        int payLogWantedItemID);
    /// Settles the money order `orderId` with the host's answer: the goods on
    /// success, the caller's callback when the order is the pending payment.
    /// `payId`, when not 0, must be the order's pay point. An answer for no
    /// open order is dropped.
    static void OnPayResult(bool result, int orderId, int payId);
    /// Asks the host about every order a previous session left open (launch).
    static void settleOpenOrders();
    static void ShowNotOpen();
    static void sendPayLog(const PayDataPtr& payData, DealReason reason, PayPosCustom pos, int toLevel) {}

    static bool isFragmentEnough(const PayConfigItem& payConfig);
    static bool isOnlyFragment(const PayConfigItem& payConfig);
    static bool isOnlyMoney(const PayConfigItem& pci);
    static bool isEnoughCoin(const PayConfigItem& pci);
    static bool isEnoughDiamond(const PayConfigItem& pci);

    // ------------------------------------------------------------ day counters and time stamps (scrambled)

    static void saveCountToday(const std::string& key, int count);
    /// Today's stored count, or `count`; a new local day starts from `count`.
    static int getCountToday(const std::string& key, int count);
    static void saveTimeByKey(const std::string& key, const CalendarTime& time);
    /// The stored stamp; the first read stores `time` (to the second).
    static CalendarTime getTimeByKey(const std::string& key, const CalendarTime& time);
    /// "2026-12-7 " for the local date of now.
    static std::string dayPrefix();
    /// "2026-12-7 9:5:30".
    static std::string timeText(const CalendarTime& time);

    // ------------------------------------------------------------ small helpers

    /// An empty name disables the image; else it shows that sprite.
    static void SetSpriteCustom(UiImage* im, const std::string& st);
    static void SetSpriteCustom(Button* button, const std::string& st);
    /// Fits the image into `size`, keeping its preferred aspect ratio.
    static void setScaleBySize(UiImage& us, glm::vec2 size);
    /// Adds one more handler to the object's swipe listener.
    static void addTouchListener(SceneObject& obj, CallBack_Void callbackLeft, CallBack_Void callbackRight);
    static void addTouchListener(Component& mb, CallBack_Void callbackLeft, CallBack_Void callbackRight);
    /// Part `index` of `data` split at `typeC`, split at `levelC`, element
    /// clamp(level); −1 for an empty text or one that does not parse.
    static int getIntFromString(const std::string& data, int level, int index, char typeC, char levelC);
    static int getIntFromString(const std::string& data, int level, int index, char c);
    /// Inventory items of that tag, owned or not.
    static int getItemCountByTag(const std::string& tag);
    /// 150..155 give 6..1; any other id logs and gives `None`.
    static TypeSkill getTypeSkill(int itemID);
    static bool isGame();
    static bool isChannelMobile() { return true; }
    static int GetIntParam(const std::string& key, int deaultVal) { return deaultVal; }
    /// Writes the downloaded copy of table `path` as `count` copies of `c`, plain
    /// (a developer aid for table templates). Defined in game_helper_write_file.h.
    template <class T>
    static void writeFile(const T& c, const std::string& path, int count);
    /// The interface root's size, read once from the panel manager's rectangle.
    static glm::vec2 s_rect();

    // ------------------------------------------------------------ pooled panels

    /// Shows the panel at depth `z` with scale one.
    static void ShowPanelPoor(UIManager& manager, const std::string& name, int z);
    /// Parks a keep-list or current-state panel; hides (or destroys) any other.
    static void HidePanelPoor(UIManager& manager, const std::string& key, bool isDestroy);
    /// Zero scale, local x 99999, off the stack, still active.
    static void movePanel(UIManager& manager, const std::string& name);
    static void addPoor(UIManager& manager, const std::string& key, const std::vector<std::string>& tempList);
    static void addPoorDontClear(UIManager& manager, const std::vector<std::string>& tempList);
    /// Enters pool state `key`: parks its panels and the keep-list, destroys those of other states.
    static void initPoor(UIManager& manager, const std::string& key);
    static bool isPoorState(UIManager& manger, const std::string& key);
    /// Visible in the pooled sense: scale not zero, active and enabled.
    static bool isOnEnable(const Component& mono);
    static void resetPoorStates();

    // ------------------------------------------------------------ object pools

    static UIBufferHelper& s_bufferHelper();
    static std::vector<Ref<SceneObject>>& getListPoor(const TemplateRef& key);
    /// An active copy of `obj`, the last pooled one when there is one.
    static SceneObject& InstantiateObject(const TemplateRef& obj);
    static void DestroyObject(SceneObject* obj, const TemplateRef& key);
    /// Returns `obj` after `duration` seconds of game time.
    static void DestroyObject(SceneObject* obj, const TemplateRef& key, float duration);
    /// Fills the pool to `number` inactive copies, or empties it when `isClear`.
    static void initPoor(const TemplateRef& obj, int number, bool isClear);

    /// A new `ItemListener` on the label's object, refreshed.
    static void addItemListener(int id, Text& label);
    static void addItemListener(ItemID id, Text& label) { addItemListener(static_cast<int>(id), label); }

    using PendingPay = PendingPayment;
    static const PendingPay& pendingPayment() { return s_pending; }
    /// Forgets the pending payment and the remembered model (a new game, a test).
    static void resetPayment();

private:
    static inline PendingPay s_pending;
    static inline std::weak_ptr<IPayData> s_dataIManagerItem;
    static inline glm::vec2 _rect{0, 0};
};
