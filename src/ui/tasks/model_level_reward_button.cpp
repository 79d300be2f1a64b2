/*
 * Draws one level reward and handles the tap that claims it. init() binds the reward and the
 * page's level, then Refresh() rebuilds cells, caption and tint from the reward's stored state, so
 * nothing about the claim is cached here. OnClickGet() hands the claim to the reward and does not
 * redraw; a later ItemCountChangeEvent does that through Refresh(). The listener added in
 * onCreated() is removed in onDestroyed() with the same object and method.
 */
#include "ui/tasks/model_level_reward_button.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/tasks/model_level_reward_manage.h"

void ModelLevelRewardButton::describe(Type<ModelLevelRewardButton>& type) {
    type.field("m_objectButton", &ModelLevelRewardButton::m_objectButton);
    type.field("m_textButton", &ModelLevelRewardButton::m_textButton);
    type.field("m_stringGet", &ModelLevelRewardButton::m_stringGet);
    type.field("m_stringGetNot", &ModelLevelRewardButton::m_stringGetNot);
    type.field("m_listReward", &ModelLevelRewardButton::m_listReward);
    type.field("m_FOffset", &ModelLevelRewardButton::m_FOffset);
    type.field("m_tweenAnimation", &ModelLevelRewardButton::m_tweenAnimation);
    type.method("OnClickGet", &ModelLevelRewardButton::OnClickGet);
}
RIPPLE_TYPE(ModelLevelRewardButton);

namespace {
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
const glm::vec4 kWhite{1};
}  // namespace

void ModelLevelRewardButton::onCreated() {
    // The first cell's authored position is the fixed origin of the row. It is read once, before
    // RefreshReward() moves any cell, so repeated refreshes don't drift.
    if (!m_listReward.empty())
        if (RewardItemUI* first = m_listReward.front().get()) m_vec3Reward = first->object().localPosition();
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &ModelLevelRewardButton::OnItemCountChangeEvent));
}

void ModelLevelRewardButton::onDestroyed() {
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &ModelLevelRewardButton::OnItemCountChangeEvent));
}

void ModelLevelRewardButton::OnItemCountChangeEvent(const EventSender&, const ItemCountChangeEvent&) {
    // Events can arrive before init() has bound a reward, or while the button is disabled; both
    // are ignored.
    if (m_reward && GameHelper::isOnEnable(*this)) Refresh();
}

void ModelLevelRewardButton::init(ModelLevelReward* reward, int level) {
    m_reward = reward;
    m_level = level;
    if (TweenPlayer* tween = m_tweenAnimation.get()) {
        tween->rewind();
        tween->restart();
    }
    Refresh();
}

void ModelLevelRewardButton::Refresh() {
    RefreshReward();
    RefreshButton();
    RefreshRewardGrey();
}

void ModelLevelRewardButton::RefreshReward() {
    // The first cell is the template for copies, so without it no row can be built.
    if (!m_reward || m_listReward.empty() || !m_listReward.front()) return;
    const std::vector<Item>& items = m_reward->listItem();
    RewardItemUI& first = *m_listReward.front();
    for (size_t i = 0; i < items.size(); ++i) {
        // The list grows by at most one cell per step, so index i exists below. `first` refers to
        // the cell itself, not to its list slot, and stays valid when the vector reallocates.
        if (m_listReward.size() < i + 1) {
            SceneObject& copy = clone(first.object(), first.object().parent());
            copy.setLocalScale(first.object().localScale());
            m_listReward.emplace_back(copy.getComponent<RewardItemUI>());
        }
        RewardItemUI* cell = m_listReward[i].get();
        if (!cell) continue;
        cell->object().setActive(true);
        // With an offset of 160, cells 0, 1 and 2 sit 0, 160 and 320 to the right of the origin.
        cell->object().setLocalPosition(m_vec3Reward + glm::vec3(m_FOffset * static_cast<float>(i), 0, 0));
        cell->init(items[i], "X{0}", false, "");
    }
    // Surplus cells are hidden, not destroyed: after three items, a reward with one leaves two
    // cells ready for reuse.
    for (size_t i = items.size(); i < m_listReward.size(); ++i)
        if (RewardItemUI* cell = m_listReward[i].get()) cell->object().setActive(false);
}

void ModelLevelRewardButton::RefreshButton() {
    if (Text* caption = m_textButton.get())
        caption->setText(m_reward && m_reward->isGet() ? m_stringGet : m_stringGetNot);
}

void ModelLevelRewardButton::RefreshRewardGrey() {
    SceneObject* button = m_objectButton.get();
    if (!button || !m_reward) return;
    // White needs both conditions: a reward of level 10 on a page opened for level 8 is grey, and
    // on level 10 it is white until taken.
    const bool grey = !m_isGet() || m_reward->isGet();
    for (Graphic* graphic : button->getComponentsInChildren<Graphic>())
        graphic->color = grey ? kGrey : kWhite;
}

bool ModelLevelRewardButton::m_isGet() const { return m_reward && m_reward->LevelID == m_level; }

void ModelLevelRewardButton::tip(const std::string& text) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(text);
}

void ModelLevelRewardButton::OnClickGet() {
    if (!m_reward) return;
    // Taken is tested first, so a claimed reward says so on whatever level's page it is shown.
    if (m_reward->isGet()) {
        tip("已领取!");
    } else if (m_isGet()) {
        m_reward->getReward();
    } else {
        tip("第" + std::to_string(m_reward->LevelID) + "关可领取!");
    }
}
