/*
 * Holds the level table by id and answers for the level in curLevelID: what its screens show,
 * whether it may be entered and what a finished run earns. LoadConfig fills the rows and then
 * starts the complete manager, which derives the open levels from them. A run passes through
 * CheckCanGame, which can take the stamina, and ends in gameOverAndGetReward, which pays rewards
 * before it hands the new stars to the complete manager. Progress, stamina and VIP level are item
 * counts, so they read as 0 while there is no inventory.
 */
#include "meta/levels/model_level_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_config.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_message.h"
#include "meta/levels/physical_system.h"
#include "meta/pay/pay_path.h"
#include "meta/pay/vip_manager.h"

namespace {

int itemCount(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemId).Count() : 0;
}

}  // namespace

// The raw item count, not limited to the number of levels as the complete manager's own reading
// is.
int ModelLevelManager::passedLevels() { return itemCount(kPassedLevelItem); }

void ModelLevelManager::OnHubRunEnded() {
    ItemManager* items = ItemManager::instance.get();
    // Raises the count from 0 to 1 and leaves later progress alone. With 1 passed, the check in
    // CheckCanGame lets level 2 through.
    if (items && passedLevels() < 1) items->AddItem(kPassedLevelItem, 1);
}

void ModelLevelManager::describe(Type<ModelLevelManager>& type) {
    type.field("costPhyForLevel", &ModelLevelManager::costPhyForLevel);
}
RIPPLE_TYPE(ModelLevelManager);

// Returns the remembered component, or searches for one and remembers it. Null is a normal answer
// that callers must handle.
ModelLevelManager* ModelLevelManager::instance() {
    if (ModelLevelManager* cached = instance_.get()) return cached;
    // A run started on its own has none: it asks every step, and a search would walk every object.
    if (LiveCount<ModelLevelManager>::count() == 0) return nullptr;
    ModelLevelManager* found = findComponent<ModelLevelManager>();
    if (found) instance_ = found;
    return found;
}

void ModelLevelManager::onCreated() {
    if (!instance_) instance_ = this;
}

void ModelLevelManager::onDestroyed() {
    // Only the remembered object clears the reference, so destroying a second manager leaves the
    // first in place.
    if (instance_ == this) instance_.reset();
}

// Also serves as the reload: the old rows are dropped first, but a row that someone still shares
// lives on until released. If no rows load, the table stays empty and the complete manager is not
// started.
void ModelLevelManager::LoadConfig() {
    m_dictMessages.clear();
    ModelLevelConfig::getInstance();
    std::vector<ModelLevelMessage> rows;
    // The update callback may come after this object is gone, so it goes through a Ref and checks
    // it instead of capturing this.
    Ref<ModelLevelManager> self(this);
    FileUtil::loadConfig(FILE_NAME, rows, [self](const std::string& name) {
        if (ModelLevelManager* manager = self.get()) manager->OnCfgUpdateResult(name);
    });
    if (rows.empty()) return;
    for (ModelLevelMessage& row : rows) {
        row.analyzeData();
        // The key is taken before the row is moved from. If two rows have the same id, the later
        // one wins.
        const int id = row.levelID;
        m_dictMessages[id] = std::make_shared<ModelLevelMessage>(std::move(row));
    }
    // Must follow the loop, because Init looks up rows to open them.
    ModelLevelCompleteManager::instance().Init();
}

void ModelLevelManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == FILE_NAME) LoadConfig();
}

std::shared_ptr<ModelLevelMessage> ModelLevelManager::getModelLevelMessage(int level) const {
    auto it = m_dictMessages.find(level);
    return it == m_dictMessages.end() ? nullptr : it->second;
}

// Without a row for the current level, the defaults are returned, so a caller cannot assume that
// Full_Message is set.
ModelLevelShowMessage ModelLevelManager::getLevelShowMessage() const {
    ModelLevelShowMessage show;
    std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage();
    if (!row) return show;
    show.id = row->levelID;
    show.starTargets = row->getTargetsDescription();
    show.starNumber = row->star();
    show.target = row->getTargetDescription(show.starNumber);
    show.probablyRewardSpriteName = row->getLevelRewardSpriteNames();
    show.Star_Reward = row->getStarReward();
    show.levelTargetId = row->levelTargetID;
    // Shows the reward of the next VIP level, not the present one: a player at 2 sees that of 3.
    show.vipReward = row->getVIPRewardByVIPLevel(getPlayerVipLevel() + 1);
    show.physicalPoint = row->physicalConsumption;
    show.Full_Message = row;
    return show;
}

