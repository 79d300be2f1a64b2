/*
 * One object serves two displays: Show() opens it with a full health bar, while ShowBossTips()
 * opens it with the bar hidden and starts the warning clip. RefreshBlood() then moves the bar for
 * each hit. The clip's events drive the rest of the warning, up to the stored callback. References
 * to scene parts are checked before use, so a part left unset is skipped.
 */
#include "ui/hud/fights/game_run_boss_ui.h"

#include <fmt/core.h>

#include "engine/animation/animation.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kEndlessLevel = -1;  ///< game value `Game_Level` of the endless run
}

void GameRunBossUI::describe(Type<GameRunBossUI>& type) {
    type.field("m_sliderBoss", &GameRunBossUI::m_sliderBoss);
    type.field("m_objectBossShake", &GameRunBossUI::m_objectBossShake);
    type.field("m_strength", &GameRunBossUI::m_strength);
    type.field("m_vibrato", &GameRunBossUI::m_vibrato);
    type.field("m_randomness", &GameRunBossUI::m_randomness);
    type.field("m_Fduration", &GameRunBossUI::m_Fduration);
    type.field("m_animatorTips", &GameRunBossUI::m_animatorTips);
    type.field("m_tipsClip", &GameRunBossUI::m_tipsClip);
    type.field("m_objectTips", &GameRunBossUI::m_objectTips);
    type.field("m_objectBossFinger", &GameRunBossUI::m_objectBossFinger);
    type.field("m_objectBossFinger1", &GameRunBossUI::m_objectBossFinger1);
    type.field("m_textBossBlood", &GameRunBossUI::m_textBossBlood);
    type.field("m_textWave", &GameRunBossUI::m_textWave);
    type.field("m_stringWaveFormat", &GameRunBossUI::m_stringWaveFormat);
    type.method("PlayBossTips", &GameRunBossUI::PlayBossTips);
    type.method("HideBossTips", &GameRunBossUI::HideBossTips);
    type.method("showBossCallback", &GameRunBossUI::showBossCallback);
    type.method("Hide", &GameRunBossUI::Hide);
    type.method("Refresh", &GameRunBossUI::Refresh);
}
RIPPLE_TYPE(GameRunBossUI);

void GameRunBossUI::Show(int maxBlood) {
    object().setActive(true);
    if (SceneObject* finger = m_objectBossFinger.get()) finger->setActive(false);
    if (Slider* bar = m_sliderBoss.get()) bar->object().setActive(true);
    init(maxBlood);
}

void GameRunBossUI::init(int maxBlood) {
    Slider* bar = m_sliderBoss.get();
    if (!bar) return;
    // The upper end goes first, so that the full value set next already lies within the range.
    bar->maxValue = float(maxBlood);
    bar->set(float(maxBlood));
}

void GameRunBossUI::RefreshBlood(int blood) {
    // Stops the bar tween of an earlier hit, which would otherwise go on setting the value against
    // the new one.
    tween::pause(*this);
    // Without the rewind a hit during a shake would start from a displaced position, and the
    // object would drift a little with each hit.
    if (m_tweenShake) m_tweenShake.rewind();  // the last shake, back to where it began
    Slider* bar = m_sliderBoss.get();
    if (!bar) return;
    // At 0 the bar vanishes at once, with no last tween or shake.
    if (blood < 1) {
        bar->object().setActive(false);
        return;
    }
    bar->object().setActive(true);
    Ref<Slider> held(bar);
    // The tween starts from the value shown, not from the last target. If the bar has only come
    // down to 90 on its way to 80 and a hit leaves 50, it runs from 90 to 50 without a jump.
    tween::value(bar->value, float(blood), m_Fduration, [held](float v) {
        if (Slider* s = held.get()) s->set(v);
    }).id(*this);
    if (m_objectBossShake)
        m_tweenShake =
            tween::shakePosition(m_objectBossShake, m_Fduration, m_strength, m_vibrato, m_randomness);
}

void GameRunBossUI::RefreshBossBlood() {
    Text* text = m_textBossBlood.get();
    Slider* bar = m_sliderBoss.get();
    if (!text || !bar) return;
    // The text takes the value the bar shows at this moment, cut to a whole number: 73.6 of 100 in
    // mid-tween reads "73/100".
    text->setText(fmt::format("{}/{}", int(bar->value), int(bar->maxValue)));
}

void GameRunBossUI::ShowBossFinger(bool isShow, glm::vec3 position) {
    // Two references share the work: m_objectBossFinger is switched on and off,
    // m_objectBossFinger1 is moved to the point.
    if (SceneObject* finger = m_objectBossFinger.get()) finger->setActive(isShow);
    if (!isShow) return;
    SceneObject* placed = m_objectBossFinger1.get();
    if (!placed) return;
    placed->setPosition(GameRunUI::screenToDisplay(position));
    glm::vec3 local = placed->localPosition();
    // The converted point may carry a depth; a local z of 0 keeps the finger in its parent's
    // plane.
    local.z = 0;
    placed->setLocalPosition(local);
}

void GameRunBossUI::ShowBossTips(CallBack_Void callback) {
    object().setActive(true);
    if (SceneObject* finger = m_objectBossFinger.get()) finger->setActive(false);
    if (Slider* bar = m_sliderBoss.get()) bar->object().setActive(false);
    // Stored before the clip starts, so that the clip's closing event finds it.
    m_callback = std::move(callback);
    if (SceneObject* tips = m_objectTips.get()) tips->setActive(true);
    if (Animation* show = m_animatorTips.get()) {
        // HideBossTips() leaves the player disabled, so it is enabled again here; stop() then lets
        // a clip that is still running start over.
        show->setEnabled(true);
        show->stop();
        show->play(m_tipsClip);
    }
    if (Text* wave = m_textWave.get()) {
        // The wave counts from 1 while s_bossIndex counts from 0, so the first boss of an endless
        // run reads "第1波". Other runs clear the text, which may still hold an earlier wave.
        if (GameDataManager::getVali(G_DataType::Game_Level) == kEndlessLevel)
            wave->setText(text::format(m_stringWaveFormat, s_bossIndex + 1));
        else
            wave->setText("");
    }
}

void GameRunBossUI::PlayBossTips() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBossTips();
}

void GameRunBossUI::HideBossTips() {
    if (SceneObject* tips = m_objectTips.get()) tips->setActive(false);
    if (Animation* show = m_animatorTips.get()) show->setEnabled(false);
}

void GameRunBossUI::showBossCallback() {
    // An empty callback is allowed; the warning then simply ends.
    if (m_callback) m_callback();
}

void GameRunBossUI::Hide() { object().setActive(false); }
