/*
 * Decides what follows a death and runs the resurrect offer. Show opens the panel, leaves for a
 * story, or goes straight to BackFromResurrect. On opening, onEnabled fixes the price, chooses the
 * paid or the video button and arms the countdown that onUpdate takes down. A successful payment
 * or video ends in resurrected; closing or running out of time ends in OnClose, which hides the
 * panel and lets BackFromResurrect choose the ending panel from the level and the mode.
 */
#include "ui/result/end/game_relive_panel.h"
#include "ui/pages/roles_attribute_panel.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper_enums.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/end/game_result_panel.h"
#include "ui/result/end/game_retreat_panel.h"
#include "ui/result/run_links.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"
#include "ui/shop/prices/tip_pay_panel.h"
#include "ui/teach/teach_manager.h"

namespace {

/// The hub's run is level 1; the map's levels follow it.
constexpr int kHubLevel = 1;

}  // namespace

void GameRelivePanel::describe(Type<GameRelivePanel>& type) {
    type.field("reliveCost", &GameRelivePanel::reliveCost).required();
    type.field("roleModel", &GameRelivePanel::roleModel);
    type.field("btnUpdate", &GameRelivePanel::btnUpdate).required();
    type.field("reliveProgressBar", &GameRelivePanel::reliveProgressBar).required();
    type.field("reliveDownTimeNum", &GameRelivePanel::reliveDownTimeNum).required();
    type.field("MaxReliveDownTime_Android", &GameRelivePanel::MaxReliveDownTime_Android).required();
    type.field("btnVideo", &GameRelivePanel::btnVideo).required();
    type.field("btnRelive", &GameRelivePanel::btnRelive).required();
    type.method("OnClickToRelive", &GameRelivePanel::OnClickToRelive);
    type.method("OnClickToVideoWatch", &GameRelivePanel::OnClickToVideoWatch);
    type.method("OnClickToUpdate", &GameRelivePanel::OnClickToUpdate);
    type.method("OnClickToClose", &GameRelivePanel::OnClickToClose);
    type.method("OnClose", &GameRelivePanel::OnClose);
    type.method("Show", &GameRelivePanel::Show);
    type.method("BackFromResurrect", &GameRelivePanel::BackFromResurrect);
}
RIPPLE_TYPE(GameRelivePanel);

void GameRelivePanel::onCreated() { instance = this; }

void GameRelivePanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// The death is counted first, so the tests below include it: on the third death, with the box
// story over and the role-attribute one not, the run is settled here and no result panel opens.
// Until the build teaching is over no offer is made, and a run for which hasTryRole holds ends
// without one too.
void GameRelivePanel::Show() {
    TeachManager* teach = TeachManager::Instance.get();
    if (teach) teach->SetDieTime(teach->GetDieTime() + 1);
    if (TeachManager::isOver(TeachType::建造开启)) {
        const int deaths = teach ? teach->GetDieTime() : 0;
        if (teach && deaths >= 3 && teach->GetTeachOver(TeachType::宝箱开启剧情) &&
            !teach->GetTeachOver(TeachType::角色属性开启)) {
            // The roles' story takes the place of the result, not of its banking.
            GameResultPanel::SettleRun();
            teach->SetTeachOver(TeachType::角色属性开启);
            run_links::gameOver(0);
            return;
        }
        if (!run_links::hasTryRole()) {
            pooled_panels::show(c_name, kDepth);
            return;
        }
        run_links::resetTryRole();
    }
    BackFromResurrect();
}

void GameRelivePanel::BackFromResurrect() {
    // A TipPayPanel still open from the offer would otherwise stay up with the ending panel.
    if (TipPayPanel* shortage = TipPayPanel::Instance.get();
        shortage && shortage->object().activeInHierarchy())
        shortage->OnClose();
    run_links::hideRunDisplay();
    if (GameDataManager::getVali(G_DataType::Game_Level) >= 0) {
        const int point = GameDataManager::getVali(G_DataType::Tmp_Data2);
        Console::debug("point === {}", point);
        run_links::challengeFailed(point);
    }
    // An activity's run (no level of the map, in the arena's, fishing's or shooting's mode) ends in
    // the game-over panel, as its end and pause views do, not in the hub run's result.
    const int mode = GameDataManager::getVali(G_DataType::Game_Mode);
    const bool activity = mode == static_cast<int>(GameModel::竞技场模式) ||
                          mode == static_cast<int>(GameModel::捕鱼模式) ||
                          mode == static_cast<int>(GameModel::射击模式);
    // Level -1 in fishing mode opens GameOverUI and level 5 opens GameRetreatPanel, while levels 0
    // and 1, or -1 in a mode outside the three, fall through to GameResultPanel.
    if (GameDataManager::getVali(G_DataType::Game_Level) < 0 && activity) {
        GameOverUI::Show(false);
        return;
    }
    // A level of the map that ends in a death has failed its goal: its own result follows, not the
    // hub run's.
    if (GameDataManager::getVali(G_DataType::Game_Level) > kHubLevel) {
        GameRetreatPanel::Show();
        return;
    }
    GameResultPanel::Show(false);
}

