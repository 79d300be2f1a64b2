/*
 * Runs one runner, the player or a rival: it turns input into swipes, hands them to the current
 * movement state, and settles contacts, prop hits and speed. HandleControls recognises a swipe and
 * HandleSwipe filters it through rescue, teaching and tutorial rules before characterState acts on
 * it. onTriggerEnter sorts contacts by tag, and onLateUpdate runs the timers that end hits and
 * buffs. Hits, UFO holds and stops share currentSpeed_, each keeping a saved speed to give back,
 * so the order of saving and restoring matters.
 */
#include "run/core/runner/character_control.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/skill_v2.h"
#include "meta/music_manager.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/camera/on_collide_camera.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/debuff_gui.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/runner/running.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bullet_manager.h"
#include "run/modes/fish/gun/shot_manager.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_debuff_info.h"
#include "run/obstacles/race/buff_prop_config.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/obstacles/volumes/mechanism.h"
#include "run/rivals/character_manager.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/spawn/prop_spawn.h"
#include "run/track/splines/path_run.h"
#include "run/track/splines/spline_run.h"
#include "ui/hud/game_run_ui.h"

namespace {

/// Swipe lengths are measured this far before the camera, units.
constexpr float kSwipeDepth = 2;
/// The run camera's field of view, degrees, should there be no camera.
constexpr float kFallbackFieldOfView = 60;

/// Seconds a rival holds a buff prop before it uses it.
constexpr float kRivalBuffWaitMin = 2, kRivalBuffWaitMax = 5;

/// The swipe a tutorial hint asks for; None for hints that are no swipe.
SwipeDir swipeOfGesture(Gesture g) {
    switch (g) {
        case Gesture::Left:
            return SwipeDir::Left;
        case Gesture::Right:
            return SwipeDir::Right;
        case Gesture::Up:
            return SwipeDir::Up;
        case Gesture::Down:
            return SwipeDir::Down;
        default:
            return SwipeDir::None;
    }
}

/// In level mode an obstacle of the goal's target id counts towards a GetObstacle goal.
void countObstacleGoal(const ObstacleComponent& obstacle) {
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (control && control->isLevelMode && level &&
        level->CompareTarget(LevelType::GetObstacle, obstacle.obstacleID))
        level->AddLevelTargetProgress(1);
}

SwipeDir swipeOf(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up:
            return SwipeDir::Up;
        case SwipeDirection::Down:
            return SwipeDir::Down;
        case SwipeDirection::Left:
            return SwipeDir::Left;
        case SwipeDirection::Right:
            return SwipeDir::Right;
    }
    // Reached only by a value outside the four enumerators, since the switch has no default.
    return SwipeDir::None;
}

}  // namespace

void CharacterControl::describe(Type<CharacterControl>& type) {
    type.field("character", &CharacterControl::character);
    type.field("running", &CharacterControl::running);
    type.field("verticalSpeed", &CharacterControl::verticalSpeed);
    type.field("gravity", &CharacterControl::gravity);
    type.field("roadWidth", &CharacterControl::roadWidth);
    type.field("changeCurGround", &CharacterControl::changeCurGround);
    type.field("fallDis", &CharacterControl::fallDis);
    type.field("speedUpParticle", &CharacterControl::speedUpParticle);
    type.field("fishAccParticle", &CharacterControl::fishAccParticle);
    type.field("isDirKey", &CharacterControl::isDirKey);
    type.field("seaSurfEffectPrefab", &CharacterControl::seaSurfEffectPrefab);
    type.field("buffDuration", &CharacterControl::buffDuration);
    type.field("isDrawDebuffGUI", &CharacterControl::isDrawDebuffGUI);
}
RIPPLE_TYPE(CharacterControl);

void CharacterControl::onCreated() {
    // The object's name decides this once, at creation; renaming the object later does not change
    // the role.
    isPlayer_ = name() == "Player";
    characterData.init(*this);
}

void CharacterControl::onStart() { Init(); }

