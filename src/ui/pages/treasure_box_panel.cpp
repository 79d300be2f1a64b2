/*
 * Runs the treasure box page by changing box state held in the shared manager and then redrawing
 * the two box views. Collecting a box takes its rewards from the manager, hands them to the
 * opening control and slides the page up; when that slide ends, the control starts its animation.
 * The same slide run backwards restores the page and, for a normal box, moves the remaining stack
 * up. beOpenBoxAni is true while a slide runs, and the buy, start, speed-up, collect and video
 * handlers return early on it. Type 0 means the normal box and type 1 the special one throughout.
 */
#include "ui/pages/treasure_box_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/treasure_box_context.h"
#include "ui/pages/treasure_box_open_controll.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/adverts/recommon_awards_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/send_log_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
constexpr float kSlideHeight = 1280;     ///< design units: a screen's height
constexpr float kStackMoveDelay = 0.5f;  ///< s before the first stacked box moves up
constexpr int kGiftOfferChance = 30;     ///< in 100
constexpr int kDiamond = 1, kCoin = 2;

// The instance is dereferenced without a null test, so the manager must exist before any box is
// read. normal() and special() return references into it, so a write through them changes the
// shared state.
TreasureBoxManager& boxes() { return *TreasureBoxManager::Instance(); }
BoxData& normal() { return boxes().nomalBoxData; }
BoxData& special() { return boxes().specialBoxData; }

// The message is simply dropped when there is no tip manager.
void toast(const std::string& text) {
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(text);
}

/// The teaching of the first box and its free speed-up.
constexpr TeachType kTeachOpenBox = TeachType::普通宝箱打开, kTeachQuickBox = TeachType::普通宝箱加速;
bool teachOver(TeachType step) { return TeachManager::isOver(step); }

// False covers both a missing payment manager and a refused payment. Callers must change a box
// only after true.
bool pay(const ItemData& cost) {
    PaymentManager* payments = PaymentManager::Instance.get();
    return payments && payments->UseItemsCount(cost);
}

// Costs in other items are not logged here. The count goes out negated: a price of 30 diamonds is
// sent as true, -30 and the reason.
void logPaid(const ItemData& cost, std::string_view reason) {
    if (cost.itemID == kCoin || cost.itemID == kDiamond)
        IAPRequest::SendCoinConsume(cost.itemID == kDiamond, -cost.count, reason);
}
}  // namespace

// The required references are ones that later code dereferences without a null test, so required()
// must stay on them.
void TreasureBoxPanel::describe(Type<TreasureBoxPanel>& type) {
    type.field("treasureBoxPanelTF", &TreasureBoxPanel::treasureBoxPanelTF).required();
    type.field("panelChangeTime", &TreasureBoxPanel::panelChangeTime);
    type.field("nomalBoxTeachTF", &TreasureBoxPanel::nomalBoxTeachTF);
    type.field("nomalBoxContext", &TreasureBoxPanel::nomalBoxContext).required();
    type.field("specialBoxContext", &TreasureBoxPanel::specialBoxContext).required();
    type.field("nomalBtnCon", &TreasureBoxPanel::nomalBtnCon);
    type.field("nomalBoxList", &TreasureBoxPanel::nomalBoxList);
    type.field("nomalBoxTF", &TreasureBoxPanel::nomalBoxTF);
    type.field("changeTime", &TreasureBoxPanel::changeTime);
    type.field("changeDelayTime", &TreasureBoxPanel::changeDelayTime);
    type.field("changeScale", &TreasureBoxPanel::changeScale);
    type.field("nomalBoxMoveANi", &TreasureBoxPanel::nomalBoxMoveANi);
    type.field("specialBoxShow", &TreasureBoxPanel::specialBoxShow);
    type.field("delayShowSpecialBox", &TreasureBoxPanel::delayShowSpecialBox);
    type.field("boxOpenControl", &TreasureBoxPanel::boxOpenControl).required();
    type.method("OnClickToBuyNomalBox", &TreasureBoxPanel::OnClickToBuyNomalBox);
    type.method("OnClickToOpenNomalBox", &TreasureBoxPanel::OnClickToOpenNomalBox);
    type.method("OnClickToQuickNomalBox", &TreasureBoxPanel::OnClickToQuickNomalBox);
    type.method("OnClickToRewardNomalBox", &TreasureBoxPanel::OnClickToRewardNomalBox);
    type.method("OnClickToBuySpecialBox", &TreasureBoxPanel::OnClickToBuySpecialBox);
    type.method("OnClickToQuickSpecialBox", &TreasureBoxPanel::OnClickToQuickSpecialBox);
    type.method("OnClickToRewarSpecialBox", &TreasureBoxPanel::OnClickToRewarSpecialBox);
    type.method("OnClickToWatchSpecialBox", &TreasureBoxPanel::OnClickToWatchSpecialBox);
    type.method("OnClickToWatchVideoByQuick", &TreasureBoxPanel::OnClickToWatchVideoByQuick);
    type.method("OnClickToClose", &TreasureBoxPanel::OnClickToClose);
    type.method("OnClose", &TreasureBoxPanel::OnClose);
    type.method("OnCLickToAddBox", &TreasureBoxPanel::OnCLickToAddBox);
    type.method("OnClickToSelect", &TreasureBoxPanel::OnClickToSelect);
}
RIPPLE_TYPE(TreasureBoxPanel);

