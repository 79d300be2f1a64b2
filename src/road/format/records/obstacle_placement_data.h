// One obstacle placement of an obstacle group and the small records it holds.
// The placement names a pooled obstacle template and overrides its settings.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "road/format/data_serializer.h"

struct TriggerTargetData;
struct BrokenLineAnimEventData;
struct CatchObstacleInfoData;
struct ObstacleMoreData;
struct ObstacleComponentCurvedVO;
struct ObstacleData;
struct ObstacleComponentDebuffVO;
struct ObstacleAnimClipData;
struct ObstacleMultiAnimData;
struct ObstacleMultiAnimTriggerData;
struct KeyframeAnimAttributeData;
struct CameraParameterRecorderData;
class Animation;
class SceneObject;

/// Int fields hold values of the game's enumerations, stored as plain ints:
/// activeType `ActiveType` (0 distance, 1 trigger, 2 key frame); spaceType
/// `MoveSpaceType` (0 world, 1 local); resurrectionType (0 in place, 1 at
/// `resurrectPos`); openType (0 throw, 1 catch); spawnType (54 obstacle, 55
/// collectible); aiType (0 ignored, 1 normal, 2 prop); particleType (0 none,
/// 1 by distance, 2 by contact); cameraParamType (0 none, 1 replace and
/// restore); animType `ObstacleAnimType` 0 to 11.
struct ObstacleComponentFieldInfoData : IDataSerializable {
    ObstacleComponentFieldInfoData();

    bool isSpawned = false;  ///< run-time flags of the obstacle group, stored as written
    bool isHide = false;
    int32_t containerId = 0;  ///< 0: directly under the obstacle group
    int32_t obstacleID = 0;   ///< pooled obstacle template
    float moveSpeed = 0;
    float activeDistance = 0;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    float colliderRadius = 1;
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{3, 3, 1};
    int32_t activeType = 0;
    std::shared_ptr<TriggerTargetData> triggerTargetInfo;  ///< used when activeType is 1
    int32_t spaceType = 0;
    glm::vec3 moveStart{0};
    glm::vec3 moveEnd{0};
    glm::vec3 PointB{0};
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = true;
    bool isRot2 = false;  ///< stored only
    DataList<glm::vec3> splineNodePos;
    DataList<glm::quat> splineNodeRot;  ///< one per position
    int32_t openType = 0;
    DataList<glm::vec3> brokenLinePos;  ///< corner points, local to the obstacle
    DataList<std::shared_ptr<BrokenLineAnimEventData>> brokenLineAnimEvent;
    std::shared_ptr<CatchObstacleInfoData> catchObsInfo;
    int32_t spawnType = 0;
    int32_t spawnID = 0;
    int32_t catchAnimID = 0;
    float startSpeed = 0;
    glm::vec3 bounceTarget{0};
    glm::vec3 bounceStart{0};
    glm::vec3 openMechanism1{0};
    glm::vec3 openMechanism2{0};
    glm::vec3 openMechanism3{0};
    glm::vec3 openMechanism4{0};
    int32_t mechanismCount = 0;  ///< bit i shows mechanism i + 1; 0 the plain bounce start
    bool isCanShift = false;
    float upSpeed = 15;  ///< stored only
    float flySpeed = 15;
    float gravity = 15;
    float accTime = 0.7f;  ///< seconds of a speed-up or slow-down
    bool up = false;       ///< runner AI: ways a rival may pass
    bool down = false;
    bool left = false;
    bool right = false;
    int32_t aiType = 0;
    bool random = false;
    float randomRate = 0;  ///< 0 to 1
    int32_t totemsAniID = 1;
    float activeAnimDis = 1;  ///< the game reads 1 as 35
    bool isFowardPlay = true;
    bool isActiveTargetEffect = true;
    int32_t resurrectionType = 0;
    glm::vec3 resurrectPos{0};
    /// Entry i overrides entry i of the template; never null once constructed.
    DataList<std::shared_ptr<ObstacleMoreData>> moreDataList;
    std::shared_ptr<ObstacleComponentCurvedVO> obstacleCurved;  ///< never null once constructed
    std::shared_ptr<ObstacleData> obstacleData;                 ///< stored only
    std::shared_ptr<ObstacleComponentDebuffVO> obstacleDebuff;  ///< never null once constructed
    int32_t animType = 0;
    std::shared_ptr<ObstacleAnimClipData> animClip;
    std::shared_ptr<ObstacleAnimClipData> activeAnimClip;
    DataList<std::string> idleAnimNames;
    std::shared_ptr<ObstacleMultiAnimData> multiAnimDef;  ///< never null once constructed
    DataList<std::shared_ptr<ObstacleMultiAnimData>> multiAnimList;
    std::shared_ptr<ObstacleMultiAnimTriggerData> multiAnimTriggerData;  ///< never null once constructed
    float minRandomTime = 0;
    float maxRandomTime = 0;
    int32_t particleType = 0;
    float activeParticleDis = 0;
    bool isRender = true;
    bool isDisableOnLow = false;  ///< stored only
    bool openDistanceMode = false;
    std::shared_ptr<KeyframeAnimAttributeData> keyframeAttribute;
    int32_t cameraParamType = 0;
    std::shared_ptr<CameraParameterRecorderData> cameraParameterRecorderData;
    bool skillProtected = false;

