// How obstacles move between two points. A two-point mover slides its
// visible child from the obstacle's own place along `PointB` and back; an
// obstacle container moves a whole group the same way. A keyframe timing
// places the start point on the road before the obstacle, so that its action
// happens a fixed reaction time before the player arrives. `ObstacleMotorCS`
// is the small ping-pong motor of move-object spawn points.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/obstacles/obstacle_types.h"

class Animation;
class Ground;
class ObstacleComponent;
class ObstacleContainer;
class SceneObject;
struct ObstacleComponentFieldInfo;
struct ObstacleContainerFieldInfo;
template <class T>
class Type;
template <class E>
class Enum;

enum class MoveSpaceType { 相对世界位置移动 = 0, 相对局部位置移动 = 1 };
enum class KeyframeAnimType { 行走循环 = 0, 行走循环加关键帧动画 = 1 };
void describe(Enum<MoveSpaceType>& e);
void describe(Enum<KeyframeAnimType>& e);

/// Common base of the obstacles' attributes; every operation does nothing.
class ObstacleAttribute {
public:
    virtual ~ObstacleAttribute() = default;
    Ref<SceneObject> Self;
    virtual void DrawGizmos() {}
    virtual void Init(SceneObject&) {}
    virtual void Logic() {}
    virtual void OnBecameVisible() {}
};

/// The timing of a mover against the player: where on the road it starts so
/// that its keyframe clip's action meets the player.
class KeyframeAnimAttribute {
public:
    KeyframeAnimType keyframeAnimType = KeyframeAnimType::行走循环;
    int keyframe = 0, totalFrame = 0;  ///< the clip's action frame and its frame count
    float time = 0;                    ///< seconds from activation to the keyframe clip
    glm::vec3 position{0};             ///< meeting point, local to the obstacle
    glm::vec3 targetPos{0};            ///< activation point on the road
    glm::vec3 respondPos{0};
    std::string runAnimName, keyframeAnimName;
    float playerSpeed = 0;
    /// The meeting point lies `deltaDistance` along segment `wayPointIndex`; -1 for none.
    int wayPointIndex = -1;
    float deltaDistance = 0;
    /// Where the activation point lies: segment `index` of the obstacle's own
    /// piece (`isCurGound`) or of the piece before.
    int index = 0;
    bool isCurGound = false;
    Ref<Ground> ground;

    /// Seconds into the keyframe clip at which its action happens.
    float ClipOffset(const Animation* anim) const;
    /// Finds the activation point on `piece` (and the piece before), and starts the walk loop.
    void InitTargetPos(Ground& piece, Animation* anim);
    /// True once the player has reached the activation point.
    bool Update() const;

    // Editing: where the mover meets the runner on the road of the segment being edited.
    /// Finds the segment of track `trackId` (from 0) of the edited road that the meeting point lies
    /// along, within 20 units sideways, and from it the activation and reaction points; nothing
    /// without a road sequence being edited above `trans`.
    void KeyFrameAnimLogic(SceneObject& trans, Animation* anim, int trackId);
    /// The point `back` units back along `waypoints` from the meeting point, `right` units to the
    /// side and `height` up in the frame of the segment it lies on; past the first waypoint it goes
    /// on along the first segment.
    glm::vec3 GetPoint(const std::vector<glm::vec3>& waypoints, float back, float right, float height) const;
    /// The runner's look-ahead, seconds.
    static float RespondTime();
    /// The editor's marks of `obstacleComp`'s keyframe: green the meeting point, red where it starts,
    /// blue one look-ahead back (the last two turned and moved by the obstacle's parent).
    void DrawGizmosSelected(const ObstacleComponent& obstacleComp) const;
    /// The look-ahead less the clip's lead to its action (not below 0), plus `time`.
    float ReactionTime(const Animation* anim) const;
};

