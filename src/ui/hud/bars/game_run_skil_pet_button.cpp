/*
 * Runs the pet's version of a skill button: the tap, cool-down and upgrade flow of the base class,
 * fed from a PetAttribute and from the one shared pet skill in GameRunSkillUI instead of a slot in
 * the companion list. init looks the pet up and must run first, since ownership, icon and upgrade
 * handling all depend on m_petAttri.
 */
#include "ui/hud/bars/game_run_skil_pet_button.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/events/game_event.h"
#include "foundation/items/item.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/hud/bars/game_run_skill_ui.h"

void GameRunSkilPetButton::describe(Type<GameRunSkilPetButton>& type) {
    type.base<GameRunSkillButton>();
    type.method("OnClickSkill", &GameRunSkilPetButton::OnClickSkill);
}
RIPPLE_TYPE(GameRunSkilPetButton);

void GameRunSkilPetButton::init(int itemID) {
    PetManager* pets = PetManager::SharedPetManager();
    m_petAttri = pets ? pets->getPetAttributeByItemID(itemID) : nullptr;
    m_time = 0;
    RefreshProgressCD();
    RefreshTextCD();
    RefreshIcon();
}

bool GameRunSkilPetButton::isGet() { return m_petAttri && m_petAttri->isGet(); }

void GameRunSkilPetButton::RefreshIcon() {
    UiImage* icon = m_imageIcon.get();
    if (!icon || !m_petAttri) return;
    if (std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(m_petAttri->m_Config.m_SkillId))
        ImageUtil::SetSprite(*icon, skill->Iitem().spriteName);
}

void GameRunSkilPetButton::RefreshProgressCD() {
    UiImage* fill = m_imageCD.get();
    if (!fill) return;
    // The bar replaces this shared skill on an upgrade, so it is read anew at each refresh rather
    // than kept in the button.
    const std::shared_ptr<SkillV2>& skill = GameRunSkillUI::s_skillPet();
    fill->fillAmount = skill ? Fill(m_time, skill->cdTime()) : 0;
}

void GameRunSkilPetButton::OnClickSkill() {
    if (!CanTap()) return;
    if (!isGet()) {
        OfferUpgrade();
        return;
    }
    UseAndCool(GameRunSkillUI::s_skillPet());
}

// Reached through the base class's listener, since the member it registers is virtual. A matching
// upgrade ends a running cool-down at once.
void GameRunSkilPetButton::onLevelEvent(const EventSender&, const ItemUpgradeEvent& upgrade) {
    if (!m_petAttri || upgrade.itemId != m_petAttri->rowItemId()) return;
    m_time = 0;
    RefreshProgressCD();
    RefreshTextCD();
    RefreshIcon();
}
