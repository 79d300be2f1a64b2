/*
 * Connects the level mode with the rest of the game by turning its requests into calls on the
 * scene facade, the managers and the panels. Singletons held as references to live objects are
 * fetched on each call and checked, so a request made while one is absent is skipped or answered
 * with a neutral value. Next to no state is kept here: MethodHelper remembers its last icon, and
 * the rest sits in the managers, the run's data or the player's save. The longer methods choose
 * what to offer after a level, preferring things the player does not own yet.
 */
#include "ui/levels/level_model_interface.h"
#include "ui/collection/companions/ui_companion.h"
#include "ui/collection/ui_fragment_synthesis.h"

#include <cmath>

#include "engine/animation/tween_player.h"
#include "engine/core/random.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/fishing/fish_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/levels/speak_system.h"
#include "meta/music_manager.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/model_button.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/collection/ui_strenthen.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/load_game_scene_ui.h"
#include "ui/front/main/ui_main.h"
#include "ui/front/ui_interface.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/pause/game_pause_panel.h"
#include "ui/shop/offers/push_ui.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/packages/ui_package_offer.h"
#include "ui/shop/store/store_ui.h"
#include "ui/shop/vip/ui_vip.h"
#include "ui/tasks/ui_speak.h"
#include "ui/teach/guid_manager.h"

namespace {

// May be null, so callers check the result before playing anything.
MusicManager* music() { return MusicManager::instance.get(); }

}  // namespace

// Keeps a cache of one entry: asking for the same id again returns the stored name, and lookups_
// counts the misses. Asking for ids 5, 5, 7, 5 makes three lookups, because 7 pushes 5 out. A
// sprite that changes while its id is cached is not noticed until another id has been asked for.
std::string MethodHelper::getItemSpriteName(int itemID) {
    if (itemID == s_itemID) return s_spriteName;
    ++lookups_;
    ItemManager* items = ItemManager::instance.get();
    const Item item = items ? items->GetItem(itemID) : Item(itemID);
    // Riders and weapons show the small logo of their record.
    if (item.tag == "rider")
        if (auto rider = RiderManager::instance().getRider(itemID)) {
            s_itemID = itemID;
            s_spriteName = rider->smallLogo;
            return s_spriteName;
        }
    if (item.tag == "equipment")
        if (auto weapon = EquipmentManage::instance().getEquipmentByItemID(itemID)) {
            s_itemID = itemID;
            s_spriteName = weapon->smallLogo;
            return s_spriteName;
        }
    // Reached for all other tags, and also for a rider or weapon that has no record, which then
    // falls back to the item's own sprite.
    s_itemID = itemID;
    s_spriteName = item.spriteName;
    return s_spriteName;
}

void LevelModelInterface::PurchaseDiamond() { StoreUI::Show(); }

void LevelModelInterface::PurchaseCoin() { StoreUI::Show(); }

void LevelModelInterface::EnterModelLevel() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> row = levels ? levels->getModelLevelMessage() : nullptr;
    // The number only goes into the log line; the facade call below takes no scene. Without a row
    // the level counts as an ordinary one.
    const int scene = row && row->levelType == kBossWarType ? kBossWarScene : kLevelScene;
    SorvikLog::Log("EnterModelLevel scene ", scene);
    // The loading panel's pool name becomes "GAME", then the level scene loads.
    LoadGameSceneUI::PanelPoor = "GAME";
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->GoToLevelModelScene();
}

void LevelModelInterface::EndEndless() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->GotoGameScene();
}

// Cleans up after the run before leaving it: the tried role, the target panel, the push offer and
// the HUD are dealt with first, and the scene change comes last. The argument goes on unchanged as
// the destination.
void LevelModelInterface::OnGameOver(int onGameOver) {
    RoleManager::instance().ResetTryRole();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowTargetPanel(false);
    PushUI::Hide(false);
    GameRunUI::Hide();
    // 0 the select screen, 1 scene building, 2 the activities.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->GotoMenuScene(onGameOver);
}

