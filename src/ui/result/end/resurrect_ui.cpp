/*
 * Scores, hints and ways out of a failed run, redone each time the object is enabled. onEnabled
 * resets both group scales, picks a guide from the stored play count, writes the run score and
 * fits the upgrade hint to the current role. An ItemUpgradeEvent for that role fits the hint
 * again, as long as the listener added in onCreated is registered. While upgradeMask is active
 * OnClose does nothing, so OnUpgrade has to run first. Closing then leads to the game-over view or
 * to the level result.
 */
#include "ui/result/end/resurrect_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_records.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/levels/ui_game_result.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/run_links.h"

// The references that methods dereference without a check are marked required; the other fields
// are optional in the layout.
void ResurrectUI::describe(Type<ResurrectUI>& type) {
    type.field("detailLabel", &ResurrectUI::detailLabel).required();
    type.field("tipLabel", &ResurrectUI::tipLabel);
    type.field("upgradeNumObj", &ResurrectUI::upgradeNumObj).required();
    type.field("upgradeMask", &ResurrectUI::upgradeMask).required();
    type.field("upgradeGroup", &ResurrectUI::upgradeGroup).required();
    type.field("resurrentGroup", &ResurrectUI::resurrentGroup).required();
    type.field("closeGroup", &ResurrectUI::closeGroup).required();
    type.field("doudou", &ResurrectUI::doudou).required();
    type.field("missionType", &ResurrectUI::missionType).required();
    type.field("targetName", &ResurrectUI::targetName);
    type.field("leftDistance", &ResurrectUI::leftDistance);
    type.field("scoreLabel", &ResurrectUI::scoreLabel).required();
    type.field("randomMissionInfo", &ResurrectUI::randomMissionInfo).required();
    type.field("flashNum", &ResurrectUI::flashNum);
    type.field("scoreAudio", &ResurrectUI::scoreAudio);
    type.field("aniCurve", &ResurrectUI::aniCurve);
    type.method("OnClose", &ResurrectUI::OnClose);
    type.method("OnUpgrade", &ResurrectUI::OnUpgrade);
    type.method("OnResurrection", &ResurrectUI::OnResurrection);
    type.method("SetDetail", &ResurrectUI::SetDetail);
}
RIPPLE_TYPE(ResurrectUI);

void ResurrectUI::onCreated() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &ResurrectUI::onItemUpgrade));
}

void ResurrectUI::onDestroyed() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &ResurrectUI::onItemUpgrade));
}

void ResurrectUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    ItemManager* items = ItemManager::instance.get();
    // Upgrades of other items are ignored, and so are upgrades of roles other than the one in the
    // run.
    if (!items || items->GetItem(upgrade.itemId).tag != "role") return;
    if (upgrade.itemId == run_links::curRoleID()) ShowBuyOrUpgradeButton();
}

void ResurrectUI::scaleOne(const Ref<SceneObject>& o) {
    if (SceneObject* obj = o.get()) obj->setLocalScale(glm::vec3(1));
}

void ResurrectUI::onEnabled() {
    // Kept for OnClose, which compares it with the adventure mode when it asks for the reward.
    m_endless = GameDataManager::getVali(G_DataType::Game_Mode);
    scaleOne(resurrentGroup);
    scaleOne(upgradeGroup);
    updateBtnEffectAndTip(0);
    scoreLabel->setText(std::to_string(run_links::runScore()));
    UpdateMissionInfo();
    ShowBuyOrUpgradeButton();
}

void ResurrectUI::UpdateMissionInfo() {
    doudou->setActive(false);
    randomMissionInfo->setActive(false);
    GameHelper::SetSpriteCustom(missionType.get(), "renwumubiao_3");
}

// Without a facade the role counts as level 1.
int ResurrectUI::roleLevel() const {
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade ? facade->GetRoleLevel(run_links::curRoleID()) : 1;
}

// The number is the count of upgrades left: level 2 shows 5 - 2 = 3. At level 5 the text stays as
// it was, because the whole object is hidden. Levels below 1 are raised to 1, so the number never
// exceeds 4. Without a facade the role counts as owned. The mask appears only for role 100 at
// level 1.
void ResurrectUI::ShowBuyOrUpgradeButton() {
    const int level = std::max(roleLevel(), 1);
    if (level <= kUpgradeLevels - 1)
        if (SceneObject* num = upgradeNumObj->findChild("num"))
            if (Text* t = num->getComponent<Text>()) t->setText(std::to_string(kUpgradeLevels - level));
    KqUIInterface* facade = KqUIInterface::instance.get();
    const bool owned = !facade || facade->IsRoleUnlock(run_links::curRoleID());
    upgradeNumObj->setActive(level < kUpgradeLevels && owned);
    upgradeMask->setActive(level == 1 && run_links::curRoleID() == kFirstRole);
}