ModelLevelGameMessage ModelLevelManager::getModelLevelGameMessage() const {
    ModelLevelGameMessage game;
    std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage();
    if (!row) return game;
    game.iconSpriteName = row->iconSpriteName;
    game.starConditions = row->getStarCondition();
    game.targetID = row->levelTargetID;
    game.unit = row->Unit;
    game.gameRewardTweenIconSpriteName = row->gameTweenIconSprite;
    game.minNumber = float(row->minNumber);
    game.levelType = row->levelType;
    return game;
}

int ModelLevelManager::getLevelStarNumer(int level) const {
    return ModelLevelCompleteManager::instance().GetStarNum(level);
}

int ModelLevelManager::getPlayerVipLevel() {
    // The VIP level is the count of its item.
    return itemCount(kVipItem);
}

int ModelLevelManager::getAllStarNumbers() const {
    return ModelLevelCompleteManager::instance().GetAllStarNumber();
}

int ModelLevelManager::getNextChanllegeLevel() const {
    return ModelLevelCompleteManager::instance().NextChallengeLevel();
}

// With usePhysic false this only asks; with true, success also means that the stamina has been
// paid. The level check comes first, so a locked level costs nothing: level 5 needs a passed count
// of at least 4. Debug mode skips both checks and stores the level number for the run.
EnterGameResult ModelLevelManager::CheckCanGame(bool usePhysic) {
    if (isDebug) {
        GameDataManager::setVal(G_DataType::Game_Level, curLevelID);
        return EnterGameResult::Success;
    }
    // A level is open once every level before it has been passed.
    if (itemCount(kPassedLevelItem) < curLevelID - 1) return EnterGameResult::Last_Level_Not_Complete;
    if (itemCount(kStaminaItem) < costPhyForLevel) return EnterGameResult::Lock_Physical;
    // The payment can still be refused after the count check, and the caller then gets the same
    // answer as for too little stamina.
    if (usePhysic && !PayPath::pay(kStaminaItem, costPhyForLevel)) return EnterGameResult::Lock_Physical;
    return EnterGameResult::Success;
}

ChallengeFailedResultMessage ModelLevelManager::challengeFailed(int resultNum) const {
    ChallengeFailedResultMessage failed;
    // Set before the lookup, so the result number is passed on even when the level has no row.
    failed.targetPoint = resultNum;
    if (std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage()) {
        failed.spriteName = row->iconSpriteName;
        failed.Unit = row->Unit;
        failed.gameType = row->levelType;
        failed.time = row->limitTime;
    }
    return failed;
}

// Goes by the stars that the number earns: on a level with three conditions it is true for three
// stars and false for fewer. Without a row it is false.
bool ModelLevelManager::isChallegeFail(int resultNum) const {
    std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage();
    return row && row->getResultStarNum(resultNum) == int(row->getStarCondition().size());
}