void LevelModelInterface::UpdatePlayer(bool isFirstTime) {
    UpgradeInGame::Show(GameHelper::getDataCurrent(RoleManager::instance()), isFirstTime);
}

// Also the way back into the run after a successful payment, through ContinueResult.
void LevelModelInterface::ContinueGame() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->PlayerResurrection();
}

void LevelModelInterface::ChallengeZeroStar() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    ItemManager* items = ItemManager::instance.get();
    if (!facade) return;
    // The coins of the round, additions included, are credited before the tip appears. Without an
    // item manager the tip still shows, but without the facade neither step happens.
    if (items) items->AddItem(ItemID::Coin, facade->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin));
    facade->ShowTipUI(false);
}

void LevelModelInterface::BuyPermanentPhysical(ItemID, int, CallBack_Void_B buyResult) {
    payCallBack = std::move(buyResult);
}

void LevelModelInterface::GamePanelOnClose() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    // The panel depends on the answer of PauseGame: when the facade refuses to pause, no panel
    // opens over a running game.
    if (facade && facade->PauseGame()) GamePausePanel::Show();
}

void LevelModelInterface::SendGameOverLog(bool) {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade) return;
    facade->SaveGameStateAndPause();
    // Stores the run score with its additions applied, not the bare one.
    GameDataManager::setVal(G_DataType::Score_Game, facade->GetPlayerRunScoreWithAdd());
}

void LevelModelInterface::StopBGMWhenModelLevelGameOver() {
    // The two steps are independent, so the music stops even when there is no facade to save the
    // run.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->SaveGameStateAndPause();
    if (MusicManager* m = music()) m->StopBGM();
}

void LevelModelInterface::BackModelLevelListAndShow() { UIMain::Show(-1); }

void LevelModelInterface::PlayGameResultVoice() {
    if (MusicManager* m = music()) m->PlayGameOver();
}

void LevelModelInterface::PlayMusic(PlayMusicID type) {
    MusicManager* m = music();
    if (!m) return;
    switch (type) {
        case PlayMusicID::获得奖励:
            m->PlayGetReward();
            break;
        case PlayMusicID::切换界面:
            m->PlayChangePage();
            break;
        case PlayMusicID::按钮点击:
            m->PlayButtonClick();
            break;
        case PlayMusicID::返回按钮:
            m->PlayBackButtonClick();
            break;
        // Ids without a case of their own stay silent.
        default:
            break;
    }
}

void LevelModelInterface::OnReachStar(int star) {
    constexpr int kStarCombo = 3, kCoinReward = 0, kComboNum = 100;
    GameRunUI* hud = GameRunUI::instance.get();
    // Only the stars up to the second raise the combo display; reaching star 3 shows nothing here.
    if (star <= 2 && hud) hud->ShowCombo(kStarCombo, kCoinReward, star, kComboNum);
}

int LevelModelInterface::GetCoinAdd(bool withAdd) {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade) return 0;
    return withAdd ? facade->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin)
                   : facade->GetPlayerSingleRoundCurrencyAdd(ItemID::Coin);
}

void LevelModelInterface::BackToMenu() {
    SelectScreenPanel::Show(0, false);
    PackagePushManage::Show(TypePos::大地图到主菜单);
}

bool LevelModelInterface::ShowFingerInButton() { return DataController::GetShowFingerInButton(false); }

// No remote switch turns box drops on, so its default holds.
bool LevelModelInterface::DropBox() { return false; }

float LevelModelInterface::getRewardNumic() { return AdditionManager::instance().CalcRewardNumicResult(); }

float LevelModelInterface::getRewardRate() { return AdditionManager::instance().CalcRewardRateResulet(); }

float LevelModelInterface::getLettryFreeNumic() { return AdditionManager::instance().CalcLettryFreeResult(); }

