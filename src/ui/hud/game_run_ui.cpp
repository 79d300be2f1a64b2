/*
 * Puts the run display together for each run and carries the run's calls to its parts. Show()
 * brings up the pooled panel and init() resets every run-dependent part, then shows or hides the
 * displays by game mode and level type. After that onLateUpdate() polls the run's counters for
 * score, coins and distance each frame, while the run calls in for hurts, skills, coins and
 * flashes. Buttons go the other way, through the KqUIInterface facade, which may refuse. Calls
 * find the display through `instance`, and delayed hides and the flash run as named routines, so a
 * new request can stop the pending one.
 */
#include "ui/hud/game_run_ui.h"
#include "ui/hud/bars/game_run_prop_ui.h"
#include "ui/hud/game_run_fish_ui.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/music_manager.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/data_controller.h"
#include "ui/front/item_listener.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/bars/game_run_skill_ui.h"
#include "ui/hud/bars/role_skills.h"
#include "ui/hud/bars/skill_anger_label.h"
#include "ui/hud/bars/skill_cake_label.h"
#include "ui/hud/bars/skill_ui_context.h"
#include "ui/hud/counters/add_score_label.h"
#include "ui/hud/counters/game_run_coin_collect.h"
#include "ui/hud/counters/treasure_box_reward_label.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/effects/hurt_flash.h"
#include "ui/hud/goals/game_run_target_ui.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/hud/hud_state.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/pause/game_pause_panel.h"
#include "ui/shop/adverts/ad_manager.h"

namespace {
// Passed to RefreshBloods() in place of a count, meaning "read Health_Max". A real number of lives
// must therefore never be -1.
constexpr int kFromHealthMax = -1;
constexpr int kOutsideLevelMode = -1;  ///< `Game_Level` of the endless and activity runs.
constexpr int kSpecialSkill = 2;       ///< Skill button of the role's special skill.
constexpr int kSpeedUpSkill = 1;
constexpr int kSkillLevel = 10;           ///< The level the run starts a button's skill at.
constexpr float kSliderHideDelay = 0.5f;  ///< Real seconds.
constexpr float kShadowHideDelay = 1;     ///< Real seconds.
// Compared with "greater than" in fromUI_getDropCalls(), so a total of exactly 69 still gets a
// round and 70 is the first that gets none.
constexpr int kMaxPlacedCalls = 69;       ///< Phone credit placed in a run before drops stop.
// Amounts of one round, 15 in total. Shuffling changes their order but not that sum.
constexpr std::array<int, 9> kCallDrops{3, 3, 2, 2, 1, 1, 1, 1, 1};
constexpr int kCallDropSwaps = 5;
// Start of the bonus effect relative to the score label, used by the developer key.
constexpr glm::vec3 kScoreEffectOffset{0, -300, 0};
// Developer keys (letters are their own key codes).
constexpr Key kKeyBox = Key::C;
constexpr Key kKeyCard = Key::B;
constexpr Key kKeyScoreBonus = Key::V;
constexpr std::string_view kGameDataChange = "GameDataChangeEvent";
constexpr std::string_view kPlayerLevelUp = "PlayerLevelUpEvent";
// Animation state the coin counter plays when a flying coin lands on it.
constexpr std::string_view kRunTopCoin = "RunTopCoin";

/// The current level is a shooting level, where the runner carries a weapon (none outside level mode).
bool shootingLevel() {
    constexpr int kEnemies = 13, kBoss = 15, kBossRepeat = 16;
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> level = levels ? levels->getModelLevelMessage() : nullptr;
    return level &&
           (level->levelType == kEnemies || level->levelType == kBoss || level->levelType == kBossRepeat);
}

/// The current level is a fishing level (none outside level mode).
bool fishingLevel() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> level = levels ? levels->getModelLevelMessage() : nullptr;
    return level && level->isFish();
}

/// Writes the chosen role, pet, weapon and backpack into the game values.
void saveLoadout() {
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
}

// A reference that resolves to null is skipped, so callers can pass optional template parts
// without testing them first.
void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
// Reads the object's own flag, not whether its parents are active. ShowBlankView() relies on this
// to record what each part was set to, and a missing part counts as inactive.
bool isActive(const Ref<SceneObject>& object) {
    const SceneObject* o = object.get();
    return o && o->activeSelf();
}
}  // namespace

