/*
 * Ties the meta game's managers to the screens and to the run. Start-up initialises the managers,
 * registers the order finders, settles open orders, then grants the starting items and registers
 * the pools. From then on the item event equips gains while the menus are up, and SaveGameData
 * writes the chosen loadout to GameDataManager, mostly as offsets from the first item id of each
 * kind, with −1 for none. The remaining methods are thin services that mostly fall back to null,
 * zero or no action when the manager they need is absent.
 */
#include "ui/front/data_controller.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/result/end/game_over_shoot_ui.h"

#include <fmt/format.h>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/tables/config_update_manager.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/online_clock.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/game_model_helper.h"
#include "meta/collection/item_data.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/speak_system.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/pay_orders.h"
#include "meta/pay/vip_manager.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/pets/pet_inf_impl.h"
#include "ui/fish/game_fish_continue_ui.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/home/scene_data_manager.h"
#include "ui/levels/level_model_interface.h"
#include "ui/meta/boss_system.h"
#include "ui/shop/offers/prop_page_manager.h"
#include "ui/shop/offers/push_manager.h"
#include "ui/shop/offers/reward_time_manager.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/vip/vip_inf_imp.h"
#include "ui/tasks/level_gift_manager.h"
#include "ui/tasks/model_level_reward_manage.h"
#include "ui/tasks/privilege_manage.h"
#include "ui/tasks/task_cards_manager.h"

namespace {
constexpr const char* kVersionKey = "current_version";
constexpr const char* kBestKey = "ScoreHighestHistory";
// First item ids double as the base of the stored index: role item 103 is saved as 3.
constexpr int kFirstShip = 1300;
constexpr int kFirstRole = 100;
constexpr int kStartCoins = 2000, kStartDiamonds = 20;
constexpr int kPassedLevels = 1150;  ///< item counting the levels passed
constexpr int kWeaponFromLevels = 2;
constexpr int kRandomRoleFromLevels = 4;
constexpr int kCompanionPlaces = 3;
constexpr int kFirstCoupon = 2000, kSecondCoupon = 2001;
constexpr int kCouponCounts[] = {7, 20, 5, 6, 4, 2, 6};  ///< coupons needed of items 2000 to 2006
constexpr int kCardVipCoins = 1000;
constexpr const char* kNoNetworkPanel = "NoNetworkAlertView";

ItemManager* items() { return ItemManager::instance.get(); }
// A missing inventory reads as owning nothing, so the level thresholds below then count as not
// reached.
int countOf(int id) { return items() ? items()->GetItem(id).Count() : 0; }

/// Whether the model loader of the range from `start` has item `id`'s model.
bool hasModel(ItemIDCustom start, int id) {
    // A range without a loader counts as "model missing", which makes the callers treat the item
    // as unusable.
    GameModelHelper* models = GameModelHelper::getGameModelHelperByItemIDStart(start);
    return models && models->HasModel(id);
}

// The message is dropped when no UIManager exists.
void tip(const std::string& text) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(text);
}

/// The pet on the boat, when its model is there; a pet without one is taken off.
void saveLoadoutPet() {
    // A missing pet manager is treated like an empty place on the boat, so Pet_ID still gets a
    // value.
    PetManager* pets = PetManager::SharedPetManager();
    const int pet = pets ? pets->m_OnBoatPetId() : -1;
    int reborn = 0;
    if (pet == -1) {
        GameDataManager::setVal(G_DataType::Pet_ID, -1);
    } else if (hasModel(ItemIDCustom::Pet1, pet)) {
        GameDataManager::setVal(G_DataType::Pet_ID, pet - static_cast<int>(ItemIDCustom::Pet1));
        // The manager cannot be null here: without one the pet is −1 and the first branch was
        // taken.
        if (std::shared_ptr<PetAttribute> attribute = pets->getPetAttributeByItemID(pet))
            reborn = GameHelper::getRebornCount(*attribute);
    } else {
        // The pet is also removed from the manager, not only from the run's values, so the same
        // message does not return before each run.
        pets->setOnBoatPetId(-1);
        tip("宠物未下载，请重新召唤");
        GameDataManager::setVal(G_DataType::Pet_ID, -1);
    }
    // Skin_Index has one slot per kind: 0 for the role's skin, 1 for the weapon's reborn count, 2
    // for the pet's. Slot 2 is written on each path, so a 0 replaces the count of a pet used
    // earlier.
    GameDataManager::setVal(G_DataType::Skin_Index, 2, reborn);
}
}  // namespace

