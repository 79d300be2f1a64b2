/*
 * Drives one companion button: a tap is checked, then either offers the companion or uses its
 * skill, and a used skill starts a cool-down that counts down while the run is running. init ties
 * the button to a companion, whose config supplies ownership and icon. The skill that is used,
 * with its cool-down length, comes from GameRunSkillUI's list at m_index, so both must refer to
 * the same slot. Subclasses swap the data source through the virtual methods and share the tap
 * checks, the offer and the cool-down start.
 */
#include "ui/hud/bars/game_run_skill_button.h"

#include <algorithm>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_run_skill_ui.h"
#include "ui/hud/bars/run_bar_helpers.h"
#include "ui/result/rewards/ui_companion_upgrade.h"

using run_bar::alert;

void GameRunSkillButton::describe(Type<GameRunSkillButton>& type) {
    type.field("m_imageCD", &GameRunSkillButton::m_imageCD);
    type.field("m_textCD", &GameRunSkillButton::m_textCD);
    type.field("m_imageIcon", &GameRunSkillButton::m_imageIcon);
    type.field("m_index", &GameRunSkillButton::m_index);
    type.field("m_tweenAniamtion", &GameRunSkillButton::m_tweenAniamtion);
    type.method("OnClickSkill", &GameRunSkillButton::OnClickSkill);
}
RIPPLE_TYPE(GameRunSkillButton);

void GameRunSkillButton::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunSkillButton::onLevelEvent));
}

void GameRunSkillButton::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(
        OnGameEvent(this, &GameRunSkillButton::onLevelEvent));
}

void GameRunSkillButton::init(int itemID) {
    m_compaionConfig = CompanionManager::instance().getCompanionByItemID(itemID);
    m_time = 0;
    RefreshProgressCD();
    RefreshTextCD();
    RefreshIcon();
}

bool GameRunSkillButton::isGet() { return m_compaionConfig && m_compaionConfig->isGet(); }

void GameRunSkillButton::RefreshIcon() {
    UiImage* icon = m_imageIcon.get();
    if (!icon || !m_compaionConfig) return;
    if (std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(m_compaionConfig->skillID))
        ImageUtil::SetSprite(*icon, skill->Iitem().spriteName);
}

void GameRunSkillButton::RefreshProgressCD() {
    UiImage* fill = m_imageCD.get();
    if (!fill) return;
    const auto& skills = GameRunSkillUI::s_listSkill();
    const SkillV2* skill =
        m_index >= 0 && m_index < int(skills.size()) ? skills[size_t(m_index)].get() : nullptr;
    // With 3 seconds left of 12 the fill is 0.25; a slot outside the list or without a skill gives
    // 0.
    fill->fillAmount = skill ? Fill(m_time, skill->cdTime()) : 0;
}

void GameRunSkillButton::RefreshTextCD() {
    Text* text = m_textCD.get();
    if (!text) return;
    text->setText(run_bar::seconds(m_time));
}

void GameRunSkillButton::initPop() {
    if (TweenPlayer* pop = m_tweenAniamtion.get()) pop->play();
}

void GameRunSkillButton::onUpdate() {
    if (!run_bar::running()) return;
    if (m_time > 0) {
        m_time = std::max(0.0f, m_time - Time::delta());
        // std::max clamps the last step to exactly 0, which makes this comparison reliable: 0.01
        // left and a 0.016 frame give 0, not -0.006. The pop plays once, as the next frame fails
        // the outer test.
        if (m_time == 0) initPop();
    }
    RefreshProgressCD();
    RefreshTextCD();
}

bool GameRunSkillButton::CanTap() {
    // A tap outside the running state is dropped silently; the two refusals below show an alert,
    // the tutorial one taking precedence over the cool-down.
    if (!run_bar::running()) return false;
    if (GameDataManager::getVali(G_DataType::Tutorial) == 1) {
        alert(kUnavailable);
        return false;
    }
    if (m_time > 0) {
        alert(kRecovering);
        return false;
    }
    return true;
}

void GameRunSkillButton::OfferUpgrade() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade || !facade->PauseGame()) return;
    Ref<GameRunSkillButton> self(this);
    UICompanionUpgrade::Show(
        m_compaionConfig, true,
        [self](bool owned) {
            // Resuming comes first because the repeated tap goes through CanTap, which refuses
            // while the run is not running. OnClickSkill is virtual, so a pet button repeats its
            // own kind of tap.
            if (KqUIInterface* run = KqUIInterface::instance.get()) run->ResumeGame();
            if (GameRunSkillButton* button = self.get(); button && owned) button->OnClickSkill();
        },
        false);
}

void GameRunSkillButton::UseAndCool(const std::shared_ptr<SkillV2>& skill) {
    // A companion or pet whose skill names no row has nothing to use.
    if (!skill || !useSkill(*skill)) {
        alert(kUnavailable);
        return;
    }
    // Reached only once the run has accepted the skill, so a refused use starts no cool-down and
    // the button can be tapped again.
    m_time = skill->cdTime();
}

void GameRunSkillButton::OnClickSkill() {
    if (!CanTap()) return;
    if (!isGet()) {
        OfferUpgrade();
        return;
    }
    const auto& skills = GameRunSkillUI::s_listSkill();
    // An index outside the list becomes a null skill, which UseAndCool answers with the
    // kUnavailable alert.
    UseAndCool(m_index >= 0 && m_index < int(skills.size()) ? skills[size_t(m_index)] : nullptr);
}

bool GameRunSkillButton::useSkill(SkillV2& skill) {
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade && facade->inf().UseSkill(skill);
}

void GameRunSkillButton::onLevelEvent(const EventSender&, const ItemUpgradeEvent& upgrade) {
    if (!m_compaionConfig || upgrade.itemId != m_compaionConfig->itemID) return;
    // Fill gives 0 for 0 seconds left whatever the whole is, so the redraw is right whether or not
    // the bar has already rebuilt its skill list for this event.
    m_time = 0;
    RefreshProgressCD();
    RefreshTextCD();
    RefreshIcon();
}