// Members are registered under plain strings, odd spellings included. Renaming a member in code
// leaves its string alone, and changing a string breaks whatever looks the member up by the old
// one, with no compile error.
void GameRunUI::describe(Type<GameRunUI>& type) {
    type.field("_gameRunCoinCollect", &GameRunUI::_gameRunCoinCollect);
    type.field("_coinCollectAni", &GameRunUI::_coinCollectAni);
    type.field("boxRewardLadel", &GameRunUI::boxRewardLadel);
    type.field("beTestUseSkill", &GameRunUI::beTestUseSkill);
    type.field("skillAngerLabel", &GameRunUI::skillAngerLabel);
    type.field("_hideSkillAngerByGroundIds", &GameRunUI::_hideSkillAngerByGroundIds);
    type.field("fingerSliderEffect", &GameRunUI::fingerSliderEffect);
    type.field("collectCoinEffects", &GameRunUI::collectCoinEffects);
    type.field("collectCoinsTime", &GameRunUI::collectCoinsTime);
    type.field("skillCakeLabel", &GameRunUI::skillCakeLabel);
    type.field("sercueDirectionTF", &GameRunUI::sercueDirectionTF);
    type.field("rescueSuccessTip", &GameRunUI::rescueSuccessTip);
    type.field("rescueFailTip", &GameRunUI::rescueFailTip);
    type.field("sercueShadow", &GameRunUI::sercueShadow);
    type.field("skillUIContext", &GameRunUI::skillUIContext);
    type.field("getCardContext", &GameRunUI::getCardContext);
    type.field("m_equipmentUI", &GameRunUI::m_equipmentUI);
    type.field("m_fishUI", &GameRunUI::m_fishUI);
    type.field("m_targetUI", &GameRunUI::m_targetUI);
    type.field("m_tipsUI", &GameRunUI::m_tipsUI);
    type.field("m_propUI", &GameRunUI::m_propUI);
    type.field("m_skillUI", &GameRunUI::m_skillUI);
    type.field("m_bossUI", &GameRunUI::m_bossUI);
    type.field("m_enemyUI", &GameRunUI::m_enemyUI);
    type.field("m_objectUI", &GameRunUI::m_objectUI);
    type.field("addScoreLabel", &GameRunUI::addScoreLabel);
    type.field("m_textScore", &GameRunUI::m_textScore);
    type.field("m_bloods", &GameRunUI::m_bloods);
    type.field("m_objectPause", &GameRunUI::m_objectPause);
    type.field("bufferBtn", &GameRunUI::bufferBtn);
    type.field("bufferBtnIcon", &GameRunUI::bufferBtnIcon);
    type.field("m_listObjectOther", &GameRunUI::m_listObjectOther);
    type.field("m_animatorPet", &GameRunUI::m_animatorPet);
    type.method("OnClose", &GameRunUI::OnClose);
    type.method("OnClickToSkill", &GameRunUI::OnClickToSkill);
    type.method("OnClickBuffer", &GameRunUI::OnClickBuffer);
    type.method("ShowTargetPanel", &GameRunUI::ShowTargetPanel);
    type.method("ShowGetTreasure", &GameRunUI::ShowGetTreasure);
    type.method("ShowGetSeaCard", &GameRunUI::ShowGetSeaCard);
    type.method("Refresh", &GameRunUI::Refresh);
    type.method("callback_petRelay", &GameRunUI::callback_petRelay);
    type.method("callback_petRelay1", &GameRunUI::callback_petRelay1);
    type.method("objectShow", &GameRunUI::objectShow);
    type.method("objectHide", &GameRunUI::objectHide);
    type.method("PlayBingGanAni", &GameRunUI::PlayBingGanAni);
    type.method("ShowGold50", &GameRunUI::ShowGold50);
    type.method("PlayBoxAni", &GameRunUI::PlayBoxAni);
    type.method("test", &GameRunUI::test);
}
RIPPLE_TYPE(GameRunUI);

// Built on first use and shared by all displays, so it outlives any one of them. Its values are
// reloaded by init() on creation, at each run start and after each item upgrade.
Game_EquipmentProperty& GameRunUI::s_equipmentProperty() {
    static Game_EquipmentProperty shared;
    return shared;
}

// The camera is looked up by object name once and then kept. When the kept reference no longer
// resolves, the next call searches again, so a replaced camera is picked up.
Camera* GameRunUI::UICamera() {
    if (Camera* kept = _UICamera.get()) return kept;
    const SceneObject* holder = SceneObject::find("UICamera");
    _UICamera = holder ? holder->getComponent<Camera>() : nullptr;
    return _UICamera.get();
}

// Without a UI camera the canvas conversion of hud_state takes over. With one, depth is set to 0
// after the conversion so that the point lies in the display's plane.
glm::vec3 GameRunUI::screenToDisplay(glm::vec3 screen) {
    const Camera* camera = UICamera();
    if (!camera) return hud_state::screenToCanvas(screen);
    glm::vec3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    at.z = 0;
    return at;
}

void GameRunUI::raiseGameDataChange() {
    GameEvent change{std::string(kGameDataChange)};
    GameEventDispatcher::dispatcherEvent(nullptr, change);
}

// Listeners to the general data change are told first, then those that follow the weapon alone.
void GameRunUI::raiseWeaponChange() {
    raiseGameDataChange();
    EquipmentUpdateEvent update;
    GameEventDispatcher::dispatcherEvent(nullptr, update);
}

// ------------------------------------------------------------ lifecycle

void GameRunUI::onCreated() {
    instance = this;
    s_equipmentProperty().init();
}

void GameRunUI::onDestroyed() {
    // Another display may have taken over `instance` before this one is destroyed. Clearing it
    // without the test would cut off the live display.
    if (instance == this) instance = nullptr;
}

void GameRunUI::onEnabled() {
    // Each listener added here must be removed in onDisabled() with the same event type and
    // method, so the two lists have to change together.
    GameEventDispatcher::addListener<G_CollectionCoinEvent>(OnGameEvent(this, &GameRunUI::onCollectionCoin));
    GameEventDispatcher::addListener<PickUpPetEvent>(OnGameEvent(this, &GameRunUI::onPickUpPet));
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunUI::onItemUpgrade));
}

void GameRunUI::onDisabled() {
    GameEventDispatcher::removeListener<G_CollectionCoinEvent>(
        OnGameEvent(this, &GameRunUI::onCollectionCoin));
    GameEventDispatcher::removeListener<PickUpPetEvent>(OnGameEvent(this, &GameRunUI::onPickUpPet));
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunUI::onItemUpgrade));
}