// Looks up the components first and then initialises the states among them, skipping those this
// runner lacks. Lane running becomes the current state, so calling this again also drops a spline
// or path run.
void CharacterControl::Init() {
    isInit = true;
    flags = PlayerFlags::instance;
    if (!character) character = getComponent<Character>();
    if (!running) running = getComponent<Running>();
    if (!charCtrl) charCtrl = getComponent<CharacterController>();
    if (!splineRun) splineRun = getComponent<SplineRun>();
    if (!pathRun) pathRun = getComponent<PathRun>();
    if (Running* lane = running.get()) lane->Init();
    if (CharacterState* spline = splineRun.get()) spline->Init();
    if (CharacterState* path = pathRun.get()) path->Init();
    characterState = running.get();
    tutorialManager = TutorialManager::instance;
    if (!skillControl) skillControl = getComponent<SkillControl>();
}

ShipsControl* CharacterControl::shipsContrl() const {
    // Inactive children are searched too, so a ship that is switched off is still found. The
    // search is repeated on each call.
    return object().getComponentInChildren<ShipsControl>(Inactive::Include);
}

int CharacterControl::lane() const { return character ? character->trackId : 0; }

void CharacterControl::setLane(int lane) {
    if (character) character->trackId = lane;
}

float CharacterControl::globalRunSpeed() const { return character ? character->GlobleRunSpeed : 0; }

// The first test matters when the runner has no such state: without it, two null pointers would
// compare equal and the answer would be true.
bool CharacterControl::IsRuning() const { return characterState && characterState == running.get(); }
bool CharacterControl::IsSplineRun() const { return characterState && characterState == splineRun.get(); }
bool CharacterControl::IsPathRun() const { return characterState && characterState == pathRun.get(); }

void CharacterControl::SetCharacterState(CharacterState* state) { characterState = state; }

// Choosing a state the runner lacks leaves characterState null. The move direction and swipe code
// check for that, so the runner then keeps its last direction and ignores swipes.
void CharacterControl::SetCharacterState(CharacterStateType type) {
    switch (type) {
        case CharacterStateType::Running:
            characterState = running.get();
            break;
        case CharacterStateType::SplineRun:
            characterState = splineRun.get();
            break;
        case CharacterStateType::PathRun:
            characterState = pathRun.get();
            break;
    }
}

void CharacterControl::ResetRunning() {
    if (Running* lane = running.get()) lane->Reset();
    characterState = running.get();
}

// Gives the last nonzero direction whenever the state has none to offer. After
// changeCharacterState is raised, exactly one call returns the old direction without asking the
// state, and that call lowers the flag.
glm::vec3 CharacterControl::GetMoveDirect() {
    if (changeCharacterState) {
        changeCharacterState = false;
        return characterStateMoveDirect;
    }
    const glm::vec3 direct = characterState ? characterState->GetMoveDirect() : glm::vec3(0);
    if (glm::dot(direct, direct) > 0) characterStateMoveDirect = direct;
    return characterStateMoveDirect;
}

// The multiplier is a static of CharacterState, so one change to it affects every runner.
float CharacterControl::GetCurrentSpeed() const { return speed * CharacterState::speedMultiplier; }

// Writes at once even while the run is stopped; SetMoveSpeed is the one that respects a stop. The
// log line appears only for writes made during a stop.
void CharacterControl::setCurrentSpeed(float value) {
    if (isStopRun) Console::info("Player:currentSpeed{}-->{}", currentSpeed_, value);
    currentSpeed_ = value;
}

// During a stop the new speed is put aside for RestRun. A runner stopped at 30 and given 40 stays
// at 0, then resumes at 40.
void CharacterControl::SetMoveSpeed(float value) {
    if (isStopRun)
        tempSpeed = value;
    else
        setCurrentSpeed(value);
}

void CharacterControl::StopRun() {
    isStopRun = true;
    // The speed must be saved before the next line overwrites it with 0.
    tempSpeed = currentSpeed_;
    setCurrentSpeed(0);
}

void CharacterControl::RestRun() {
    // Cleared before the write, so the resumed speed is not logged as a change during a stop.
    isStopRun = false;
    setCurrentSpeed(tempSpeed);
}

bool CharacterControl::CheckUIEventSystem(glm::vec3 screenPos, int) {
    // screenPos counts y from the bottom, while the canvas conversion takes window pixels counted
    // from the top, hence the flip.
    const glm::vec2 window{screenPos.x, float(Canvas::screenPixels().y) - screenPos.y};
    const glm::vec2 design = Canvas::pixelsToDesign(window);
    if (!Canvas::raycast(design)) return false;
    // Every element under the point is tried, not just the topmost, and the search goes up through
    // its parents. A label lying inside a button therefore counts as the button.
    for (const SceneObject* element : Canvas::raycastAll(design))
        if (element->getComponentInParent<Button>(Inactive::Include)) return true;
    return false;
}

