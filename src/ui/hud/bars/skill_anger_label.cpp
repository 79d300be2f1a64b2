/*
 * Charges the special skill's ring from the distance run and unlocks the skill button when it is
 * full. Init takes the skill's duration and the current distance as the start; DoUpdate turns each
 * new distance into a fraction, and UpdateCD draws it and sets the button and effects. Init has to
 * come before DoUpdate, because _scoreTag and _maxScoreTag are both 0 until then and their
 * difference is a divisor. The collect-coins tip has a timer of its own, counted down in DoUpdate.
 */
#include "ui/hud/bars/skill_anger_label.h"

#include <optional>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/values/dynamic_data.h"
#include "ui/hud/bars/role_skills.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr float kChargeSpan = 100;  ///< Distance units over which the fraction counts.
constexpr float kFullTurn = -360;   ///< Degrees the progress effect turns over a whole fill.

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
}  // namespace

void SkillAngerLabel::describe(Type<SkillAngerLabel>& type) {
    type.field("_gameRunUI", &SkillAngerLabel::_gameRunUI);
    type.field("skillBtn", &SkillAngerLabel::skillBtn);
    type.field("cdMask", &SkillAngerLabel::cdMask);
    type.field("collectCoinTip", &SkillAngerLabel::collectCoinTip);
    type.field("progressEffect", &SkillAngerLabel::progressEffect);
    type.field("engouchEffect", &SkillAngerLabel::engouchEffect);
    type.field("stillEffect", &SkillAngerLabel::stillEffect);
    type.field("maxCD", &SkillAngerLabel::maxCD);
    type.field("initA", &SkillAngerLabel::initA);
}
RIPPLE_TYPE(SkillAngerLabel);

float SkillAngerLabel::fill() const {
    const UiImage* mask = cdMask.get();
    return mask ? mask->fillAmount : 0;
}

void SkillAngerLabel::Init() {
    if (UiImage* mask = cdMask.get()) mask->fillAmount = initA;
    if (Button* button = skillBtn.get()) button->interactable = false;
    curCD = 0;
    // A role without a special skill row keeps the template's duration.
    if (std::optional<float> duration = role_skills::specialSkillSeconds()) maxCD = *duration;
    _scoreTag = DynamicData::RunDistance();
    _maxScoreTag = _scoreTag + kChargeSpan;
    beEnoughEffect = false;
    UpdateCD(0, maxCD);
    // UpdateCD's below-full branch leaves these two effects as they are, so a new charge has to
    // hide them itself.
    setActive(stillEffect, false);
    setActive(engouchEffect, false);
}

void SkillAngerLabel::DoUpdate(int score) {
    if (SceneObject* tip = collectCoinTip.get(); tip && tip->activeSelf()) {
        collectCoinShowTime -= Time::delta();
        if (collectCoinShowTime < 0) ShowCollectCoin(false, 0);
    }
    // The fraction reaches 1 after 100 units and goes on growing; UpdateCD divides it by maxCD.
    // From 500 with maxCD 10, distance 1000 gives 5 here, a share of 0.5 and, with initA 0.2, a
    // fill of 0.6; the ring is full at 1500.
    curCD = (float(score) - _scoreTag) / (_maxScoreTag - _scoreTag);
    UpdateCD(curCD, maxCD);
    GameRunUI* run = _gameRunUI.get();
    // Must follow UpdateCD, which disables the button whenever the ring is not full.
    if (run && run->beTestUseSkill) {
        if (UiImage* mask = cdMask.get()) mask->fillAmount = initA;
        if (Button* button = skillBtn.get()) button->interactable = true;
    }
}

void SkillAngerLabel::UpdateCD(float cur, float max) {
    const float share = cur / max;
    setActive(progressEffect, share != 0);
    float amount = initA + share * (1 - initA);
    if (SceneObject* effect = progressEffect.get()) effect->setLocalEulerAngles({0, 0, amount * kFullTurn});
    Button* button = skillBtn.get();
    if (amount >= 1) {
        amount = 1;
        if (button) button->interactable = true;
        SceneObject* full = engouchEffect.get();
        // The flag keeps the effect from starting again while the ring stays full, even if the
        // effect has been deactivated meanwhile; falling below full clears it.
        if (full && !full->activeSelf() && !beEnoughEffect) {
            full->setActive(true);
            beEnoughEffect = true;
        }
        setActive(stillEffect, true);
    } else {
        beEnoughEffect = false;
        if (button) button->interactable = false;
    }
    if (UiImage* mask = cdMask.get()) mask->fillAmount = amount;
}

void SkillAngerLabel::ShowCollectCoin(bool show, float duration) {
    setActive(collectCoinTip, show);
    collectCoinShowTime = duration;
}