void GameRunUI::Show() {
    pooled_panels::show(c_name, 0);
    // `instance` is read after the panel is shown because a newly created panel sets it in
    // onCreated(). init() runs on every Show(), since a pooled panel can come back with the state
    // of an earlier run.
    if (GameRunUI* ui = instance.get()) ui->init();
}

void GameRunUI::Hide() {
    // The raised serial tells a flash still waiting in restoreAfterBlank() that the display was
    // hidden meanwhile, so it must not switch its parts back on.
    if (GameRunUI* ui = instance.get()) ++ui->hideSerial_;
    pooled_panels::hide(c_name, false);
}

void GameRunUI::initBufferPool() {
    if (!UIManager::instance) return;
    // The panel is shown so that there is an instance whose pools can be filled. init() is not
    // called here, so the run's parts are not set up until Show().
    pooled_panels::show(c_name, 0);
    GameRunUI* ui = instance.get();
    if (!ui) return;
    if (GameRunTipsUI* tips = ui->m_tipsUI.get()) tips->initBufferPoor();
    if (GameRunFishUI* fish = ui->m_fishUI.get()) fish->initBufferPoor();
}

void GameRunUI::releaseBufferPool() {
    GameRunUI* ui = instance.get();
    if (!ui) return;
    if (GameRunTipsUI* tips = ui->m_tipsUI.get()) tips->releaseBufferPoor();
    if (GameRunFishUI* fish = ui->m_fishUI.get()) fish->releaseBufferPoor();
}

void GameRunUI::init() {
    s_equipmentProperty().init();
    // The mode must be read before initUI(), because showModeParts() chooses the displays by
    // m_type.
    m_type = static_cast<GameModel>(GameDataManager::getVali(G_DataType::Game_Mode));
    initUI();
    RefreshBloods(kFromHealthMax);
    if (ADManager* ads = ADManager::Instance.get())
        ads->setEnterGameTimes(math::addSaturated(ads->EnterGameTimes(), 1));
    SeaCardDataManager::beTeachSeaCardBtn = false;
    // A new run counts its coins from nothing.
    if (GameRunCoinCollect* coins = _gameRunCoinCollect.get())
        coins->Reset(GameDataManager::getVali(G_DataType::Coin_Collection));
}

void GameRunUI::initUI() {
    // The common reset comes first and the choice by mode second, so that what a mode hides has
    // the last word over what the reset touched.
    resetParts();
    showModeParts();
}

// The labels, rings and tips every run starts with, and the rescue and card
// parts hidden until they are wanted.
void GameRunUI::resetParts() {
    if (GameRunTipsUI* tips = m_tipsUI.get()) tips->object().setActive(true);
    if (TreasureBoxRewardLabel* boxes = boxRewardLadel.get()) boxes->Init();
    if (SkillAngerLabel* ring = skillAngerLabel.get()) {
        ring->Init();
        // Turns off the collect-coin state that OnClickToSkill() turns on, in case the last run
        // ended while it was showing.
        ring->ShowCollectCoin(false, 0);
    }
    for (const Ref<SceneObject>* part :
         {&sercueDirectionTF, &rescueSuccessTip, &rescueFailTip, &sercueShadow})
        setActive(*part, false);
    // An inactive entry counts as free in ShowCoinEffect(), so this also hands every coin, clones
    // included, back for reuse.
    for (const Ref<SceneObject>& coin : collectCoinEffects) setActive(coin, false);
    setActive(fingerSliderEffect, false);
    if (SkillUIContext* strip = skillUIContext.get()) strip->Init();
    setActive(getCardContext, false);
    if (AddScoreLabel* bonus = addScoreLabel.get()) {
        bonus->Init(DataController::ScoreAddRate());
    }
}

// Which displays the game mode shows.
void GameRunUI::showModeParts() {
    switch (m_type) {
        case GameModel::冒险模式:
        case GameModel::竞技场模式:
        case GameModel::射击模式:
            if (m_fishUI) m_fishUI->Hide();
            if (m_targetUI) m_targetUI->object().setActive(false);
            setActive(m_propUI, false);
            setActive(m_enemyUI, false);
            setObjectUI(true);
            // Level type matters as well as mode: a fishing level played in one of these modes
            // drops the skill bar and rings, much as the fishing run does.
            if (fishingLevel())
                setActive(m_skillUI, false);
            else if (GameRunSkillUI* bar = m_skillUI ? m_skillUI->getComponent<GameRunSkillUI>() : nullptr)
                bar->init();
            if (GameRunEquipmentUI* bar =
                    m_equipmentUI ? m_equipmentUI->getComponent<GameRunEquipmentUI>() : nullptr) {
                // The weapon to switch to shows where the runner carries one.
                if (!fishingLevel()) bar->init();
                if (shootingLevel()) bar->Show();
            }
            setActive(m_bossUI, false);
            // A fish level counts its coins and shots on the fishing display, as the fishing run does.
            for (const Ref<SceneObject>& other : m_listObjectOther) setActive(other, !fishingLevel());
            if (fishingLevel()) hideSkillRings();
            setActive(m_animatorPet, false);
            break;
        case GameModel::捕鱼模式:
            setObjectUI(true);
            // The fishing props stand where the skills stand elsewhere.
            if (GameRunPropUI* bar = m_propUI ? m_propUI->getComponent<GameRunPropUI>() : nullptr)
                bar->Show();
            hideSkillRings();
            setActive(m_skillUI, false);
            setActive(m_bossUI, false);
            setActive(m_equipmentUI, false);
            setActive(m_enemyUI, false);
            setActive(m_animatorPet, false);
            for (const Ref<SceneObject>& other : m_listObjectOther) setActive(other, false);
            break;
        // A mode without a case of its own gets an empty display, pause button included, rather
        // than the parts left from the last run.
        default:
            HideAllUI();
            break;
    }
}