// A tap aims the shot in enemy levels, unless it lands on a button.
void CharacterControl::aimShot(glm::vec2 at) {
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level || !level->IsEnemyLevel()) return;
    // Flipped to count y from the bottom, the form CheckUIEventSystem expects; at a height of
    // 1080, a tap at y 200 becomes 880.
    const glm::vec3 screen{at.x, float(Canvas::screenPixels().y) - at.y, 0};
    if (BulletManager* shots = BulletManager::instance.get())
        if (!CheckUIEventSystem(screen, 0)) shots->EnemySelected(screen);
}

void CharacterControl::UseDriverSkill(int skillID) {
    SkillManager* skills = SkillManager::Instance();
    PlayerControl* player = PlayerControl::Instance();
    // The conditions below are read from the player's own character, whichever runner this is
    // called on.
    const Character* c = player ? player->character.get() : nullptr;
    if (!skills || !skills->canUseSkill || TutorialManager::IsTutorial() ||
        Master::gameState != GameState::Running || !c)
        return;
    if (c->isDriverTiger || c->isRide || player->isBalanceShift || c->isSnowing) return;
    // Ids below 1 mean no skill and are dropped without a message.
    if (skillID >= 1 && !player->isPendra) skills->UseDriverSkill(skillID, player);
}

// A touch is followed from its press; it swipes once, the moment it is long
// enough, while the finger is still moving. Arrow keys arrive as swipes.
void CharacterControl::HandleControls() {
    for (const InputEvent& event : Input::events()) {
        const glm::vec3 at(event.position, 0);
        switch (event.kind) {
            case InputEventKind::PointerDown:
                // A new press replaces any touch still being followed.
                currentSwipe =
                    Swipe{.start = at, .startTime = static_cast<float>(Time::realNow()), .end = at};
                aimShot(event.position);
                aimFish(event.position);
                break;
            case InputEventKind::PointerMove:
                aimFish(event.position);
                // A move is judged just like a release, with the current point as the provisional
                // end of the stroke.
                [[fallthrough]];
            case InputEventKind::PointerUp:
                if (currentSwipe) {
                    currentSwipe->end = at;
                    currentSwipe->endTime = static_cast<float>(Time::realNow());
                    const SwipeDir dir = AnalyzeSwipe(*currentSwipe);
                    // Middle means the stroke is still too short, so the touch goes on being
                    // followed and may yet become a swipe.
                    if (dir != SwipeDir::Middle && dir != SwipeDir::None) {
                        // Dropping the touch before acting on it makes the rest of the same finger
                        // movement count for nothing, until the next press.
                        currentSwipe.reset();
                        swipeStep = Time::steps();
                        HandleSwipe(dir);
                    }
                }
                // A touch lifted before it grew long enough ends here without a swipe.
                if (event.kind == InputEventKind::PointerUp) currentSwipe.reset();
                break;
            case InputEventKind::Swipe:
                swipeStep = Time::steps();
                HandleSwipe(swipeOf(event.swipe));
                break;
            default:
                break;
        }
    }
    // With no finger down the fishing gun stops wanting a volley.
    if (!Input::pointerHeld())
        if (ShotManager* gun = ShotManager::instance.get(); gun && IsPlayer() && hasCoat()) gun->SetTouchUp();
}

// A touch on the river aims the fishing gun while the ship wears its coat and may shoot.
void CharacterControl::aimFish(glm::vec2 at) {
    ShotManager* gun = ShotManager::instance.get();
    if (!gun || !IsPlayer()) return;
    const ShipsControl* ships = shipsContrl();
    // The gun is left alone for a runner without a ship, and while the ship reports that shooting
    // is stopped.
    if (!ships || ships->ShootFishStop()) return;
    gun->SetTouchDown({at.x, float(Canvas::screenPixels().y) - at.y, 0}, -1);
}

bool CharacterControl::hasCoat() const {
    const ShipsControl* ships = shipsContrl();
    return ships && ships->coat;
}

