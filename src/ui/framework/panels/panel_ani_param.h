// An enter or exit animation of a panel told as data: one of the ready kinds
// (a slide from a side, a scale towards a target, a shake) or a list of steps,
// each moving, scaling or rotating the panel from one value to another, after
// or together with the step before. Executing it builds one tween sequence;
// the panel hears when it starts and ends. A description is copied before it
// is attached to a panel, so the bundles that hold it stay as they are.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/ref.h"

class BaseKqPanel;
class SceneObject;
template <class E>
class Enum;

enum class PanelAniProperty : uint8_t { Position = 0, Scale = 1, Rotation = 2 };
void describe(Enum<PanelAniProperty>& e);

enum class PanelAniOperator : uint8_t {
    Append = 0,  ///< After the step before.
    Join = 1,    ///< Together with the step before.
};
void describe(Enum<PanelAniOperator>& e);

enum class PanelAniType : uint8_t {
    Custom = 0,
    Slide_In_Left = 1,
    Slide_Out_Left = 2,
    Slide_In_Right = 3,
    Slide_Out_Right = 4,
    Slide_In_Top = 5,
    Slide_Out_Top = 6,
    Slide_In_Bottom = 7,
    Slide_Out_Bottom = 8,
    Scale_In_Target = 9,
    Scale_Out_Target = 10,
    Shake_Pos = 11,    ///< 12 shakes the position as well.
    Shake_Scale = 13,  ///< 14 as well.
    Shake_Rot = 15,    ///< 16 as well.
};
void describe(Enum<PanelAniType>& e);

/// Completion: true when it played to its end, false when it was ended by force.
using CallBack_Void_B = std::function<void(bool)>;

/// One step: `property` from `fromValue` to `toValue` over `duration` seconds.
struct PanelAniStack {
    float duration = 0;
    glm::vec3 fromValue{0};
    bool hasInited = false;
    PanelAniOperator opera = PanelAniOperator::Append;
    PanelAniProperty property = PanelAniProperty::Position;
    glm::vec3 toValue{1};

    PanelAniStack Clone() const { return *this; }
    /// Swaps the two values, on a copy when `newInstance`.
    PanelAniStack Revert(bool newInstance);
    /// Same operator and property.
    bool operator==(const PanelAniStack& o) const { return opera == o.opera && property == o.property; }
};

/// Made with `std::make_shared`: a run holds it weakly, and ends silently once it is gone.
class PanelAniParam : public std::enable_shared_from_this<PanelAniParam> {
public:
    explicit PanelAniParam(bool isEnterAni) : isEnterAni(isEnterAni) {}

    float _Duration = 0;  ///< Seconds of a ready kind.
    Sequence _Sequence;   ///< Played together with the steps when it lasts.
    Ref<SceneObject> _target;
    glm::vec3 _targetPos{0};  ///< Scale kinds without a target object; strength of a shake.
    PanelAniType _type = PanelAniType::Custom;
    Ease ease = Ease::Linear;  ///< Of the whole sequence.
    std::optional<glm::vec3> fromPos, fromRot, fromScale;
    bool isEnterAni;
    bool isOnlyCreate = false;  ///< Played only at a panel's first show.
    bool isShake = false;
    bool keepStateInAniState = true;
    CallBack_Void_B mOnAniResult;
    std::vector<PanelAniStack> operatorStack;
    glm::vec3 oriTransPos{0};
    Ref<BaseKqPanel> panel;
    glm::vec3 pos{0}, rot{0}, scale{1};  ///< Set on completion.
    Sequence sequence;                   ///< The run under way.
    std::string TAG;
    std::optional<glm::vec3> toPos, toRot, toScale;
    Ref<SceneObject> trans;

    // Building.
    PanelAniParam& Append(PanelAniProperty property, glm::vec3 fromValue, glm::vec3 toValue, float duration);
    PanelAniParam& Join(PanelAniProperty property, glm::vec3 fromValue, glm::vec3 toValue, float duration);
    void InitProperty(PanelAniProperty property, glm::vec3 from, glm::vec3 to);
    void Clear();
    void SetAniType(PanelAniType type, float duration) { SetAniType(type, {}, glm::vec3(0), duration); }
    void SetAniType(PanelAniType type, const Ref<SceneObject>& targetTrans, float duration) {
        SetAniType(type, targetTrans, glm::vec3(0), duration);
    }
    void SetAniType(PanelAniType type, glm::vec3 targetPos, float duration) {
        SetAniType(type, {}, targetPos, duration);
    }
    void SetAniType(PanelAniType type, const Ref<SceneObject>& targetTrans, glm::vec3 targetPos,
                    float duration);

    // Queries.
    /// Steps, a ready kind or an extra sequence that lasts.
    bool CanExecute() const;
    bool IsPlaying() const;
    /// 12, 14 and 16 read as the shake they stand for.
    PanelAniType mType() const;
    glm::vec3 GetTargetPos() const;
    /// `value` when set; else the first step's start (`isFrom`) or the last step's end of `property`.
    std::optional<glm::vec3> SetToState(PanelAniProperty property, const std::optional<glm::vec3>& value,
                                        bool isFrom) const;

    // Running.
    void SetTarget(const Ref<SceneObject>& target);
    /// Turns a ready kind into steps and fills the unset states from the steps.
    void ValidateProperty();
    /// Plays it on `panel`'s object. A run that lasts no time ends at once,
    /// reported as a whole one; a description that cannot execute plays and reports nothing.
    void ExecuteAni(const std::string& tag, BaseKqPanel* panel, bool isAniState, CallBack_Void_B onAniResult);
    /// Stops a run under way; with `callCB` its callback hears false.
    void ForceAniEnd(bool callCB);
    void ResetToBegin();
    void ResetToEnd();

    // Copies.
    std::shared_ptr<PanelAniParam> Clone() const;
    /// The other direction: kind, states and steps reversed. On a copy when `newInstance`
    /// (the result), else on this description (returned as null).
    std::shared_ptr<PanelAniParam> Revert(bool newInstance);

private:
    void add(PanelAniOperator opera, PanelAniProperty property, glm::vec3 fromValue, glm::vec3 toValue,
             float duration);
    void revertInPlace();
    void finished();
    void logBundleSequences(const char* when);
    void applyState(glm::vec3 position, glm::vec3 scale, glm::vec3 rotation);
    /// The tween of one stacked step: a shake about the target, or a move to its value.
    Tween stepTween(const PanelAniStack& step);
};