// The gun's level stands where the special skill and the speed-up stand elsewhere.
void GameRunUI::hideSkillRings() {
    // Hiding the charge ring once is not enough by itself: refreshChargeRing() runs each frame and
    // would show it again, so its own test has to cover the same runs.
    if (skillAngerLabel) skillAngerLabel->object().setActive(false);
    if (skillCakeLabel) skillCakeLabel->object().setActive(false);
}

void GameRunUI::RefreshBloods(int number) {
    UILevelStar* lives = m_bloods.get();
    if (!lives) return;
    // With -1 the row is drawn from Health_Max; any other number is passed on as it is. A hurt
    // that leaves 2 lives therefore draws 2, and 0 is an ordinary value too.
    lives->init(number == kFromHealthMax ? GameDataManager::getVali(G_DataType::Health_Max) : number);
}

void GameRunUI::OnPlayerHurt(int tcurLife) {
    SorvikLog::Log("OnPlayerHurt  curlife: ", tcurLife);
    RefreshBloods(tcurLife);
    HurtFlash::Play();
}

void GameRunUI::SetState(bool isCouldPause) { setActive(m_objectPause, isCouldPause); }

// Stops clicks but leaves the button visible. Pause() looks at the active flag alone, so a direct
// call can still pause while the button is disabled; SetState(false) is what blocks it.
void GameRunUI::SetPauseBtnEnable(bool enable) {
    if (SceneObject* pause = m_objectPause.get())
        if (Button* button = pause->getComponent<Button>()) button->interactable = enable;
}

void GameRunUI::Pause(CallBack_Void callback) {
    // The visible pause button doubles as the permission to pause. It is hidden once the run has
    // agreed, so a second call before SetState(true) or a new init() ends here and cannot open a
    // second panel.
    if (!isActive(m_objectPause)) return;
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade || !facade->PauseGame()) return;  // the run did not agree: nothing opens
    SetState(false);
    if (callback) callback();
}

void GameRunUI::OnClose() {
    // A dead player cannot pause; the press is dropped before the click sound.
    if (DynamicData::IsPlayerDie()) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    // The panel is chosen inside the callback, so neither one opens when Pause() is refused.
    Pause([] {
        // Outside level mode the game-over panel is also the pause view.
        if (GameDataManager::getVali(G_DataType::Game_Level) == kOutsideLevelMode)
            GameOverUI::Show(true);
        else
            GamePausePanel::Show();
    });
}

void GameRunUI::ShowTargetPanel(bool isShow) {
    GameRunTargetUI* target = m_targetUI.get();
    if (!target) return;
    // The object is activated before init(), so the goal display is set up while it is switched
    // on.
    target->object().setActive(isShow);
    if (isShow) target->init();
}

void GameRunUI::HideAllUI() {
    if (m_targetUI) m_targetUI->object().setActive(false);
    for (const Ref<SceneObject>* part : {&m_skillUI, &m_bossUI, &m_propUI, &m_enemyUI})
        setActive(*part, false);
    if (m_fishUI) m_fishUI->Hide();
    // This also hides the pause button, after which Pause() returns at its first test.
    setObjectUI(false);
    setActive(m_equipmentUI, false);
    setActive(m_animatorPet, false);
}

// The parameter hides the file's isActive() helper inside this body, so the helper cannot be
// called here by its plain name.
void GameRunUI::setObjectUI(bool isActive) {
    setActive(m_objectUI, isActive);
    setActive(m_objectPause, isActive);
}

// ------------------------------------------------------------ each frame

void GameRunUI::onLateUpdate() {
    // The facade's run score is this counter; read after every update of the step,
    // as the level goal reads it, so the two never differ.
    if (Text* score = m_textScore.get())
        score->setText(std::to_string(static_cast<int>(DynamicData::RunScore())));
    // Coins are polled each frame rather than pushed by events, which is why onCollectionCoin()
    // has nothing to do.
    RefreshCollectCoin();
    refreshChargeRing();
    // An armed in-run mission hears the distance run so far; it completes once
    // the distance reaches its target.
    if (RandomMissionManager* mission = RandomMissionManager::instance.get();
        mission && mission->curMissionType != RandomMissionType::None)
        mission->UpdateDistance(DynamicData::RunDistance());
    developerKeys();
}

void GameRunUI::RefreshCollectCoin() {
    if (GameRunCoinCollect* coins = _gameRunCoinCollect.get())
        coins->Refresh(GameDataManager::getVali(G_DataType::Coin_Collection));
}