class MoveObstacleAttribute : public ObstacleAttribute {
public:
    /// A mover's speed scales with the run: this is the run speed at which it moves at `Speed`.
    static constexpr float kDefaultStartSpeed = 25;

    Ref<SceneObject> child;  ///< what moves
    MoveSpaceType spaceType = MoveSpaceType::相对世界位置移动;
    glm::vec3 PointA{0, 0, 2};
    glm::vec3 PointB{0, 0, -2};  ///< the end point, from the start, in the obstacle's axes
    glm::vec3 pointA{0}, pointB{0};
    float Speed = 3;
    bool A_B = false;  ///< on the way back
    bool isLoop = true;
    glm::vec3 TempPos{0};
    glm::quat QTemp{1, 0, 0, 0};
    float RoationSmooth = 5;  ///< 0 or less: the child keeps its facing
    ActiveType activeType = ActiveType::距离激活;
    float ActiveDistance = 50;
    bool openDistanceMode = false;
    Ref<SceneObject> triggerTarget;
    std::shared_ptr<KeyframeAnimAttribute> keyframeAttribute = std::make_shared<KeyframeAnimAttribute>();
    int pathId = 1;
    bool relativeSpeed = true;
    bool enableMove = true;
    Ref<ObstacleComponent> targetObs;
    Ref<ObstacleContainer> container;
    float time = 0;
    bool keyframeAnimPlayed = false;
    bool start = false;

    void Init(ObstacleComponent& obs, SceneObject* movingChild);
    void Init(ObstacleContainer& owner);
    void Reset();
    /// One movement step of `dt` seconds.
    void Update(float dt);
    void OnBecameVisible() override;
    void Deserialize(const ObstacleComponentFieldInfo& obsInfo, SceneObject& parent);
    void Deserialize(const ObstacleContainerFieldInfo& obsInfo);
    /// Whether a waiting mover starts this frame (distance or keyframe; a trigger starts it itself).
    bool Activates() const;
    /// Editing: the meeting point where the mover has gone as far as it will before its keyframe
    /// clip, then the activation point on the road of the piece.
    void KeyFrameAnimLogic(SceneObject& trans, Animation* anim);
    /// The editor's mark: a yellow line between the end points, while there is something to move.
    void DrawGizmos() override;
    /// The speed after the run's share.
    float EffectiveSpeed() const;
    /// The world's origin moved to `offset`: the end points and the activation point move with it.
    void shiftOrigin(glm::vec3 offset);

private:
    bool keyframeHolds(float dt);
    bool travel(SceneObject& moving, float speed, float dt);
    void turnAlongTravel(SceneObject& moving, float dt);
};

/// A ping-pong motor for a child of a move-object spawn point: runs while seen.
class ObstacleMotorCS : public Component {
public:
    static void describe(Type<ObstacleMotorCS>& type);
    Ref<SceneObject> child;
    glm::vec3 PointA{0, 0, 2};
    glm::vec3 PointB{0, 0, -2};
    glm::vec3 pointA{0}, pointB{0};
    float Speed = 3;
    bool A_B = false;
    float dis = 0;  ///< last squared distance to the goal
    float MinDis = 0.2f;
    glm::vec3 TempPos{0};
    glm::quat QTemp{1, 0, 0, 0};
    float RoationSmooth = 5;
    bool Enabled = true;

    void Step(float dt);
    /// The editor's mark: a yellow line along its path, from the holder to the end point, while
    /// there is something to move.
    void DrawGizmos() const;

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onBecameVisible() override { Enabled = true; }
    void onBecameInvisible() override { Enabled = false; }
};

/// The stored form of one child of a move-object spawn point.
struct ObstacleMotorAttribute {
    static void describe(Type<ObstacleMotorAttribute>& type);
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 PointA{0, 0, 2};
    glm::vec3 PointB{0, 0, -2};
    glm::vec3 pointA{0}, pointB{0};
    float Speed = 3;
    float MinDis = 0.2f;
    float RoationSmooth = 5;
};
