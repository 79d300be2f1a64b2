/*
 * Fills the daily task rows from TaskManager and handles their buttons. GameTaskPanel::Refresh
 * hands each row its task and decides whether the first one shows the video task instead; each row
 * then picks its texts, progress and visible button from that. Claiming a task or finishing the
 * last video pays the item at once, opens a reward popup, and redraws the row from the popup's
 * callback. These callbacks run later, so they hold a Ref to the row and look up the managers
 * again before touching anything.
 */
#include "ui/pages/game_task_panel.h"

#include <fmt/format.h>
#include "ui/collection/role_stage/ui_model_show.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/tasks/main_task_model.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_types.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/enter_game_panel.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/pages/roles_attribute_panel.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/host/iap_request.h"

namespace {
constexpr float kFirstRowDelay = 0.2f, kRowDelay = 0.08f, kAppearTime = 0.2f;  ///< s
constexpr int kDiamond = 1, kCoin = 2;

void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

// One ADManager call serves two readings: with true the callers take it as today's views, with
// false as the limit. Without an ADManager both are 0.
int views(bool today) {
    ADManager* adverts = ADManager::Instance.get();
    return adverts ? adverts->GetVideoWatchTime(VideoSite::TaskWatchVideo, today) : 0;
}

/// "done/goal", the count held at the goal once it is passed (a 6918-point run reads 3000/3000).
std::string progressText(int value, int goal) {
    // A goal of zero or less leaves the count uncapped.
    return fmt::format("{}/{}", goal > 0 ? std::min(value, goal) : value, goal);
}

void setProgress(UiImage* bar, int value, int goal) {
    if (bar)
        bar->fillAmount = goal > 0 ? std::min(1.0f, static_cast<float>(value) / static_cast<float>(goal)) : 0;
}
}  // namespace

void TaskUILabel::describe(Type<TaskUILabel>& type) {
    type.field("labelTF", &TaskUILabel::labelTF);
    type.field("taskTitle", &TaskUILabel::taskTitle);
    type.field("rewardShow", &TaskUILabel::rewardShow);
    type.field("taskTarget", &TaskUILabel::taskTarget);
    type.field("taskProgress", &TaskUILabel::taskProgress);
    type.field("btnGet", &TaskUILabel::btnGet);
    type.field("hasGet", &TaskUILabel::hasGet);
    type.field("noGet", &TaskUILabel::noGet);
    type.field("btnPlay", &TaskUILabel::btnPlay);
    type.field("btnWatchVideo", &TaskUILabel::btnWatchVideo);
    type.method("OnClickToGet", &TaskUILabel::OnClickToGet);
    type.method("OnClickToPlay", &TaskUILabel::OnClickToPlay);
    type.method("OnClickToWatchVideo", &TaskUILabel::OnClickToWatchVideo);
}
RIPPLE_TYPE(TaskUILabel);

// Draws the row in one of two modes. The task is stored even in video mode, so the row still knows
// what belongs to its slot while the video covers it. With neither a video nor a task, the texts
// and the bar keep their former content.
void TaskUILabel::Refresh(int slot, std::shared_ptr<MainTaskModel> task, bool video) {
    index = slot;
    taskData = std::move(task);
    beVideo = video;
    bool complete = false, claimed = false;
    if (beVideo) {
        const int seen = views(true), limit = views(false);
        if (Text* title = taskTitle.get()) title->setText("观看视频3次");
        if (Text* goal = taskTarget.get()) goal->setText(progressText(seen, limit));
        setProgress(taskProgress.get(), seen, limit);
        if (SceneObject* row = rewardShow.get())
            reward_strip::show(*row, {ItemData(kDiamond, kVideoDiamonds)});
    } else if (taskData) {
        const MainTaskModel& t = *taskData;
        if (Text* title = taskTitle.get()) title->setText(t.taskDescript);
        if (Text* goal = taskTarget.get())
            goal->setText(progressText(t.taskProgressValue, t.TaskTargetValue()));
        setProgress(taskProgress.get(), t.taskProgressValue, t.TaskTargetValue());
        if (SceneObject* row = rewardShow.get())
            reward_strip::show(*row, {ItemData(t.getItem().itemId, t.getItem().Count())});
        complete = t.isComplete;
        claimed = t.isGotAward;
    }
    // Video mode shows the watch button alone. Otherwise an unfinished task shows noGet, a
    // finished one btnGet, and a finished and claimed one hasGet.
    show(btnWatchVideo, beVideo);
    show(btnGet, !beVideo && complete && !claimed);
    show(noGet, !beVideo && !complete);
    show(btnPlay, false);
    show(hasGet, !beVideo && claimed);
}

void TaskUILabel::SetAppearAni(float delay) {
    SceneObject* row = labelTF.get();
    if (!row) return;
    // Flattened right away and not when the tween starts, so the row stays out of sight during its
    // delay.
    row->setLocalScale({1, 0, 0});
    tween::scale(labelTF, glm::vec3(1), kAppearTime).delay(delay).link(*row);
}