void GameRunUI::refreshChargeRing() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    // Without a facade the ground counts as 0, so listing 0 in _hideSkillAngerByGroundIds also
    // hides the ring in that case.
    const int groundId = facade ? facade->inf().GetGroundId() : 0;  // 0: no map sequence
    SkillAngerLabel* ring = skillAngerLabel.get();
    // The fishing run has no special skill.
    const bool hidden = m_type == GameModel::捕鱼模式 || fishingLevel() ||
                        std::find(_hideSkillAngerByGroundIds.begin(), _hideSkillAngerByGroundIds.end(),
                                  groundId) != _hideSkillAngerByGroundIds.end();
    // Tested every frame, since the ground changes during a run. The active checks here and below
    // keep the switching and the Init() to the frame where the state really changes.
    if (hidden) {
        if (ring && ring->object().activeSelf()) ring->object().setActive(false);
        return;
    }
    if (!ring) return;
    if (!ring->object().activeSelf()) {
        ring->object().setActive(true);
        // A ring that comes back after a hidden stretch is initialised again before it gets the
        // distance, instead of going on from its old state.
        ring->Init();
    }
    // The fraction of the distance is cut off: 149.9 is passed on as 149.
    ring->DoUpdate(static_cast<int>(DynamicData::RunDistance()));
}

void GameRunUI::developerKeys() {
    // Keys reach the game only with --developer, and count once a press.
    if (Input::keyPressed(kKeyBox)) {
        // The count is raised before the label is told, so the label can read the new value.
        GameDataManager::addVal(G_DataType::Box, 1);
        ShowGetTreasure();
    }
    if (Input::keyPressed(kKeyCard)) {
        GameDataManager::addVal(G_DataType::Card, 1);
        ShowGetSeaCard();
    }
    if (Input::keyPressed(kKeyScoreBonus) && addScoreLabel) {
        const glm::vec3 from = addScoreLabel->object().position() + kScoreEffectOffset;
        // Shows a rate one above the stored one, for example 21 when 20 is stored. The key itself
        // does not write the new rate back.
        SetScoreAddChange(GameDataManager::getVali(G_DataType::Score_Add_Rate) + 1, from);
    }
}

// ------------------------------------------------------------ run effects

void GameRunUI::UpdateSkillCD(float cur, float max) {
    SkillAngerLabel* ring = skillAngerLabel.get();
    // Tests the whole hierarchy, so cooldown updates are also skipped while a parent of the ring
    // is hidden.
    if (ring && ring->object().activeInHierarchy()) ring->UpdateCD(cur, max);
}

void GameRunUI::UpdateSkillTime(int id, float cur, float max) {
    if (SkillUIContext* strip = skillUIContext.get()) strip->UpdateSkillTime(id, cur, max);
}

void GameRunUI::OnClickToSkill(int index) {
    // The skill's seconds come from the role's skill table; the run is asked to start it at level 10
    // (1 a speed-up, 2 surfing) and answers whether it did.
    std::optional<float> seconds;
    if (index == kSpecialSkill) seconds = role_skills::specialSkillSeconds();
    if (index == kSpeedUpSkill) seconds = role_skills::speedUpSeconds();
    // Stays 0 for a button that is neither of the two above, or when the role's table gives no
    // seconds. The run is still asked and decides for itself.
    float duration = seconds.value_or(0);
    KqUIInterface* facade = KqUIInterface::instance.get();
    const bool used = facade && facade->inf().UseSkill(index, kSkillLevel, duration);
    // The ring is reset only when the run really started the special skill. A refused press leaves
    // it untouched, so the player does not lose the charge shown.
    if (used && index == kSpecialSkill && skillAngerLabel) {
        skillAngerLabel->Init();
        skillAngerLabel->ShowCollectCoin(true, duration);
    }
}

void GameRunUI::ShowGetTreasure() {
    if (TreasureBoxRewardLabel* boxes = boxRewardLadel.get()) boxes->ShowGetTreasureBox();
}

void GameRunUI::ShowGetSeaCard() { setActive(getCardContext, true); }

void GameRunUI::SetScoreAddChange(int addRate, glm::vec3 initPos) {
    AddScoreLabel* bonus = addScoreLabel.get();
    if (!bonus) return;
    bonus->Refresh(addRate, nullptr);
    bonus->SetScoreEffectMove(initPos);
}

void GameRunUI::ShowSkillDropEffect(int id) {
    ItemManager* items = ItemManager::instance.get();
    GameTipManager* tips = GameTipManager::Instance.get();
    // The tip tells the player which item was received. Both managers are needed, one for the name
    // and one for the display; if either is missing, no tip is shown.
    if (items && tips) tips->ShowTip("您获得了" + items->GetItem(id).name + "!");
}

void GameRunUI::ShowRescue(bool success, glm::vec3) {
    if (!success) {
        setActive(rescueFailTip, true);
        return;
    }
    setActive(rescueSuccessTip, true);
    // 5 lies outside the directions 0 to 4, so this call switches the arrow off once the rescue
    // has succeeded.
    ShowRescueDirection(5);
}

void GameRunUI::ShowRescueDirection(int dir) {
    SceneObject* arrow = sercueDirectionTF.get();
    if (!arrow) return;
    constexpr std::array<float, 4> kTurn{270, 90, 0, 180};  // up, down, left, right
    // Directions 0 to 3 pick a turn from the table, so 1 gives 90 degrees about z. 4 shows the
    // arrow unturned, and any other value, negative ones included, hides it without reading the
    // table.
    const bool shown = dir >= 0 && dir <= 4;
    arrow->setActive(shown);
    if (dir >= 0 && dir < 4) arrow->setLocalEulerAngles({0, 0, kTurn[dir]});
    if (dir == 4) arrow->setLocalEulerAngles(glm::vec3(0));
}

void GameRunUI::HideRescueDirection() {
    setActive(sercueDirectionTF, false);
    // The arrow vanishes at once, while the shadow plays its closing animation first.
    ShowRescueShadow(false);
}