SwipeDir CharacterControl::AnalyzeSwipe(const Swipe& stroke) const {
    // Both ends as world points 2 units before the camera; without a camera the
    // run's own field of view stands in.
    const glm::vec2 screen = RenderScene::screenSize();
    // The length is measured in world units rather than pixels, so the same share of the screen
    // counts as a swipe at different resolutions.
    float length = 0;
    if (const Camera* camera = Camera::main()) {
        const auto world = [&](glm::vec3 p) {
            return camera->screenToWorldPoint({p.x, screen.y - p.y, kSwipeDepth});
        };
        length = glm::length(world(stroke.end) - world(stroke.start));
    } else {
        // At 60 degrees and depth 2 the visible height is about 2.31 units, so a stroke of 270
        // pixels on a 1080 pixel screen measures about 0.58. The max in the next line prevents
        // division by zero when the screen has no height.
        const float viewHeight = 2 * kSwipeDepth * std::tan(glm::radians(kFallbackFieldOfView) / 2);
        length = glm::length(glm::vec2(stroke.end - stroke.start)) * viewHeight / std::max(screen.y, 1.0f);
    }
    if (length < swipe.distanceMin) return SwipeDir::Middle;
    // Only the length test uses world units; the direction is taken from the window pixels.
    return directionOf(glm::vec2(stroke.end - stroke.start));
}

SwipeDir CharacterControl::directionOf(glm::vec2 d) {
    // Window y points down. The first strictly largest score wins.
    const std::pair<float, SwipeDir> scores[] = {
        {-d.y, SwipeDir::Up}, {d.y, SwipeDir::Down}, {-d.x, SwipeDir::Left}, {d.x, SwipeDir::Right}};
    // Starting at 0 means only a positive score can win, so a stroke of no length gives None. For
    // (30, -50) Up scores 50 and Right 30, so Up wins; for (40, 40) Down and Right tie and Down
    // wins because it is listed first.
    float best = 0;
    SwipeDir result = SwipeDir::None;
    for (const auto& [score, dir] : scores)
        if (score > best) {
            best = score;
            result = dir;
        }
    return result;
}

// Developer keys (they reach the game only with --developer): the digits 1 to 6
// use the skill of that type for 5 s (the pet's with three copies), keypad 1
// to 3 the fishing props 3 to 5.
void CharacterControl::HandleDebugControls() {
    SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    for (int type = 1; type <= 6; ++type) {
        if (!Input::keyPressed(digitKey(type))) continue;
        SkillV2 skill;
        skill.itemID = 156 - type;  // items 150 to 155 hold the kinds 6 to 1
        skill.durationStr = "5";
        skill.countStr = "3";
        skill.Init();
        skill.initByLevel(0);
        skills->UseSkill(skill);
    }
    for (int i = 0; i < 3; ++i)
        if (Input::keyPressed(keypadKey(1 + i))) skills->UseProp(3 + i);
}

void CharacterControl::HandleSwipe(SwipeDir dir) {
    // A rescue or teaching sequence takes every swipe, whatever the road mode,
    // and the runner does nothing else with it; only the swipe that ends a
    // teaching goes on to do what it was taught for, with the runner under way again.
    if (Character* c = character.get(); c && c->savePartnerSkillInfo.active) {
        // Remembered beforehand because CheckQTE may end the teaching, and the next test needs to
        // see that change.
        const bool teaching = c->isTeach;
        c->savePartnerSkillInfo.CheckQTE(dir);
        if (teaching && !c->isTeach && characterState && isDirKey) characterState->HandleSwipe(dir);
        return;
    }
    // While the tutorial runs only the swipe its hint asks for gets through.
    if (TutorialManager* tutorial = tutorialManager.get(); tutorial && tutorial->isTutorial) {
        const bool taught = tutorial->isEnableInput && dir == swipeOfGesture(tutorial->curGesture);
        // The gesture is stored before Logic runs, so the tutorial can see in this same call that
        // its hint was followed.
        if (taught) tutorial->inputGesture = tutorial->curGesture;
        // Logic runs for a wrong swipe too; only the runner's own reaction is withheld from it.
        tutorial->Logic();
        if (!taught) return;
    }
    if (characterState && isDirKey) characterState->HandleSwipe(dir);
}