void TreasureBoxPanel::onCreated() {
    instance = this;
    if (TreasureBoxOpenControll* control = boxOpenControl.get()) control->treasureBoxPanel = this;
    // An empty entry still adds a position, which keeps the two lists index for index. The stack
    // moves rely on place i + 1 being the one behind box i.
    for (const Ref<SceneObject>& box : nomalBoxList)
        initBoxPosList.push_back(box ? box->position() : glm::vec3(0));
    // Must be recorded before onEnabled calls showSpecialArea(false), which moves this view; read
    // later, the shifted place would become its home.
    if (TreasureBoxContext* view = nomalBoxContext.get()) normalBoxHome = view->object().localPosition();
}

namespace {
constexpr float kAloneScale = 1.15f;     ///< the purple box's view when it stands alone
const glm::vec3 kAloneShift{0, -40, 0};  ///< design units, keeping its title under the card's ribbon
}  // namespace

void TreasureBoxPanel::showSpecialArea(bool shown) {
    if (SceneObject* area = specialBoxShow.get()) area->setActive(shown);
    // Alone (the first box's teaching hides the other), the purple box stands in the middle
    // of the card rather than leaving two thirds of it empty.
    if (TreasureBoxContext* view = nomalBoxContext.get()) {
        // Only x is zeroed before the shift is added: a home of (-200, 50, 0) gives (0, 10, 0)
        // when the box stands alone.
        view->object().setLocalPosition(shown ? normalBoxHome
                                              : normalBoxHome * glm::vec3(0, 1, 1) + kAloneShift);
        view->object().setLocalScale(glm::vec3(shown ? 1 : kAloneScale));
    }
}

// The test keeps a newer panel registered if it took over the instance before this one was
// destroyed.
void TreasureBoxPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void TreasureBoxPanel::Show(bool) {
    pooled_panels::show(c_name, kDepth);
    if (!teachOver(kTeachOpenBox)) return;
    // At most one of the two offers appears: a roll of 29 shows the gift panel, while 30 goes on
    // to the advert check. Neither comes up until the first box's teaching is over.
    if (Random::range(0, 100) < kGiftOfferChance) {
        RecommonAwardsPanel::Show(AwardRecommonGifts::TREASURE_BOX, {});
    } else if (ControlManager* controls = ControlManager::Instance();
               controls && controls->CheckADPopIntersitial(ADPop::进入宝箱)) {
        IAPRequest::SendActionLog("广告_主推_宝箱");
        if (ADManager* adverts = ADManager::Instance.get()) adverts->ShowAD(ADSite::AD_TreasureBoxPanel);
    }
}

// Undoes whatever an earlier showing may have left: a raised page, displaced boxes, an active
// opening control. Clearing beOpenBoxAni matters most, since a slide that never reached its end
// would otherwise leave the buttons blocked.
void TreasureBoxPanel::onEnabled() {
    treasureBoxPanelTF->setLocalPosition(glm::vec3(0));
    beOpenBoxAni = false;
    if (TreasureBoxOpenControll* control = boxOpenControl.get()) control->object().setActive(false);
    showSpecialArea(false);
    if (SceneObject* holder = nomalBoxTF.get()) {
        holder->setLocalPosition(glm::vec3(0));
        holder->setLocalScale(glm::vec3(1));
    }
    for (const Ref<SceneObject>& box : nomalBoxList)
        if (box) box->setLocalPosition(glm::vec3(0));
    // During the teaching the special area is not scheduled at all. It then appears when the page
    // slides back after the first opening, in StartBoxOpenControlAni.
    if (teachOver(kTeachOpenBox))
        start(showSpecialLater(), "showSpecialLater");
    else
        start(teachLater(), "teachLater");
    nomalBoxContext->Init(normal(), !teachOver(kTeachQuickBox));
    specialBoxContext->Init(special(), false);
    if (Animator* animator = nomalBoxMoveANi.get()) animator->play("BoxInit");
    Refresh();
}