void GameRunUI::ShowRescueShadow(bool beShow) {
    SceneObject* shadow = sercueShadow.get();
    if (!shadow) return;
    if (beShow) {
        if (!shadow->activeSelf()) shadow->setActive(true);
        hud_state::play(shadow, "Appear");
        return;
    }
    // The object stays active while the closing animation plays, and hideShadowLater() switches it
    // off afterwards. Stopping the earlier routine first makes a repeated call wait the full delay
    // again instead of being cut short by the old one.
    hud_state::play(shadow, "DisAppear");
    stop("hideShadowLater");
    start(hideShadowLater(), "hideShadowLater");
}

Routine GameRunUI::hideShadowLater() {
    co_await realSeconds(kShadowHideDelay);
    setActive(sercueShadow, false);
}

void GameRunUI::ShowFingerSliderEffect(bool show, glm::vec3 pos) {
    SceneObject* effect = fingerSliderEffect.get();
    if (show && effect) {
        // A finger that returns within the delay cancels the pending hide; otherwise the old
        // routine would switch the effect off in the middle of the new slide.
        stop("hideSliderLater");
        sliderDisable = false;
        if (!effect->activeSelf()) effect->setActive(true);
        const glm::vec3 at = hud_state::screenToCanvas(pos);
        // The effect follows the finger in x and y and keeps its own depth.
        effect->setPosition({at.x, at.y, effect->position().z});
    }
    // Every frame while the finger slides: a debug line, which carries no stack trace.
    Console::debug("fingerSliderEffect  {} {} {}", pos.x, pos.y, pos.z);
    // sliderDisable means that a hide is already pending. Calls with `show` false can repeat every
    // frame, and without the flag each would restart the half second, so the effect would stay
    // visible as long as they kept coming.
    if (!show && effect && effect->activeSelf() && !sliderDisable) {
        sliderDisable = true;
        stop("hideSliderLater");
        start(hideSliderLater(), "hideSliderLater");
    }
}

Routine GameRunUI::hideSliderLater() {
    co_await realSeconds(kSliderHideDelay);
    setActive(fingerSliderEffect, false);
    // Cleared when the hide is done, so that the next slide can schedule its own.
    sliderDisable = false;
}

void GameRunUI::ShowCoinEffect(glm::vec3 pos) {
    // The first entry is the model for clones as well as a usable coin, so without it there is
    // nothing to show.
    if (collectCoinEffects.empty() || !collectCoinEffects.front()) return;
    const glm::vec3 at = hud_state::worldToCanvas(pos);
    SceneObject* coin = nullptr;
    // Takes the first idle coin. Entries that no longer resolve are passed over.
    for (const Ref<SceneObject>& entry : collectCoinEffects)
        if (entry && !entry->activeSelf()) {
            coin = entry.get();
            break;
        }
    if (!coin) {
        // All coins are in flight, so the list grows by one clone, which stays for reuse. It ends
        // up as long as the largest number of coins that flew at once. `model` refers to the scene
        // object and not to the list entry, so it stays valid when the list grows.
        SceneObject& model = *collectCoinEffects.front();
        coin = &clone(model, model.parent());
        collectCoinEffects.emplace_back(*coin);
    }
    coin->setActive(true);
    coin->setPosition({at.x, at.y, 0});
    SceneObject* target = _coinCollectAni.get();
    if (!target) return;
    // The coin or the counter may be gone by the time the flight ends, so the callback holds
    // references and resolves them then, instead of keeping raw pointers.
    Ref<SceneObject> flying(*coin);
    Ref<SceneObject> counter(*target);
    tween::move(flying, target->position(), collectCoinsTime).onComplete([flying, counter] {
        // Deactivating the coin is what makes it free for the next ShowCoinEffect().
        if (SceneObject* c = flying.get()) c->setActive(false);
        hud_state::play(counter.get(), kRunTopCoin);
    });
}

void GameRunUI::game_showPetRelay(CallBack_Void callback) {
    // Kept until callback_petRelay() is called by its registered name. It is not cleared after
    // use, so it remains set until the next relay replaces it.
    m_callback = std::move(callback);
    SceneObject* relay = m_animatorPet.get();
    if (!relay) return;
    relay->setActive(true);
    hud_state::play(relay, "Relay");
}

void GameRunUI::callback_petRelay() {
    if (m_callback) m_callback();
}

// Separate from callback_petRelay(), so the run can be told to go on at one moment and the relay
// object hidden at another.
void GameRunUI::callback_petRelay1() { setActive(m_animatorPet, false); }

std::optional<std::vector<int>> GameRunUI::fromUI_getDropCalls() {
    // The limit is tested before a round and not per amount: at 69 a full round of 15 is still
    // handed out. An empty result means no more drops, as opposed to a list of amounts.
    if (GameDataManager::getVali(G_DataType::红包, 2) > kMaxPlacedCalls) return std::nullopt;
    std::vector<int> amounts(kCallDrops.begin(), kCallDrops.end());
    for (int i = 0; i < kCallDropSwaps; ++i) {
        // The upper bound must be exclusive, giving indices 0 to 8 for nine amounts. Both draws
        // may hit the same index, in which case that swap changes nothing.
        const int a = Random::range(0, int(amounts.size()));
        const int b = Random::range(0, int(amounts.size()));
        std::swap(amounts[a], amounts[b]);
    }
    return amounts;
}

