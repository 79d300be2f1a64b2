#include "run/skills/control/swipe_teacher.h"

#include <cmath>
#include <string>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/run_types.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_types.h"
#include "run/skills/control/skill_control.h"
#include "ui/front/kq_ui_interface.h"

namespace {
constexpr float kHalfLane =
    0.45f;                 ///< of the lane spacing: a thing this near the runner's line is in its way
constexpr float kRow = 4;  ///< units along the road within which things stand in one row
constexpr float kLate = 4;
constexpr float kScanAhead = 30;  ///< units beyond `lead` a search looks
constexpr int kScanSteps =
    5;  ///< steps between two searches          ///< units short of `lead` that a runner is still stopped at
}  // namespace

void SwipeTeacher::describe(Type<SwipeTeacher>& type) {
    type.field("lead", &SwipeTeacher::lead);
    type.field("level", &SwipeTeacher::level);
}
RIPPLE_TYPE(SwipeTeacher);

bool SwipeTeacher::Taught(int dir) {
    return SaveStore::current().getInt(std::string(SkillControl::kTeachIndexKey) + std::to_string(dir), 0) ==
           1;
}

int SwipeTeacher::SwipeFor(TriggerType kind, int lane, int minLane, int maxLane, bool leftFree,
                           bool rightFree) {
    if (kind == TriggerType::上跳) return int(SwipeDir::Up);
    if (kind == TriggerType::下滑) return int(SwipeDir::Down);
    const bool left = lane > minLane && leftFree;
    const bool right = lane < maxLane && rightFree;
    if (left && right) return Taught(int(SwipeDir::Left)) ? int(SwipeDir::Right) : int(SwipeDir::Left);
    if (left) return int(SwipeDir::Left);
    if (right) return int(SwipeDir::Right);
    return -1;
}

bool SwipeTeacher::teaches() const {
    // The level chosen on the screens; a run launched on its own chose none and teaches nothing.
    return !done_ && KqUIInterface::HasPanels() && Master::IsGameRun() &&
           GameDataManager::getVali(G_DataType::Game_Level) == level;
}

void SwipeTeacher::onUpdate() {
    if (!teaches()) return;
    if (Taught(0) && Taught(1) && Taught(2) && Taught(3)) {
        done_ = true;
        return;
    }
    PlayerControl* player = getComponent<PlayerControl>();
    Character* c = player ? player->character.get() : nullptr;
    SkillControl* skills = SkillControl::player();
    if (!c || !skills || c->isTeach || c->savePartnerSkillInfo.active || c->isJump || c->isRoll || c->isFly ||
        c->isFall || c->isRide || c->isShield || c->isInvicinble || player->isStopRun)
        return;
    const glm::vec3 at = object().position();
    glm::vec3 forward = player->characterStateMoveDirect;
    if (glm::length(forward) < 1e-4f) forward = object().forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-4f) return;
    forward = glm::normalize(forward);
    const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), forward);
    const float spacing = player->roadWidth > 0 ? player->roadWidth : 3;

    // Every few steps the whole scene is searched for what stands just ahead; in
    // between only those found are measured again.
    if (scanIn_-- <= 0) {
        scanIn_ = kScanSteps;
        near_.clear();
        for (SceneObject* root : SceneObject::roots())
            for (ObstacleComponent* o : root->getComponentsInChildren<ObstacleComponent>()) {
                if (!o->object().hasTag("Obstacle")) continue;
                const float ahead = glm::dot(o->object().position() - at, forward);
                if (ahead > 0 && ahead < lead + kScanAhead) near_.emplace_back(o);
            }
    }
    struct Seen {
        ObstacleComponent* obstacle;
        float ahead, across;
    };
    std::vector<Seen> seen;
    for (const Ref<ObstacleComponent>& ref : near_) {
        ObstacleComponent* o = ref.get();
        // What a teaching was given for is passed by the swipe that answered it.
        if (!o || !o->object().activeInHierarchy() || ref == taughtAt_) continue;
        const glm::vec3 offset = o->object().position() - at;
        const float ahead = glm::dot(offset, forward);
        if (ahead < 0 || ahead > lead + kRow) continue;
        seen.push_back({o, ahead, glm::dot(offset, side) / spacing});
    }
    for (const Seen& s : seen) {
        // Within the last strides before it: a runner that moves into its lane late is still stopped.
        if (std::abs(s.across) > kHalfLane || s.ahead > lead || s.ahead < lead - kLate) continue;
        // The rest of its row: whether the lanes beside the runner are open.
        bool leftFree = true, rightFree = true;
        for (const Seen& other : seen) {
            if (std::abs(other.ahead - s.ahead) > kRow) continue;
            if (std::abs(other.across + 1) <= kHalfLane) leftFree = false;
            if (std::abs(other.across - 1) <= kHalfLane) rightFree = false;
        }
        const int dir = SwipeFor(s.obstacle->triggerType, c->trackId, c->minTrackIndex, c->maxTrackIndex,
                                 leftFree, rightFree);
        if (dir < 0 || Taught(dir)) return;
        taughtAt_ = s.obstacle;
        skills->StartTeachCtrl(dir);
        return;
    }
}