Routine TreasureBoxPanel::showSpecialLater() {
    co_await realSeconds(delayShowSpecialBox);
    showSpecialArea(true);
}

Routine TreasureBoxPanel::teachLater() {
    co_await realSeconds(0.1);
    // A box opened in that moment has ended the step: shown now, it would cover the opening.
    if (teachOver(kTeachOpenBox)) co_return;
    TeachPanel::Show(kTeachOpenBox, nomalBoxTeachTF.get(), nullptr);
}

// Only the time displays are renewed on each update; the stack and the rest of the views wait for
// an explicit Refresh.
void TreasureBoxPanel::onUpdate() { RefreshTime(); }

void TreasureBoxPanel::Refresh() {
    // The front box is not in this list, so entry i stands for box number i + 2. With Count 3,
    // entries 0 and 1 show; with Count 1, none do. The cast keeps the comparison signed, as Count
    // - 2 can be negative.
    for (size_t i = 0; i < nomalBoxList.size(); ++i)
        if (SceneObject* box = nomalBoxList[i].get())
            box->setActive(normal().Count - 2 >= static_cast<int>(i));
    nomalBoxContext->Refresh();
    specialBoxContext->Refresh();
    RefreshTime();
}

void TreasureBoxPanel::RefreshTime() {
    nomalBoxContext->RefreshTime();
    specialBoxContext->RefreshTime();
}

// For an opening, InitData must already have been called on the control, as openSequence does,
// because Init runs here at once. StartAni waits for the end of the slide. On the way back, type
// decides whether the normal stack is moved up.
void TreasureBoxPanel::StartBoxOpenControlAni(bool beOpen, int type) {
    beOpenBoxAni = true;
    const glm::vec3 target = beOpen ? glm::vec3(0, kSlideHeight, 0) : glm::vec3(0);
    if (Animator* animator = nomalBoxMoveANi.get()) animator->setEnabled(false);
    if (beOpen) {
        boxOpenControl->object().setActive(true);
        boxOpenControl->Init();
    } else if (type == 0) {
        // Done before the page moves, so the buttons are already hidden when it comes back into
        // view.
        SetChangeNomalInit();
    }
    // The callback goes through this reference and tests it, because the panel may be gone by the
    // time the tween completes.
    Ref<TreasureBoxPanel> self = this;
    tween::moveLocal(treasureBoxPanelTF, target, panelChangeTime)
        .ease(Ease::InOutCubic)
        .link(object())
        .onComplete([self, beOpen, type] {
            TreasureBoxPanel* panel = self.get();
            if (!panel) return;
            panel->beOpenBoxAni = false;
            if (beOpen) {
                panel->boxOpenControl->StartAni();
                return;
            }
            // The opening control stays active during the slide back and is hidden only once the
            // page is in place again.
            panel->boxOpenControl->object().setActive(false);
            if (type == 0) panel->SetChangeNomalBoxShow();
            panel->showSpecialArea(true);
        });
}

// Prepares the stack for moving up by putting each active box one place further back. The loop
// stops where no place lies behind: with four boxes, 0 to 2 take places 1 to 3 and box 3 stays.
// With no normal box left there is nothing to prepare, and the buttons remain as they were.
void TreasureBoxPanel::SetChangeNomalInit() {
    if (normal().Count <= 0) return;
    if (Animator* animator = nomalBoxMoveANi.get()) {
        animator->setEnabled(true);
        animator->play("BoxMoveStart");
    }
    if (SceneObject* buttons = nomalBtnCon.get()) buttons->setActive(false);
    for (size_t i = 0; i < nomalBoxList.size() && i + 1 < initBoxPosList.size(); ++i)
        if (SceneObject* box = nomalBoxList[i].get(); box && box->activeSelf())
            box->setPosition(initBoxPosList[i + 1]);
    nomalBoxContext->Refresh();
}

