/*
 * Turns a declared animation, given as steps, a ready kind or a supplied sequence, into one
 * running sequence on a panel's object. The calls go SetTarget, ValidateProperty, ExecuteAni: the
 * second builds a ready kind's steps and settles the start and end values, the third applies the
 * start pose and plays. A completed run goes through `finished`, which applies the end pose and
 * reports true; ForceAniEnd cuts a run short. `_Sequence` is the supplied sequence and `sequence`
 * the running one. ExecuteAni uses up the steps, so panels run a Clone.
 */
#include "ui/framework/panels/panel_ani_param.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "ui/framework/panels/base_kq_panel.h"
#include "ui/framework/panels/ui_manager.h"

void describe(Enum<PanelAniProperty>& e) {
    e.sequence({"位置", "缩放", "旋转"}).alias("Position", PanelAniProperty::Position);
    e.alias("Scale", PanelAniProperty::Scale).alias("Rotation", PanelAniProperty::Rotation);
}

void describe(Enum<PanelAniOperator>& e) { e.sequence({"Append", "Join"}); }

void describe(Enum<PanelAniType>& e) {
    e.sequence({"自定义", "Slide_In_Left", "Slide_Out_Left", "Slide_In_Right", "Slide_Out_Right",
                "Slide_In_Top", "Slide_Out_Top", "Slide_In_Bottom", "Slide_Out_Bottom", "Scale_In_Target",
                "Scale_Out_Target", "Shake_Pos"})
        .alias("Custom", PanelAniType::Custom)
        .value("Shake_Scale", PanelAniType::Shake_Scale)
        .value("Shake_Rot", PanelAniType::Shake_Rot);
}

namespace {
/// Shakes of a ready kind or a shaking step.
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

// The resting value of a property that no step mentions. Scale rests at 1, since 0 would make the
// panel vanish.
glm::vec3 defaultOf(PanelAniProperty property) {
    return property == PanelAniProperty::Scale ? glm::vec3(1) : glm::vec3(0);
}

/// The reference resolution the slides cross: the panel manager's canvas scaler's.
glm::vec2 referenceResolution() {
    if (UIManager* ui = UIManager::instance.get())
        if (auto* scaler = ui->getComponent<CanvasScaler>()) return scaler->referenceResolution;
    // Without a manager or a scaler on it, a default-made scaler supplies its own default
    // resolution.
    return CanvasScaler().referenceResolution;
}
}  // namespace

// Swaps the two end values: a step from 0 to 100 becomes one from 100 to 0. With `newInstance`
// this step stays as it was; without it, this step changes and a copy of it is returned. `opera`
// is left alone, as only the whole list can tell how steps group after reversal.
PanelAniStack PanelAniStack::Revert(bool newInstance) {
    PanelAniStack& target = *this;
    PanelAniStack copy = *this;
    PanelAniStack& changed = newInstance ? copy : target;
    std::swap(changed.fromValue, changed.toValue);
    return changed;
}

// ---------------------------------------------------------------- building

void PanelAniParam::add(PanelAniOperator opera, PanelAniProperty property, glm::vec3 fromValue,
                        glm::vec3 toValue, float duration) {
    PanelAniStack step;
    step.opera = opera;
    step.property = property;
    step.fromValue = fromValue;
    step.toValue = toValue;
    step.duration = duration;
    operatorStack.push_back(step);
}

// Starts a new group, which runs after the steps before it; Join adds a step to run alongside the
// current group. Append for 0.3, Join for 0.3 and Append for 0.2 last 0.5 in all.
PanelAniParam& PanelAniParam::Append(PanelAniProperty property, glm::vec3 fromValue, glm::vec3 toValue,
                                     float duration) {
    add(PanelAniOperator::Append, property, fromValue, toValue, duration);
    return *this;
}

PanelAniParam& PanelAniParam::Join(PanelAniProperty property, glm::vec3 fromValue, glm::vec3 toValue,
                                   float duration) {
    add(PanelAniOperator::Join, property, fromValue, toValue, duration);
    return *this;
}

// Values set here win over those of the steps when the start and end pose are chosen. The tweens
// still head for each step's own `toValue`, so a different end value given here is applied as a
// jump when the run finishes.
void PanelAniParam::InitProperty(PanelAniProperty property, glm::vec3 from, glm::vec3 to) {
    switch (property) {
        case PanelAniProperty::Position:
            fromPos = from, toPos = to;
            break;
        case PanelAniProperty::Scale:
            fromScale = from, toScale = to;
            break;
        case PanelAniProperty::Rotation:
            fromRot = from, toRot = to;
            break;
    }
}