// With a base of 10, three earlier resurrections give 10 + 5 * 3 = 25; nine would give 55 and are
// held at 50. A base above 50 is cut to 50 as well.
int GameRelivePanel::priceFor(int baseCount, int earlier) {
    return std::min(baseCount + kPriceStep * earlier, kMaxPrice);
}

// Without an ADManager there is no video, but a missing ControlManager counts as consent. The
// limit is compared with the count that OnClickToVideoWatch raises.
bool GameRelivePanel::videoOffered() const {
    ADManager* ads = ADManager::Instance.get();
    ControlManager* control = ControlManager::Instance();
    return ads && ads->HasReliveTimeByGame < kMaxVideoRelives &&
           (!control || control->CheckADRewardIntersitial(ADReward::视频复活)) &&
           ads->HasVideo(VideoSite::FreeReliveVideo) &&
           !ads->CheckVideoWatchTimeOver(VideoSite::FreeReliveVideo);
}

void GameRelivePanel::onEnabled() {
    run_links::playRelive();
    // Zero is the base when no payment entry is found, so the price then comes from the earlier
    // resurrections alone.
    ItemData base(kDiamond, 0);
    if (PaymentManager* pay = PaymentManager::Instance.get())
        if (const PaymentData* price = pay->GetPaymentConfigBuy(kResurrectPayItem, -1))
            base = price->costData;
    costNum = priceFor(base.count, run_links::reliveNum());
    reliveCost->RefreshCostByItem(base.itemID, costNum, SPayReason::复活, false);
    run_links::showRole(roleModel.get());
    btnUpdate->setActive(TeachManager::isOver(TeachType::角色属性剧情));
    reliveDownTime = static_cast<float>(MaxReliveDownTime_Android);
    beStartDownTime = false;
    redraw();
    // The panel is pooled: a wait left from an earlier opening would set beStartDownTime before
    // the new delay has passed.
    stop("startDownTime");
    start(startDownTime(), "startDownTime");
    const bool video = videoOffered();
    btnVideo->setActive(video);
    btnRelive->setActive(!video);
}

Routine GameRelivePanel::startDownTime() {
    co_await realSeconds(kStartDelay);
    beStartDownTime = true;
}

// The divisor is at least 1, so a maximum of 0 cannot divide by zero. The number is cut, not
// rounded: 4.7 of 10 seconds fills 0.47 of the bar and reads 4.
void GameRelivePanel::redraw() {
    const float whole = static_cast<float>(std::max(MaxReliveDownTime_Android, 1));
    reliveProgressBar->fillAmount = std::clamp(reliveDownTime / whole, 0.0f, 1.0f);
    reliveDownTimeNum->setText(std::to_string(static_cast<int>(reliveDownTime)));
}

void GameRelivePanel::onUpdate() {
    UIManager* ui = UIManager::instance.get();
    // Skipped frames take nothing off, so the time left is kept while another panel or a video is
    // in front.
    if (!beStartDownTime || ADManager::BeVideoShowing || !ui || ui->GetTopPanel() != &object()) return;
    reliveDownTime -= Time::delta();
    redraw();
    if (reliveDownTime / static_cast<float>(std::max(MaxReliveDownTime_Android, 1)) <= 0) {
        reliveDownTime = 0;
        reliveProgressBar->fillAmount = 0;
        // Cleared before OnClose so that a later update cannot end the run a second time.
        beStartDownTime = false;
        OnClose();
    }
}

void GameRelivePanel::resurrected() {
    pooled_panels::hide(c_name, false);
    run_links::payPlayerResurrection();
    // Raises the number from which the next offer takes its price.
    run_links::addReliveNum();
}

void GameRelivePanel::OnClickToRelive() {
    run_links::playClick();
    PaymentManager* pay = PaymentManager::Instance.get();
    // Charges the price the label shows. If the payment fails, the panel stays open and the
    // countdown goes on.
    if (!pay || !pay->UseItemsCount(ItemData(kDiamond, costNum))) return;
    resurrected();
}

void GameRelivePanel::OnClickToVideoWatch() {
    run_links::playClick();
    ADManager* ads = ADManager::Instance.get();
    if (!ads) return;
    Ref<GameRelivePanel> self(this);
    ads->SetShowWatchVideo(VideoSite::FreeReliveVideo, false, [self] {
        // Counted before the panel check, so the video uses up one of the three even if the panel
        // is gone by then.
        if (ADManager* a = ADManager::Instance.get()) a->HasReliveTimeByGame += 1;
        if (!self) return;
        self->resurrected();
        run_links::toast("视频观看成功，免费复活！");
    });
}

void GameRelivePanel::OnClickToUpdate() {
    run_links::playClick();
    RolesAttributePanel::Show(-1, 1);
}

void GameRelivePanel::OnClickToClose() {
    run_links::playBackClick();
    OnClose();
}

void GameRelivePanel::OnClose() {
    pooled_panels::hide(c_name, false);
    BackFromResurrect();
}