void GameRunUI::ShowBlankView(float time) {
    SorvikLog::Log("ShowBlankView");
    GameRunTargetUI* target = m_targetUI.get();
    if (!target) return;
    // A flash during a flash keeps the first one's picture of what was showing.
    if (!blank_) {
        // The picture has to be taken before PlayGameEndAni(), which changes what is showing.
        BlankSnapshot shot;
        // The loop below takes pointers to references, so the fishing display's object needs a
        // named reference that lives as long as the loop.
        const Ref<SceneObject> fish = m_fishUI ? Ref<SceneObject>(m_fishUI->object()) : Ref<SceneObject>();
        for (const Ref<SceneObject>* part : std::initializer_list<const Ref<SceneObject>*>{
                 &m_skillUI, &m_bossUI, &fish, &m_propUI, &m_enemyUI, &m_objectUI, &m_objectPause,
                 &m_equipmentUI, &m_animatorPet})
            if (isActive(*part)) shot.visible.push_back(*part);
        if (target->object().activeSelf()) shot.visible.emplace_back(target->object());
        shot.targetTips = isActive(target->m_objectTips);
        shot.targetTop = isActive(target->m_objectTop);
        blank_ = std::move(shot);
        // Remembers how often the display had been hidden when the flash began, for the comparison
        // in restoreAfterBlank().
        blankSerial_ = hideSerial_;
    }
    target->PlayGameEndAni();
    // The later end wins. A flash of 3 seconds at time 10 ends at 13; another of 1 second at time
    // 11 would end at 12, so the end stays 13 and the new wait is 2. A negative time counts as 0.
    blankEnd_ = std::max(blankEnd_, Time::now() + double(std::max(0.0f, time)));
    stop("restoreAfterBlank");
    start(restoreAfterBlank(float(blankEnd_ - Time::now())), "restoreAfterBlank");
}

Routine GameRunUI::restoreAfterBlank(float wait) {
    co_await seconds(wait);
    std::optional<BlankSnapshot> shot = std::move(blank_);
    // Moving from an optional leaves it holding a value, so without the reset the next flash would
    // take blank_ for a flash in progress and record no picture.
    blank_.reset();
    // After a Hide() during the wait the picture belongs to a display that has ended, possibly to
    // an earlier run, so it is thrown away.
    if (!shot || hideSerial_ != blankSerial_) co_return;
    GameRunTargetUI* target = m_targetUI.get();
    // The goal display's own object was reactivated by the flash: it follows the picture too.
    if (target) target->object().setActive(false);
    // Only parts that were showing are switched on. Those that were hidden before the flash are
    // not in the list and are left alone.
    for (const Ref<SceneObject>& part : shot->visible) setActive(part, true);
    if (target) {
        // Unlike the parts above, these two are set both ways, since the flash may have shown one
        // that was hidden.
        setActive(target->m_objectTips, shot->targetTips);
        setActive(target->m_objectTop, shot->targetTop);
    }
}

void GameRunUI::PlayBingGanAni(const std::string& temp) {
    SorvikLog::Log("PlayBingGanAni");
    if (GameRunTipsUI* tips = m_tipsUI.get()) tips->startBinGan(temp);
}

void GameRunUI::ShowGold50(SceneObject* obj) {
    SorvikLog::Log("ShowGold50");
    if (GameRunTargetUI* target = m_targetUI.get()) target->ShowGold50(obj);
}

void GameRunUI::objectShow(SceneObject* obj) {
    if (obj) obj->setActive(true);
}

void GameRunUI::objectHide(SceneObject* obj) {
    if (obj) obj->setActive(false);
}

void GameRunUI::test() {
    // Inactive children are included, so listeners on hidden parts are logged as well.
    for (ItemListener* listener : object().getComponentsInChildren<ItemListener>(Inactive::Include))
        SorvikLog::Error(listener->name());
}

// ------------------------------------------------------------ events

void GameRunUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    // Reloaded before any event is raised below, so listeners that read the shared property find
    // the new level's values.
    s_equipmentProperty().init();
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    const Item item = items->GetItem(upgrade.itemId);
    // The current role's new level sets its lives.
    std::shared_ptr<RoleAttr> role =
        RoleManager::instance().getRoleAttr(GameDataManager::getVali(G_DataType::Role_Id));
    if (role && role->itemID == item.itemId) {
        // Levels count from 1 and the life table from 0, so level 3 reads entry 2. The new maximum
        // is stored first because the refresh reads it back, and the row is then drawn full.
        GameDataManager::setVal(G_DataType::Health_Max, role->getBlood(item.Level() - 1));
        RefreshBloods(kFromHealthMax);
    }
    const std::string& tag = item.tag;
    if (tag == "backpack") {
        // Just unlocked: carried at once.
        auto backpack = BackpackManager::instance().getBackpackConfigByItemID(item.itemId);
        // Being at the minimum level marks a fresh unlock. Later upgrades skip this branch and
        // leave the player's own choice of backpack in place.
        if (backpack && GameHelper::getLevel(*backpack) == backpack->minLevel) {
            BackpackManager::instance().setCurBackpackItemID(item.itemId);
            saveLoadout();
        }
        raiseGameDataChange();
    } else if (tag == "equipment") {
        auto weapon = EquipmentManage::instance().getEquipmentByItemID(item.itemId);
        if (weapon && GameHelper::getLevel(*weapon) == weapon->minLevel) {
            // The choice is set before saveLoadout(), which writes the current selection, and the
            // event follows last so that listeners read saved values.
            EquipmentManage::instance().setCurEquipmentItemID(item.itemId);
            saveLoadout();
        }
        // Raised for every weapon upgrade, not just an unlock, since a higher level changes the
        // weapon's values too.
        raiseWeaponChange();
        if (GameRunEquipmentUI* bar =
                m_equipmentUI ? m_equipmentUI->getComponent<GameRunEquipmentUI>() : nullptr)
            bar->RefreshSwitching();
    } else if (tag == "pet") {
        // Pets have no minimum-level test: any upgrade makes that pet the current one. Roles below
        // are treated the same way.
        if (PetManager* pets = PetManager::instance.get()) pets->setCurPetItemID(item.itemId);
        saveLoadout();
        GameEvent levelUp{std::string(kPlayerLevelUp)};
        GameEventDispatcher::dispatcherEvent(nullptr, levelUp);
    } else if (tag == "role") {
        RoleManager::instance().setCurRoleID(item.itemId);
        saveLoadout();
        raiseGameDataChange();
    }
}