// Goes straight to the current state, past the rescue, teaching, tutorial and isDirKey checks of
// HandleSwipe.
void CharacterControl::HandleControl(SwipeDir swipeDir) {
    if (characterState) characterState->HandleSwipe(swipeDir);
}

bool CharacterControl::drawsDebuffGUI() const { return isDrawDebuffGUI || DebuffGUI::developerSwitch; }

std::string CharacterControl::DebuffGUIText() const {
    std::string line = std::string(isPlayer_ ? "Player" : "NPC") + " -- ";
    const ObstacleDebuffInfo* debuff = characterData.debuffInfo.get();
    if (!debuff || !debuff->isDebuff) return line + " N";
    // Whenever isDebuff is set, debuffVO must be set as well, because it is dereferenced without a
    // check. The text then shows time and value against their limits, such as "Y 1.5/3.0
    // 2.0/10.0".
    const ObstacleComponentDebuffVO& limits = *debuff->debuffVO;
    return line + fmt::format(" Y {:.1f}/{:.1f} {:.1f}/{:.1f}", debuff->debuffTimeCurr, limits.debuffLifeTime,
                              debuff->debuffValueCurr, limits.debuffMax);
}

void CharacterControl::onLateUpdate() {
    if (drawsDebuffGUI()) DebuffGUI::show(*this);
    // Everything below stands still while the game is not moving, so hits, buffs and the contact
    // pause do not run out meanwhile. The debug text above is still drawn.
    if (!Master::IsMoving()) return;
    const float dt = Time::delta();
    sameColliderCD = std::max(0.0f, sameColliderCD - dt);
    // A positive hitedDuration is what marks a hit as running; hitedOver sets it back to 0, so a
    // hit is ended once.
    if (hitedDuration > 0) {
        curHitedDuration += dt;
        if (curHitedDuration >= hitedDuration) hitedOver();
    }
    if (isBuffProp) {
        // The test comes before the addition, so the flag falls on the frame after the time is
        // reached. With a duration of 1 and frames of 0.5 s, the third frame clears it.
        if (curBuffTime >= buffDuration)
            isBuffProp = false;
        else
            curBuffTime += dt;
    }
    // Runs after the timers, so a hit or buff that ended in this frame is already over here.
    UpdateLate();
    // A tutorial's slow-down must not be lifted.
    const bool tutorial = tutorialManager && tutorialManager->isTutorial;
    if (Master::IsGameRun() && !tutorial) colliderWatchdog();
}

// Brings back a collider that has stayed disabled for kColliderWatchdog seconds without a break.
// Since onHited disables the collider for the length of a hit, a hit lasting longer than that
// limit is ended here early.
void CharacterControl::colliderWatchdog() {
    if (!charCtrl) charCtrl = getComponent<CharacterController>();
    CharacterController* collider = charCtrl.get();
    if (!collider) return;
    if (collider->enabled()) {
        // Any frame with the collider enabled restarts the count, so separate short hits do not
        // add up.
        fixErrorStep = 0;
    } else {
        fixErrorStep += Time::delta();
        if (fixErrorStep >= kColliderWatchdog) {
            fixErrorStep = 0;
            hitedOver();
            collider->setEnabled(true);
        }
    }
    // A deliberate stop holds the speed at 0, so the lift has to stay out of it.
    if (isPlayer_ && !isStopRun) liftLowSpeed();
}

void CharacterControl::liftLowSpeed() {
    // The speed jumps to kRecoverySpeed, not merely up to the limit it fell below.
    if (currentSpeed_ < kLowestPlayerSpeed) setCurrentSpeed(kRecoverySpeed);
}