// Second half of the move, run when the page is back at rest. Box starts are staggered: with
// changeDelayTime 0.1, three active boxes set off at 0.5, 0.6 and 0.7 s. Inactive boxes are
// skipped without adding to the delay.
void TreasureBoxPanel::SetChangeNomalBoxShow() {
    if (normal().Count > 0) {
        if (Animator* animator = nomalBoxMoveANi.get()) animator->play("BoxMove");
        float delay = kStackMoveDelay;
        for (size_t i = 0; i < nomalBoxList.size() && i + 1 < initBoxPosList.size(); ++i) {
            SceneObject* box = nomalBoxList[i].get();
            if (!box || !box->activeSelf()) continue;
            // This is a world position, set after the slide has ended; the tween that follows
            // works in local space and ends at the box's local zero.
            box->setPosition(initBoxPosList[i + 1]);
            tween::moveLocal(nomalBoxList[i], glm::vec3(0), changeTime).delay(delay).link(*box);
            delay += changeDelayTime;
        }
    }
    // Kept outside the count test so that the buttons come back even when the last normal box was
    // just collected.
    if (SceneObject* buttons = nomalBtnCon.get()) buttons->setActive(true);
    nomalBoxContext->Refresh();
}

// Also refuses while the opening control is active, so the page cannot be closed this way between
// the two slides. OnClickToClose itself makes neither test.
void TreasureBoxPanel::OnClose() {
    if (beOpenBoxAni) return;
    if (TreasureBoxOpenControll* control = boxOpenControl.get(); control && control->object().activeSelf())
        return;
    OnClickToClose();
}

// Payment comes first: if it fails, no box is added and nothing is logged. The cost is copied so
// that the log reports the price charged, whatever the later calls do to the box. The bought box
// goes straight into the state that accepts a speed-up, without a separate start.
void TreasureBoxPanel::buyBox(BoxData& box, const char* reason) {
    const ItemData cost = box.openBuyCost;
    if (!pay(cost)) return;
    boxes().AddBox(box.ID, 1);
    boxes().SetBoxState(box, BoxOpenState::宝箱加速);
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->SendConsumeLog();
    logPaid(cost, reason);
}

void TreasureBoxPanel::OnClickToBuyNomalBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    buyBox(normal(), "买紫箱子");
    Refresh();
}

// Starts the box rather than opening it: the new state is the one OnClickToQuickNomalBox asks for.
// The count does not change, so refreshing the front view is enough.
void TreasureBoxPanel::OnClickToOpenNomalBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    if (normal().Count < 1) return;
    boxes().SetBoxState(normal(), BoxOpenState::宝箱加速);
    nomalBoxContext->Refresh();
}

// Takes the price from the box before its state changes, and keeps a copy for the log. On success
// the box is in the state the collect handlers require, and that state is saved; on failure the
// box is untouched.
bool TreasureBoxPanel::payQuick(BoxData& box) {
    const ItemData cost = boxes().GetQuickTimeCost(box);
    if (!pay(cost)) return false;
    box.boxState = BoxOpenState::获得宝箱;
    box.SaveData();
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->SendConsumeLog();
    logPaid(cost, "宝箱加速");
    return true;
}

void TreasureBoxPanel::OnClickToQuickNomalBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    if (normal().Count < 1 || normal().boxState != BoxOpenState::宝箱加速) return;
    // Read into a local because the flag is cleared below, before the choice between free and paid
    // is made.
    const bool free = nomalBoxContext->beTeachFreeQuick;
    // Marked over before any payment is tried, so a speed-up that cannot be paid still ends this
    // teaching step.
    if (TeachManager* teach = TeachManager::Instance.get()) teach->SetTeachOver(kTeachQuickBox);
    nomalBoxContext->beTeachFreeQuick = false;
    if (free) {
        // Same state change and save as in payQuick, but with no cost and no consumption log.
        normal().boxState = BoxOpenState::获得宝箱;
        normal().SaveData();
    } else if (!payQuick(normal())) {
        return;
    }
    // Goes straight on to collecting; the state just set passes that handler's check, and no slide
    // has begun yet.
    OnClickToRewardNomalBox();
}

// The data must be in the control before the slide starts, because StartBoxOpenControlAni calls
// the control's Init immediately.
void TreasureBoxPanel::openSequence(int type, std::vector<ItemData> rewards, bool firstSeaCard) {
    boxOpenControl->InitData(type, std::move(rewards), firstSeaCard);
    StartBoxOpenControlAni(true, type);
}

void TreasureBoxPanel::OnClickToRewardNomalBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    if (normal().Count < 1 || normal().boxState != BoxOpenState::获得宝箱) return;
    // Has to be read before the step is marked over: the rewards and the opening sequence both
    // need to know that this was the teaching box.
    const bool teaching = !teachOver(kTeachOpenBox);
    if (teaching) {
        TeachPanel::SetEndTeach(kTeachOpenBox);
        // The step shows a moment after the page opens; a tap before it ends it all the same.
        if (TeachManager* teach = TeachManager::Instance.get()) teach->SetTeachOver(kTeachOpenBox);
    }
    openSequence(0, boxes().GetBoxReward(normal(), teaching), teaching);
}