// Roles are identified by their item ids, so a plain cast converts in both directions.
// getCurRoleID builds on this method and casts back to int.
ItemID LevelModelInterface::getRoleItemID() { return ItemID(RoleManager::instance().curRoleID()); }

void LevelModelInterface::setRoleItemID(ItemID id) { RoleManager::instance().setCurRoleID(int(id)); }

bool LevelModelInterface::startSpeak(int speakId, CallBack_Void c) {
    return UISpeak::Show(speakId, std::move(c));
}

bool LevelModelInterface::isSpeak(int speakId) { return SpeakSystem::instance().isVisit(speakId); }

void LevelModelInterface::clearAllStar() {
    if (UIBigWheelManager* wheel = UIBigWheelManager::instance.get()) wheel->clearAllStars();
}

void LevelModelInterface::ShowNotice(const std::string& message, const std::string&,
                                     CallBack_Void_B onPageResult) {
    NoticeUI::Show(message, std::move(onPageResult), -1, -1);
}

Item LevelModelInterface::GetCardVipReward() { return DataController::GetCardVipReward(); }

std::string LevelModelInterface::GetPayItemAnnotate(const PayConfigItem& payItem) {
    return DataController::GetAnnotateText(&payItem, false);
}

CardType LevelModelInterface::GetRewardShowType(CardType defaultVal) {
    return DataController::GetRewardShowType(defaultVal);
}

int LevelModelInterface::getCurRoleID() { return int(getRoleItemID()); }

// Stored as 1 or 0 because the save holds integers. isGameBuyShow accepts exactly 1, so a player
// without the entry reads as false.
void LevelModelInterface::setGameBuyShow(bool bl) { PlayerUtils::Save(kGameBuyShowKey, bl ? 1 : 0); }

bool LevelModelInterface::isGameBuyShow() { return PlayerUtils::GetInt(kGameBuyShowKey, 0) == 1; }

// Gives 0 when no id has been saved yet.
int LevelModelInterface::getGameBuyID() { return PlayerUtils::GetInt(kGameBuyIdKey, 0); }

void LevelModelInterface::setGameBuyID(int id) { PlayerUtils::Save(kGameBuyIdKey, id); }

void LevelModelInterface::ShowUIMain() { UIMain::Show(-1); }

void LevelModelInterface::ShowVIP(PayPosCustom pos, int level, int depth) { UIVIP::Show(pos, level, depth); }

void LevelModelInterface::ShowCompanion(bool, CallBack_Void callback) {
    UICompanion::Show(std::move(callback));
}

void LevelModelInterface::HideGameRun() { GameRunUI::Hide(); }

void LevelModelInterface::RefreshResultButton(ButtonPayConfig* b1, ButtonPayConfig* b2, glm::vec3 b1Start,
                                              glm::vec3 b1One, const std::string& b2S) {
    // The role chosen for the run decides where b1 stands and what b2 upgrades.
    const std::shared_ptr<RoleAttr> role =
        RoleManager::instance().getRoleAttr(GameDataManager::getVali(G_DataType::Role_Id));
    // With no record for the run's role, or with either button missing, both buttons keep their
    // previous state.
    if (!role || !b1 || !b2) return;
    const int level = GameHelper::getLevel(*role), top = role->getMaxLevel();
    // A role at level 3 of 5 puts b1 at b1Start and passes 2 remaining levels to b2. At level 5 of
    // 5 b1 moves to b1One and 0 is passed.
    b1->object().setLocalPosition(level < top ? b1Start : b1One);
    // The price shows while the role can still go up, asked anew on every refresh.
    b2->init(
        std::nullopt, [role] { return GameHelper::getLevel(*role) < role->getMaxLevel(); }, b2S, "",
        TypeButtonPay::Upgrade, top - level);
}

float LevelModelInterface::CalcRewardResult(float rewardNum) {
    return AdditionManager::instance().CalcRewardResult(rewardNum);
}