    void Serialize(DataSerializer& s) override;
};

/// The trigger box that starts an obstacle whose activeType is 1.
struct TriggerTargetData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 center{0};
    glm::vec3 size{0};

    void Serialize(DataSerializer& s) override;
};

/// An animation event of an obstacle moving along a broken line.
struct BrokenLineAnimEventData : IDataSerializable {
    int32_t type = 0;  ///< BrokenLineType: 0 when the animation has played, 1 at the corner
    std::optional<std::string> animName;
    float animSpeed = 0;
    bool loop = false;
    float moveSpeed = 0;
    bool isExpend = false;

    void Serialize(DataSerializer& s) override;
};

/// Where a broken-line obstacle holds what it throws or catches.
struct CatchObstacleInfoData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::vec3 localRotation{0};  ///< Euler angles in degrees
    glm::vec3 localScale{0};

    void Serialize(DataSerializer& s) override;
};

enum class ObstacleMoreState { 初始化 = 0, 激活 = 1 };
enum class ObstacleMoreItemType { 显示 = 0, 隐藏 = 1, 移动 = 2, 旋转 = 3, 动画 = 4, 抛物线移动 = 5 };

template <>
struct DataEnumNames<ObstacleMoreState> {
    static constexpr DataEnumName<ObstacleMoreState> names[] = {DATA_ENUM_NAME(ObstacleMoreState, 初始化),
                                                                DATA_ENUM_NAME(ObstacleMoreState, 激活)};
};
template <>
struct DataEnumNames<ObstacleMoreItemType> {
    static constexpr DataEnumName<ObstacleMoreItemType> names[] = {
        DATA_ENUM_NAME(ObstacleMoreItemType, 显示), DATA_ENUM_NAME(ObstacleMoreItemType, 隐藏),
        DATA_ENUM_NAME(ObstacleMoreItemType, 移动), DATA_ENUM_NAME(ObstacleMoreItemType, 旋转),
        DATA_ENUM_NAME(ObstacleMoreItemType, 动画), DATA_ENUM_NAME(ObstacleMoreItemType, 抛物线移动)};
};

/// One timed extra action of an obstacle; only steps in state 激活 run.
struct ObstacleMoreData : IDataSerializable {
    ObstacleMoreState state = ObstacleMoreState::初始化;
    float gapTime = 0;  ///< seconds before the next step
    ObstacleMoreItemType type = ObstacleMoreItemType::显示;
    glm::vec3 Vec{0};                ///< end position of a move, end Euler angles of a turn
    float time = 0;                  ///< seconds of a move or turn
    std::optional<std::string> str;  ///< animation of an animation step
    glm::vec3 Vec1{0};               ///< stored only
    Ref<SceneObject> target;         ///< what the step acts on; set by the template, not stored

    void Serialize(DataSerializer& s) override;
    /// Copies the stored fields; the template's target stays.
    void SetData(const ObstacleMoreData& other);
};

/// The curved-world bend an obstacle sets when touched.
struct ObstacleComponentCurvedVO : IDataSerializable {
    bool isOpen = true;  ///< false: back to the initial bend
    glm::vec2 target{0};
    float distance = 100;
    float duration = 2;  ///< seconds

    void Serialize(DataSerializer& s) override;
    void SetData(const ObstacleComponentCurvedVO& other);
};

/// Extra obstacle data: stored and read back, used by nothing.
struct ObstacleData : IDataSerializable {
    int32_t roadInd = 0;
    bool driveDisable = true;
    bool disableJump = false;
    int32_t shipInd = 0;
    float cameraSharkNum = 0;
    float cameraSharkDuration = 0;
    glm::vec3 pathFlyCenter{0};
    glm::vec3 pathFlyEnd{0};
    float pathFlyTime = 0;

    void Serialize(DataSerializer& s) override;
    void SetData(const ObstacleData& other);
};

enum class ObstacleDebuffIcon { 炸弹 = 0, 毒药 = 1 };
enum class ObstacleDebuffType { NPC = 0, 自己 = 1 };

template <>
struct DataEnumNames<ObstacleDebuffIcon> {
    static constexpr DataEnumName<ObstacleDebuffIcon> names[] = {DATA_ENUM_NAME(ObstacleDebuffIcon, 炸弹),
                                                                 DATA_ENUM_NAME(ObstacleDebuffIcon, 毒药)};
};
template <>
struct DataEnumNames<ObstacleDebuffType> {
    static constexpr DataEnumName<ObstacleDebuffType> names[] = {DATA_ENUM_NAME(ObstacleDebuffType, NPC),
                                                                 DATA_ENUM_NAME(ObstacleDebuffType, 自己)};
};

