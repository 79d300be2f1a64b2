/*
 * Settles a finished run and shows its result step by step. Init shuts input, has SettleRun store
 * and pay out the run, prepares the counters from the stored values, hides the parts and starts
 * reveal, which turns them on one after another and ends in reportStep. That step picks the sea
 * report, a teaching or neither, then opens input through canClick. beShowSeaReport keeps the
 * bottom buttons shut until showSeaReport's callback clears it. SettleRun is static, so the relive
 * panel can settle a run without opening this panel.
 */
#include "ui/result/end/game_result_panel.h"
#include "meta/levels/model_level_manager.h"
#include "ui/cards/sea_report_panel.h"
#include "ui/pages/treasure_box_panel.h"

#include <vector>

#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_types.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/num_ani_content.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/result/run_links.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/evaluate_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

void GameResultPanel::describe(Type<GameResultPanel>& type) {
    type.field("coinNumContent", &GameResultPanel::coinNumContent).required();
    type.field("scoreNumContent", &GameResultPanel::scoreNumContent).required();
    type.field("roleModel", &GameResultPanel::roleModel).required();
    type.field("btnStart", &GameResultPanel::btnStart).required();
    type.field("btnBuild", &GameResultPanel::btnBuild).required();
    type.field("btnSeaReport", &GameResultPanel::btnSeaReport);
    type.field("btnTreasureBox", &GameResultPanel::btnTreasureBox).required();
    type.field("middleContent", &GameResultPanel::middleContent).required();
    type.field("bottomContent", &GameResultPanel::bottomContent).required();
    type.field("btnVideo", &GameResultPanel::btnVideo).required();
    type.field("startAniTime", &GameResultPanel::startAniTime);
    type.field("delayRoleAniTime", &GameResultPanel::delayRoleAniTime);
    type.field("delayScoreAniTime", &GameResultPanel::delayScoreAniTime);
    type.field("delayCoinAniTime", &GameResultPanel::delayCoinAniTime);
    type.field("delayBottomAniTime", &GameResultPanel::delayBottomAniTime);
    type.method("OnClose", &GameResultPanel::OnClose);
    type.method("Show", &GameResultPanel::Show);
    type.method("OnClickClose", &GameResultPanel::OnClickClose);
    type.method("OnClickToStart", &GameResultPanel::OnClickToStart);
    type.method("OnClickToBuild", &GameResultPanel::OnClickToBuild);
    type.method("OnClickToReport", &GameResultPanel::OnClickToReport);
    type.method("OnClickToTreasure", &GameResultPanel::OnClickToTreasure);
    type.method("OnClickToWatchVideo", &GameResultPanel::OnClickToWatchVideo);
}
RIPPLE_TYPE(GameResultPanel);

void GameResultPanel::onCreated() { Instance = this; }

void GameResultPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void GameResultPanel::Show(bool isSuccess) {
    pooled_panels::show(c_name, 0);
    if (GameResultPanel* panel = Instance.get()) panel->Init(isSuccess);
}

void GameResultPanel::Hide() { pooled_panels::hide(c_name, false); }

// Holds no mark that a run was already settled: a second call for the same run would pay its
// coins, diamonds and boxes again.
void GameResultPanel::SettleRun() {
    ModelLevelManager::OnHubRunEnded();
    run_links::addSeaCardsInGame(GameDataManager::getVali(G_DataType::Card));
    const int score = run_links::runScoreWithAdd();
    GameDataManager::setVal(G_DataType::Score_Game, score);  // raises the run's best with it
    // Read after Score_Game is stored, so a new best is already in it. The history value is moved
    // up, never down: with a history of 900, a best of 1200 replaces it and one of 800 does not.
    const int highest = GameDataManager::getVali(G_DataType::Score_Highest);
    if (highest > run_links::scoreHighestHistory()) run_links::setScoreHighestHistory(highest);
    if (TaskManager* tasks = TaskManager::instance.get())
        tasks->SetTaskProgressValue(TaskType::游戏得分, 0, 1, score);

    // Worked out once, so the credit and the consume log carry the same amount, bonus included.
    // Diamonds are credited as collected.
    const int coins = run_links::coinsWithAdd();
    if (ItemManager* items = ItemManager::instance.get()) {
        items->AddItem(kCoin, coins);
        items->AddItem(kDiamond, GameDataManager::getVali(G_DataType::Diamond_Collectdion));
    }
    IAPRequest::SendCoinConsume(false, coins, "关卡结算");
    if (const int boxes = GameDataManager::getVali(G_DataType::Box); boxes > 0)
        if (TreasureBoxManager* manager = TreasureBoxManager::Instance())
            manager->AddBox(kTreasureBox, boxes);
}