void CharacterControl::onTriggerEnter(Collider& other) {
    if (other.hasTag("Obstacle") || other.hasTag("Obstacle_Interective")) {
        obstacleContact(other);
    } else if (other.hasTag("Prop")) {
        PropSpawn* prop = other.object().getComponentInParent<PropSpawn>();
        if (!prop || (prop->propType == PropSpawnType::救援 && character && character->isSurf)) return;
        // Read before GetProp, so the goal check afterwards needs nothing from a prop that has
        // already been collected.
        const int id = prop->spawnID;
        prop->GetProp(this);
        LevelModelManager* level = LevelModelManager::Instance.get();
        if (level && GameControl::instance && GameControl::instance->isLevelMode &&
            level->CompareTarget(LevelType::GetProp, id))
            level->AddLevelTargetProgress(1);
    } else if (other.hasTag("Bomb")) {
        // Bombs and death volumes hurt the player only, whoever touches them.
        if (!isPlayer_) return;
        CharacterGetHurtEvent hurt(1);
        GameEventDispatcher::dispatcherEvent(this, hurt);
    } else if (other.hasTag("DeathCollider")) {
        if (!isPlayer_) return;
        CharacterGetDeathEvent death(DeathType::Fall);
        GameEventDispatcher::dispatcherEvent(this, death);
        // The player's control is told directly, in addition to the event sent above.
        if (PlayerControl* player = PlayerControl::Instance()) player->OnDead(DeathType::Fall);
    } else if (other.hasTag("EndDoor")) {
        if (LevelModelManager* level = LevelModelManager::Instance.get()) level->isLevelFinish = true;
    } else if (other.hasTag("Mechanism")) {
        Mechanism* mechanism = other.object().getComponent<Mechanism>();
        // The sound depends on Trigger returning true, so a mechanism that does not respond stays
        // silent.
        if (mechanism && mechanism->Trigger())
            if (MusicManager* music = MusicManager::instance.get()) music->PlayCollection();
    }
}

void CharacterControl::obstacleContact(Collider& other) {
    SceneObject* hit = &other.object();
    // Only the same object is held off during the pause; a different obstacle counts at once, even
    // if touched in the same frame.
    if (hit == lastObstacle.get() && sameColliderCD > 0) return;
    ObstacleComponent* obstacle = hit->getComponentInParent<ObstacleComponent>();
    // An obstacle that reports a hit-fly is left out before the pause is recorded, so it does not
    // displace lastObstacle.
    if (!obstacle || obstacle->CheckHitFly()) return;
    // A touch starts the pause whether it hits or is jumped over or rolled under.
    lastObstacle = hit;
    sameColliderCD = kSameColliderCD;
    const Character* c = character.get();
    // A 普通 obstacle always hits, 上跳 hits unless the runner is jumping, and 下滑 hits unless it is
    // rolling. A runner without a Character can show neither flag, so it is hit by all three.
    bool reaches = obstacle->triggerType == TriggerType::普通 ||
                   (obstacle->triggerType == TriggerType::上跳 && !(c && c->isJump)) ||
                   (obstacle->triggerType == TriggerType::下滑 && !(c && c->isRoll));
    // Road runners always take the poison meant for them.
    if (IsPleb() && obstacle->triggerResult == TriggerResult::中毒) reaches = true;
    if (!reaches) {
        if (!isPlayer_) return;
        // An avoided obstacle reacts only if its touched object carries an OnCollideCamera. In
        // that case it counts towards the level goal as well, although the runner was not hit.
        if (OnCollideCamera* knock = hit->getComponent<OnCollideCamera>()) {
            obstacle->PlaySound();
            knock->StartCollide();
            countObstacleGoal(*obstacle);
        }
        return;
    }
    obstacle->GetObstacle(*this);
    countObstacleGoal(*obstacle);
    // Done last, because both calls above still use the obstacle.
    if (obstacle->triggerResult == TriggerResult::生成物体) obstacle->OnDestroy();
}

void CharacterControl::onTriggerExit(Collider& other) {
    if (!other.hasTag("Obstacle")) return;
    if (ObstacleComponent* obstacle = other.object().getComponentInParent<ObstacleComponent>())
        obstacle->ExitObstacle(*this);
}

void CharacterControl::onGotBuffProp(std::shared_ptr<BuffPropInfo> prop) {
    // The holder is informed before the null test, so it receives an empty prop too.
    characterData.onGotBuffProp(prop);
    if (!prop) return;
    if (isPlayer_) {
        // The player keeps the prop until it is used, and the button offers that. For 红包 no button
        // is shown.
        if (prop->type != BuffPropType::红包)
            if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetBufferBtnVisiable(true);
        return;
    }
    if (prop->type == BuffPropType::None) return;
    if (prop->type == BuffPropType::红包) {
        useBuffProp();
        return;
    }
    // A rival holds its prop a moment before using it.
    start([](CharacterControl* self, float wait) -> Routine {
        // The runner and the wait are passed as parameters because a coroutine keeps copies of
        // those in its frame. Captures would belong to the temporary lambda, which is gone by the
        // time the wait ends.
        co_await seconds(wait);
        // Uses whatever is held at this moment, which may be a newer prop than the one that
        // started the wait; if nothing may be used by then, the call returns without effect.
        self->useBuffProp();
    }(this, Random::range(kRivalBuffWaitMin, kRivalBuffWaitMax)));
}