void GameRunUI::onPickUpPet(const EventSender&, const PickUpPetEvent&) { SorvikLog::Log("OnPickUpPetEvent"); }

void GameRunUI::onCollectionCoin(const EventSender&, const G_CollectionCoinEvent&) {}

// ------------------------------------------------------------ log only
// Traces of what the run asks of the display; they mark steps of normal play, so none is an error.

void GameRunUI::ShowCombo(int type, int rewardType, int comboTime, int num) {
    static constexpr std::array<const char*, 4> kCombo{"MeshRoom", "Hit", "Track", "Star"};
    static constexpr std::array<const char*, 2> kReward{"Coin", "Score"};
    // A type outside the table is logged as its number, so 1 gives "Hit" and 7 gives "7". The
    // range test also keeps a negative type from indexing the array.
    const std::string comboName = type >= 0 && type < 4 ? kCombo[type] : std::to_string(type);
    const std::string rewardName =
        rewardType >= 0 && rewardType < 2 ? kReward[rewardType] : std::to_string(rewardType);
    SorvikLog::Log("GameRunPanel   ComboType:" + comboName + " RewardType: " + rewardName +
                   " comboTime: " + std::to_string(comboTime) + "num: " + std::to_string(num));
}
void GameRunUI::HideCombo() { SorvikLog::Log("HideCombo"); }
void GameRunUI::switchRole() { SorvikLog::Log("switchRole"); }
void GameRunUI::ShowWaterAnima(float) { SorvikLog::Log("ShowWaterAnima"); }
void GameRunUI::ShowTargetEnemy(glm::vec3 p, int distance) {
    SorvikLog::Log(fmt::format("ShowTargetEnemy: ({:.1f}, {:.1f}, {:.1f}) {}", p.x, p.y, p.z, distance));
}
void GameRunUI::ShowTargetEnemy(int) { SorvikLog::Log("ShowTargetEnemy "); }
void GameRunUI::ShowRandomMissionAward(int) { SorvikLog::Log("ShowRandomMissionAward "); }
void GameRunUI::ShowBlackView(float) { SorvikLog::Log("ShowBlackView"); }
void GameRunUI::SetTrail(glm::vec3, int) { SorvikLog::Log("SetTrail"); }
void GameRunUI::PlayBoxAni() { SorvikLog::Log("PlayBoxAni"); }
// Unlike its neighbours this one changes the display. An empty name keeps the present icon.
void GameRunUI::SetPropInfo(const std::string& spriteName) {
    if (UiImage* icon = bufferBtnIcon.get(); icon && !spriteName.empty())
        ImageUtil::SetSprite(*icon, spriteName);
}
void GameRunUI::SetEnemyShow(bool) { SorvikLog::Log("SetEnemyShow"); }
void GameRunUI::HideProp(bool hide) {
    SorvikLog::Log(std::string("HideProp hide ") + (hide ? "True" : "False"));
}
void GameRunUI::CreateClick(glm::vec3, int, float) { SorvikLog::Log("CreateClick "); }
void GameRunUI::ClickTheItem(int) { SorvikLog::Log("ClickTheItem"); }
void GameRunUI::showEndlessTargetRed(int) { SorvikLog::Log("showEndlessTargetRed"); }
void GameRunUI::syncEndlessRed() { SorvikLog::Log("syncEndlessRed"); }
void GameRunUI::showEndlessTargetCalls(int num) {
    SorvikLog::Log("showEndlessTargetCalls " + std::to_string(num));
}
void GameRunUI::ShowEndlessTarget() { SorvikLog::Log("ShowEndlessTarget"); }
void GameRunUI::ShowUsePetSkill() { SorvikLog::Log("ShowUsePetSkill"); }
void GameRunUI::showUIPoint(int) { SorvikLog::Log("showUIPoint"); }
void GameRunUI::ShowBrokenSmoke(glm::vec3) { SorvikLog::Log("ShowBrokenSmoke"); }
void GameRunUI::SetSkillBtnvisiable(bool) { SorvikLog::Log("SetSkillBtnvisiable"); }
void GameRunUI::SetBufferBtnVisiable(bool visiable) { setActive(bufferBtn, visiable); }

void GameRunUI::OnClickBuffer() {
    // The run decides whether the prop can be used; the answer is not looked at here, and the
    // button's icon and visibility change through SetPropInfo() and SetBufferBtnVisiable().
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->inf().UseBufferProp();
}
