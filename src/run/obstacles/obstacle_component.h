// The behaviour of every obstacle laid on the road: static blocks, movers,
// speed zones, bounce pads, collectables, poison, road-bend, stunt and
// scene-change markers. An obstacle is a pooled object: its obstacle group
// takes it from the pool when the player comes near, applies the placement
// record (`Deserialize`) and `Init`s it, and puts it back behind the player.
// When a runner's trigger meets it, the runner hands itself to `GetObstacle`,
// which applies the contact result; hurting results go to the run core as
// "CHARACTER_GET_OBSTACLE_EVT".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/movers/obstacle_chains.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/obstacles/obstacle_types.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"

class Animation;
class AudioSource;
class CharacterControl;
class MeshRenderer;
struct ObstacleComponentFieldInfo;
struct ObstacleComponentCurvedVO;
struct ObstacleComponentDebuffVO;
struct ObstacleMoreData;
struct ObstacleMultiAnimData;
struct ObstacleMultiAnimTriggerData;
template <class T>
class Type;
class Collider;

class ObstacleComponent : public Component {
public:
    static void describe(Type<ObstacleComponent>& type);
    /// Run when the obstacle is disabled; set by groups for obstacles dropped by bosses.
    using ClearDropObsCom = std::function<void(ObstacleComponent&)>;

    /// Seconds a knocked-away obstacle flies before it is switched off.
    static constexpr float kFlyTime = 2;
    /// Tap rays reach this far, world units.
    static constexpr float kTapRayLength = 100;
    /// Hit-fly velocity per unit of the hitter's forward and up axes.
    static constexpr float kHitFlyForward = 200, kHitFlyUp = 60;

    ObstacleComponent();
    ~ObstacleComponent() override;

    int obstacleID = 0;  ///< 1-based template id in the pool's obstacle list
    /// The player's transform, shared by all obstacles; set by `Init`.
    static inline Ref<SceneObject> playerTrans;
    Ref<SceneObject> obstacleTrans;  ///< the child that moves, flies and plays; may be empty
    ObstacleType type = ObstacleType::静态障碍;
    TriggerType triggerType = TriggerType::普通;
    TriggerResult triggerResult = TriggerResult::角色受伤;
    ObstacleAudioType audioType = ObstacleAudioType::无;
    ObstacleAnimType animType = ObstacleAnimType::无;
    bool random = false;                                         ///< the group may skip it
    float randomRate = 0;                                        ///< share of the draws that show it, 0 to 1
    bool isRender = true;                                        ///< its meshes are drawn
    bool up = false, down = false, left = false, right = false;  ///< dodges runner AI may take
    ResurrectionType resurrentType = ResurrectionType::原地复活;
    Ref<SceneObject> resurrectionPoint;  ///< may be empty
    TriggerResultData triggerData;
    SplineObstacleAttribute splineAttribute;  ///< the movement of a spline mover
    AIType aiType = AIType::忽略;
    // Animation settings; shared with the placement record once applied.
    bool isActiveTargetEffect = true;
    float minRandomTime = 0, maxRandomTime = 0;                  ///< seconds
    std::shared_ptr<ObstacleAnimClip> animClip, activeAnimClip;  ///< never null
    std::shared_ptr<std::vector<std::string>> idleAnimNames;     ///< never null
    float activeAnimDis = 0;                                     ///< world units
    int totemsAniID = 1;                                         ///< 1..7; any other shows no totem
    bool isFowardPlay = true;
    Ref<Animation> anim;  ///< found among the children when unset
    bool animStop = true;
    float curRandomTime = 0;
    bool isPlayActiveAnim = false;  ///< the active clip started in this appearance
    float dis2Player = 0;           ///< squared distance at the last animation test
    /// The totem clips, by `totemsAniID` - 1 (the seventh repeats the third).
    static inline const char* const totemsAniNames[7] = {
        "积木动画一", "积木动画二", "积木动画三", "积木动画四", "积木动画五", "积木动画六", "积木动画三"};
    /// The totem models, by `totemsAniID` - 1.
    static inline const char* const totemsModelNames[7] = {"jimu1",    "jimu2",    "jimu3-01", "jimu4-02",
                                                           "jimu4-01", "jimu4-01", "jimu3-02"};
    // Sound: the source is the object's own, made when missing.
    Ref<AudioSource> audioSource;
    AssetPath audioClip;
    std::string audioAnimClip;  ///< the clip whose progress plays the sound of mode 2
    std::string audioName;
    bool isPlayAudio = false;
    float playAudioTime = 0.1f;  ///< normalised time of that clip
    // The scene-change marker's splash.
    Ref<MeshRenderer> splashRender;
    Ref<SceneObject> obstacleStart;
    // Movement attributes of types 1, 2 and 5.
    MoveObstacleAttribute moveObstacleAttribute;
    WaveObstacleAttribute waveObstacleAttribute;
    BrokenLineAttribute brokenLineAttribute;
    // Records of the multi-function and multi-animation chains, road bend and debuff; never null.
    std::vector<std::shared_ptr<ObstacleMoreData>> moreDataList;
    float moreDataActiveTime = 2;  ///< seconds of lead
    int moreDataInd = 0;           ///< next step; -1 once the chain is done
    float moreGapTime = 0;
    std::vector<std::unique_ptr<ObstacleMoreMoveVO>> moreDataMoveList;
    float multiAnimTimeCurr = 0;  ///< seconds to the next multi-animation step
    int multiAnimInd = 0;
    std::vector<ObstacleMultAnimMoveVO> multAnimMoveList;
    std::shared_ptr<ObstacleComponentCurvedVO> obstacleCurved;
    std::shared_ptr<ObstacleComponentDebuffVO> obstacleDebuff;
    std::shared_ptr<ObstacleMultiAnimData> multiAnimDef;
    std::vector<std::shared_ptr<ObstacleMultiAnimData>> multiAnimList;
    std::shared_ptr<ObstacleMultiAnimTriggerData> multiAnimTriggerData;
    ParticleType particleType = ParticleType::无;
    Ref<SceneObject> particle;  ///< may be empty
    float activeParticleDis = 0;
    CameraParamType cameraParamType = CameraParamType::无;
    bool enableAudio = true;