void TreasureBoxPanel::OnClickToBuySpecialBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    buyBox(special(), "买黄箱子");
    Refresh();
}

// There is no free path here: without payment the box keeps its state and is not collected.
void TreasureBoxPanel::OnClickToQuickSpecialBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    if (special().Count < 1 || special().boxState != BoxOpenState::宝箱加速) return;
    if (!payQuick(special())) return;
    OnClickToRewarSpecialBox();
}

void TreasureBoxPanel::OnClickToRewarSpecialBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    if (special().Count < 1 || special().boxState != BoxOpenState::获得宝箱) return;
    // Type 1 makes the slide back leave out the stack move, which belongs to the normal box.
    openSequence(1, boxes().GetBoxReward(special(), false), false);
    specialBoxContext->Refresh();
}

void TreasureBoxPanel::OnClickToWatchSpecialBox() {
    if (beOpenBoxAni) return;
    page_sounds::click();
    // Logged on the tap, before it is known whether a video will run or be watched to the end.
    IAPRequest::SendActionLog("广告_激励_获得黄色宝箱");
    ADManager* adverts = ADManager::Instance.get();
    if (!adverts) return;
    Ref<TreasureBoxPanel> self = this;
    adverts->ShowWatchVideo(VideoSite::FreeGetTreasureBoxVideo, [self](bool watched) {
        TreasureBoxPanel* panel = self.get();
        if (!watched || !panel) return;
        panel->CallBackByWatchVideo();
        Log::d(fmt::format("视频观看结束 -> {}", special().watchVideoTime));
    });
}

// With MaxWatchVideo 3, the first two videos save the count and announce 2 and 1 more to go; the
// third adds a special box in the state that accepts a speed-up. The manager's total of boxes
// earned by video then grows by one.
void TreasureBoxPanel::CallBackByWatchVideo() {
    BoxData& box = special();
    box.watchVideoTime += 1;
    if (box.watchVideoTime < box.MaxWatchVideo) {
        // Each counted video is kept at once, so leaving the game loses none.
        box.SaveData();
        toast(fmt::format("观看视频成功，再观看{}次可免费获得特殊宝箱时!",
                          box.MaxWatchVideo - box.watchVideoTime));
    } else {
        boxes().AddBox(box.ID, 1);
        boxes().SetBoxState(box, BoxOpenState::宝箱加速);
        toast("观看视频成功，获取一个高级宝箱！");
        boxes().setWatchVideoToGetSpecialBoxNum(boxes().WatchVideoToGetSpecialBoxNum() + 1);
    }
    specialBoxContext->Refresh();
}

// The type is captured by value, so the callback still knows which box to speed up after this
// handler has returned.
void TreasureBoxPanel::OnClickToWatchVideoByQuick(int type) {
    if (beOpenBoxAni) return;
    page_sounds::click();
    IAPRequest::SendActionLog("广告_激励_宝箱时间加速");
    ADManager* adverts = ADManager::Instance.get();
    if (!adverts) return;
    Ref<TreasureBoxPanel> self = this;
    adverts->ShowWatchVideo(VideoSite::TreasureBoxQuickVideo, [self, type](bool watched) {
        if (TreasureBoxPanel* panel = self.get(); panel && watched) panel->CallBackByWatchVideoByQuick(type);
    });
}

// Shortens the box's time without changing its state. Taking 7200 off 9000 leaves 1800; taking it
// off 5000 leaves 0.
void TreasureBoxPanel::CallBackByWatchVideoByQuick(int type) {
    toast("观看视频成功,免费加速2个小时!");
    BoxData& box = type == 0 ? normal() : special();
    // A speed-up longer than what is left ends the count-down: the length never goes below nothing.
    box.CurOpenMaxTime = std::max(0, box.CurOpenMaxTime - box.MaxWatchToQuickTime);
    box.SaveData();
    (type == 0 ? nomalBoxContext : specialBoxContext)->Refresh();
}

void TreasureBoxPanel::OnClickToClose() {
    if (UIManager* manager = UIManager::instance.get()) manager->HidePanel(c_name, false);
    page_sounds::back();
}

// Adds a normal box without payment and leaves its state to the manager. The full Refresh is
// needed because the stack depends on the count.
void TreasureBoxPanel::OnCLickToAddBox() {
    boxes().AddBox(TreasureBoxManager::kNormalBoxId, 1);
    Refresh();
}