void GameResultPanel::Init(bool isSuccess) {
    EvaluatePanel::beHasEnterGame = true;
    // A pooled panel may still hold true from its previous showing, and clicks must wait for
    // reportStep.
    canClick = false;
    beShowSeaReport = false;
    m_isSuccess = isSuccess;

    cardNum = GameDataManager::getVali(G_DataType::Card);
    run_links::sendGameOverLog(isSuccess);
    // Must come before the counters and the music below, which read the score this call stores.
    SettleRun();

    // The score shown is the one kept, the homes' bonus in it, as the hub's best then shows it;
    // the coin counter rolls up the run's own coins (the bonus is in what was paid out), so
    // that the doubled coins roll on from the same count.
    scoreNumContent->InitNum(0, GameDataManager::getVali(G_DataType::Score_Game));
    coinNumContent->InitNum(0, GameDataManager::getVali(G_DataType::Coin_Collection));
    run_links::playSettle();
    const int score = GameDataManager::getVali(G_DataType::Score_Game);
    // The best has been raised by now, so a new record compares equal: 1200 after an old best of
    // 1000 is tested as 1200 >= 1200. A score of 0 is no record.
    run_links::playResultMusic(score > 0 && score >= GameDataManager::getVali(G_DataType::Score_Highest));

    btnStart->interactable = false;
    btnBuild->setActive(TeachManager::isOver(TeachType::建造开启));
    btnTreasureBox->setActive(TeachManager::isOver(TeachType::宝箱开启剧情));
    // Needs the two setActive calls above, because it leaves hidden buttons out of the row.
    spaceButtons();

    for (const Ref<SceneObject>* o : {&middleContent, &bottomContent, &roleModel, &btnVideo})
        (*o)->setActive(false);
    scoreNumContent->object().setActive(false);
    coinNumContent->object().setActive(false);
    // A reveal still waiting from an earlier showing would switch on parts that were just hidden.
    stopAllRoutines();
    start(reveal(), "reveal");
}

// Centres the shown buttons on x = 0 and keeps their y and z. Three have middle 1 and stand at
// -200, 0 and 200; two have middle 0.5 and stand at -100 and 100. With none shown the loop is not
// entered and middle goes unused.
void GameResultPanel::spaceButtons() {
    std::vector<SceneObject*> shown;
    for (SceneObject* button : {btnBuild.get(), &btnStart->object(), btnTreasureBox.get()})
        if (button && button->activeSelf() && button->parent() == bottomContent.get())
            shown.push_back(button);
    const float middle = float(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        glm::vec3 at = shown[i]->localPosition();
        at.x = (float(i) - middle) * kButtonSpacing;
        shown[i]->setLocalPosition(at);
    }
}

void GameResultPanel::teachBuild() {
    // The teaching shows the build button where it stands: beside the way on, not over the gap
    // the row left for it while it was hidden.
    btnBuild->setActive(true);
    spaceButtons();
    // Comes last: spaceButtons skips a button whose parent is no longer bottomContent, so the
    // place must be set before the teaching can borrow it.
    TeachPanel::Show(TeachType::建造开启, btnBuild.get(), nullptr);
}

// Asked during the reveal, not at opening. Doubling zero coins would give nothing, so such a run
// gets no offer; a missing ControlManager does not block it.
bool GameResultPanel::doubleOffered() {
    ADManager* ads = ADManager::Instance.get();
    ControlManager* control = ControlManager::Instance();
    return ads && ads->HasVideo(VideoSite::SettleDoubleRewardVideo) &&
           (!control || control->CheckADRewardIntersitial(ADReward::结算双倍奖励)) &&
           GameDataManager::getVali(G_DataType::Coin_Collection) > 0;
}

Routine GameResultPanel::reveal() {
    co_await realSeconds(startAniTime);
    middleContent->setActive(true);
    co_await realSeconds(delayRoleAniTime);
    roleModel->setActive(true);
    run_links::showRole(roleModel.get());
    co_await realSeconds(delayScoreAniTime);
    scoreNumContent->object().setActive(true);
    scoreNumContent->StartAni();
    co_await realSeconds(delayCoinAniTime);
    coinNumContent->object().setActive(true);
    coinNumContent->StartAni();
    if (doubleOffered()) {
        co_await realSeconds(kVideoDelay);
        btnVideo->setActive(true);
    }
    co_await realSeconds(delayBottomAniTime);
    bottomContent->setActive(true);
    co_await realSeconds(kReportDelay);
    co_await reportStep();
}