void TaskUILabel::OnClickToGet() {
    page_sounds::click();
    // The button hides with the claim; a second press in the same frame finds it claimed.
    if (beVideo || !taskData || !taskData->isComplete || taskData->isGotAward) return;
    TaskManager* tasks = TaskManager::instance.get();
    if (!tasks) return;
    // Keeps the task alive and at hand: the panel refresh below goes through this same row and may
    // replace taskData, while the reward is read from the task afterwards.
    std::shared_ptr<MainTaskModel> task = taskData;
    tasks->getTaskAward(*task);
    // Redraws without the appear animation, so the rows stay in place while the claimed state
    // shows.
    if (GameTaskPanel* panel = GameTaskPanel::Instance.get()) panel->Refresh(false);
    const int itemId = task->getItem().itemId, amount = task->getItem().Count();
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(itemId, amount);
    // After the popup the slot may take another task of its group, once a day.
    Ref<TaskUILabel> self = this;
    // Copied for the callback, because the row's own index can be changed by a later Refresh.
    const int slot = index;
    UIGetRewardShow::Show(
        {ItemData(itemId, amount)}, false, 0,
        [self, slot] {
            TaskManager* manager = TaskManager::instance.get();
            TaskUILabel* row = self.get();
            // Stops if the row has gone by the time the popup calls back, or if the manager put no
            // new task in the slot; the claimed row then stays as it is.
            if (!manager || !row || !manager->RefreshDailyTask(slot)) return;
            if (slot < static_cast<int>(manager->curDailyTaskList.size())) {
                row->Refresh(slot, manager->curDailyTaskList[slot], false);
                row->SetAppearAni(0);
            }
        },
        true, AdType::video);
    if (itemId == kCoin || itemId == kDiamond)
        IAPRequest::SendCoinConsume(itemId == kDiamond, amount, "任务");
}

void TaskUILabel::OnClickToPlay() {
    page_sounds::click();
    if (GameTaskPanel* panel = GameTaskPanel::Instance.get()) panel->OnClose();
    // A task about spending coins leads to the roles page, where the model stage is set to appear;
    // other tasks, or a row without one, lead to the game entry screen.
    if (taskData && taskData->taskType == static_cast<int>(TaskType::消耗金币)) {
        RolesAttributePanel::Show(-1, 0);
        if (UIModelShow* stage = UIModelShow::instance()) stage->SetModelAppear();
    } else {
        EnterGamePanel::Show();
    }
}

void TaskUILabel::OnClickToWatchVideo() {
    page_sounds::click();
    ADManager* adverts = ADManager::Instance.get();
    if (!adverts || !beVideo) return;
    // The callback comes back through a Ref, since the row may be gone when the video is over.
    Ref<TaskUILabel> self = this;
    adverts->SetShowWatchVideo(VideoSite::TaskWatchVideo, false, [self] {
        if (TaskUILabel* row = self.get()) row->afterVideo();
    });
}

void TaskUILabel::afterVideo() {
    // Pays only at the limit: with a limit of 3, the first and second views redraw the progress
    // and show a tip, and the third grants the 30 diamonds.
    if (views(true) >= views(false)) {
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(kDiamond, kVideoDiamonds);
        // After the popup the row shows its slot's task.
        Ref<TaskUILabel> self = this;
        UIGetRewardShow::Show(
            {ItemData(kDiamond, kVideoDiamonds)}, false, 0,
            [self] {
                TaskManager* tasks = TaskManager::instance.get();
                TaskUILabel* row = self.get();
                // The task list may be shorter by the time the popup calls back, so the index is
                // checked again before use.
                if (!tasks || !row || row->index >= static_cast<int>(tasks->curDailyTaskList.size())) return;
                row->Refresh(row->index, tasks->curDailyTaskList[row->index], false);
                row->SetAppearAni(0);
            },
            true, AdType::video);
        return;
    }
    // taskData is passed by value, so Refresh moves from a copy and the member is not emptied on
    // the way.
    Refresh(index, taskData, true);
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip("恭喜观看视频成功");
}

void GameTaskPanel::describe(Type<GameTaskPanel>& type) {
    type.field("taskUiList", &GameTaskPanel::taskUiList).required();
    type.method("OnClose", &GameTaskPanel::OnClose);
}
RIPPLE_TYPE(GameTaskPanel);

void GameTaskPanel::onCreated() { Instance = this; }
void GameTaskPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void GameTaskPanel::Show() { pooled_panels::show(c_name, 0); }

void GameTaskPanel::onEnabled() {
    // Only opening the panel animates the rows; the refresh after a claim passes false.
    Refresh(true);
    ADManager* adverts = ADManager::Instance.get();
    if (adverts && adverts->HasVideoInTaskPanel()) adverts->ShowAD(ADSite::AD_GameTaskPanel);
    page_sounds::panelOpen();
}

// Matches rows to daily slots by position and adds rows when the list is longer than the authored
// ones. The first row has to exist, as it is the pattern for the copies.
void GameTaskPanel::Refresh(bool appear) {
    TaskManager* tasks = TaskManager::instance.get();
    if (!tasks || taskUiList.empty() || !taskUiList.front()) return;
    ADManager* adverts = ADManager::Instance.get();
    // Without an ADManager the video counts as used up, so the first row shows its ordinary task.
    const bool over = !adverts || adverts->CheckVideoWatchTimeOver(VideoSite::TaskWatchVideo);
    for (size_t i = 0; i < tasks->curDailyTaskList.size(); ++i) {
        if (i >= taskUiList.size()) {
            SceneObject& pattern = taskUiList.front()->object();
            // The copy goes under the pattern's parent and stays in taskUiList, so later refreshes
            // reuse it.
            taskUiList.push_back(clone(pattern, pattern.parent()).getComponent<TaskUILabel>());
        }
        TaskUILabel* row = taskUiList[i].get();
        if (!row) continue;
        row->Refresh(static_cast<int>(i), tasks->curDailyTaskList[i], i == 0 && !over);
        // Rows come in one after another: the third (i = 2) waits 0.2 + 2 * 0.08 = 0.36 s and is
        // fully open at 0.56 s.
        if (appear) row->SetAppearAni(kFirstRowDelay + kRowDelay * static_cast<float>(i));
    }
}

void GameTaskPanel::OnClose() {
    pooled_panels::hide(c_name, false);
    page_sounds::panelClose();
}