// Rounds down to whole points while staying a float: 1234.9 becomes 1234.
float LevelModelInterface::CalcScoreResult() {
    return std::floor(AdditionManager::instance().CalcScoreResult(DynamicData::RunScore()));
}

int LevelModelInterface::CalcLuckyResult() { return AdditionManager::instance().CalcLuckyResult(); }

void LevelModelInterface::treasureOpen(SceneObject* obj, CallBack_Void callback, bool isStopAnimation,
                                       bool isParticle) {
    UIModelHelper* stage = obj ? obj->getComponent<UIModelHelper>() : nullptr;
    if (!stage) {
        if (callback) callback();  // nothing to open: go on at once
        return;
    }
    // The stage has to be set to the package model before its animation is played. From here on
    // the callback belongs to the stage, so it must not be used again in this method.
    stage->init(static_cast<int>(ItemIDCustom::Package), false);
    stage->PlayTreasureAnimation(std::move(callback), isStopAnimation, isParticle);
}

// Does the setup half of treasureOpen without the animation, so the package can stand there
// closed. An object without a stage is left alone.
void LevelModelInterface::tresureInit(SceneObject* obj) {
    if (UIModelHelper* stage = obj ? obj->getComponent<UIModelHelper>() : nullptr)
        stage->init(static_cast<int>(ItemIDCustom::Package), false);
}

float LevelModelInterface::CalcDropPrababityResult(float v) {
    return AdditionManager::instance().CalcDropPrababityResult(v);
}

int LevelModelInterface::CalcDropAddResult(int v) { return AdditionManager::instance().CalcDropResult(v); }

// Looks for the first fragment in the list that leads somewhere and lets it decide; later items
// are not examined. If the first fragment has nothing to unlock or reborn and the second can
// unlock a role, the second one is shown. The result tells whether the fragment object was chosen
// over the normal one.
bool LevelModelInterface::isShowFragment(const std::vector<Item>& items, SceneObject* normal,
                                         SceneObject* fragment) {
    SorvikLog::Error("isShowFragment");
    for (const Item& item : items) {
        if (item.tag != "fragment") continue;
        // What the fragment could unlock (roles, backpacks), else reborn (pets, weapons).
        std::vector<PayDataPtr> unlock =
            GameHelper::getListDataUnlockPayByFragment(RoleManager::instance(), item.itemId);
        for (PayDataPtr& bag :
             GameHelper::getListDataUnlockPayByFragment(BackpackManager::instance(), item.itemId))
            unlock.push_back(std::move(bag));
        std::vector<PayDataPtr> reborn;
        if (PetManager* pets = PetManager::instance.get())
            reborn = GameHelper::getListDataRebornPayByFragment(*pets, item.itemId);
        for (PayDataPtr& weapon :
             GameHelper::getListDataRebornPayByFragment(EquipmentManage::instance(), item.itemId))
            reborn.push_back(std::move(weapon));
        if (!unlock.empty() || !reborn.empty()) {
            // The synthesis panel takes the place of the plain reward and shows the chosen one.
            if (normal) normal->setActive(false);
            if (fragment) fragment->setActive(true);
            if (UIFragmentSynthesis* panel =
                    fragment ? fragment->getComponent<UIFragmentSynthesis>() : nullptr) {
                auto anyOf = [](const std::vector<PayDataPtr>& list) {
                    // The range excludes its upper end, so a list of 3 gives index 0 to 2. The
                    // list must not be empty, which the check above and the branch below ensure.
                    return list[static_cast<size_t>(Random::range(0, static_cast<int>(list.size())))];
                };
                // Unlocking goes before reborn: as soon as one unlock exists, the reborn list is
                // not drawn from at all.
                if (!unlock.empty())
                    panel->init(anyOf(unlock), TypeButtonPay::Unlock);
                else
                    panel->init(anyOf(reborn), TypeButtonPay::QuickReborn);
            }
            // Holds even when the fragment object is null or carries no synthesis panel, as the
            // plain reward has been switched off by then.
            return true;
        }
    }
    // Until then no fragment leads anywhere: the plain reward shows.
    if (normal) normal->setActive(true);
    if (fragment) fragment->setActive(false);
    return false;
}