void CharacterControl::useBuffProp() {
    if (!characterData.canUseBufferItem()) return;
    // canUseBufferItem must guarantee a held prop, as info is dereferenced below. This copy keeps
    // the prop alive once the holder lets go of it in the next line.
    std::shared_ptr<BuffPropInfo> info = characterData.buffInfo;
    characterData.buffInfo.reset();
    if (isPlayer_)
        if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetBufferBtnVisiable(false);
    const BuffPropType type = info->type;
    // The thrown ones are thrown by the runner's arm first.
    if (type == BuffPropType::香蕉皮 || type == BuffPropType::大水泡 || type == BuffPropType::飞碟) {
        AnimatorEvent toss(AnimatorEventType::Throw_Obj);
        GameEventDispatcher::dispatcherEvent(this, toss);
    }
    CharacterManager* manager = CharacterManager::Instance();
    // By now the prop is already spent and the button hidden, so without a manager it is lost
    // without effect.
    if (!manager) return;
    switch (type) {
        case BuffPropType::跟踪导弹:
            manager->shotSeekerBomb(info);
            break;
        case BuffPropType::护盾:
            manager->useBuffShild(info);
            break;
        case BuffPropType::香蕉皮:
            manager->throwBananaBuff(info);
            break;
        case BuffPropType::加速器:
            manager->useAccBuff(info);
            break;
        case BuffPropType::大水泡:
            manager->throwBigPopBuff(info);
            break;
        case BuffPropType::飞碟:
            manager->throwUFO(info);
            break;
        // Kinds with no case, 红包 among them, are used up here and do nothing further.
        default:
            break;
    }
}

// Fires a bomb that was never picked up. It is handed to characterData directly, not through this
// class's onGotBuffProp, so neither the player's button nor a rival's waiting time is started.
// Without a config row the duration stays at the BuffPropInfo default.
void CharacterControl::useBombBuffProp() {
    auto bomb = std::make_shared<BuffPropInfo>();
    bomb->type = BuffPropType::跟踪导弹;
    CharacterManager* manager = CharacterManager::Instance();
    if (const BuffPropConfig* row = manager ? manager->getConfigById(int(BuffPropType::跟踪导弹)) : nullptr)
        bomb->buffKeepDuration = row->buffKeepDuration;
    // It becomes the held buff, and stays held once fired.
    characterData.onGotBuffProp(bomb);
    if (manager) manager->shotSeekerBomb(bomb);
}

void CharacterControl::onHited(float keepDuration, int propType) {
    // A hit during a hold or another hit keeps the speed saved before the first.
    if (hitedDuration <= 0 && !isHeldByUFO) tempCurSpeed = currentSpeed_;
    // A new hit restarts the clock with its own duration, even a shorter one. At speed 40, a 2 s
    // hit followed after 1.5 s by a 1 s hit ends at 2.5 s, and 40 comes back.
    hitedDuration = keepDuration;
    curHitedDuration = 0;
    AnimatorEvent hit(AnimatorEventType::Prop_Hited, propType);
    GameEventDispatcher::dispatcherEvent(this, hit);
    // Stays off until hitedOver, or the watchdog through it, turns it on again.
    if (CharacterController* collider = charCtrl.get()) collider->setEnabled(false);
}

void CharacterControl::hitedOver() {
    hitedDuration = curHitedDuration = 0;
    // Speed changes made during the hit are discarded in favour of the saved speed. If a UFO still
    // holds the runner it gets half, so 40 comes back as 20 and the rest follows in onUFOBuffOver.
    setCurrentSpeed(isHeldByUFO ? tempCurSpeed / 2 : tempCurSpeed);
    if (isPlayer_ && !isStopRun && !isHeldByUFO) liftLowSpeed();
    AnimatorEvent over(AnimatorEventType::Prop_Buff_Over);
    GameEventDispatcher::dispatcherEvent(this, over);
    if (CharacterController* collider = charCtrl.get()) collider->setEnabled(true);
}