// Afterwards CanExecute is false. The target, duration, ease and flags stay, and so does a run in
// progress.
void PanelAniParam::Clear() {
    operatorStack.clear();
    _Sequence = Sequence();
    _type = PanelAniType::Custom;
    isShake = false;
    fromPos = fromRot = fromScale = toPos = toRot = toScale = std::nullopt;
}

// Only records the choice; ValidateProperty builds the steps, once the panel and the reference
// resolution can be asked. For the shake kinds `targetPos` is not a place but the strength of the
// shake.
void PanelAniParam::SetAniType(PanelAniType type, const Ref<SceneObject>& targetTrans, glm::vec3 targetPos,
                               float duration) {
    _type = type;
    _target = targetTrans;
    _targetPos = targetPos;
    _Duration = duration;
    isShake = false;
}

// ---------------------------------------------------------------- queries

bool PanelAniParam::CanExecute() const {
    // A ready kind counts although its steps do not exist before ValidateProperty. A custom
    // description with no steps and no sequence of some length does not, which is how Bundle
    // decides to use the common default.
    return !operatorStack.empty() || _type != PanelAniType::Custom || (_Sequence && _Sequence.duration() > 0);
}

bool PanelAniParam::IsPlaying() const { return sequence && sequence.isPlaying(); }

PanelAniType PanelAniParam::mType() const {
    // The numbers 12, 14 and 16 are read as the three shake kinds, so ValidateProperty needs one
    // case for each; other values pass unchanged.
    switch (static_cast<int>(_type)) {
        case 12:
            return PanelAniType::Shake_Pos;
        case 14:
            return PanelAniType::Shake_Scale;
        case 16:
            return PanelAniType::Shake_Rot;
        default:
            return _type;
    }
}

glm::vec3 PanelAniParam::GetTargetPos() const {
    // A live target wins over the stored position and is read at the time of the call, so a target
    // that has moved since SetAniType is followed.
    if (const SceneObject* target = _target.get()) return target->localPosition();
    return _targetPos;
}

