/*
 * Settles a lost level of the map and hands its result on. Show opens the pooled panel, lets init
 * compute the level's outcome into m_message and then closes it at once through OnClickClose,
 * which opens UIGameResult with that message. The retreat button has its own path: a free use,
 * counted per level, or a payment leads to DealRetreat, which shows the animator and has
 * DealRetreat2 hide the panel and count a free use after a delay.
 */
#include "ui/result/end/game_retreat_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/levels/model_level_records.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/levels/ui_game_result.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/run_links.h"

void GameRetreatPanel::describe(Type<GameRetreatPanel>& type) {
    type.field("m_imageIcon", &GameRetreatPanel::m_imageIcon).required();
    type.field("m_textInfo", &GameRetreatPanel::m_textInfo).required();
    type.field("m_objectCenter", &GameRetreatPanel::m_objectCenter).required();
    type.field("m_animatorWihter", &GameRetreatPanel::m_animatorWihter);
    type.field("m_slider", &GameRetreatPanel::m_slider).required();
    type.field("m_buttonRetreat", &GameRetreatPanel::m_buttonRetreat).required();
    type.method("OnClickClose", &GameRetreatPanel::OnClickClose);
    type.method("Show", &GameRetreatPanel::Show);
    type.method("OnClickRetreat", &GameRetreatPanel::OnClickRetreat);
    type.method("OnClose", &GameRetreatPanel::OnClickClose);
}
RIPPLE_TYPE(GameRetreatPanel);

void GameRetreatPanel::onCreated() { instance = this; }

void GameRetreatPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// init compares this copy with the adventure mode, so enabling has to come first.
void GameRetreatPanel::onEnabled() { m_endlessType = GameDataManager::getVali(G_DataType::Game_Mode); }

void GameRetreatPanel::Show() {
    pooled_panels::show(Name, 0);
    GameRetreatPanel* panel = instance.get();
    if (!panel) return;
    panel->init();
    // Follows init because closing reads the m_message that init fills.
    panel->OnClickClose();
}

int GameRetreatPanel::m_point() const {
    // Only a run answers; the menus' stand-in for the run has no level goal.
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade && facade->IsPendra() ? static_cast<int>(facade->inf().getCurNum()) : 0;
}

// For the display a negative count becomes 0; init hands the raw m_point() to challengeFailed.
int GameRetreatPanel::shownPoint() const { return std::max(0, m_point()); }

int GameRetreatPanel::m_privilegeFreeUseCount() const {
    // Saved under a key with the level number, so m_level must be set before; a level with no
    // entry has used 0.
    return PlayerUtils::GetInt(kFreeKey + std::to_string(m_level), 0);
}

void GameRetreatPanel::setPrivilegeFreeUseCount(int value) {
    PlayerUtils::Save(kFreeKey + std::to_string(m_level), value);
}

void GameRetreatPanel::init() {
    if (Animator* a = m_animatorWihter.get()) a->object().setActive(false);
    m_objectCenter->setActive(true);
    m_level = GameDataManager::getVali(G_DataType::Game_Level);
    m_privilegeFreeCount = static_cast<int>(AdditionManager::instance().CalcPrivilegeResult());
    const int goal = run_links::challengeFailed(m_point());
    // Cleared so that a pooled panel cannot pass on the result of its previous level when no new
    // one is computed.
    m_message = nullptr;
    m_slider->maxValue = 1;
    if (ModelLevelManager* levels = ModelLevelManager::instance()) {
        m_message = std::make_shared<GameOverMessage>(levels->gameOverAndGetReward(
            goal, m_endlessType == static_cast<int>(GameModel::冒险模式), false, true));
        // The first star condition becomes the goal of the bar; without one the maximum stays at
        // 1, which then also shows as the number after the slash.
        if (auto level = levels->getModelLevelMessage(); level && !level->getStarCondition().empty())
            m_slider->maxValue = static_cast<float>(level->getStarCondition().front());
    }
    m_slider->value = static_cast<float>(shownPoint());
    Refresh();
}

void GameRetreatPanel::Refresh() {
    RefreshIcon();
    RefreshButton();
    RefreshSlider();
}

void GameRetreatPanel::RefreshIcon() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    auto level = levels ? levels->getModelLevelMessage() : nullptr;
    if (level) GameHelper::SetSpriteCustom(m_imageIcon.get(), level->iconSpriteName);
}

void GameRetreatPanel::RefreshButton() {
    m_buttonRetreat->init(
        mPrice, [] { return true; }, "立即补充", "", TypeButtonPay::None, 0);
}

void GameRetreatPanel::RefreshSlider() {
    // A count still running from an earlier refresh would write to the same text and slider.
    tween::kill(kSliderTween);
    Ref<GameRetreatPanel> self(this);
    const float goal = m_slider->maxValue;
    // With 37 points and a goal of 50 the text runs from 0/50 to 37/50, fractions cut off. The
    // tween can outlast the panel, hence the check on self.
    tween::value(0.0f, static_cast<float>(shownPoint()), kSliderSeconds, [self, goal](float v) {
        if (!self) return;
        self->m_textInfo->setText(std::to_string(static_cast<int>(v)) + "/" +
                                  std::to_string(static_cast<int>(goal)));
        self->m_slider->setValue(v);
    }).id(kSliderTween);
}

void GameRetreatPanel::OnClickClose() {
    run_links::hideRunDisplay();
    pooled_panels::hide(Name, false);
    if (GameDataManager::getVali(G_DataType::Game_Level) < 0)
        GameOverUI::Show(false);
    else if (m_message)
        UIGameResult::Show(*m_message, false);
}

void GameRetreatPanel::OnClickRetreat() {
    // Free uses go first: with 2 allowed and 1 used, this retreat costs nothing and the next one
    // asks for payment.
    if (m_privilegeFreeUseCount() < m_privilegeFreeCount) {
        DealRetreat();
        return;
    }
    if (!mPrice) return;  // no price is configured for the retreat: nothing can confirm it
    Ref<GameRetreatPanel> self(this);
    GameHelper::dealPay(
        kRetreatItem, *mPrice, PayPosCustom::重新录制,
        [self](bool ok) {
            if (ok && self) self->DealRetreat();
        },
        -1, kRetreatItem);
}

void GameRetreatPanel::DealRetreat() {
    // Shown, the animator starts its first state.
    if (Animator* a = m_animatorWihter.get()) a->object().setActive(true);
    m_objectCenter->setActive(false);
    // The use is counted in DealRetreat2, after the animation time, not at the click.
    after(
        kRetreatSeconds, [this] { DealRetreat2(); }, "DealRetreat2");
}

void GameRetreatPanel::DealRetreat2() {
    pooled_panels::hide(Name, false);
    // Tested again because a paid retreat ends here too: once the allowance is used up, the count
    // stays as it is.
    if (m_privilegeFreeUseCount() < m_privilegeFreeCount)
        setPrivilegeFreeUseCount(m_privilegeFreeUseCount() + 1);
}

void GameRetreatPanel::DealRetreat1() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->inf().OnClickRetreat();
}

void GameRetreatPanel::Retreat() {
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->inf().OnClickRetreat();
}
