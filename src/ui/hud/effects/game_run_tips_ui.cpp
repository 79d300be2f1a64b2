/*
 * Spawns pooled popups at screen points and opens reward boxes on a model stage. Each popup is
 * copied from a template by `spawn` and handed back under that same template, by a Destroy method
 * or, for the tap effect, after a delay. Box rewards go through `openBox`, which runs a callback
 * once the box has opened; the boss versions add the items in that callback. The repeated boss's
 * box also shares its row index and reward counts with the boss display.
 */
#include "ui/hud/effects/game_run_tips_ui.h"
#include "meta/game_helper_enums.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/meta/boss_system.h"
#include "ui/result/end/game_over_shoot_ui.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/hud/fights/game_run_crit.h"
#include "ui/hud/fights/game_run_enemy_text.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_state.h"

namespace {
constexpr std::string_view kRewardsTitle = "恭喜您获得: ";
constexpr std::string_view kRestart = "Play";
}  // namespace

void GameRunTipsUI::describe(Type<GameRunTipsUI>& type) {
    type.field("m_transformParent", &GameRunTipsUI::m_transformParent);
    type.field("m_model", &GameRunTipsUI::m_model);
    type.field("m_textCoinAdd", &GameRunTipsUI::m_textCoinAdd);
    type.field("m_coinAddVec3", &GameRunTipsUI::m_coinAddVec3);
    type.field("m_coinAddTime", &GameRunTipsUI::m_coinAddTime);
    type.field("m_crit", &GameRunTipsUI::m_crit);
    type.field("m_objectClick", &GameRunTipsUI::m_objectClick);
    type.field("m_enemyText", &GameRunTipsUI::m_enemyText);
    type.field("m_animatorBossNotDamage", &GameRunTipsUI::m_animatorBossNotDamage);
    type.field("m_FTime", &GameRunTipsUI::m_FTime);
    type.field("m_vec1", &GameRunTipsUI::m_vec1);
    type.field("m_vec2", &GameRunTipsUI::m_vec2);
    type.field("m_vec3", &GameRunTipsUI::m_vec3);
    // Bound under a name that differs from the C++ one; a binding by name has to use this
    // spelling.
    type.method("PlayBingGanAni", &GameRunTipsUI::startBinGan);
    type.method("DestroyCritFlying", &GameRunTipsUI::DestroyCritFlying);
    type.method("DestroyEnemy", &GameRunTipsUI::DestroyEnemy);
    type.method("DestroyBossNotDamage", &GameRunTipsUI::DestroyBossNotDamage);
    type.method("DestroyCoinAdd", &GameRunTipsUI::DestroyCoinAdd);
}
RIPPLE_TYPE(GameRunTipsUI);

std::string GameRunTipsUI::numberText(int number) {
    return (number >= 0 ? "+" : "") + std::to_string(number);
}

// A number without a name gives an empty string, so a tip then shows only the amount, such as
// "+5".
std::string GameRunTipsUI::pickUpName(int pickup) {
    switch (pickup) {
        case 36:
            return "积分";
        case 39:
            return "金币";
        case 40:
            return "钻石";
        case 44:
            return "碎片";
        case 52:
            return "卡片";
        case 53:
            return "宝箱";
        case 57:
            return "抽奖券";
        default:
            return {};
    }
}

void GameRunTipsUI::initBufferPoor() {
    // The enemy number is not filled ahead, but releaseBufferPoor still clears its pool because
    // DestroyEnemy hands copies back to it.
    for (const TemplateRef* popup : {&m_textCoinAdd, &m_crit, &m_objectClick, &m_animatorBossNotDamage})
        if (*popup) GameHelper::initPoor(*popup, kPoolSize, false);
}

void GameRunTipsUI::releaseBufferPoor() {
    for (const TemplateRef* popup :
         {&m_textCoinAdd, &m_crit, &m_objectClick, &m_enemyText, &m_animatorBossNotDamage})
        if (*popup) GameHelper::initPoor(*popup, 0, true);
}

// `popup` must not be empty; the Show methods check that before they call.
SceneObject& GameRunTipsUI::spawn(const TemplateRef& popup, glm::vec3 screen) {
    SceneObject& copy = GameHelper::InstantiateObject(popup);
    SceneObject* parent = m_transformParent ? m_transformParent.get() : &object();
    // Read before the parent changes and written back after, so the copy keeps the local scale it
    // came with.
    const glm::vec3 scale = copy.localScale();
    copy.setParent(parent, false);
    copy.setLocalScale(scale);
    // Placed last, when parent and scale are settled, so that neither can shift the popup off the
    // converted point.
    copy.setPosition(GameRunUI::screenToDisplay(screen));
    return copy;
}