void LevelModelInterface::PlayGameFishAudio(bool isSuccess) {
    // Only a failed catch has a sound here; a success returns without playing one.
    if (MusicManager* m = music(); m && !isSuccess) m->PlayFail();
}

bool LevelModelInterface::isGuiding(SceneObject* obj) {
    // A missing object or one without the component counts as not guiding.
    GuidManager* guide = obj ? obj->getComponent<GuidManager>() : nullptr;
    return guide && guide->isGuiding();
}

void LevelModelInterface::showPackage(SceneObject* obj, float f) {
    // Shown with chance f while a gift package can still be bought.
    if (!obj) return;
    const bool offer = !GameHelper::getListAvailableUnlock(PackageManager::instance()).empty();
    // With f at 0.3 a draw of 0.2 shows the object and one of 0.8 hides it; at 1 or more the draw
    // can never hide it. When there is nothing to offer, no number is drawn.
    if (!offer || f < Random::range(0.0f, 1.0f)) {
        obj->setActive(false);
        return;
    }
    obj->setActive(true);
    // Restarted after the object is active, so the animations run from their beginning each time
    // it appears instead of staying where they last ended.
    for (TweenPlayer* tween : obj->getComponentsInChildren<TweenPlayer>()) tween->restart();
}

void LevelModelInterface::clearFishData() { FishManager::instance().clearFishData(); }

void LevelModelInterface::RefreshModelButton(SceneObject* mb) {
    if (ModelButton* button = mb ? mb->getComponent<ModelButton>() : nullptr) button->init();
}

bool LevelModelInterface::isShoot(int level) {
    KqUIInterface* facade = KqUIInterface::instance.get();
    // Without the facade the answer is false for every level.
    return facade && facade->inf().isShoot(level);
}

void LevelModelInterface::ShowFishGame() {
    ShipManager::instance().initFishCoin(static_cast<int>(PayPosCustom::船界面));
}

// Offers one random thing to unlock or upgrade after a level. Unlocks come first, and upgrades are
// collected only when no unlock was found. Index 0 looks at backpacks alone, while other values
// also consider the second role and the pets. If a backpack is still locked, index 0 therefore
// offers a locked backpack even when others could be upgraded.
void LevelModelInterface::ShowResultUnlockUpgrade(int index) {
    BackpackManager& backpacks = BackpackManager::instance();
    PetManager* pets = PetManager::instance.get();
    // Takes the source list by value and moves its entries over, which suits the temporary lists
    // passed in below.
    auto append = [](std::vector<PayDataPtr>& to, std::vector<PayDataPtr> more) {
        for (PayDataPtr& data : more) to.push_back(std::move(data));
    };
    auto show = [](PayDataPtr data) {
        UIStrenthen::Show(PayPosCustom::关卡结算界面, std::move(data), nullptr, nullptr, false);
    };
    std::vector<PayDataPtr> offers = GameHelper::getListAvailableUnlock(backpacks);
    PayDataPtr secondRole = GameHelper::getDataByItemID(RoleManager::instance(), RoleManager::kFirstRole + 1);
    if (index != 0) {
        // The pointer is copied, not moved, because the upgrade step below may still need it.
        if (secondRole && !secondRole->isGet()) offers.push_back(secondRole);
        if (pets) append(offers, GameHelper::getListAvailableUnlock(*pets));
        if (offers.empty()) {
            append(offers, GameHelper::getListAvailableUpgrade(backpacks));
            if (pets) append(offers, GameHelper::getListAvailableUpgrade(*pets));
            // Getting here means the second role was not added above, so it cannot end up in the
            // list twice.
            if (secondRole && !GameHelper::isMaxLevel(*secondRole)) offers.push_back(secondRole);
        }
        if (offers.empty()) {
            // Last resort when nothing can be unlocked or upgraded: the first pet is shown. For
            // index 0 the first piece of equipment plays that part.
            show(pets ? GameHelper::getDataByItemID(*pets, PetManager::kFirstPet) : nullptr);
            return;
        }
    } else if (offers.empty()) {
        append(offers, GameHelper::getListAvailableUpgrade(backpacks));
        if (offers.empty()) {
            show(GameHelper::getDataByItemID(EquipmentManage::instance(), EquipmentManage::kFirstEquipment));
            return;
        }
    }
    // Both branches return when the list stays empty, so there is at least one entry to draw from.
    show(offers[static_cast<size_t>(Random::range(0, static_cast<int>(offers.size())))]);
}

