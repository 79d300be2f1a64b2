#include "ui/levels/level_model_interface.h"

#include <cmath>

#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "foundation/dynamic_data.h"
#include "foundation/game_data_manager.h"
#include "foundation/item_id.h"
#include "foundation/item_manager.h"
#include "foundation/player_utils.h"
#include "foundation/sorvik_log.h"
#include "ui/collection/rider.h"
#include "ui/collection/rider_manager.h"
#include "ui/collection/role_manager.h"
#include "ui/fish/fish_manager.h"
#include "ui/framework/notice_ui.h"
#include "ui/front/game_helper.h"
#include "ui/front/music_manager.h"
#include "ui/levels/model_level_manager.h"
#include "ui/levels/model_level_message.h"
#include "ui/meta/addition_manager.h"
#include "ui/shop/package_manager.h"

namespace {

constexpr int kCardVipRewardItem = 2, kCardVipRewardCount = 1000;

MusicManager* music() { return MusicManager::instance.get(); }

}  // namespace

std::string MethodHelper::getItemSpriteName(int itemID) {
    if (itemID == s_itemID) return s_spriteName;
    ++lookups_;
    ItemManager* items = ItemManager::instance.get();
    const Item item = items ? items->GetItem(itemID) : Item(itemID);
    // Riders show the small logo of their record; weapons will once theirs are there.
    if (item.tag == "rider")
        if (auto rider = RiderManager::instance().getRider(itemID)) {
            s_itemID = itemID;
            s_spriteName = rider->smallLogo;
            return s_spriteName;
        }
    if (item.tag == "equipment") pending("EquipmentManage::getEquipmentByItemID");
    s_itemID = itemID;
    s_spriteName = item.spriteName;
    return s_spriteName;
}

void LevelModelInterface::PurchaseDiamond() { pending("StoreUI::Show"); }

void LevelModelInterface::PurchaseCoin() { pending("StoreUI::Show"); }

void LevelModelInterface::EnterModelLevel() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> row = levels ? levels->getModelLevelMessage() : nullptr;
    const int scene = row && row->levelType == kBossWarType ? kBossWarScene : kLevelScene;
    SorvikLog::Log("EnterModelLevel scene ", scene);
    // The loading panel's pool name becomes "GAME", then the level scene loads.
    pending("LoadGameSceneUI::PanelPoor");
    pending("KqUIInterface::LoadLevelModelScene");
}

void LevelModelInterface::EndEndless() { pending("KqUIInterface::GotoGameScene"); }

void LevelModelInterface::OnGameOver(int) {
    RoleManager::instance().ResetTryRole();
    pending("GameRunUI::ShowTargetPanel");
    pending("PushUI::Hide");
    pending("GameRunUI::Hide");
    // 0 the select screen, 1 scene building, 2 the activities.
    pending("KqUIInterface::GotoMenuScene");
}

void LevelModelInterface::UpdatePlayer(bool) { pending("UpgradeInGame::Show"); }

void LevelModelInterface::ContinueGame() { pending("KqUIInterface::PlayerResurrection"); }

void LevelModelInterface::ChallengeZeroStar() {
    pending("KqUIInterface::GetPlayerSingleRoundCurrencyWithAdd");
    pending("KqUIInterface::ShowTipUI");
}

void LevelModelInterface::BuyPermanentPhysical(ItemID, int, CallBack_Void_B buyResult) {
    payCallBack = std::move(buyResult);
}

void LevelModelInterface::GamePanelOnClose() {
    pending("KqUIInterface::PauseGame");
    pending("GamePausePanel::Show");
}

void LevelModelInterface::SendGameOverLog(bool) {
    pending("KqUIInterface::SaveGameStateAndPause");
    pending("KqUIInterface::GetPlayerRunScoreWithAdd");
}

void LevelModelInterface::StopBGMWhenModelLevelGameOver() {
    pending("KqUIInterface::SaveGameStateAndPause");
    if (MusicManager* m = music()) m->StopBGM();
}

void LevelModelInterface::BackModelLevelListAndShow() { pending("UIMain::Show"); }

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
        default:
            break;
    }
}

void LevelModelInterface::OnReachStar(int star) {
    if (star <= 2) pending("GameRunUI::ShowCombo");
}

int LevelModelInterface::GetCoinAdd(bool withAdd) {
    // Until the bonus calculator is there the run's coins carry no bonus.
    pending("KqUIInterface::GetPlayerSingleRoundCurrencyWithAdd");
    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    return withAdd ? coins : 0;
}

void LevelModelInterface::BackToMenu() {
    pending("SelectScreenPanel::Show");
    PackagePushManage::Show(TypePos::大地图到主菜单);
}

bool LevelModelInterface::ShowFingerInButton() {
    pending("DataController::GetShowFingerInButton");
    return false;
}

bool LevelModelInterface::DropBox() {
    pending("ControlManager::remote switch");
    return false;
}

float LevelModelInterface::getRewardNumic() { return AdditionManager::instance().CalcRewardNumicResult(); }

float LevelModelInterface::getRewardRate() { return AdditionManager::instance().CalcRewardRateResulet(); }

float LevelModelInterface::getLettryFreeNumic() { return AdditionManager::instance().CalcLettryFreeResult(); }

ItemID LevelModelInterface::getRoleItemID() { return ItemID(RoleManager::instance().curRoleID()); }

void LevelModelInterface::setRoleItemID(ItemID id) { RoleManager::instance().setCurRoleID(int(id)); }

bool LevelModelInterface::startSpeak(int, CallBack_Void c) {
    // The level dialogue is switched off: it answers at once.
    pending("UISpeak::Show");
    if (c) c();
    return false;
}