namespace {
void setLabel(SceneObject& popup, const std::string& text) {
    if (Text* label = popup.getComponentInChildren<Text>(Inactive::Include)) label->setText(text);
}
}  // namespace

void GameRunTipsUI::ShowNumberEnemy(int showNumber, glm::vec3 position) {
    if (!m_enemyText) return;
    SceneObject& popup = spawn(m_enemyText, position);
    popup.setActive(true);
    // A template without the special component still works: the number then goes to the first Text
    // found in it.
    if (GameRunEnemyText* label = popup.getComponent<GameRunEnemyText>())
        label->init(numberText(showNumber));
    else
        setLabel(popup, numberText(showNumber));
}

void GameRunTipsUI::ShowNumberFlyingCrit(int showNumber, glm::vec3 position) {
    if (!m_crit) return;
    SceneObject& popup = spawn(m_crit, position);
    if (GameRunCrit* label = popup.getComponent<GameRunCrit>())
        label->init(numberText(showNumber));
    else
        setLabel(popup, numberText(showNumber));
}

void GameRunTipsUI::ShowNumberFlying(int showNumber, glm::vec3 position) {
    if (!m_textCoinAdd) return;
    SceneObject& popup = spawn(m_textCoinAdd, position);
    setLabel(popup, numberText(showNumber));
    // A pooled copy may have played before, so its animation is started explicitly.
    hud_state::play(&popup, kRestart);
}

void GameRunTipsUI::ShowClick(glm::vec3 position) {
    if (!m_objectClick) return;
    SceneObject& popup = spawn(m_objectClick, position);
    for (ParticleSystem* particles : popup.getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->play();
        // The longest particle system decides, and the value carries over to later taps: systems
        // of 0.5 and 0.8 s keep this and every later effect for at least 0.8 s.
        m_timeClick = std::max(m_timeClick, particles->duration);
    }
    // With no particles seen so far `m_timeClick` is still -1, which the lower bound turns into no
    // delay.
    GameHelper::DestroyObject(&popup, m_objectClick, std::max(0.0f, m_timeClick));
}

void GameRunTipsUI::PlayBossNotDamage(glm::vec3 position) {
    if (!m_animatorBossNotDamage) return;
    hud_state::play(&spawn(m_animatorBossNotDamage, position), kRestart);
}

void GameRunTipsUI::startBinGan(const std::string& type_data_num) { start(PlayBinGanAni1(type_data_num)); }

// Takes the text by value because `parts` holds views into it and the routine must own what they
// point to. "1_39_5" sets `type` 1, `data` 39 and `num` 5 and shows "金币+5". Text without exactly
// three numbers changes nothing and shows no tip.
Routine GameRunTipsUI::PlayBinGanAni1(std::string text) {
    const std::vector<std::string_view> parts = text::split(text, '_');
    if (parts.size() == 3) {
        const std::optional<int> t = text::parseInt(parts[0]), d = text::parseInt(parts[1]),
                                 n = text::parseInt(parts[2]);
        if (t && d && n) {
            type = *t;
            data = *d;
            num = *n;
            if (UIManager* manager = UIManager::instance.get())
                manager->ShowAlertTip(pickUpName(data) + "+" + std::to_string(num), 0, m_FTime, m_vec1,
                                      m_vec2, m_vec3);
            // The range check protects only the stored value; a number outside the slots still
            // gets its tip.
            if (data >= 0 && data < GameDataManager::kSlots) GameDataManager::addVal(G_DataType(data), num);
        }
    }
    // The only co_await here, and what makes this function a coroutine.
    co_await nextFrame();
}

// `opened` may run before this returns, when there is no stage, or much later, when the animation
// ends. Callbacks therefore capture their rewards by value, since the caller's map may be gone by
// then.
void GameRunTipsUI::openBox(std::function<void()> opened) {
    UIModelHelper* slot = m_model.get();
    if (!slot) {
        opened();
        return;
    }
    slot->init(static_cast<int>(ItemIDCustom::Package), false);
    Ref<UIModelHelper> stage = slot;
    slot->PlayTreasureAnimation(
        [stage, opened] {
            // An empty item takes the box off the stage before the rewards are handled. `opened`
            // runs even if the stage has been destroyed meanwhile.
            if (UIModelHelper* s = stage.get()) s->init(Item(), false);
            opened();
        },
        true, true);
}

// Only announces the rewards: no amount is added here, unlike in the boss versions. An empty map
// still opens the box, but shows no tip.
void GameRunTipsUI::PlayNPCBoxAnimation(const std::map<PickUpType, int>& dict) {
    std::map<PickUpType, int> rewards = dict;
    openBox([rewards] {
        if (rewards.empty()) return;
        std::string tip(kRewardsTitle);
        for (const auto& [pickup, count] : rewards)
            tip += pickUpName(static_cast<int>(pickup)) + "X" + std::to_string(count) + "\n";
        if (UIManager* manager = UIManager::instance.get()) manager->showAlertTip(tip);
    });
}