/// The debuff an obstacle gives: its value starts at debuffCurr and ends at
/// either bound or after debuffLifeTime seconds.
struct ObstacleComponentDebuffVO : IDataSerializable {
    ObstacleDebuffIcon iconId = ObstacleDebuffIcon::毒药;
    float debuffLifeTime = 2;     ///< seconds
    float debuffAddSpeed = 1;     ///< per second
    float debuffRemoveSpeed = 1;  ///< per second (runner) or per listed prop (player)
    float debuffMin = 0;
    float debuffMax = 100;
    float debuffCurr = 50;
    ObstacleDebuffType debuffType = ObstacleDebuffType::NPC;
    int32_t debuffOtherId = 1;               ///< road runner hit by an NPC debuff
    int32_t debuffOtherRemoveDistance = 48;  ///< units
    DataList<int32_t> debuffSeflLiveIdList =
        makeDataList<int32_t>();  ///< props that lower a debuff on the player

    void Serialize(DataSerializer& s) override;
    /// Copies every field; the id list becomes a copy of its own.
    void SetData(const ObstacleComponentDebuffVO& other);
};

/// An animation clip reference (also used by decoration models).
struct ObstacleAnimClipData : IDataSerializable {
    std::optional<std::string> name;
    float speed = 1;
    int32_t wrapMode = 0;  ///< engine wrap mode: 0 default, 1 once, 2 loop, 4 ping-pong, 8 clamp forever

    void Serialize(DataSerializer& s) override;
};

/// The engine's animation wrap modes as stored by name ("Once" and "Clamp"
/// are one value).
enum class AnimationWrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

template <>
struct DataEnumNames<AnimationWrapMode> {
    static constexpr DataEnumName<AnimationWrapMode> names[] = {
        DATA_ENUM_NAME(AnimationWrapMode, Default),  DATA_ENUM_NAME(AnimationWrapMode, Once),
        DATA_ENUM_NAME(AnimationWrapMode, Clamp),    DATA_ENUM_NAME(AnimationWrapMode, Loop),
        DATA_ENUM_NAME(AnimationWrapMode, PingPong), DATA_ENUM_NAME(AnimationWrapMode, ClampForever)};
};

/// One step of an obstacle's multi-animation.
struct ObstacleMultiAnimData : IDataSerializable {
    glm::vec3 animTargetPos{0};
    bool isActive = false;
    float nextTime = 0.2f;  ///< seconds to the next step
    bool defShow = true;
    bool activeShow = true;
    std::string animName;  ///< nothing when empty
    float speed = 1;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    bool isMove = false;
    glm::vec3 moveVec{0};
    float moveTime = 0.8f;
    bool isRot = false;
    glm::vec3 rotVec{0};
    float rotTime = 0.8f;
    Ref<SceneObject> animTarget;  ///< the part the step shows and plays; set by the template, not stored
    Ref<Animation> anim;          ///< its clip player; found when empty

    void Serialize(DataSerializer& s) override;
    /// Copies the stored fields; the template's target object and animation stay.
    void SetData(const ObstacleMultiAnimData& other);
};

struct ObstacleMultiAnimTriggerData : IDataSerializable {
    /// A chain animation starts once the player would reach the obstacle
    /// within this many seconds at its current speed.
    float activeTime = 2;

    void Serialize(DataSerializer& s) override;
    void SetData(const ObstacleMultiAnimTriggerData& other);
};

/// Key-frame motion of an obstacle timed against the player.
struct KeyframeAnimAttributeData : IDataSerializable {
    int32_t keyframeAnimType = 0;  ///< 0 walk loop, 1 walk loop with a key-frame animation
    int32_t keyframe = 0;
    int32_t totalFrame = 0;
    float time = 0;
    std::optional<std::string> runAnimName;
    std::optional<std::string> keyframeAnimName;
    float playerSpeed = 0;
    int32_t wayPointIndex = 0;
    float deltaDistance = 0;
    glm::vec3 position{0};

    void Serialize(DataSerializer& s) override;
};

class ObstacleComponentFieldInfoFactory
    : public DefaultDataSerializableFactory<ObstacleComponentFieldInfoData> {};
class TriggerTargetFactory : public DefaultDataSerializableFactory<TriggerTargetData> {};
class BrokenLineAnimEventFactory : public DefaultDataSerializableFactory<BrokenLineAnimEventData> {};
class CatchObstacleInfoFactory : public DefaultDataSerializableFactory<CatchObstacleInfoData> {};
class ObstacleMoreDataFactory : public DefaultDataSerializableFactory<ObstacleMoreData> {};
class ObstacleComponentCurvedFactory : public DefaultDataSerializableFactory<ObstacleComponentCurvedVO> {};
class ObstacleDataFactory : public DefaultDataSerializableFactory<ObstacleData> {};
class ObstacleComponentDebuffFactory : public DefaultDataSerializableFactory<ObstacleComponentDebuffVO> {};
class ObstacleAnimClipFactory : public DefaultDataSerializableFactory<ObstacleAnimClipData> {};
class ObstacleMultiAnimDataFactory : public DefaultDataSerializableFactory<ObstacleMultiAnimData> {};
class ObstacleMultiAnimTriggerDataFactory
    : public DefaultDataSerializableFactory<ObstacleMultiAnimTriggerData> {};
class KeyframeAnimAttributeFactory : public DefaultDataSerializableFactory<KeyframeAnimAttributeData> {};