void DataController::describe(Type<DataController>& type) {
    type.field("uiCamera", &DataController::uiCamera);
    type.field("defaultRandomSkinRate", &DataController::defaultRandomSkinRate);
    type.field("defaultRandomPackageRateInMain", &DataController::defaultRandomPackageRateInMain);
    type.order(-50);
}
RIPPLE_TYPE(DataController);

void DataController::onCreated() {
    instance = this;
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &DataController::OnItmeAdded));
    // Only an object without a parent asks to be kept across scene loads.
    if (!object().parent()) object().keepAcrossLoads();
    if (PlayerUtils::GetInt(kVersionKey, 0) != CurVerCode) PlayerUtils::Save(kVersionKey, CurVerCode);
    // One finger plays; the desktop's pointer is one finger already.
}

void DataController::onDestroyed() {
    // Built from the same object and method as in onCreated, so that it matches the listener added
    // there. Left registered, it would refer to a destroyed component.
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &DataController::OnItmeAdded));
    // If another controller has taken over the instance in the meantime, its reference must
    // survive this one's end.
    if (instance == this) instance = nullptr;
}

void DataController::onStart() {
    // The meta game's managers, in the order each relies on the ones before.
    GameDataManager::Initialize();
    OnlineClock::ensure();
    AdditionManager::instance().init();
    if (PetManager* pets = PetManager::SharedPetManager()) pets->Initialize(std::make_shared<PetInfImpl>());
    SkillConfigManager::Initialize();
    PropPageManager::Init();
    RoleManager::instance().Initialize();
    EquipmentManage::instance().loadEquipmentAttrs();
    RiderManager::Initialize();
    GameHelper::initManager(BackpackManager::instance());
    GameHelper::initManager(CompanionManager::instance());
    if (ModelLevelManager* levels = ModelLevelManager::instance()) levels->Initialize();
    ModelLevelUIController::setModelLevelImpl(std::make_shared<LevelModelInterface>());
    VIPManager::Init(std::make_shared<VIPInfImp>());
    PushManager::Initialize();
    LevelGiftManager::Initialize();
    PrivilegeManage::instance().Initialize();
    TaskCardsManager::intance().Initialize();
    CallsManager::instance().Initialize();
    SpeakSystem::instance().Initialize();
    PackageManager::instance().init1();
    // Comes before settleOpenOrders so that the finders are in place when the orders left open are
    // handled, and after the managers those finders search.
    findOrderedModels();
    // A money payment the last session asked for and never heard back about.
    GameHelper::settleOpenOrders();
    BossSystem::instance().initLog();
    ShipManager::instance().UseLastCoins();
    RewardTimeManager::initDebug();
    ModelLevelRewardManage::instance().initLog();
    initItemCount();
    initPoorUI();
    startConfigUpdate();
}

void DataController::findOrderedModels() {
    // Clearing first keeps a second call from registering the same finders twice.
    PayOrders::clearFinders();
    PayOrders::addFinder([](int itemId, int payId) -> PayDataPtr {
        // The VIP levels share one item id, so the pay id has to tell them apart. Other items
        // return null here and are left to the second finder.
        if (itemId != VIPManager::kVipItem) return nullptr;
        for (int level = 1; level <= VIPManager::getMaxLevel(); ++level)
            if (auto vip = VIPManager::getMessagePtr(level); vip && vip->unlock == payId) return vip;
        return nullptr;
    });
    PayOrders::addFinder([](int itemId, int) -> PayDataPtr {
        // Here the item id is enough and the pay id is ignored; the first model with that id wins.
        // The managers are looked up at each search, so a pet manager that appears later is still
        // included.
        std::vector<IManager*> kinds = {&PackageManager::instance(),   &BackpackManager::instance(),
                                        &CompanionManager::instance(), &RoleManager::instance(),
                                        &EquipmentManage::instance(),  &ShipManager::instance()};
        if (PetManager* pets = PetManager::SharedPetManager()) kinds.push_back(pets);
        for (IManager* kind : kinds)
            for (const PayDataPtr& model : kind->IData())
                if (model && model->Iitem().itemId == itemId) return model;
        return nullptr;
    });
}