    // Run state.
    bool Enabled = true;                  ///< moves, takes taps, runs its chains
    bool isOnTargetPos = false;           ///< the moving child reached its end point
    bool isHitFly = false;                ///< knocked flying by a skill, bullet or clearing trigger
    bool isPause = false;                 ///< frozen by a camera effect; its group keeps it
    bool isRecycle = false;               ///< its group returns it at once
    bool skillProtected = false;          ///< clearing skills and the resurrection leave it
    bool isSkillShoot = false;            ///< already the target of a skill shot
    int changeSceneId = 0;                ///< scene of result 17
    glm::vec3 flyDir{0};                  ///< hit-fly velocity, units a second
    Ref<CharacterControl> characterCtrl;  ///< the runner that touched it last
    bool isCanbeTap = false;
    bool isTriggered = false;  ///< the contact result fired; later contacts are ignored
    float triggerEndTime = 0;  ///< seconds since a flight began
    float triggerDataUpspeed = 15, triggerDataFlyspeed = 15, triggerDataGravity = 15;

    // What the editor view shows of the obstacle.
    float multiAnimEditorPlayerSpeed = 30;  ///< units a second the chain's reach is drawn for
    bool multiAnimDrawCircle = false;       ///< draw the chain's reach
    glm::vec4 multiAnimDrawColor{1, 0, 0, 1};
    bool isDrawGizoms = false;  ///< draw the obstacle's box
    glm::vec4 drawGizomsColor{1, 0, 0, 1};
    glm::vec3 drawGizomsSize{2, 0.2f, 2};
    bool drawDebuffVODistance = false;  ///< with the box: a poison's removal radius

    /// The moving child, or the object itself.
    SceneObject& ObstacleTrans() const;
    void SetClearFare(ClearDropObsCom clearFareVal) { clearFare_ = std::move(clearFareVal); }

    /// Applies a placement record; `isRunning` is for the broken-line mover only.
    void Deserialize(const ObstacleComponentFieldInfo& obsInfo, bool isRunning);
    /// Editing: the placement record of this obstacle as it stands.
    ObstacleComponentFieldInfo Serialized() const;
    /// Prepares a pooled obstacle for a new appearance (after `Deserialize`).
    void Init();

    // Contacts, called by the runner.
    void GetObstacle(CharacterControl& playerControl);
    void ExitObstacle(CharacterControl& playerControl);
    void PlaySound();
    bool CheckHitFly() const { return isHitFly; }
    /// Takes the obstacle out of play.
    void OnDestroy() { object().setActive(false); }

    /// Knocked flying along the hitter's axes.
    void OnHitFly(glm::vec3 forward, glm::vec3 up);
    /// Results 0, 8 and 9: the obstacles clearing skills may remove.
    bool CheckPlayerHurt() const;
    /// Called by trigger volumes.
    void ActiveTriggerResult();

    /// A dodge for runner AI in `SwipeDir` codes (0 up, 1 down, 2 left, 3 right), 4 when none is allowed.
    int GetMoveDir() const;
    AIType GetAIType() const { return aiType; }

