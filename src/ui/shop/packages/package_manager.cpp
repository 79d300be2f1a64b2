/*
 * Turns the package table into rows that can be sold, and grants a row's contents when it is paid
 * for. LoadConfig fills a map of shared rows; popups fetch one with getPackage and hand it to the
 * pay helper, which works with it through the IPayData methods. Ids, counts and levels are
 * separate comma lists matched by position, so ownership, the granting and the goods list all
 * depend on those lists staying aligned. The manager also opens the popup that belongs to a
 * package id.
 */
#include "ui/shop/packages/package_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/shop/packages/ui_package_basic.h"
#include "ui/shop/packages/ui_package_offer.h"

void PackageConfigUI::describe(Type<PackageConfigUI>& type) {
    type.field("itemID", &PackageConfigUI::itemID);
    type.field("GiftItemID", &PackageConfigUI::GiftItemID);
    type.field("GiftItemCount", &PackageConfigUI::GiftItemCount);
    type.field("GiftLevel", &PackageConfigUI::GiftLevel);
    type.field("unlockPayID", &PackageConfigUI::unlockPayID);
}
RIPPLE_TYPE(PackageConfigUI);

namespace {

// An entry that does not parse is dropped and the later ones move up: "5,x,7" gives {5, 7}. Ids
// and levels are matched by index, so both lists must parse in full to stay aligned.
std::vector<int> lenientInts(std::string_view texts) {
    std::vector<int> list;
    if (texts.empty()) return list;
    for (std::string_view part : text::split(texts, ','))
        if (auto value = text::parseInt(part)) list.push_back(*value);
    return list;
}

// An item the inventory does not know, or a missing manager, gives a bare Item built from the id,
// so callers can read its fields without a test.
Item inventoryItem(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(id) ? items->GetItem(id) : Item(id);
}

// Zero stands for an unknown item as well as for one not held, so isGet treats both as missing.
int countOf(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(id) ? items->GetItem(id).Count() : 0;
}

int levelOf(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(id) ? items->GetItem(id).Level() : 0;
}

}  // namespace

// ---------------------------------------------------------------- one package

std::vector<int> PackageConfigUI::getGiftItemID() const { return lenientInts(GiftItemID); }

std::vector<int> PackageConfigUI::getGiftItemCount() const {
    // One count per content item: a count that does not parse grants none of it.
    std::vector<int> list;
    if (GiftItemCount.empty()) return list;
    for (std::string_view part : text::split(GiftItemCount, ',')) {
        auto value = text::parseInt(part);
        if (!value) Log::w(fmt::format("PackageAttr {}: count '{}' is no number; read as 0", itemID, part));
        // A bad entry becomes 0 instead of being dropped, so that later counts keep their places:
        // "2,x,1" gives {2, 0, 1}.
        list.push_back(value.value_or(0));
    }
    return list;
}

std::vector<int> PackageConfigUI::getGiftItemLevel() const { return lenientInts(GiftLevel); }

Item PackageConfigUI::Iitem() const { return inventoryItem(itemID); }

// For an ordinary package the first missing or too low item decides. With ids "1,305" and levels
// "0,3", item 1 is skipped and item 305 must be held at level 3 or higher. A missing level entry
// asks for 0. A row with no contents, or with skipped kinds only, counts as owned.
bool PackageConfigUI::isGet() {
    if (itemID == kLuckyPackage) return false;
    if (itemID == kFifthPackage) return countOf(itemID) > 0;
    const std::vector<int> ids = getGiftItemID();
    const std::vector<int> levels = getGiftItemLevel();
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        // Skipped contents have no say in ownership, so a player who has spent the coins of a
        // package still owns it.
        if (id == 1 || id == 2 || inventoryItem(id).tag == "fragment") continue;
        const int level = i < levels.size() ? levels[i] : 0;
        if (countOf(id) < 1 || levelOf(id) < level) return false;
    }
    return true;
}

