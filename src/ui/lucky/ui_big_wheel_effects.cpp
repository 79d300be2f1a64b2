/*
 * Drives the wheel's rim lamps, its flying stars and the glow behind a prize. The ring switches
 * its lamps off, gives them start values and lights them one by one; while doingBigWheelDengsBegin
 * is set the lamps' updates return early. Afterwards each lamp follows bigWheelState and the lamp
 * counter of UIBigWheelMainPanel, which the lamps set to 0 when a new round begins. Stars and glow
 * are separate from this: a star flies with the values it holds when enabled and then destroys
 * itself, and the glow repeats its sparkles until Stop.
 */
#include "ui/lucky/ui_big_wheel_effects.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/lucky/lucky_common.h"
#include "ui/lucky/ui_big_wheel_main_panel.h"
#include "ui/lucky/ui_big_wheel_manager.h"

namespace {
constexpr const char* kGlowClip = "Glow";
constexpr const char* kSparkleClip = "Sparkle";

// The static empty list gives the reference something to point at when there is no manager.
const std::vector<BigWheelDengColorsConfig>& colours() {
    static const std::vector<BigWheelDengColorsConfig> none;
    UIBigWheelManager* m = UIBigWheelManager::instance.get();
    return m ? m->bwdColorsConfigList : none;
}
}  // namespace

// ---------------------------------------------------------------- a lamp

void UIBigWheelDeng::describe(Type<UIBigWheelDeng>& type) {
    type.field("point", &UIBigWheelDeng::point).required();
    type.field("mStartColorId", &UIBigWheelDeng::mStartColorId);
    type.field("mStartFlash", &UIBigWheelDeng::mStartFlash);
}
RIPPLE_TYPE(UIBigWheelDeng);

void UIBigWheelDeng::onCreated() {
    if (UiImage* p = point.get()) oriColor = p->color;
}

void UIBigWheelDeng::onStart() { fromWheeled = false; }

// Runs again when the ring switches the lamp back on, and so picks up the start values written in
// between. The sprite is not set here.
void UIBigWheelDeng::onEnabled() {
    tint(mStartColorId);
    colorcount = lucky::colourCount(colours());
    curColorId = mStartColorId;
    curFlash = mStartFlash;
}

void UIBigWheelDeng::tint(int colour) {
    if (UiImage* p = point.get()) p->color = lucky::colourAt(colours(), colour);
}

void UIBigWheelDeng::ChangeFlash(bool flash) {
    if (UiImage* p = point.get()) ImageUtil::SetSprite(*p, flash ? altasname_flash : altasname_unflash);
}

// Counts down and goes from 0 to the last colour: with 5 colours 0 is followed by 4, then 3. Lamp
// i so takes the colour lamp i - 1 just had, and the pattern moves up the list.
void UIBigWheelDeng::ChangeColor() {
    curColorId = curColorId <= 0 ? std::max(1, colorcount) - 1 : curColorId - 1;
    tint(curColorId);
}

void UIBigWheelDeng::ResetColor() {
    if (UiImage* p = point.get()) p->color = oriColor;
}

// curFlash starts out different for odd and even lamps, so neighbours show opposite sprites after
// each blink.
void UIBigWheelDeng::blink() {
    curFlash = !curFlash;
    ChangeFlash(curFlash);
    ChangeColor();
}

void UIBigWheelDeng::onUpdate() {
    UIBigWheelDengsBegin* ring = UIBigWheelDengsBegin::instance.get();
    UIBigWheelMainPanel* screen = UIBigWheelMainPanel::instance.get();
    if (!screen || (ring && ring->doingBigWheelDengsBegin)) return;
    // With a curBigWheelDengSpeed of 5 the beat falls on the frame where the counter reads 4.
    const bool onBeat = screen->bigwheeldengcount == screen->curBigWheelDengSpeed - 1;
    switch (screen->bigWheelState) {
        case BigWheelState::Wheeling:
            if (onBeat) blink();
            break;
        case BigWheelState::Wheelend:
            // A negative result puts the lamps out in their original colour; otherwise they go on
            // blinking after the wheel has stopped.
            if (screen->curResult < 0) {
                ChangeFlash(false);
                ResetColor();
            } else if (onBeat) {
                blink();
            }
            fromWheeled = true;
            break;
        case BigWheelState::Wheelstart:
            // The flag lets the reset run once after a spin. Without it the counter would be held
            // at 0 for as long as the screen waits in this state.
            if (!fromWheeled) break;
            fromWheeled = false;
            ChangeFlash(false);
            tint(mStartColorId);
            curColorId = mStartColorId;
            screen->bigwheeldengcount = 0;
            break;
        case BigWheelState::Refreshing:
            break;
    }
}

// ---------------------------------------------------------------- the ring

void WheelDeng::describe(Type<WheelDeng>& type) {
    type.field("BigWheelDengObj", &WheelDeng::BigWheelDengObj).required();
    type.field("dengSprite", &WheelDeng::dengSprite);
}
RIPPLE_TYPE(WheelDeng);

void UIBigWheelDengsBegin::describe(Type<UIBigWheelDengsBegin>& type) {
    type.field("BeginSpeed", &UIBigWheelDengsBegin::BeginSpeed);
    type.field("LightSpeed", &UIBigWheelDengsBegin::LightSpeed);
    type.field("BigWheelDengList", &UIBigWheelDengsBegin::BigWheelDengList);
}
RIPPLE_TYPE(UIBigWheelDengsBegin);