int ResurrectUI::getPlayCount() const { return SaveStore::current().getInt(kPlayCountKey); }

// Type 1 guides to the resurrect group and leaves the play count alone; type 0 chooses by the
// count and then raises it; other values only stop the running routines.
void ResurrectUI::updateBtnEffectAndTip(int type) {
    // Stops an earlier guide first, so that two never run side by side.
    stopAllRoutines();
    if (type == 1) {
        scaleOne(upgradeGroup);
        start(guide(resurrentGroup), "guide");
        return;
    }
    if (type != 0) return;
    const int n = getPlayCount();
    // The count is read before it is raised: the first call finds 0 and starts no guide, and calls
    // two to four find 1 to 3 and point to the resurrect group.
    if (n >= 1 && n <= 3) {
        scaleOne(upgradeGroup);
        start(guide(resurrentGroup), "guide");
    } else if (n >= 4) {
        // At the top level there is nothing left to upgrade, so the guide goes to the resurrect
        // group without a draw. Below it, a draw of 1 picks the resurrect group and any other
        // result the upgrade group.
        if (roleLevel() > kUpgradeLevels - 1 || Random::range(0, 2) == 1) {
            scaleOne(upgradeGroup);
            start(guide(resurrentGroup), "guide");
        } else {
            scaleOne(resurrentGroup);
            start(guide(upgradeGroup), "guide");
        }
    }
    SaveStore::current().setInt(kPlayCountKey, n + 1);
}

// Each repetition waits 0.35 s twice, so the default flashNum of 100 runs for about 70 seconds
// unless stopAllRoutines ends it sooner.
Routine ResurrectUI::guide(Ref<SceneObject>) {
    // The beat is kept; it changes nothing on screen.
    for (int i = 0; i < flashNum; ++i) {
        co_await seconds(kGuideBeat);
        co_await seconds(kGuideBeat);
    }
}

void ResurrectUI::OnClose() {
    if (upgradeMask->activeSelf()) return;
    run_links::hideRunDisplay();
    // A negative level has no level goal to settle, so it goes straight to the game-over view.
    if (GameDataManager::getVali(G_DataType::Game_Level) < 0) {
        GameOverUI::Show(false);
        return;
    }
    // The failed challenge is reported before the level manager is looked up, and its return value
    // is the goal the reward is computed from.
    const int goal = run_links::challengeFailed(GameDataManager::getVali(G_DataType::Tmp_Data2));
    ModelLevelManager* levels = ModelLevelManager::instance();
    if (!levels) return;
    const GameOverMessage result =
        levels->gameOverAndGetReward(goal, m_endless == static_cast<int>(GameModel::冒险模式), true, true);
    run_links::hideRunDisplay();
    UIGameResult::Show(result, true);
}

void ResurrectUI::OnUpgrade() {
    // The mask state is passed on before it is cleared below. Once cleared, OnClose works again.
    UpgradeInGame::Show(GameHelper::getDataCurrent(RoleManager::instance()), upgradeMask->activeSelf());
    if (upgradeMask->activeSelf())
        upgradeMask->setActive(false);
    else
        updateBtnEffectAndTip(0);
}

void ResurrectUI::OnResurrection() { run_links::payPlayerResurrection(); }

void ResurrectUI::SetDetail(const std::string& info) {
    Console::info("ResurrectUI:  setDeatil : {}", info);
    detailLabel->setText(info);
}

// Counts the score up over the length of the clip; without a clip, or with one of zero length, the
// final score appears at once.
Routine ResurrectUI::ShowAniScore() {
    const int score = run_links::runScore();
    std::shared_ptr<const AudioClip> clip =
        scoreAudio.path.empty() ? nullptr : AudioClip::load(scoreAudio.path);
    const float length = clip ? static_cast<float>(clip->length()) : 0;
    if (length > 0) {
        // Steps are 6% of the clip, so t runs from 0 to about 96% of it in 17 steps. The clamp
        // keeps the text between 0 and the score: a score of 999 at a share of 0.5 shows 499.
        for (float t = 0; t < length; t += 0.06f * length) {
            const float share = std::clamp(aniCurve.evaluate(t / length), 0.0f, 1.0f);
            scoreLabel->setText(std::to_string(static_cast<int>(std::floor(share * score))));
            co_await seconds(0.06f * length);
        }
    }
    // The last step stops short of the curve's end, so the exact score is written here.
    scoreLabel->setText(std::to_string(score));
    for (const Ref<SceneObject>* o : {&upgradeGroup, &resurrentGroup, &closeGroup}) (*o)->setActive(true);
    updateBtnEffectAndTip(0);
}