void PackageConfigUI::dealSuccess(DealReason reason, int) {
    if (reason != DealReason::Unlock) {
        SorvikLog::Error("packageconfig 支付出现异常");
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    const std::vector<int> ids = getGiftItemID();
    const std::vector<int> counts = getGiftItemCount();
    const std::vector<int> levels = getGiftItemLevel();
    std::string message = "恭喜您";
    for (size_t i = 0; i < ids.size(); ++i) {
        // An item without a count entry is still passed to AddItem and upgraded, but with a count
        // of 0.
        const int count = i < counts.size() ? counts[i] : 0;
        items->AddItem(ids[i], count);
        const int level = i < levels.size() ? levels[i] : 0;
        // The level is read after AddItem, so it includes what was just added. The maximum keeps a
        // better item from being lowered: held at 4 with a row level of 2, it is asked to go to 4.
        items->UpgradeItemTo(ids[i], std::max(levelOf(ids[i]), level));
        message += fmt::format("获得 {}X{}\n", inventoryItem(ids[i]).name, count);
    }
    if (UIManager* ui = UIManager::instance.get())
        ui->showAlertTip(itemID == kPetPackage ? "购买成功" : message);
    // Stores the package's count again and announces it, so screens refresh.
    items->AddItem(itemID, 0);
}

// Uses the same lists, index pairing and zero defaults as dealSuccess, so a change to what a
// package grants has to be made in both methods.
std::vector<DealGood> PackageConfigUI::dealGoods(DealReason reason) {
    std::vector<DealGood> goods;
    if (reason != DealReason::Unlock) return goods;
    const std::vector<int> ids = getGiftItemID();
    const std::vector<int> counts = getGiftItemCount();
    const std::vector<int> levels = getGiftItemLevel();
    for (size_t i = 0; i < ids.size(); ++i)
        goods.push_back({ids[i], i < counts.size() ? counts[i] : 0, i < levels.size() ? levels[i] : 0});
    // The package's own count is stored again so that screens refresh.
    goods.push_back({itemID, 0, 0});
    return goods;
}

int PackageConfigUI::s_isShowSpecialText() { return GameHelper::GetIntParam("packagePayConfig", 0); }

namespace {
constexpr int kSpecialBuyText = 1;
constexpr int kSpecialNoPrice = 2;
}  // namespace

std::string PackageConfigUI::buyCaption(const std::string& own) {
    const int special = s_isShowSpecialText();
    return special == kSpecialBuyText || special == kSpecialNoPrice ? std::string("立即领取") : own;
}

std::string PackageConfigUI::priceLine(const std::string& format, float price) {
    return s_isShowSpecialText() == kSpecialNoPrice ? std::string() : text::format(format, price);
}

int PackageConfigUI::s_isShowDoubleWindow() {
    return GameHelper::GetIntParam("packagePayConfigPopWindow", 0);
}

// ---------------------------------------------------------------- the manager

PackageManager& PackageManager::instance() {
    static PackageManager manager;
    // The comma expression runs the load once, after the manager has been constructed. Calling
    // instance() again on the same thread while this first load is running would re-enter a static
    // initializer, which C++ leaves undefined.
    static const bool loaded = (manager.LoadConfig(), true);
    (void)loaded;
    return manager;
}

void PackageManager::init1() { GameHelper::initManager(*this); }

void PackageManager::LoadConfig() {
    m_dictPackage.clear();
    // The model list follows the table: one built before an update would
    // keep offering the old rows, or none.
    _IData.clear();
    _IDataBuilt = false;
    std::vector<PackageConfigUI> rows;
    FileUtil::loadConfig(c_pathFilename, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("PackageAttr: no rows; no package is offered");
    for (PackageConfigUI& row : rows) {
        // The test comes before the row is moved from, so the log message can still read it.
        if (m_dictPackage.contains(row.itemID)) {
            Log::w(fmt::format("PackageAttr: package {} twice; the first row counts", row.itemID));
            continue;
        }
        // Moving a row only copies its integer fields, so row.itemID is the right key whichever
        // argument is evaluated first. Shared ownership lets an open popup keep its row after a
        // reload has cleared the map.
        m_dictPackage.set(row.itemID, std::make_shared<PackageConfigUI>(std::move(row)));
    }
}

void PackageManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_pathFilename) LoadConfig();
}

std::shared_ptr<PackageConfigUI> PackageManager::getPackage(int itemID) const {
    const auto* row = m_dictPackage.find(itemID);
    return row ? *row : nullptr;
}

std::vector<PayDataPtr> PackageManager::IData() {
    // A flag is tested instead of the list being empty, so an empty table is not walked again at
    // each request. The list is returned by value, and a caller's copy outlives a reload.
    if (!_IDataBuilt) {
        _IDataBuilt = true;
        for (const auto& [id, row] : m_dictPackage) _IData.push_back(row);
    }
    return _IData;
}

void PackageManager::ShowRandom() {
    std::vector<PayDataPtr> open = GameHelper::getListAvailableUnlock(*this);
    if (open.empty()) return;
    // With three open packages the call is range(0, 3) and the index must be 0, 1 or 2, so the
    // upper bound has to be exclusive. The early return above keeps the range from being empty.
    const PayDataPtr& pick = open[static_cast<size_t>(Random::range(0, static_cast<int>(open.size())))];
    ShowRandom1(pick->Iitem().itemId);
}

void PackageManager::ShowRandom1(int itemID) { showPopup(itemID, PayPosCustom::背包界面); }

// The table alone does not make a package open: a new package id needs a case here too, or the
// request ends without a popup.
void PackageManager::showPopup(int itemID, PayPosCustom payPos) {
    switch (itemID) {
        case 120:
            UIPackageRole::Show(payPos);
            break;
        case 121:
            UIPackageCompanion::Show(payPos);
            break;
        case 122:
            UIPackagePet::Show(payPos);
            break;
        case PackageConfigUI::kLuckyPackage:
            UIPackageLucky::Show(payPos);
            break;
        case PackageConfigUI::kFifthPackage:
            UIPackageFifth::Show(payPos);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- pushes

std::string PackagePushManage::s_stringPush() {
    // The remote text parameter answers its default, which is none.
    return {};
}

void PackagePushManage::Show(TypePos) {
    const std::string push = s_stringPush();
    if (!push.empty()) initItem(push);
}

void PackagePushManage::initItem(std::string_view push) {
    // The rules are built once; a later call with another text changes nothing while the list
    // exists.
    if (s_listItem) return;
    s_listItem = std::make_unique<std::vector<PackagePushItem>>();
    for (std::string_view part : text::split(push, ',')) {
        auto pieces = text::split(part, '_');
        // The first piece is not read, and at least three values must follow it. "p_3_2_50_1"
        // gives pushPos 3, pushCountMax 2, pushProbalility 50 and pushType 1; "p_3_2_50" leaves
        // pushType at −1, and "p_3_2" is skipped. A value that does not parse keeps its default.
        if (pieces.size() <= 3) continue;
        PackagePushItem item;
        int* fields[] = {&item.pushPos, &item.pushCountMax, &item.pushProbalility, &item.pushType};
        for (size_t i = 0; i < 4 && i + 1 < pieces.size(); ++i)
            if (auto value = text::parseInt(pieces[i + 1])) *fields[i] = *value;
        s_listItem->push_back(item);
    }
}

int PackagePushManage::getPayPos(int pos) { return pos >= 1 && pos <= 7 ? pos + 99 : -1; }
