/*
 * Changes how the player moves when the player's collider enters a box on the road. SwitchRoadMode
 * writes the new mode straight into the model controller, the level goal, the ships and the lane
 * state, while the swimming and tilt volumes set a flag on the player and then raise an event. The
 * swimming volume also runs a short tilt lesson from onUpdate and remembers it in the save store.
 * ActiveTrigger passes a touch on to the obstacle of its parent, and placeActiveTriggerBox builds
 * and reshapes the box that carries it.
 */
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/enemies/bosses/cat_boss.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/volumes/road_mode_events.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/teach/gesture.h"

namespace {
/// Tilt changes beyond this count in the swimming lesson; the third ends it.
constexpr float kShakeThreshold = 0.2f;
constexpr int kLessonShakes = 2;

/// The player's own collider: tag and object name "Player".
bool isPlayer(const Collider& other) {
    const SceneObject& obj = other.object();
    return obj.hasTag("Player") && obj.name() == "Player";
}

/// The sideways tilt, doubled (the host reports the keys' axis when the device has no tilt).
float tilt() { return 2 * Input::tilt(); }
}  // namespace

// The names follow the enum's values 0 to 2 (street, river, shooter), so both lists must change
// together.
void describe(Enum<RoadType>& e) { e.sequence({"街道模式", "河流模式", "射击模式"}); }

void SwitchRoadMode::describe(Type<SwitchRoadMode>& type) {
    type.field("roadType", &SwitchRoadMode::roadType);
}
RIPPLE_TYPE(SwitchRoadMode);

void SwimingTrigger::describe(Type<SwimingTrigger>& type) {
    type.field("isSwiming", &SwimingTrigger::isSwiming);
}
RIPPLE_TYPE(SwimingTrigger);

void BalanceChanger::describe(Type<BalanceChanger>& type) {
    type.field("isBalance", &BalanceChanger::isBalance);
}
RIPPLE_TYPE(BalanceChanger);

RIPPLE_TYPE(ActiveTrigger);

// ------------------------------------------------------------ road mode

void SwitchRoadMode::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    PlayerModelController* model = PlayerModelController::player.get();
    const bool river = roadType == RoadType::河流模式;
    // Street and shooter pass false, so leaving the river goes through this same call.
    if (model) model->Ride(river);
    LevelModelManager* goal = LevelModelManager::Instance.get();
    if (roadType == RoadType::射击模式) {
        if (goal) {
            // Only the level's own goal is remembered: a second shooter volume keeps it.
            if (goal->type != LevelType::Enemy) goal->preType = goal->type;
            goal->type = LevelType::Enemy;
        }
        CatFollowManager::ShowEscorts(true);
        if (model) model->SetNormalController(true);
    } else if (goal && goal->type == LevelType::Enemy) {
        // Reached only while the goal is Enemy: going from street to river leaves the goal and the
        // escorts alone.
        goal->type = goal->preType;
        CatFollowManager::ShowEscorts(false);
        if (model) model->HideGun();
    }
    PlayerControl* const runner = PlayerControl::Instance();
    ShipsControl* const ships =
        runner ? runner->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    if (river) {
        if (ships) ships->CreateCoat(false);
        if (model) model->SetRiverController();
    } else {
        if (ships) ships->HideCoat();
        if (GameRunFishUI* fish = GameRunFishUI::current()) fish->Hide();
    }
    if (PlayerControl* player = PlayerControl::Instance()) {
        // River and shooter clear isDirKey and set the track number to 0, the middle lane, without
        // asking for a turn; street keeps the track as it is.
        player->isDirKey = roadType == RoadType::街道模式;
        if (!player->isDirKey)
            if (Character* c = player->character.get()) c->trackId = 0;
    }
    if (GameControl* control = GameControl::instance.get())
        if (SceneObject* fish = control->fishPrefab.get()) fish->setActive(roadType == RoadType::河流模式);
}

// ------------------------------------------------------------ swimming

bool SwimingTrigger::isFirstBalance() { return SaveStore::current().getInt(kFirstSwimKey, 0) == 0; }

// Stored inverted: false writes 1, and a key not yet written reads as 0, which counts as first.
void SwimingTrigger::setFirstBalance(bool first) {
    SaveStore::current().setInt(kFirstSwimKey, first ? 0 : 1);
}

void SwimingTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || !isEnable) return;
    SorvikLog::Log(std::string("SwimingTrigger:") + (isSwiming ? "True" : "False"));
    // Disarmed before the event goes out, so a further entry does nothing until the volume is
    // enabled again.
    isEnable = false;
    PlayerControl* player = PlayerControl::Instance();
    // Set ahead of the event, so a listener that looks at the player finds the new state. The
    // event's runner is null when there is no player.
    if (player) player->isPendra = isSwiming;
    SwimingChangeEvent evt(isSwiming, player);
    GameEventDispatcher::dispatcherEvent(EventSender{this}, evt);
    TutorialManager* tutorial = TutorialManager::instance.get();
    // The lesson is marked as shown when it opens, not when it is finished, so breaking it off
    // does not bring it back. Without a tutorial manager it is not used up. The tilt at this
    // moment becomes the base for counting.
    if (isFirstBalance() && tutorial) {
        tutorial->ShowTutorial(Gesture::River, nullptr);
        curHoriz = tilt();
        setFirstBalance(false);
        isTutorial = true;
    }
    if (!isSwiming && tutorial) tutorial->hideCurTutorialTip();
}

void SwimingTrigger::onUpdate() {
    if (!isTutorial) return;
    const float h = tilt();
    // The base moves only with a counted change. From 0, a reading of 0.15 is ignored and 0.25
    // counts and becomes the base; then 0.1 is only 0.15 away and is ignored, while 0 counts as
    // the second change.
    if (std::abs(h - curHoriz) <= kShakeThreshold) return;
    curHoriz = h;
    ++shakeCount;
    TutorialManager* tutorial = TutorialManager::instance.get();
    // Without a tutorial manager the lesson stays open, and the next counted change tries again.
    if (shakeCount > kLessonShakes && tutorial) {
        tutorial->hideCurTutorialTip();
        isTutorial = false;
    }
}

// ------------------------------------------------------------ tilt steering

void BalanceChanger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || !isEnable) return;
    SorvikLog::Log(std::string("balanceChangerTrigger:") + (isBalance ? "True" : "False"));
    isEnable = false;
    PlayerControl* player = PlayerControl::Instance();
    if (player) player->isBalanceShift = isBalance;
    BalanceChangeEvent evt(isBalance, player);
    GameEventDispatcher::dispatcherEvent(EventSender{this}, evt);
    // Ending tilt steering sends the runner back to track 0; starting it asks for no move here.
    if (!isBalance && player) player->MoveToTargetTrack(0, kMiddleTurnSpeed);
}

// ------------------------------------------------------------ obstacle start

void ActiveTrigger::onEnabled() {
    if (Collider* collider = getComponent<Collider>()) collider->setEnabled(true);
}

void ActiveTrigger::onTriggerEnter(Collider& other) {
    // The tag alone is enough here, unlike in the mode volumes above, which also ask for the
    // object name.
    if (!other.object().hasTag("Player")) return;
    // Switched off before the obstacle is looked up, so the box is spent even when the parent has
    // none.
    if (Collider* collider = getComponent<Collider>()) collider->setEnabled(false);
    SceneObject* parent = object().parent();
    if (ObstacleComponent* obstacle = parent ? parent->getComponent<ObstacleComponent>() : nullptr)
        obstacle->ActiveTriggerResult();
}

SceneObject& placeActiveTriggerBox(Ref<SceneObject>& box, SceneObject& parent,
                                   const TriggerTargetInfo* shape) {
    SceneObject* made = box.get();
    if (!made) {
        made = &SceneObject::create(kActiveTriggerBoxName, &parent);
        made->setLayer(layers::index("Obstacle"));
        made->addComponent<BoxCollider>().isTrigger = true;
        made->addComponent<ActiveTrigger>();
        box = *made;
    }
    // Done for a kept box as well, since the parent may differ from last time and the pose below
    // is relative to it.
    made->setParent(&parent, false);
    // A null shape takes the struct's defaults: no offset, no turn, scale 1 and a collider of size
    // 0.
    const TriggerTargetInfo pose = shape ? *shape : TriggerTargetInfo{};
    made->setLocalPosition(pose.localPosition);
    made->setLocalRotation(math::sanitize(pose.localRotation));
    made->setLocalScale(pose.localScale);
    if (BoxCollider* collider = made->getComponent<BoxCollider>()) {
        collider->center = pose.center;
        collider->size = pose.size;
    }
    return *made;
}
