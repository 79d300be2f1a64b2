/*
 * Builds the skills of the level's companions and of the pet, hands each button its item, and pops
 * buttons of companions not yet owned as a reminder. The skills live in function-local statics, so
 * they outlast a bar; init and each upgrade event rebuild them. Show activates the object, then
 * init computes the skills and sets up the buttons. Companion ids, skills and buttons are matched
 * by position, so a button's m_index has to agree with its place in m_listSkillButton. showSkill
 * and hideSkill handle the banner apart from this flow.
 */
#include "ui/hud/bars/game_run_skill_ui.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/hud/bars/game_run_skil_pet_button.h"
#include "ui/hud/bars/game_run_skill_button.h"
#include "ui/hud/hud_state.h"

namespace {
// Marks an empty slot among the level's ids, and is compared with a companion's skillID too.
constexpr int kNoCompanion = -1;

/// The current level's companion ids; empty without a level.
std::vector<int> levelCompanions() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> row =
        levels ? levels->getModelLevelMessage(levels->CurLevelID()) : nullptr;
    return row ? row->getSkillIDs() : std::vector<int>();
}
}  // namespace

void GameRunSkillUI::describe(Type<GameRunSkillUI>& type) {
    type.field("m_listSkillButton", &GameRunSkillUI::m_listSkillButton);
    type.field("m_skillButtonPet", &GameRunSkillUI::m_skillButtonPet);
    type.field("m_modelPet", &GameRunSkillUI::m_modelPet);
    type.field("m_animatorSkill", &GameRunSkillUI::m_animatorSkill);
    type.field("m_imageSkill", &GameRunSkillUI::m_imageSkill);
    type.field("m_imageSkillName", &GameRunSkillUI::m_imageSkillName);
    type.method("hideSkill", &GameRunSkillUI::hideSkill);
    type.method("Hide", &GameRunSkillUI::Hide);
}
RIPPLE_TYPE(GameRunSkillUI);

std::vector<std::shared_ptr<SkillV2>>& GameRunSkillUI::s_listSkill() {
    static std::vector<std::shared_ptr<SkillV2>> skills;
    static bool built = false;
    if (!built) {
        // Set before the build because initSkill calls this function again; otherwise the two
        // would recurse without end. When initSkill is the first caller, the list is built here
        // once, then cleared and filled again with the same entries.
        built = true;
        initSkill();
    }
    return skills;
}

std::shared_ptr<SkillV2>& GameRunSkillUI::s_skillPet() {
    static std::shared_ptr<SkillV2> skill;
    static bool built = false;
    if (!built) {
        built = true;
        initPetSkill();
    }
    return skill;
}

void GameRunSkillUI::initSkill() {
    std::vector<std::shared_ptr<SkillV2>>& skills = s_listSkill();
    skills.clear();
    for (int id : levelCompanions()) {
        std::shared_ptr<CompanionConfig> companion = CompanionManager::instance().getCompanionByItemID(id);
        if (!companion || companion->skillID == kNoCompanion) {
            // Keeps the positions: if the second of three ids has no skill, the list is skill,
            // null, skill, and a button with m_index 2 still finds the third.
            skills.push_back(nullptr);
            continue;
        }
        skills.push_back(AdditionManager::instance().CalcSKillAddition(companion->skillID,
                                                                       companion->Iitem().Level() - 1));
    }
}

void GameRunSkillUI::initPetSkill() {
    std::shared_ptr<SkillV2>& skill = s_skillPet();
    PetManager* pets = PetManager::SharedPetManager();
    std::shared_ptr<PetAttribute> pet = pets ? pets->getPetAttributeByItemID(kPetItem) : nullptr;
    skill =
        pet ? AdditionManager::instance().CalcSKillAddition(pet->m_Config.m_SkillId, pet->Iitem().Level() - 1)
            : nullptr;
}

void GameRunSkillUI::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunSkillUI::onItemUpgrade));
}

void GameRunSkillUI::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunSkillUI::onItemUpgrade));
    reminding_ = false;  // the reminder ends with the bar's object
}

void GameRunSkillUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent&) {
    // Rebuilds the skills but not the buttons: RefreshButton would run init on them and so reset
    // cool-downs in progress.
    initPetSkill();
    initSkill();
}

void GameRunSkillUI::Show() {
    // Activation comes first, since RefreshButton starts the reminder only when the object is
    // active in the hierarchy.
    object().setActive(true);
    if (SceneObject* banner = m_animatorSkill.get()) banner->setActive(false);
    init();
}

void GameRunSkillUI::init() {
    initPetSkill();
    initSkill();
    RefreshButton();
}

void GameRunSkillUI::Hide() { object().setActive(false); }

void GameRunSkillUI::RefreshButton() {
    if (GameRunSkilPetButton* pet = m_skillButtonPet.get()) pet->init(kPetItem);
    if (UIModelHelper* model = m_modelPet.get()) model->init(kPetItem, false);
    const std::vector<int> ids = levelCompanions();
    for (size_t i = 0; i < m_listSkillButton.size(); ++i) {
        GameRunSkillButton* button = m_listSkillButton[i].get();
        if (!button) continue;
        // With three ids and four buttons the fourth is hidden; ids beyond the last button get
        // none.
        const bool shown = i < ids.size() && ids[i] != kNoCompanion;
        button->object().setActive(shown);
        if (shown) button->init(ids[i]);
    }
    // The flag keeps another refresh from starting a second reminder beside the running one;
    // onDisabled and the routine's own end clear it.
    if (!reminding_ && object().activeInHierarchy()) {
        reminding_ = true;
        start(callback_checkNoBuy(), "callback_checkNoBuy");
    }
}

Routine GameRunSkillUI::callback_checkNoBuy() {
    co_await nextFrame();
    std::vector<Ref<GameRunSkillButton>> waiting;
    for (const Ref<GameRunSkillButton>& button : m_listSkillButton)
        if (button) waiting.push_back(button);
    while (true) {
        co_await seconds(kReminderSeconds);
        // A hidden button (a slot the level leaves empty) has nothing to show: it leaves the draw too.
        std::erase_if(waiting, [](const Ref<GameRunSkillButton>& b) {
            return !b || !b->object().activeInHierarchy() || b->isGet();
        });
        // Buttons dropped from the draw do not return to it, so once each is owned, hidden or gone
        // the loop ends, and a later RefreshButton can start a new reminder.
        if (waiting.empty()) break;
        if (GameRunSkillButton* button = waiting[size_t(Random::range(0, int(waiting.size())))].get())
            button->initPop();
    }
    reminding_ = false;
}

// Each part is optional: a missing image is skipped and the banner still plays. The sprites are
// set first, so the banner appears with the new skill's pictures.
void GameRunSkillUI::showSkill(const std::string& spriteName, const std::string& skillName) {
    if (UiImage* icon = m_imageSkill.get()) ImageUtil::SetSprite(*icon, spriteName);
    if (UiImage* name = m_imageSkillName.get()) ImageUtil::SetSprite(*name, skillName);
    if (SceneObject* banner = m_animatorSkill.get()) {
        banner->setActive(true);
        hud_state::play(banner, "Play");
    }
}

void GameRunSkillUI::hideSkill(SceneObject* obj) {
    if (obj) obj->setActive(false);
}
