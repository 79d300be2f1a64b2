// A build that comes to life when the player nears it: once it lies within
// `activeDis` ahead, it moves to an end point or turns about one of its own
// axes, and may play its clip once. Optional on a build template; the
// placement record's motion settings overwrite the template's on every
// placement (`Deserialize`).
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
struct BuildComponentInfo;
struct ObstacleAnimClip;
template <class T>
class Type;
template <class E>
class Enum;

class BuildComponent : public Component {
public:
    static void describe(Type<BuildComponent>& type);

    enum class MoveType : int { 两点移动 = 0, 旋转 = 1, 静止 = 2 };
    enum class RotateType : int { X轴 = 0, Y轴 = 1, Z轴 = 2 };
    /// `暂停后播放一次`: hold the first frame, play once on activation.
    enum class AnimType : int { 无 = 0, 暂停后播放一次 = 1 };

    Ref<SceneObject> playerTrans;  ///< the player's object, taken on first use
    MoveType moveType = MoveType::两点移动;
    RotateType rotateType = RotateType::X轴;
    AnimType animType = AnimType::无;  ///< template only; records do not carry it
    glm::vec3 target{0};               ///< end point of a move, offset from the placed position
    float speed = 0;                   ///< units a second (move) or radians a second (rotation)
    float acceration = 0;              ///< units a second squared; 0 keeps the speed
    float activeDis = 0;               ///< starts once no farther than this ahead of the player
    Ref<Animation> anim;               ///< the clip player; set on the template, may be empty
    /// Shared with the placement record; empty or nameless: no clip.
    std::shared_ptr<ObstacleAnimClip> animClip;
    bool showEffect = false;  ///< activated
    bool isMoveEnd = false;   ///< the move reached its end point; nothing more runs
    bool isPlayAnim = false;  ///< the clip has been started
    /// Move direction (world), or the rotation axis in the build's own space.
    glm::vec3 direction{0};
    float startSpeed = 0;   ///< current speed of a move
    glm::vec3 startPos{0};  ///< end point of a move (world)

    void Init();
    void UpdateMoveTowards();
    void UpdateRotation();
    void InitAnim();
    void UpdateAnim();
    /// Copies the motion settings (the clip by reference) into / out of `info`.
    void Serialize(BuildComponentInfo& info) const;
    void Deserialize(const BuildComponentInfo& info);
    /// The editor's mark of a move: a yellow line from where it stands to its end point; once
    /// started, from where it started to the end point.
    void DrawGizmos() const;

private:
    void onEnabled() override;
    void onOriginShift(glm::vec3 offset) override;
    void onDisabled() override;
    void onUpdate() override;
};

void describe(Enum<BuildComponent::MoveType>& e);
void describe(Enum<BuildComponent::RotateType>& e);
void describe(Enum<BuildComponent::AnimType>& e);