void GameRunTipsUI::PlayBossBoxAnimation(const std::map<int, int>& dict) {
    if (dict.empty()) {
        openBox([] {});
        return;
    }
    std::map<int, int> rewards = dict;
    openBox([rewards] {
        // Looked up when the box opens, not when it is requested. Without an item manager the tip
        // shows plain ids and nothing is added.
        ItemManager* items = ItemManager::instance.get();
        std::string tip(kRewardsTitle);
        for (const auto& [id, count] : rewards) {
            tip +=
                (items ? items->GetItem(id).name : std::to_string(id)) + "X" + std::to_string(count) + "\n";
            if (items) items->AddItem(id, count);
        }
        if (UIManager* manager = UIManager::instance.get()) manager->showAlertTip(tip);
    });
}

// Returns a reference to the boss display's own list, so changes made through it are seen there.
std::vector<std::vector<std::pair<int, int>>>& GameRunTipsUI::m_bossCount() {
    return GameRunBossUI::s_bossCount;
}

// The repeated boss's box: the rewards of boss row `s_bossIndex` mod 4, paid when it
// opens and added into that slot of the shooting result's counts.
void GameRunTipsUI::PlayBossBoxAnimation() {
    // The slot is counted over the four boss slots first, whatever the table's length.
    const int slotIndex = GameRunBossUI::s_bossIndex % GameOverShootUI::kRows;
    // Copied now and captured by value, so the callback pays this row even if another box is
    // requested during the animation.
    const std::vector<Item> rewards = BossSystem::instance().getRewardItem(slotIndex);
    const size_t slot = static_cast<size_t>(slotIndex);
    // Advanced at the request, not at the opening, so two overlapping boxes get different rows.
    // With four rows, index 5 gives slot 1 and the next box slot 2.
    ++GameRunBossUI::s_bossIndex;
    openBox([rewards, slot] {
        ItemManager* items = ItemManager::instance.get();
        std::string tip(kRewardsTitle);
        std::vector<std::pair<int, int>> got;
        for (const Item& reward : rewards) {
            const std::string name =
                items ? items->GetItem(reward.itemId).name : std::to_string(reward.itemId);
            tip += name + "X" + std::to_string(reward.Count()) + "\n";
            got.emplace_back(reward.itemId, reward.Count());
            if (items) items->AddItem(reward.itemId, reward.Count());
        }
        if (UIManager* manager = UIManager::instance.get()) manager->showAlertTip(tip);
        auto& counts = m_bossCount();
        // A slot not in the list yet is appended at the end, which is index `slot` when the list
        // holds exactly `slot` rows.
        if (slot >= counts.size()) {
            counts.push_back(std::move(got));
            return;
        }
        for (const auto& [id, count] : got) {
            // Later rounds merge by item id: a slot holding 2 of an item that gets 3 more holds 5,
            // and an id new to the slot is added as its own entry.
            auto same = std::find_if(counts[slot].begin(), counts[slot].end(),
                                     [id = id](const auto& held) { return held.first == id; });
            if (same != counts[slot].end())
                same->second += count;
            else
                counts[slot].emplace_back(id, count);
        }
    });
}

void GameRunTipsUI::DestroyCritFlying(SceneObject* tf) {
    // The template is the pool's key, so it must be the one the copy was made from.
    if (tf) GameHelper::DestroyObject(tf, m_crit);
}

void GameRunTipsUI::DestroyEnemy(SceneObject* tf) {
    if (tf) GameHelper::DestroyObject(tf, m_enemyText);
}

void GameRunTipsUI::DestroyBossNotDamage(SceneObject* obj) {
    if (obj) GameHelper::DestroyObject(obj, m_animatorBossNotDamage);
}

// Unlike the other Destroy methods, this one first moves the popup by `m_coinAddVec3` from where
// it stands, 80 units up in 0.5 s by default, and hands it back on arrival.
void GameRunTipsUI::DestroyCoinAdd(SceneObject* tf) {
    if (!tf) return;
    Ref<SceneObject> popup(*tf);
    // Copied so the callback does not need this component, which may be gone before the move ends.
    const TemplateRef key = m_textCoinAdd;
    tween::moveLocal(popup, tf->localPosition() + m_coinAddVec3, m_coinAddTime).onComplete([popup, key] {
        if (SceneObject* p = popup.get()) GameHelper::DestroyObject(p, key);
    });
}