void DataController::startConfigUpdate() {
    // Both values are set before the update starts, and also when no server address is configured
    // and no update runs.
    GameDataManager::setVal(G_DataType::GAME_APP_ID, kGameAppId);
    GameDataManager::setVal(G_DataType::CONFIG_VERSION, kConfigVersion);
    ConfigUpdateManager* updates = ConfigUpdateManager::instance.get();
    if (updates && !ConfigUpdateManager::UPDATE_FIEL_URL_ROOT.empty()) updates->Initialize();
}

int DataController::ScoreHighestHistory() { return SaveStore::current().getInt(kBestKey, 0); }

void DataController::SetScoreHighestHistory(int score) { SaveStore::current().setInt(kBestKey, score); }

int DataController::ScoreAddRate() { return SceneDataManager::ScoreAddRate(); }

void DataController::SetScoreAddRate(int rate) {
    // Written under SceneDataManager's own key, since ScoreAddRate reads the rate back through
    // that class.
    SaveStore::current().setInt(SceneDataManager::kScoreAddRateKey, rate);
}

void DataController::initItemCount() {
    ItemManager* inventory = items();
    if (!inventory) return;
    // Checked apart from the role, so a save that already has role 100 but no ship still receives
    // one.
    if (countOf(kFirstShip) < 1) inventory->AddItem(kFirstShip, 1);
    // Owning role 100 marks a save as already started. Without this return the coins and diamonds
    // would be granted at each start.
    if (countOf(kFirstRole) >= 1) return;
    inventory->AddItem(kFirstRole, 1);
    if (inventory->GetItem(kFirstRole).Level() <= 1) inventory->UpgradeItemTo(kFirstRole, 1);
    inventory->AddItem(ItemID::Coin, kStartCoins);
    inventory->AddItem(ItemID::Diamond, kStartDiamonds);
}

void DataController::initPoorUI() {
    UIManager* panels = UIManager::instance.get();
    if (!panels) return;
    // "UI" is the state name OnItmeAdded tests before it equips anything, so the two strings must
    // stay equal.
    GameHelper::addPoor(*panels, "UI", {});
    GameHelper::addPoor(*panels, "GAME", {});
    GameHelper::addPoorDontClear(*panels, {});
}