void UIBigWheelDengsBegin::onCreated() { instance = this; }

void UIBigWheelDengsBegin::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIBigWheelDengsBegin::onStart() {
    doingBigWheelDengsBegin = true;
    start(DoBigWheelDengsBegin(), "DoBigWheelDengsBegin");
}

// The start values are written while the lamps are off, a frame before the first is lit, because a
// lamp reads them when it is enabled. Entries without an object are skipped and take no time.
Routine UIBigWheelDengsBegin::DoBigWheelDengsBegin() {
    co_await nextFrame();
    const int count = lucky::colourCount(colours());
    for (size_t i = 0; i < BigWheelDengList.size(); ++i) {
        SceneObject* lamp = BigWheelDengList[i].BigWheelDengObj.get();
        if (!lamp) continue;
        lamp->setActive(false);
        if (UIBigWheelDeng* d = lamp->getComponent<UIBigWheelDeng>()) {
            // With 3 colours lamps 0 to 4 get 0, 1, 2, 0, 1; the count is never 0, even for an
            // empty table.
            d->mStartColorId = static_cast<int>(i) % count;
            d->mStartFlash = i % 2 == 1;
        }
    }
    co_await nextFrame();
    for (size_t i = 0; i < BigWheelDengList.size(); ++i) {
        SceneObject* lamp = BigWheelDengList[i].BigWheelDengObj.get();
        if (!lamp) continue;
        lamp->setActive(true);
        if (UIBigWheelDeng* d = lamp->getComponent<UIBigWheelDeng>()) d->ChangeFlash(false);
        // The wait comes after each lamp, the last included, so 16 lamps at 0.1 keep the blinking
        // back for about 1.6 seconds.
        co_await seconds(BeginSpeed);
    }
    doingBigWheelDengsBegin = false;
}

// ---------------------------------------------------------------- a flying star

void UIFlyStar::describe(Type<UIFlyStar>& type) {
    type.field("delay", &UIFlyStar::delay);
    type.field("targetposition", &UIFlyStar::targetposition);
    type.field("movetime", &UIFlyStar::movetime);
    type.field("moveType", &UIFlyStar::moveType);
    type.field("changescale", &UIFlyStar::changescale);
    type.method("AnimationEnd", &UIFlyStar::AnimationEnd);
}
RIPPLE_TYPE(UIFlyStar);

// Only stores the values. Call it before the star is enabled, as onEnabled hands them to the
// tweens and later changes don't reach a flight under way.
void UIFlyStar::SetParams(glm::vec3 postion, Ease type, float time, float delaySeconds, glm::vec3 Scale) {
    targetposition = postion;
    moveType = type;
    movetime = time;
    delay = delaySeconds;
    changescale = Scale;
}

void UIFlyStar::onEnabled() {
    Ref<SceneObject> self(&object());
    Ref<UIFlyStar> me(this);
    // The callback holds a Ref and tests it, as the star may be gone by the time the move
    // completes.
    tween::move(self, targetposition, movetime).ease(moveType).delay(delay).onComplete([me] {
        if (me) me->AnimationEnd();
    });
    // Only the move is given the delay. With a delay of 0.5 and a movetime of 1 the scaling is
    // over after 1 second and the move after 1.5, which is when the star is destroyed.
    tween::scale(self, changescale, movetime);
}

void UIFlyStar::AnimationEnd() { destroy(object()); }

// ---------------------------------------------------------------- the prize glow

void UIBigWheelRewardEffect::describe(Type<UIBigWheelRewardEffect>& type) {
    type.field("bg_guang", &UIBigWheelRewardEffect::bg_guang);
    type.field("flashlight1", &UIBigWheelRewardEffect::flashlight1);
    type.field("flashlight2", &UIBigWheelRewardEffect::flashlight2);
    type.field("minx", &UIBigWheelRewardEffect::minx);
    type.field("maxx", &UIBigWheelRewardEffect::maxx);
    type.field("miny", &UIBigWheelRewardEffect::miny);
    type.field("maxy", &UIBigWheelRewardEffect::maxy);
}
RIPPLE_TYPE(UIBigWheelRewardEffect);

// Starts only the glow itself; the flag makes onUpdate start the sparkles.
void UIBigWheelRewardEffect::Play() {
    lucky::playClip(bg_guang.get(), kGlowClip);
    isFlash = true;
}

void UIBigWheelRewardEffect::Stop() {
    lucky::stopClip(bg_guang.get(), kGlowClip);
    lucky::stopClip(flashlight1.get(), kSparkleClip);
    lucky::stopClip(flashlight2.get(), kSparkleClip);
    // While the flag is set, the next update would start the sparkles again.
    isFlash = false;
}

void UIBigWheelRewardEffect::sparkle(SceneObject* light, bool mirrored) {
    // A light is moved only between two sparkles, so it never jumps while one is showing.
    if (!light || lucky::isPlaying(light, kSparkleClip)) return;
    const float x = Random::range(minx, maxx);
    const float y = Random::range(miny, maxy);
    // The second light uses the same range on the other side: a draw of 50 puts it at -50. Each
    // light draws its own numbers, so the two are not mirror images.
    light->setLocalPosition({mirrored ? -x : x, y, 1});
    lucky::playClip(light, kSparkleClip);
}

void UIBigWheelRewardEffect::onUpdate() {
    if (!isFlash) return;
    sparkle(flashlight1.get(), false);
    sparkle(flashlight2.get(), true);
}