// Returns whether the hold was taken; a refused one is not counted. Each accepted hold needs one
// onUFOBuffOver. Two overlapping holds at speed 40 give 20 once, not 10: the first release changes
// nothing and the second restores 40.
bool CharacterControl::onHitedByUFO(std::shared_ptr<BuffPropInfo>) {
    if (!characterData.canHitBuyOtherCharacter()) return false;
    ++ufoHolds;
    if (isHeldByUFO) return true;
    // During a hit the speed was already saved by onHited, and saving again could store a speed
    // that the hit had changed.
    if (hitedDuration <= 0) tempCurSpeed = currentSpeed_;
    setCurrentSpeed(tempCurSpeed / 2);
    isHeldByUFO = true;
    return true;
}

void CharacterControl::onUFOBuffOver() {
    // The test keeps a release without a matching hold from taking the count below zero.
    if (ufoHolds > 0) --ufoHolds;
    if (ufoHolds > 0) return;
    isHeldByUFO = false;
    // A buff hit still running gives the speed back when it ends.
    if (hitedDuration > 0) return;
    setCurrentSpeed(tempCurSpeed);
    if (isPlayer_) liftLowSpeed();
}

void CharacterControl::onTriggeredByBigPop(std::shared_ptr<BuffPropInfo> info) {
    if (info && characterData.canHitBuyOtherCharacter())
        onHited(info->buffKeepDuration, int(BuffPropType::大水泡));
}

void CharacterControl::onTriggeredByBanana(std::shared_ptr<BuffPropInfo> info) {
    if (info && characterData.canHitBuyOtherCharacter())
        onHited(info->buffKeepDuration, int(BuffPropType::香蕉皮));
}

void CharacterControl::onHitedBySeekerBomb(std::shared_ptr<BuffPropInfo> info) {
    // The mark goes first, so it disappears even when the runner turns out not to be open to the
    // hit.
    if (SceneObject* mark = seekerMark.get()) destroy(*mark);
    seekerMark.reset();
    if (info && characterData.canHitBuyOtherCharacter())
        onHited(info->buffKeepDuration, int(BuffPropType::跟踪导弹));
}

void CharacterControl::onMarkedBySeekerBomb(std::shared_ptr<BuffPropInfo>) {
    CharacterManager* manager = CharacterManager::Instance();
    if (!manager || !manager->buffPropHitMarkPrefab) return;
    // A second bomb replaces the mark, so a runner shows no more than one.
    if (SceneObject* old = seekerMark.get()) destroy(*old);
    // Created as a child of the runner, so it moves along with it at a fixed local place.
    SceneObject& mark = manager->buffPropHitMarkPrefab.instantiate(&object());
    mark.setLocalPosition(kSeekerMarkPlace);
    seekerMark = &mark;
    // The timed removal clears the mark even if no bomb ever arrives.
    destroy(mark, kSeekerMarkTime);
}

// Calling this during a running buff starts its time again from 0; onLateUpdate lowers the flag
// after buffDuration.
void CharacterControl::SetBuffProp() {
    curBuffTime = 0;
    isBuffProp = true;
}

void CharacterControl::showSpeedupParticle(float dur) {
    if (!speedUpParticle) return;
    // Without this, an earlier routine would still switch the effect off at its own time. Shown
    // for 3 s and again 2 s later for 3 s, the effect now ends at 5 s instead of 3.
    stop("SpeedUpParticle");
    start(
        [](CharacterControl* self, float seconds_) -> Routine {
            if (SceneObject* effect = self->speedUpParticle.get()) effect->setActive(true);
            co_await seconds(seconds_);
            // The reference is fetched again because the effect may have been destroyed during the
            // wait.
            if (SceneObject* effect = self->speedUpParticle.get()) effect->setActive(false);
        }(this, dur),
        "SpeedUpParticle");
}

void CharacterControl::StopSpeedParticle() { stop("SpeedUpParticle"); }

void CharacterControl::ShowFishAccParticle() {
    if (SceneObject* wake = fishAccParticle.get()) wake->setActive(true);
}

void CharacterControl::HideFishAccParticle() {
    if (SceneObject* wake = fishAccParticle.get()) wake->setActive(false);
}