// Changes nothing, despite its name. An explicit value wins; otherwise the start comes from the
// first step of the property and the end from the last. Position steps 0 to 50 and 50 to 100 give
// the start 0 and the end 100. The result is empty when no step touches the property, and the
// caller picks the default.
std::optional<glm::vec3> PanelAniParam::SetToState(PanelAniProperty property,
                                                   const std::optional<glm::vec3>& value, bool isFrom) const {
    if (value) return value;
    if (isFrom) {
        for (const PanelAniStack& step : operatorStack)
            if (step.property == property) return step.fromValue;
    } else {
        for (auto it = operatorStack.rbegin(); it != operatorStack.rend(); ++it)
            if (it->property == property) return it->toValue;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- running

void PanelAniParam::SetTarget(const Ref<SceneObject>& target) {
    trans = target;
    if (const SceneObject* t = trans.get()) oriTransPos = t->localPosition();
}

void PanelAniParam::ValidateProperty() {
    using P = PanelAniProperty;
    const glm::vec2 r = referenceResolution();
    const float d = _Duration;
    const glm::vec3 zero(0), one(1);
    const PanelAniType kind = mType();
    // A ready kind is rebuilt from nothing, so validating twice does not double its steps. Custom
    // steps are the description itself and must stay.
    if (kind != PanelAniType::Custom) operatorStack.clear();
    // The slides keep the other coordinates of `pos`, which a fresh copy holds at zero.
    auto acrossX = [this](float x) { return glm::vec3(x, pos.y, pos.z); };
    auto acrossY = [this](float y) { return glm::vec3(pos.x, y, pos.z); };
    const SceneObject* t = trans.get();
    switch (kind) {
        case PanelAniType::Custom:
            break;
        case PanelAniType::Slide_In_Left:
            // With a reference width of 1920 the panel travels from x = -1920 to x = 0, one full
            // screen width. The matching out kind runs the same way backwards.
            Append(P::Position, acrossX(-r.x), acrossX(0), d);
            break;
        case PanelAniType::Slide_Out_Left:
            Append(P::Position, acrossX(0), acrossX(-r.x), d);
            break;
        case PanelAniType::Slide_In_Right:
            Append(P::Position, acrossX(r.x), acrossX(0), d);
            break;
        case PanelAniType::Slide_Out_Right:
            Append(P::Position, acrossX(0), acrossX(r.x), d);
            break;
        case PanelAniType::Slide_In_Top:
            Append(P::Position, acrossY(r.y), acrossY(0), d);
            break;
        case PanelAniType::Slide_Out_Top:
            Append(P::Position, acrossY(0), acrossY(r.y), d);
            break;
        case PanelAniType::Slide_In_Bottom:
            Append(P::Position, acrossY(-r.y), acrossY(0), d);
            break;
        case PanelAniType::Slide_Out_Bottom:
            Append(P::Position, acrossY(0), acrossY(-r.y), d);
            break;
        case PanelAniType::Scale_In_Target:
            // Grows from nothing at the target's position to full size at the origin; Join makes
            // both changes run over the same time.
            Append(P::Position, GetTargetPos(), zero, d).Join(P::Scale, zero, one, d);
            break;
        case PanelAniType::Scale_Out_Target:
            Append(P::Position, zero, GetTargetPos(), d).Join(P::Scale, one, zero, d);
            break;
        case PanelAniType::Shake_Pos: {
            isShake = true;
            // Start and end are both the present pose, so the panel is not moved to the origin
            // before it shakes and returns to where it stood.
            glm::vec3 now = t ? t->localPosition() : zero;
            Append(P::Position, now, now, d);
            break;
        }
        case PanelAniType::Shake_Scale: {
            isShake = true;
            glm::vec3 now = t ? t->localScale() : one;
            Append(P::Scale, now, now, d);
            break;
        }
        case PanelAniType::Shake_Rot: {
            isShake = true;
            glm::vec3 now = t ? t->localEulerAngles() : zero;
            Append(P::Rotation, now, now, d);
            break;
        }
        default:
            break;
    }
    // Values already present are kept, so a second validation does not follow changed steps until
    // Clear empties them. Once stored, they outlive the step list, and ResetToBegin and ResetToEnd
    // can use them after a run.
    fromPos = SetToState(P::Position, fromPos, true);
    fromScale = SetToState(P::Scale, fromScale, true);
    fromRot = SetToState(P::Rotation, fromRot, true);
    toPos = SetToState(P::Position, toPos, false);
    toScale = SetToState(P::Scale, toScale, false);
    toRot = SetToState(P::Rotation, toRot, false);
}

// Writes all three properties at once; one that the animation does not mention is set to the value
// the caller gives, not left alone.
void PanelAniParam::applyState(glm::vec3 position, glm::vec3 scaleTo, glm::vec3 rotation) {
    SceneObject* t = trans.get();
    if (!t) return;
    t->setLocalPosition(position);
    t->setLocalScale(scaleTo);
    t->setLocalEulerAngles(rotation);
}

Tween PanelAniParam::stepTween(const PanelAniStack& step) {
    // The flag holds for the whole description: with it set, each step shakes and its `toValue` is
    // not used.
    if (isShake) {
        switch (step.property) {
            case PanelAniProperty::Position:
                return tween::shakePosition(trans, step.duration, _targetPos, kShakeVibrato,
                                            kShakeRandomness);
            case PanelAniProperty::Scale:
                return tween::shakeScale(trans, step.duration, _targetPos, kShakeVibrato, kShakeRandomness);
            case PanelAniProperty::Rotation:
                return tween::shakeRotation(trans, step.duration, _targetPos, kShakeVibrato,
                                            kShakeRandomness);
        }
        return {};
    }
    switch (step.property) {
        case PanelAniProperty::Position:
            // No start value is passed. The step begins at the pose ExecuteAni applied or the step
            // before it left, so a `fromValue` matters only on the first step of its property.
            return tween::moveLocal(trans, step.toValue, step.duration);
        case PanelAniProperty::Scale:
            return tween::scale(trans, step.toValue, step.duration);
        case PanelAniProperty::Rotation:
            return tween::rotateLocal(trans, step.toValue, step.duration);
    }
    return {};
}

void PanelAniParam::ExecuteAni(const std::string& tag, BaseKqPanel* onPanel, bool isAniState,
                               CallBack_Void_B onAniResult) {
    if (!onPanel) return;
    TAG = tag;
    mOnAniResult = std::move(onAniResult);
    panel = onPanel;
    SetTarget(Ref<SceneObject>(&onPanel->object()));
    if (IsPlaying()) ForceAniEnd(true);
    // Asked before the step list is emptied below; afterwards a custom animation would look as if
    // it had never had anything to play.
    const bool executable = CanExecute();

    // The end pose is fixed now and applied by `finished`. Properties without a value end at
    // position 0, scale 1 and rotation 0.
    pos = toPos.value_or(glm::vec3(0));
    scale = toScale.value_or(glm::vec3(1));
    rot = toRot.value_or(glm::vec3(0));
    // The start pose is skipped only when another animation was cut off and this one is set to
    // keep the state: the panel then moves on from where it stands instead of jumping.
    if (!(isAniState && keepStateInAniState))
        applyState(fromPos.value_or(glm::vec3(0)), fromScale.value_or(glm::vec3(1)),
                   fromRot.value_or(glm::vec3(0)));

    Sequence run = tween::sequence();
    // Goes in before the steps, so the first appended step comes after it.
    if (_Sequence && _Sequence.duration() > 0) run.join(_Sequence);
    for (const PanelAniStack& step : operatorStack) {
        Tween made = stepTween(step);
        // Each step is linear because `ease` shapes the whole run below; easing both would bend
        // the motion twice.
        made.ease(Ease::Linear);
        if (step.opera == PanelAniOperator::Join)
            run.join(made);
        else
            run.append(made);
    }
    // The steps are spent. Running this object again needs ValidateProperty for a ready kind, or
    // new steps for a custom one.
    operatorStack.clear();

    if (!(run.duration() > 0)) {
        // This sequence will not be played, so it is discarded. A slide with a duration of 0
        // arrives here with `executable` true; an empty description arrives with false and gets no
        // callback.
        run.kill();
        // A run of no length still ends: a panel waiting for its exit must close.
        if (!executable) return;
        std::shared_ptr<PanelAniParam> keep = weak_from_this().lock();  // the callback may drop it
        // Start and finish both happen inside this call, so the caller's callback has already run
        // when ExecuteAni returns.
        onPanel->OnAniStart(isEnterAni);
        finished();
        return;
    }
    sequence = run;
    // The weak pointer avoids a cycle, as this object holds the sequence and the sequence holds
    // the callback. It requires an object owned by a shared_ptr, as Clone makes; otherwise the
    // lock fails and `finished` is not reached.
    run.ease(ease).link(*onPanel).onComplete([weak = weak_from_this()] {
        if (std::shared_ptr<PanelAniParam> self = weak.lock()) self->finished();
    });
    onPanel->OnAniStart(isEnterAni);
    run.play();
}

void PanelAniParam::finished() {
    // Sets the exact end pose, whatever the last frame of the tweens left, and before anyone is
    // told of the end.
    applyState(pos, scale, rot);
    // Called through a copy, so the function stays alive even if the call replaces `mOnAniResult`.
    // It often hides or destroys the panel, which is why `panel` is looked up again afterwards.
    if (auto call = mOnAniResult) call(true);
    if (BaseKqPanel* p = panel.get()) p->OnAniFinish(isEnterAni);
    logBundleSequences("before");
    sequence = Sequence();
    logBundleSequences("after");
}

void PanelAniParam::logBundleSequences(const char* when) {
    BaseKqPanel* p = panel.get();
    if (!p) return;
    // Reports on the supplied sequences in the panel's bundle, not on this object, which is
    // usually a clone of one of them. Bundles without such a sequence log nothing.
    const std::shared_ptr<Bundle>& bundle = p->GetBundle();
    if (bundle->mInAniParam && bundle->mInAniParam->_Sequence)
        Log::d(fmt::format("{},{}_In_{} {}", p->PanelName(), TAG, when,
                           bundle->mInAniParam->_Sequence.duration()));
    if (bundle->mOutAniParam && bundle->mOutAniParam->_Sequence)
        Log::d(fmt::format("{},{}_Out_{} {}", p->PanelName(), TAG, when,
                           bundle->mOutAniParam->_Sequence.duration()));
}

void PanelAniParam::ForceAniEnd(bool callCB) {
    if (!IsPlaying() || !trans) return;
    Log::d(TAG + " 被强制结束");
    Sequence running = sequence;
    // Cleared before the kill, so code reached from the kill or the callback finds this animation
    // no longer playing.
    sequence = Sequence();
    running.kill();
    // No end pose is applied and OnAniFinish is not called here. The callback hears false, where a
    // full run gives true.
    if (callCB)
        if (auto call = mOnAniResult) call(false);
}

void PanelAniParam::ResetToBegin() {
    using P = PanelAniProperty;
    // Relies on the values ValidateProperty stored, since the steps are gone after a run. A slide
    // touches only the position, so scale goes to 1 and rotation to 0.
    applyState(SetToState(P::Position, fromPos, true).value_or(defaultOf(P::Position)),
               SetToState(P::Scale, fromScale, true).value_or(defaultOf(P::Scale)),
               SetToState(P::Rotation, fromRot, true).value_or(defaultOf(P::Rotation)));
}

void PanelAniParam::ResetToEnd() {
    using P = PanelAniProperty;
    // Gives the pose of a finished run without playing it or calling anyone; PlayEnterAni uses it
    // for an animation meant only for the first show.
    applyState(SetToState(P::Position, toPos, false).value_or(defaultOf(P::Position)),
               SetToState(P::Scale, toScale, false).value_or(defaultOf(P::Scale)),
               SetToState(P::Rotation, toRot, false).value_or(defaultOf(P::Rotation)));
}

// ---------------------------------------------------------------- copies

std::shared_ptr<PanelAniParam> PanelAniParam::Clone() const {
    // Copies the description but not the run: panel, callback, tag and running sequence stay
    // behind, so the copy starts idle. A new descriptive field must be added here too, or it is
    // lost each time a panel plays.
    auto copy = std::make_shared<PanelAniParam>(isEnterAni);
    copy->isOnlyCreate = isOnlyCreate;
    copy->keepStateInAniState = keepStateInAniState;
    copy->_type = _type;
    copy->_target = _target;
    copy->_targetPos = _targetPos;
    copy->_Duration = _Duration;
    copy->ease = ease;
    copy->isShake = isShake;
    copy->fromPos = fromPos, copy->fromRot = fromRot, copy->fromScale = fromScale;
    copy->toPos = toPos, copy->toRot = toRot, copy->toScale = toScale;
    copy->operatorStack = operatorStack;
    copy->_Sequence = _Sequence;
    return copy;
}

std::shared_ptr<PanelAniParam> PanelAniParam::Revert(bool newInstance) {
    if (!newInstance) {
        revertInPlace();
        // The in-place form has no copy to give, so its result must not be used.
        return nullptr;
    }
    std::shared_ptr<PanelAniParam> copy = Clone();
    copy->revertInPlace();
    return copy;
}

void PanelAniParam::revertInPlace() {
    // Each in kind turns into its own out kind and back; shakes and custom steps keep their kind.
    const int kind = static_cast<int>(_type);
    // Odd kinds go up by one and even kinds down: 3 (Slide_In_Right) becomes 4 (Slide_Out_Right),
    // and 4 becomes 3. For a ready kind this is the real reversal, as ValidateProperty discards
    // the steps and builds those of the new kind.
    if (kind >= 1 && kind <= 10) _type = static_cast<PanelAniType>(kind % 2 == 1 ? kind + 1 : kind - 1);
    // Empty values swap too: a description with only an explicit end becomes one with only an
    // explicit start.
    std::swap(fromPos, toPos);
    std::swap(fromScale, toScale);
    std::swap(fromRot, toRot);

    // Groups run in reverse order and their members in reverse too; the first
    // of each reversed group is appended, the rest join it.
    std::vector<std::vector<PanelAniStack>> groups;
    for (const PanelAniStack& step : operatorStack) {
        // The first step opens a group even when it is marked Join, so `groups.back()` exists.
        // Append A, Join B, Append C gives the groups A B and C, and comes out as Append C, Append
        // B, Join A.
        if (groups.empty() || step.opera == PanelAniOperator::Append) groups.emplace_back();
        groups.back().push_back(step);
    }
    operatorStack.clear();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        bool first = true;
        for (auto step = group->rbegin(); step != group->rend(); ++step) {
            PanelAniStack reversed = step->Revert(true);
            // The mark is set anew because the order has changed: B was joined to A, but now comes
            // first and has to open the group.
            reversed.opera = first ? PanelAniOperator::Append : PanelAniOperator::Join;
            first = false;
            operatorStack.push_back(reversed);
        }
    }
}
