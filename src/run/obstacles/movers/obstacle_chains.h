// The timed steps of scripted obstacles. A multi-function obstacle shows,
// hides, moves, turns or animates its parts one step after another once the
// player is near; the multi-animation mode shows parts and plays their clips
// in sequence, each optionally sliding and turning. Both move parts with the
// small tweens below, over local position and local Euler angles.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "road/format/records/obstacle_placement_data.h"

class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

void describe(Enum<ObstacleMoreState>& e);
void describe(Enum<ObstacleMoreItemType>& e);
void describe(Enum<AnimationWrapMode>& e);

/// A multi-function step as a template writes it (with its target); becomes an `ObstacleMoreData`.
struct ObstacleMoreStep {
    static void describe(Type<ObstacleMoreStep>& type);
    Ref<SceneObject> target;
    ObstacleMoreState state = ObstacleMoreState::初始化;
    float gapTime = 0;
    ObstacleMoreItemType type = ObstacleMoreItemType::显示;
    glm::vec3 Vec{0};
    float time = 0;
    std::string str;
};

/// A multi-animation step as a template writes it; becomes an `ObstacleMultiAnimData`.
struct ObstacleMultiAnimStep {
    static void describe(Type<ObstacleMultiAnimStep>& type);
    Ref<SceneObject> animTarget;
    glm::vec3 animTargetPos{0};
    bool isActive = false;
    float nextTime = 0.2f;
    bool defShow = true;
    bool activeShow = true;
    std::string animName;
    float speed = 1;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    bool isMove = false;
    glm::vec3 moveVec{0};
    float moveTime = 0.8f;
    bool isRot = false;
    glm::vec3 rotVec{0};
    float rotTime = 0.8f;
};

/// A running tween of one transform.
class ObstacleMoreMoveVO {
public:
    virtual ~ObstacleMoreMoveVO() = default;
    Ref<SceneObject> trans;
    bool isUpdate = false;
    void SetTrans(SceneObject* transVal) { trans = transVal; }
    void Update(float dt) {
        if (trans && isUpdate) OnUpdate(dt);
    }
    bool IsComplete() const { return !isUpdate; }

protected:
    virtual void OnUpdate(float) {}
};

/// Slides to a local position; a total time of 0 or less jumps there at once.
class ObstacleMoreMovePosVO : public ObstacleMoreMoveVO {
public:
    ObstacleMoreMovePosVO(SceneObject& transVal, glm::vec3 endVec, float totalTime);
    glm::vec3 posstart{0}, posEnd{0};
    float posTime = 0, posTimeCurr = 0;

protected:
    void OnUpdate(float dt) override;
};

/// Turns to local Euler angles (per component, no wrapping at 360).
class ObstacleMoreMoveRotVO : public ObstacleMoreMoveVO {
public:
    ObstacleMoreMoveRotVO(SceneObject& transVal, glm::vec3 endVec, float totalTime);
    glm::vec3 posstart{0}, posEnd{0};
    float posTime = 0, posTimeCurr = 0;

protected:
    void OnUpdate(float dt) override;
};

/// A multi-animation step's slide and turn, both relative to where the part starts.
class ObstacleMultAnimMoveVO {
public:
    Ref<SceneObject> trans;
    bool isPos = false;
    glm::vec3 posstart{0}, posEnd{0};
    float posTime = 0, posTimeCurr = 0;
    bool isRot = false;
    glm::vec3 rotstart{0}, rotEnd{0};
    float rotTime = 0, rotTimeCurr = 0;

    void SetTrans(SceneObject* transVal) { trans = transVal; }
    void SetPosMove(glm::vec3 endVec, float totalTime);
    void SetRotMove(glm::vec3 endVec, float totalTime);
    void Update(float dt);
    bool IsComplete() const { return !isPos && !isRot; }
};