// Builds the result screen's data and grants the rewards in one call. isGetReward governs only the
// completion reward; star rewards are granted either way. isNormal and isSuccess must both hold
// for the stars and the passed count to be stored.
GameOverMessage ModelLevelManager::gameOverAndGetReward(int resultNum, bool isNormal, bool isSuccess,
                                                        bool isGetReward) {
    GameOverMessage result;
    std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage();
    if (!row) {
        SorvikLog::Error("gameOverAndGetReward: no level ", curLevelID);
        return result;
    }
    // A race's result is its place only when the race was run to its line: one that failed hands
    // over the metres it still had to run, which are no place and earn no star.
    const bool placeless = row->isRace() && !isSuccess;
    const int starNum = placeless ? 0 : row->getResultStarNum(resultNum);
    const int vip = getPlayerVipLevel();
    result.starNumber = starNum;
    // A player without VIP is shown level 1 and its reward as an offer; getVIPModelLevelReward
    // grants nothing at level 0.
    result.vipLevel = std::max(vip, 1);
    // Read before UpdateMessage below, so this is the best from earlier runs, not this one.
    result.bestStarNum = row->star();
    result.starTarget = row->getTargetsDescription();
    result.rewardItems = row->getLevelCompleteReward();
    result.Star_Reward = row->getStarReward();
    if (starNum >= 1) result.VIP_Reward = row->getVIPRewardByVIPLevel(result.vipLevel);
    if (const VipMessage* vip = VIPManager::getMessage(-1)) result.showLevelName = vip->vipName;
    result.Full_Message = row;
    if (row->isRace()) result.rank = placeless ? 0 : resultNum;

    if (starNum != 0) {
        if (isGetReward) getRewardByItems(result.rewardItems);
        // Each star earns its own reward once, whether the try that reached it
        // was won or lost: the stars paid are stored with their rewards.
        const int paid = std::max({row->star(), row->starsPaid(), 0});
        // With 1 star stored, 2 paid and 3 reached now, paid is 2: the loop grants the entry at
        // index 2 alone, and 3 is then stored as paid. A reward list shorter than the star number
        // ends the loop early.
        const auto& starRewards = row->getStarReward();
        for (int i = paid; i < starNum && i < int(starRewards.size()); ++i) getRewardByItems(starRewards[i]);
        if (starNum > paid) row->setStarsPaid(starNum);
    } else {
        // No star earns no completion reward, so the screen must not list one.
        result.rewardItems.clear();
    }
    // Kept last: UpdateMessage raises the row's stars, and run earlier it would make the new stars
    // look already paid.
    if (isNormal && isSuccess)
        ModelLevelCompleteManager::instance().UpdateMessage(resultNum, starNum, false, false);
    return result;
}

// The bonus is applied to each item and the fraction is cut: a result of 12.5 grants 12. Without
// an installed interface the plain count is granted. The sound is asked for once per call, not per
// item.
void ModelLevelManager::getRewardByItems(const std::vector<Item>& items) {
    ModelLevelInterface* impl = ModelLevelUIController::ModelLevelImpl();
    ItemManager* inventory = ItemManager::instance.get();
    for (const Item& item : items) {
        const int count = item.Count();
        const int amount = impl ? int(impl->CalcRewardResult(float(count))) : count;
        SorvikLog::Log("获得物品：", item.spriteName, "\t", amount, "个。");
        if (inventory) inventory->AddItem(item.itemId, amount);
    }
    if (impl) impl->PlayMusic(PlayMusicID::获得奖励);
}

// Uses the true VIP level, without the minimum of 1 that the result screen applies. Nothing is
// recorded here, so a second call grants again.
void ModelLevelManager::getVIPModelLevelReward() {
    const int vip = getPlayerVipLevel();
    if (vip <= 0) return;
    if (std::shared_ptr<ModelLevelMessage> row = getModelLevelMessage())
        getRewardByItems(row->getVIPRewardByVIPLevel(vip));
}

// ---------------------------------------------------------------- stamina

int ModelLevelManager::getPhysicalNumber() const { return PhysicalSystem::instance().getPhysicalPoint(); }

int ModelLevelManager::getMaxPhysicalNumber() const { return PhysicalSystem::Physical_Limit; }

int ModelLevelManager::getRemainTimeForRecoverPhysicalInt() const {
    return PhysicalSystem::instance().getPhysicalRecoverRemainTime();
}

// Formats the number from the method above, so the text and the number follow the same source.
std::string ModelLevelManager::getRemainTimeForRecoverPhysicalString() const {
    return PhysicalSystem::timeText(getRemainTimeForRecoverPhysicalInt());
}

bool ModelLevelManager::buyPhysical(int point) {
    return PhysicalSystem::instance().buyPhysicalByPoint(point);
}

bool ModelLevelManager::buyPermanent() { return PhysicalSystem::instance().buyPermanent(); }

bool ModelLevelManager::isPermanent() const { return PhysicalSystem::instance().isPermanent(); }