// Copies the loadout into the values the run reads. Empty places are written too, mostly as −1,
// because a skipped write would leave the previous run's choice standing.
void DataController::SaveGameData() {
    // May be null. The role index then falls back to 0 (item 100), while Health_Max and skin slot
    // 0 keep their earlier values.
    std::shared_ptr<RoleAttr> role = RoleManager::instance().curRoleAttr();
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (facade) {
        facade->SetIsTestPet(false);
        facade->SetDisCheck(1);
        facade->SetIsPre1000(true);
    }
    saveLoadoutPet();
    // A rider whose model is missing is taken off. The run mounts the ridden
    // one at its start by its item id; during the run it keeps the index.
    RiderManager& riders = RiderManager::instance();
    if (riders.curRiderId() >= 1 && !hasModel(ItemIDCustom::Rider_Start, riders.curRiderId())) {
        riders.setCurRiderId(-1);
        tip("坐骑未下载，请重新召唤");
    }
    // Read again after the check above, so a rider just taken off is stored as −1. Unlike the
    // other kinds, this is the full item id and not an offset.
    GameDataManager::setVal(G_DataType::Rider_ID, riders.curRiderId());
    const int roleItem = role ? role->rowItemId() : kFirstRole;
    GameDataManager::setVal(G_DataType::Role_Id, roleItem - kFirstRole);
    if (role) {
        // Levels count from 1 and the health lookup from 0, so a level 1 role reads entry 0.
        GameDataManager::setVal(G_DataType::Health_Max, role->getBlood(GameHelper::getLevel(*role) - 1));
        GameDataManager::setVal(G_DataType::Skin_Index, 0, role->wornSkin());
    }
    const int weapon = EquipmentManage::instance().getCurEquipmentItemID();
    if (weapon == -1) {
        GameDataManager::setVal(G_DataType::Skin_Index, 1, 0);
        // With no weapon equipped the run still gets weapon index 0 once two levels are passed: 1
        // passed level gives −1, 2 give 0.
        GameDataManager::setVal(G_DataType::Weapon_Id, countOf(kPassedLevels) >= kWeaponFromLevels ? 0 : -1);
    } else {
        GameDataManager::setVal(G_DataType::Weapon_Id, weapon - EquipmentManage::kFirstEquipment);
        auto row = EquipmentManage::instance().getEquipmentByItemID(weapon);
        // A weapon without a model row counts as never reborn.
        GameDataManager::setVal(G_DataType::Skin_Index, 1, row ? GameHelper::getRebornCount(*row) : 0);
    }
    const int backpack = BackpackManager::instance().getCurBackpackItemID();
    GameDataManager::setVal(G_DataType::背包,
                            backpack == -1 ? -1 : backpack - BackpackManager::kFirstBackpack);
    // Slot 0 holds the number of places, 3, and the companions follow in slots 1 to 3, hence the
    // place + 1 below.
    GameDataManager::setVal(G_DataType::参赛NPC, 0, kCompanionPlaces);
    const std::vector<int>& companions = CompanionManager::instance().getCurrentItemIDs();
    for (int place = 0; place < kCompanionPlaces; ++place) {
        // The index is not checked, so the manager's list must hold at least kCompanionPlaces
        // entries, with −1 for an empty place.
        const int id = companions[static_cast<size_t>(place)];
        GameDataManager::setVal(G_DataType::参赛NPC, place + 1,
                                id == -1 ? -1 : id - CompanionManager::kFirstCompanion);
    }
    const int ship = ShipManager::instance().getCurrentShip();
    GameDataManager::setVal(G_DataType::Ship_ID, ship == -1 ? -1 : ship - ShipConfig::kFirstShip);
    // The facade takes the item id, not the index stored in Role_Id.
    if (facade) facade->SelectRole(roleItem);
}

void DataController::OnItmeAdded(const EventSender&, ItemCountChangeEvent& change) {
    UIManager* panels = UIManager::instance.get();
    // Gains outside the "UI" state, such as during a run, leave the loadout alone.
    if (!panels || !GameHelper::isPoorState(*panels, "UI")) return;
    ItemManager* inventory = items();
    if (!inventory) return;
    const Item* item = inventory->find(change.itemId);
    if (!item) return;
    if (item->tag == "pet") {
        PetManager* pets = PetManager::SharedPetManager();
        // A pet only fills an empty place, and only when its model is there; a chosen pet is never
        // replaced. Riders follow the same rule, but their run value waits for SaveGameData.
        if (pets && pets->m_OnBoatPetId() < 0 && hasModel(ItemIDCustom::Pet1, item->itemId)) {
            pets->setOnBoatPetId(item->itemId);
            GameDataManager::setVal(G_DataType::Pet_ID, item->itemId - static_cast<int>(ItemIDCustom::Pet1));
        }
    } else if (item->tag == "rider") {
        RiderManager& riders = RiderManager::instance();
        if (riders.curRiderId() < 0 && hasModel(ItemIDCustom::Rider_Start, item->itemId))
            riders.setCurRiderId(item->itemId);
    } else if (item->tag == "equipment") {
        // Weapons and backpacks replace the current one at once, without a model check, and update
        // the run value in the same step.
        EquipmentManage::instance().setCurEquipmentItemID(item->itemId);
        GameDataManager::setVal(G_DataType::Weapon_Id, item->itemId - EquipmentManage::kFirstEquipment);
    } else if (item->tag == "backpack") {
        BackpackManager::instance().setICurrentID(item->itemId);
        GameDataManager::setVal(G_DataType::背包, item->itemId - BackpackManager::kFirstBackpack);
    }
}

