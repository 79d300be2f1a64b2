/*
 * Builds a list of swipes and checks the player's swipes against it, one at a time.
 * `GenerateQTETargets` or `GenerateTeachQTE` resets the progress and fills the list; `CheckQTE`
 * then advances `qteCompleteNum`, and `current` turns that index into the expected direction for
 * tips, hints and logs. When the list is done, the character's `isTeach` decides whether the
 * result is a saved lesson or a completed rescue, and the player's `SkillControl` is told last.
 */
#include "run/skills/control/save_partner_skill_info.h"

#include <cfloat>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace {

std::string_view nameOf(SwipeDir dir) { return enumInfoOf<SwipeDir>().nameOf(int(dir)); }

// Directions without a gesture of their own, such as `Middle`, are shown as a click.
Gesture gestureOf(SwipeDir dir) {
    switch (dir) {
        case SwipeDir::Up:
            return Gesture::Up;
        case SwipeDir::Down:
            return Gesture::Down;
        case SwipeDir::Left:
            return Gesture::Left;
        case SwipeDir::Right:
            return Gesture::Right;
        default:
            return Gesture::Click;
    }
}

/// Seconds a completed rescue's tip stays.
constexpr float kRescueDoneTip = 3;

}  // namespace

// The upper bound of `range` is excluded: a `maxQTECount` of 4 gives 1 to 3 targets. A bound of 1
// or less would leave an empty range, so it gives 1. The result is at least 1, which
// `GenerateTeachQTE` needs for `front()`.
int SavePartnerSkillInfo::drawLength() const { return maxQTECount <= 1 ? 1 : Random::range(1, maxQTECount); }

// After the last right swipe the index equals the list's size, so this gives None instead of
// reading past the end.
SwipeDir SavePartnerSkillInfo::current() const {
    if (qteCompleteNum < 0 || qteCompleteNum >= int(qteTargetsList.size())) return SwipeDir::None;
    return qteTargetsList[size_t(qteCompleteNum)];
}

std::string SavePartnerSkillInfo::SwipeTypeToString() const {
    if (!active) return {};
    switch (current()) {
        case SwipeDir::Up:
            return "向上滑动";
        case SwipeDir::Down:
            return "向下滑动";
        case SwipeDir::Left:
            return "向左滑动";
        case SwipeDir::Right:
            return "向右滑动";
        default:
            return {};
    }
}

void SavePartnerSkillInfo::showTip() const {
    // FLT_MAX keeps the tip up for as long as the target waits, since a sequence has no time
    // limit.
    if (TutorialManager* tutorial = TutorialManager::instance.get())
        tutorial->ShowTutorialTip(SwipeTypeToString(), FLT_MAX);
}

void SavePartnerSkillInfo::logNext() const { Console::info("下个操作目标指令：{}", nameOf(current())); }

void SavePartnerSkillInfo::GenerateQTETargets() {
    active = true;
    state = SavePartnerStateEnum::Ready;
    qteCompleteNum = 0;
    qteTargetsList.assign(size_t(drawLength()), SwipeDir::Up);
    for (SwipeDir& target : qteTargetsList) {
        // Draws 0 to 3, the four directions; the same one may come up several times in a row.
        target = SwipeDir(Random::range(0, 4));
        Console::info("QTE目标：{}", nameOf(target));
    }
    showTip();
    if (GameRunUI* hud = GameRunUI::instance.get()) {
        hud->ShowRescueDirection(int(current()));
        hud->ShowRescueShadow(true);
    }
    logNext();
}

// Only the first target takes `dir`; when `maxQTECount` allows a longer list, the others stay Up.
// The sequence is already active when the hint is tried, so a caller that gets false still has
// `active` set.
bool SavePartnerSkillInfo::GenerateTeachQTE(int dir, bool isTeach) {
    active = true;
    state = SavePartnerStateEnum::Ready;
    qteCompleteNum = 0;
    qteTargetsList.assign(size_t(drawLength()), SwipeDir::Up);
    qteTargetsList.front() = SwipeDir(dir);
    showTip();
    // A run without the screens (started on its own) shows no hints at all: its teaching runs as
    // the road asks. With the screens, a teaching stands only on a hint that is on screen.
    bool shown = !isTeach || !KqUIInterface::HasPanels();
    if (GameRunUI* hud = GameRunUI::instance.get()) {
        if (!isTeach)
            hud->ShowRescueDirection(int(current()));
        else if (TutorialManager* tutorial = TutorialManager::instance.get())
            shown = tutorial->ShowTutorial(gestureOf(current()), nullptr);
    }
    logNext();
    return shown;
}

SwipeDir SavePartnerSkillInfo::GetNextQTEAction() const {
    if (qteTargetsList.empty()) {
        Console::error("未生成QTE动作列表！！！");
        return SwipeDir::None;
    }
    return current();
}

// A wrong swipe returns before anything changes, so the same target is asked again. A right one
// either moves the tip to the next target or finishes the sequence.
void SavePartnerSkillInfo::CheckQTE(SwipeDir action) {
    Console::info("CheckQTE，当前操作：{}，目标：{}", nameOf(action), nameOf(current()));
    if (qteTargetsList.empty()) {
        Console::error("未生成QTE动作列表！！！");
        return;
    }
    if (action != current()) {
        Console::info("操作错误");
        return;
    }
    Console::info("操作正确，进度+1");
    ++qteCompleteNum;
    const bool complete = qteCompleteNum >= int(qteTargetsList.size());
    PlayerControl* player = PlayerControl::Instance();
    SkillControl* skills = SkillControl::player();
    GameRunUI* hud = GameRunUI::instance.get();
    TutorialManager* tutorial = TutorialManager::instance.get();
    // Read from the character, not from the `isTeach` passed to `GenerateTeachQTE`, so the flag
    // must still be set when the last swipe arrives.
    const bool teaching = player && player->character && player->character->isTeach;
    if (!complete) {
        showTip();
        if (!teaching) logNext();
        return;
    }
    // Cleared before the skill runner is told, so that the sequence no longer counts as running
    // when `CompleteTeach` or `CompleteSavePartner` is called.
    active = false;
    if (hud) hud->HideRescueDirection();
    if (teaching) {
        // Marks this direction as taught: for direction 2 the key ends in "2" and holds 1.
        // `SkillControl::OnCharacterGetProp` reads the same key and skips the lesson from then on.
        SaveStore::current().setInt(std::string(SkillControl::kTeachIndexKey) + std::to_string(int(action)),
                                    1);
        SaveStore::current().save();
        if (skills) skills->CompleteTeach();
        return;
    }
    if (tutorial) tutorial->ShowTutorialTip("完成救援！", kRescueDoneTip);
    if (hud) {
        SceneObject* partner =
            player ? PlayerModelController::FindChildByName(&player->object(), "Partner") : nullptr;
        // Without a child named "Partner" the rescue is shown at the world origin.
        hud->ShowRescue(true, partner ? partner->position() : glm::vec3(0));
    }
    if (skills) skills->CompleteSavePartner();
}