bool LevelModelInterface::isSpeak(int) {
    pending("SpeakSystem::isVisit");
    return true;
}

void LevelModelInterface::clearAllStar() { pending("UIBigWheelManager::clearAllStars"); }

void LevelModelInterface::ShowNotice(const std::string& message, const std::string&,
                                     CallBack_Void_B onPageResult) {
    NoticeUI::Show(message, std::move(onPageResult), -1, -1);
}

Item LevelModelInterface::GetCardVipReward() {
    pending("DataController::remote parameter");
    return ItemManager::CloneItem(kCardVipRewardItem, kCardVipRewardCount);
}

std::string LevelModelInterface::GetPayItemAnnotate(const PayConfigItem&) {
    pending("DataController::GetAnnotateText");
    return {};
}

CardType LevelModelInterface::GetRewardShowType(CardType defaultVal) {
    pending("DataController::remote parameter");
    return defaultVal;
}

int LevelModelInterface::getCurRoleID() { return int(getRoleItemID()); }

void LevelModelInterface::setGameBuyShow(bool bl) { PlayerUtils::Save(kGameBuyShowKey, bl ? 1 : 0); }

bool LevelModelInterface::isGameBuyShow() { return PlayerUtils::GetInt(kGameBuyShowKey, 0) == 1; }

int LevelModelInterface::getGameBuyID() { return PlayerUtils::GetInt(kGameBuyIdKey, 0); }

void LevelModelInterface::setGameBuyID(int id) { PlayerUtils::Save(kGameBuyIdKey, id); }

void LevelModelInterface::ShowUIMain() { pending("UIMain::Show"); }

void LevelModelInterface::ShowVIP(PayPosCustom, int, int) { pending("UIVIP::Show"); }

void LevelModelInterface::ShowCompanion(bool, CallBack_Void) { pending("UICompanion::Show"); }

void LevelModelInterface::HideGameRun() { pending("GameRunUI::Hide"); }

void LevelModelInterface::RefreshResultButton(ButtonPayConfig*, ButtonPayConfig*, glm::vec3, glm::vec3,
                                              const std::string&) {
    pending("RoleManager::getRoleAttr");
}

float LevelModelInterface::CalcRewardResult(float rewardNum) {
    return AdditionManager::instance().CalcRewardResult(rewardNum);
}

float LevelModelInterface::CalcScoreResult() {
    return std::floor(AdditionManager::instance().CalcScoreResult(DynamicData::RunScore()));
}

int LevelModelInterface::CalcLuckyResult() { return AdditionManager::instance().CalcLuckyResult(); }

void LevelModelInterface::treasureOpen(SceneObject*, CallBack_Void, bool, bool) {
    pending("UIModelHelper::PlayTreasureAnimation");
}

void LevelModelInterface::tresureInit(SceneObject*) { pending("UIModelHelper::init"); }

float LevelModelInterface::CalcDropPrababityResult(float v) {
    return AdditionManager::instance().CalcDropPrababityResult(v);
}

int LevelModelInterface::CalcDropAddResult(int v) { return AdditionManager::instance().CalcDropResult(v); }

bool LevelModelInterface::isShowFragment(const std::vector<Item>& items, SceneObject* normal,
                                         SceneObject* fragment) {
    SorvikLog::Error("isShowFragment");
    for (const Item& item : items)
        if (item.tag == "fragment") pending("GameHelper::getListDataUnlockPayByFragment");
    // No fragment leads to a role, backpack, pet or weapon to unlock or reborn.
    if (normal) normal->setActive(true);
    if (fragment) fragment->setActive(false);
    return false;
}

void LevelModelInterface::PlayGameFishAudio(bool isSuccess) {
    if (MusicManager* m = music(); m && !isSuccess) m->PlayFail();
}

bool LevelModelInterface::isGuiding(SceneObject*) {
    pending("GuidManager::isGuiding");
    return false;
}

void LevelModelInterface::showPackage(SceneObject* obj, float f) {
    // Shown with chance f while a gift package can still be bought.
    if (!obj) return;
    const bool offer = !GameHelper::getListAvailableUnlock(PackageManager::instance()).empty();
    if (!offer || f < Random::range(0.0f, 1.0f)) {
        obj->setActive(false);
        return;
    }
    // Shown afresh, so the tweens under it start again.
    obj->setActive(false);
    obj->setActive(true);
}

void LevelModelInterface::clearFishData() { FishManager::instance().clearFishData(); }

void LevelModelInterface::RefreshModelButton(SceneObject*) { pending("ModelButton::init"); }

bool LevelModelInterface::isShoot(int) {
    pending("KqUIInterface::isShoot");
    return false;
}

void LevelModelInterface::ShowFishGame() { pending("ShipManager::initFishCoin"); }

void LevelModelInterface::ShowResultUnlockUpgrade(int) { pending("UIStrenthen::Show"); }

void LevelModelInterface::ShowRoleCompaionPet(const ModelLevelReward*, int) {
    pending("UIPackageRole::Show");
}

bool LevelModelInterface::isShowStrenth() {
    pending("GameRunEquipmentUI::s_isShowStrenthID");
    return false;
}

void LevelModelInterface::ShowStrenth(CallBack_Void, CallBack_Void) { pending("UIStrenthen::Show"); }

void LevelModelInterface::ContinueResult(bool isPayOk, int, int) {
    if (isPayOk) ContinueGame();
}

void LevelModelInterface::OnMenuLoaded() {
    SorvikLog::Log("GameOverUI : OnMenuLoaded");
    pending("GameOverUI::Hide");
    pending("UIMain::Show");
}