std::string DataController::GetAnnotateText(const PayConfigItem* payItem, bool) {
    if (!payItem) return {};
    std::string text;
    // Coins hide a diamond price, while money is added as an alternative: 20 diamonds and 6.5
    // money give "花费20钻石或6.5元".
    if (payItem->priceInCoin > 0)
        text = fmt::format("{}金币", payItem->priceInCoin);
    else if (payItem->priceInDiamond >= 1)
        text = fmt::format("{}钻石", payItem->priceInDiamond);
    if (payItem->priceInMoney > 0) {
        if (!text.empty()) text += "或";
        text += fmt::format("{}元", payItem->priceInMoney);
    }
    // Without this test an item with no price would show the bare prefix "花费".
    return text.empty() ? text : "花费" + text;
}

ItemData DataController::GetItemData(const std::string& data) {
    // A text that does not parse yields a default ItemData, so callers need not handle an empty
    // result.
    return ItemData::parse(data).value_or(ItemData());
}

glm::vec3 DataController::GetUIPostionFromWorld(glm::vec3 worldPos) const {
    Camera* camera = uiCamera.get();
    if (!camera) return glm::vec3(0);
    glm::vec3 screen = camera->worldToScreenPoint(worldPos);
    // The depth from the camera is dropped, leaving a flat screen position.
    screen.z = 0;
    return screen;
}

SceneObject& DataController::InitializeObj(const SceneObject& obj) { return clone(obj); }

// These are statics and outlive the run's objects; without the reset, boss counts, the continue
// time and the shown equipment id would carry over into the next run.
void DataController::initGameData() {
    GameRunBossUI::s_bossIndex = 0;
    GameRunBossUI::s_bossCount.clear();
    GameFishContinueUI::s_time = 0;
    GameRunEquipmentUI::s_isShowStrenthID = -1;
}

SceneObject* DataController::getPanel(const std::string& panelName) {
    UIManager* panels = UIManager::instance.get();
    return panels ? panels->GetPanel(panelName) : nullptr;
}

void DataController::ShowAlertTip(const std::string& message) { tip(message); }

void DataController::showNotePanel(NOTE_FROM, NOTE_REASON, const std::string&) {
    ShowPanel(kNoNetworkPanel, 0);
}

void DataController::ShowPanel(const std::string& panelName, int depth) {
    // Panels opened here come from the pool, and the call does nothing without a UIManager.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, panelName, depth);
}

void DataController::OnConfirmBuyBulletResult(bool result) {
    // Only a refusal resumes the game here; a successful purchase leaves the facade untouched.
    // OnBuyPropResult below resumes it either way.
    if (!result)
        if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
}

void DataController::OnBuyPropResult(bool, int, int) {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
}

int DataController::GetCountryInvitation() {
    ItemManager* inventory = items();
    // A missing inventory or an unknown item 2001 ends in the first coupon.
    const Item* second = inventory ? inventory->find(kSecondCoupon) : nullptr;
    return second && second->tag == "invitation" ? kSecondCoupon : kFirstCoupon;
}

int DataController::GetCountryInvitationCount(int i) {
    // Item 2003 gives index 3 and so 6 coupons; 2007 gives index 7, past the seven entries, and
    // returns 0.
    const int index = i - kFirstCoupon;
    if (index < 0 || index >= static_cast<int>(std::size(kCouponCounts))) return 0;
    return kCouponCounts[index];
}

Item DataController::GetCardVipReward() {
    return ItemManager::CloneItem(static_cast<int>(ItemID::Coin), kCardVipCoins);
}

int DataController::GetRandomRoleRate(int defaultVal) {
    // The rate stays 0 until four levels are passed: with 3 passed the result is 0, with 4 it is
    // defaultVal.
    return countOf(kPassedLevels) < kRandomRoleFromLevels ? 0 : defaultVal;
}