    /// The resurrection's clearing: this obstacle, and every hurting one up to
    /// `distance` ahead of the player and all behind it.
    void RecurrentClearObstacleEvent(float distance);
    /// Back to the pool after `time` seconds (bound to animation events).
    void RecycleObstacleAtTime(float time);
    void onGetTargetPos() { isOnTargetPos = true; }

    // Animation, sound and effects.
    void hideTotemsAniModel();
    void showTotemsAniModel();
    /// Shows the particle object and restarts every particle system in it.
    static void PlayEffect(SceneObject& effect);
    /// The chains' per-frame work (also run by the activation rules).
    void MoreDataLogic(float dt);
    void MultiAnimLogic(float dt);
    /// Starts the chain animation afresh; an obstacle of the tryout tool's template first takes
    /// the tool obstacle's trigger and steps.
    void EnableMultiAnim();

    // Editing aids of the chain animation's steps.
    /// "空", then the clip names of step `i`'s clip player (`i` held to the list); only "空" without one.
    std::vector<std::string> GetMultiAnimName(int i);
    /// The obstacle's direct children, the objects a step may play.
    std::vector<SceneObject*> GetMultiAnimList() const;
    /// Step N plays the direct child whose name's digits make N ("part3" for step 3).
    void AddMultiAnimListObj();
    /// Each step's clip player: its target's own, else the first below the target.
    void AddMultiAnimListAnim();
    /// Every step that is not in use takes the default step's values, and stays unused.
    void CheckMultAnim();
    /// Outside play, a two-point or curve mover started by keyframe places its keyframe: where it
    /// meets the runner and where on the road it starts.
    void PlaceKeyframe();
    /// The editor view's marks: the path of a mover, a bounce's arc, the keyframe's points, the
    /// chains' boxes and reach, and the obstacle's own box when asked for.
    void DrawGizmos();
    /// The take-off speed upwards that carries a bounce from `bounceStart` to `target` at
    /// `speed` units a second along the ground; 0 for a bounce too slow or too short.
    float GetBounceSpeedY(glm::vec3 target, float speed, float gravity) const;

protected:
    void onCreated() override;
    void onUpdate() override;
    void onDisabled() override;
    void onBecameInvisible() override;
    void onBecameVisible() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;

private:
    // The parts of a placement.
    void readTriggerSettings(const ObstacleComponentFieldInfo& info);
    void placeBounce(const ObstacleComponentFieldInfo& info);
    void readBehaviour(const ObstacleComponentFieldInfo& info);
    void readAnimationRecords(const ObstacleComponentFieldInfo& info);
    /// Sound and particle played by any contact that got through.
    void contactTail();
    void sendHurt(CharacterControl& runner, int kind, int deathType);
    int hurtDeathType() const;
    void startHitFly(CharacterControl& runner, bool player);
    void bounceRunner(CharacterControl& runner, bool player);
    void hitFlyStep(float dt);
    /// Whether the pointer that went down this frame points at this obstacle first.
    bool tappedHere() const;
    void fadeSplash();
    void drawBounce() const;
    void tapStep(float dt);
    void knockAwayStep(float dt);
    void activationStep();
    /// The start of a spline mover by its attribute's rule.
    void splineActivation();
    void releasePickups();
    static void RecycleObstalce(ObstacleComponent& obstacle);
    Routine recycleAfter(float time);
    // Animation modes, totems, sound, particles and the splash.
    void InitAnim();
    void prepareAttributes();
    void moveStep(float dt);
    void AnimLogic(float dt);
    void soundAndParticleStep();
    void clipStep(Animation& clips);
    void playTotem(Animation& clips);
    void playActiveFromStart(Animation& clips);
    void RandomIdleStep(float dt);
    void targetEffect();
    bool withinDistance(float radius);
    Routine activeToIdle();
    // The chains.
    void MoreDataInit();
    void applyMoreStep(const ObstacleMoreData& step);
    void moreChainStep();
    void multiChainStep();
    /// The clip player of a multi-animation step: its own, its target's, or one below.
    static Animation* stepAnimation(ObstacleMultiAnimData& step);

    std::vector<ObstacleMoreStep> moreDataSteps_;        ///< the template's chain, made into `moreDataList`
    std::vector<ObstacleMultiAnimStep> multiAnimSteps_;  ///< the template's multi-animation
    bool attributesReady_ = false;

    ClearDropObsCom clearFare_;
    bool hitByPlayer_ = false;  ///< the runner that touched it last is the player
    bool lastIsRender_ = true;
};

/// Beside an obstacle: how far behind the player it may fall before its group returns it.
class ObstacleRecycle : public Component {
public:
    static void describe(Type<ObstacleRecycle>& type);
    float distance = 0;  ///< world units
};