void LevelModelInterface::ShowRoleCompaionPet(const ModelLevelReward* reward, int level) {
    // A package not owned is a candidate; with all three owned, all three are.
    auto notOwned = [](int item) {
        auto package = PackageManager::instance().getPackage(item);
        // A package without a record also counts as not owned.
        return !(package && package->isGet());
    };
    std::vector<int> candidates;
    for (int item : {120, 121, 122})
        if (notOwned(item)) candidates.push_back(item);
    // Refilling keeps the draw below from running on an empty list. If only 120 is owned, the
    // candidates are 121 and 122 and the index is 0 or 1.
    if (candidates.empty()) candidates = {120, 121, 122};
    // The panels get the caller's own reward through a non-const pointer, not a copy of it.
    auto* levelReward = const_cast<ModelLevelReward*>(reward);
    switch (candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))]) {
        case 120:
            UIPackageRole::Show(PayPosCustom::关卡详情界面, nullptr, levelReward, level);
            break;
        case 121:
            UIPackageCompanion::Show(PayPosCustom::关卡详情界面, nullptr, levelReward, level);
            break;
        // Stands for 122, the one candidate without a case of its own.
        default:
            UIPackagePet::Show(PayPosCustom::关卡详情界面, nullptr, levelReward, level);
            break;
    }
}

bool LevelModelInterface::isShowStrenth() {
    const int picked = GameRunEquipmentUI::s_isShowStrenthID;
    // The value -1 marks that the run picked up no weapon.
    if (picked == -1) return false;
    std::shared_ptr<EquipmentConfig> weapon = EquipmentManage::instance().getEquipmentByItemID(picked);
    if (!weapon) return false;
    // True for a weapon not owned yet, or an owned one that can still be reborn: 2 of 3 reborns
    // gives true, 3 of 3 gives false.
    return !weapon->isGet() || GameHelper::getRebornCount(*weapon) != weapon->getRebornMaxCount();
}

// Reads the same picked id as isShowStrenth. When that has just returned true, the weapon is known
// to exist; this method does not check it again.
void LevelModelInterface::ShowStrenth(CallBack_Void callback1, CallBack_Void callback2) {
    // The weapon the run picked up, when the table still has it.
    std::shared_ptr<EquipmentConfig> weapon =
        EquipmentManage::instance().getEquipmentByItemID(GameRunEquipmentUI::s_isShowStrenthID);
    UIStrenthen::Show(PayPosCustom::结算推送界面, weapon, std::move(callback1), std::move(callback2), true);
}

void LevelModelInterface::ContinueResult(bool isPayOk, int, int) {
    // A payment that failed or was cancelled changes nothing, and the run stays ended.
    if (isPayOk) ContinueGame();
}

void LevelModelInterface::OnMenuLoaded() {
    SorvikLog::Log("GameOverUI : OnMenuLoaded");
    // The result screen is taken down before the main page opens, so the two are not up together.
    GameOverUI::Hide();
    UIMain::Show(-1);
}
