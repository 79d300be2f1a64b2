// The contracts through which every collectible kind (roles, pets, riders,
// companions, ships, weapons, hats, backpacks, outfits, gift packages, VIP
// levels) is listed, priced, unlocked and upgraded. The kinds implement them
// in their own folders; the helper facade and the screens only call them.
// Nothing here knows a screen.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/callbacks.h"
#include "foundation/items/item_id.h"
#include "meta/game_helper_enums.h"

class Item;
class SceneObject;

/// Raised by a contract member that a kind leaves out (see `IManager`).
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

/// Something the inventory holds: its count and level live in `Iitem()`.
class IItemData {
public:
    virtual ~IItemData() = default;
    /// The inventory item of the model (a copy; read `Level()` and `Count()` from it).
    virtual Item Iitem() const = 0;
};

/// One item a deal grants: `count` of `itemId`, raised to at least `level`.
struct DealGood {
    int itemId = 0;
    int count = 0;
    int level = 0;
};

/// One collectible model that can be unlocked, upgraded and reborn.
class IPayData : public IItemData {
public:
    /// The items `dealSuccess` grants for `reason` when the deal is nothing but items (a
    /// package), so that a payment can keep them until it is settled; empty otherwise.
    virtual std::vector<DealGood> dealGoods(DealReason) { return {}; }
    /// Applies a paid deal: unlocks the model or brings it to `toLevel`. Called
    /// once per payment, after the price is taken; never with `Intelligent`.
    virtual void dealSuccess(DealReason reason, int toLevel) = 0;
    virtual int getPayConfigIDUnlock() = 0;
    /// Pay point of the upgrade from `level`.
    virtual int getPayConfigIDUpgradeByLevel(int level) = 0;
    virtual int getPayConfigIDQuickReborn() = 0;
    /// Pay point of the upgrade to the end of the current stage.
    virtual int getPayConfigIDQuickUpgrade() = 0;
    /// Levels per rebirth stage.
    virtual int getMaxLevel() = 0;
    /// Level of a newly unlocked model.
    virtual int getMinLevel() = 0;
    virtual bool isGet() = 0;
    /// Rebirths allowed.
    virtual int getRebornMaxCount() = 0;
};

class IPropertyData {
public:
    virtual ~IPropertyData() = default;
    /// Property number `index` of the model at `level`.
    virtual int getPropertyDataByLevel(int level, int index) = 0;
};

/// Models are shared: a manager may replace its list while a screen or a
/// pending payment still holds one.
using PayDataPtr = std::shared_ptr<IPayData>;

/// The manager of one collectible kind. A kind with one selection answers
/// `ICurrentIDs` with `NotImplementedError`, a kind with several slots
/// answers `ICurrentID` so; callers use only what their kind implements.
class IManager {
public:
    virtual ~IManager() = default;
    /// Every model of the kind in the kind's own order.
    virtual std::vector<PayDataPtr> IData() = 0;
    /// The selected model's item id; −1 for none.
    virtual int ICurrentID() { throw NotImplementedError("ICurrentID"); }
    virtual void setICurrentID(int) { throw NotImplementedError("ICurrentID"); }
    /// Selected ids of a kind with several slots; −1 marks an empty slot.
    virtual std::vector<int> ICurrentIDs() { throw NotImplementedError("ICurrentIDs"); }
    virtual void setICurrentIDs(const std::vector<int>&) { throw NotImplementedError("ICurrentIDs"); }
    /// The manager's text form, for logs.
    virtual std::string toString() const { return "IManager"; }
};

/// What the helper asks of the application's interface side.
class UIInf {
public:
    virtual ~UIInf() = default;
    virtual SceneObject* getPanel(const std::string& panelName) = 0;
    virtual void ShowAlertTip(const std::string& message) = 0;
    virtual void showNotePanel(NOTE_FROM from, NOTE_REASON reason, const std::string& data) = 0;
    virtual void ShowPanel(const std::string& panelName, int depth) = 0;
};

/// Receives the items of a drop.
class IOpenTresureBox {
public:
    virtual ~IOpenTresureBox() = default;
    virtual void GetItems(const std::vector<Item>& itemArr) = 0;
    virtual void SendCardToServer() = 0;
};

/// The answer of a payment confirmation dialog.
class OnConfirmPaymentListener {
public:
    virtual ~OnConfirmPaymentListener() = default;
    virtual void OnCancel() = 0;
    virtual void OnConfirm() = 0;
};

/// A request to spend a currency, answered through `onResult`.
class OnCostCurrencyListener {
public:
    virtual ~OnCostCurrencyListener() = default;
    virtual void OnCost(int reqCode, ItemID itemId, int requestCount, const std::string& message,
                        CallBack_Void_B onResult) = 0;
};

using Callback_IPayData_V = std::function<PayDataPtr()>;