Routine GameResultPanel::reportStep() {
    co_await realSeconds(kReportWait);
    TeachManager* teach = TeachManager::Instance.get();
    const int deaths = teach ? teach->GetDieTime() : 0;
    Ref<GameResultPanel> self(this);
    // From the second death on, a box story still to come goes to the else branch. Otherwise found
    // cards come first, then the build teaching, and the video check when neither applies. Without
    // a TeachManager deaths is 0, which leads in here.
    if (deaths < 2 || TeachManager::isOver(TeachType::宝箱开启剧情)) {
        if (cardNum > 0) {
            // Set before input opens at the end, so ready() goes on refusing until the report has
            // ended.
            beShowSeaReport = true;
            if (teach) teach->SetTeachOver(TeachType::报告开启);
            auto toReport = [self] {
                if (self) self->showSeaReport();
            };
            if (!TeachManager::isOver(TeachType::报告开启_首次))
                TeachPanel::Show(TeachType::报告开启_首次, nullptr, toReport);
            else if (!TeachManager::isOver(TeachType::报告开启_循环))
                TeachPanel::Show(TeachType::报告开启_循环, nullptr, toReport);
            else
                // Both teachings over (cancelled, or the loop not looping): the
                // report must still come, or no way out is left open.
                showSeaReport();
        } else if (!TeachManager::isOver(TeachType::建造开启)) {
            teachBuild();
        } else if (ADManager* ads = ADManager::Instance.get()) {
            ads->HasVideoByEnterGame();
        }
    } else {
        TeachPanel::Show(TeachType::宝箱开启剧情, nullptr, [] {
            Hide();
            run_links::gameOver(0);
        });
    }
    btnStart->interactable = true;
    canClick = true;
}

void GameResultPanel::showSeaReport() {
    SeaCardDataManager::beTeachSeaCardBtn = true;
    Ref<GameResultPanel> self(*this);
    // Has to run even without a SeaCardDataManager: if beShowSeaReport stayed set, the bottom
    // buttons would stay shut. It also starts the build teaching, which waits until here when
    // there were cards.
    auto ended = [self] {
        GameResultPanel* panel = self.get();
        if (!panel) return;
        panel->beShowSeaReport = false;
        if (!TeachManager::isOver(TeachType::建造开启)) panel->teachBuild();
    };
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    if (!cards) {
        ended();
        return;
    }
    cards->ShowSeaCardByGameResult(cards->GetSeaCardInGame(), ended);
}

void GameResultPanel::OnClose() {
    if (canClick) OnClickClose();
}

void GameResultPanel::OnClickClose() {
    if (!ready()) return;
    run_links::playBackClick();
    Hide();
    run_links::gameOver(0);
}

void GameResultPanel::OnClickToStart() {
    if (!ready()) return;
    run_links::playClick();
    Hide();
    run_links::gameOver(0);
}

void GameResultPanel::OnClickToBuild() {
    if (!ready()) return;
    run_links::playClick();
    // Ends the teaching that teachBuild may have opened, before the run is left.
    TeachPanel::SetEndTeach(TeachType::建造开启);
    run_links::gameOver(1);
}

void GameResultPanel::OnClickToReport() {
    if (!ready()) return;
    run_links::playClick();
    SeaReportPanel::Show();
}

void GameResultPanel::OnClickToTreasure() {
    if (!ready()) return;
    run_links::playClick();
    TreasureBoxPanel::Show(true);
}

void GameResultPanel::OnClickToWatchVideo() {
    if (!canClick) return;
    run_links::playClick();
    IAPRequest::SendActionLog("广告_激励_结算双倍奖励");
    ADManager* ads = ADManager::Instance.get();
    if (!ads) return;
    Ref<GameResultPanel> self(this);
    ads->ShowWatchVideo(VideoSite::SettleDoubleRewardVideo, [self](bool watched) {
        if (!watched || !self) return;
        // SettleRun has already paid the run's coins, so the video adds them once more. With c =
        // 120 the counter rolls from 120 to 240 and the reward window gets 240, while AddItem
        // credits 120.
        const int c = GameDataManager::getVali(G_DataType::Coin_Collection);
        self->coinNumContent->InitNum(c, 2 * c);
        self->coinNumContent->StartAni();
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(kCoin, c);
        UIGetRewardShow::Show({ItemData(kCoin, 2 * c)}, false, 0, nullptr, true, AdType::interstitial);
        run_links::toast("恭喜观看视频成功，获得双倍奖励！");
        // Removes the offer, so one result is doubled once.
        self->btnVideo->setActive(false);
    });
}
