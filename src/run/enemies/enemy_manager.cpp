/*
 * Keeps the lists of living road enemies and steps the enemy tutorial through its waves. Entries
 * are weak in effect: a destroyed enemy leaves an empty reference, which `prune` drops before the
 * lists are judged or walked. A tutorial wave passes through two checks in order:
 * `CheckTutorialEnemyFull` must see the wave complete before `CheckTutorialEnemyEmpty` can end it
 * and raise `tutorialIndex`. `AfterTutorialEnemyGone` ties that to the HUD marker, the player's
 * run and the level's tutorial flag.
 */
#include "run/enemies/enemy_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/enemy.h"
#include "run/enemies/enemy_road.h"
#include "ui/hud/fights/game_run_enemy_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {
// Drops empty references along with every entry for `item`, so a duplicate cannot survive a
// removal.
template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == &item; });
}

// Null while the HUD, its enemy part or the component on that part is absent; callers then skip
// the display.
GameRunEnemyUI* enemyDisplay() {
    GameRunUI* hud = GameRunUI::instance.get();
    SceneObject* part = hud ? hud->m_enemyUI.get() : nullptr;
    return part ? part->getComponent<GameRunEnemyUI>() : nullptr;
}
}  // namespace

void EnemyManager::describe(Type<EnemyManager>& type) {
    type.field("enemyTutorialCount", &EnemyManager::enemyTutorialCount);
    type.method("SetEscapeState", &EnemyManager::SetEscapeState);
}
RIPPLE_TYPE(EnemyManager);

void EnemyManager::onCreated() {
    instance = this;
    isEnemyTutorialFull.assign(enemyTutorialCount.size(), false);
}

void EnemyManager::onDestroyed() {
    // A manager created later has already taken over `instance`, and the old one's destruction
    // must not clear it.
    if (instance == this) instance.reset();
}

void EnemyManager::prune() {
    std::erase_if(enemyList, [](const Ref<EnemyBase>& e) { return !e; });
    std::erase_if(enemySquareList, [](const Ref<EnemyBase>& e) { return !e; });
    std::erase_if(enemyTutorialList, [](const Ref<Enemy>& e) { return !e; });
}

void EnemyManager::AddNormalEnemy(EnemyBase& enemy) { enemyList.emplace_back(&enemy); }
void EnemyManager::RemoveNormalEnemy(EnemyBase& enemy) { removeFrom(enemyList, enemy); }
void EnemyManager::AddSquareEnemy(EnemyBase& enemy) { enemySquareList.emplace_back(&enemy); }
void EnemyManager::RemoveSquareEnemy(EnemyBase& enemy) { removeFrom(enemySquareList, enemy); }

// Pruning comes first because an enemy destroyed without being removed would otherwise keep
// blocking formations.
bool EnemyManager::CanCreateEnemy(bool isSquare) {
    prune();
    return !isSquare || (enemyList.empty() && enemySquareList.empty());
}

void EnemyManager::SetEscapeState() {
    prune();
    // Escaping changes no list, but a member's hook may: walk a copy.
    const std::vector<Ref<EnemyBase>> members = enemySquareList;
    // Each reference is looked up again at its turn, since the hook of an earlier member may have
    // destroyed a later one.
    for (const Ref<EnemyBase>& entry : members)
        if (EnemyBase* enemy = entry.get()) enemy->SetEscapeState();
}

// Removing first keeps an enemy from counting twice towards its wave's size.
void EnemyManager::AddTutorialEnemy(Enemy& enemy) {
    removeFrom(enemyTutorialList, enemy);
    enemyTutorialList.emplace_back(&enemy);
}

bool EnemyManager::RemoveTutorialEnemy(Enemy& enemy) {
    const size_t before = enemyTutorialList.size();
    // Empty references stay here on purpose: the size comparison below would otherwise report a
    // removal when only dead entries went.
    std::erase_if(enemyTutorialList, [&](const Ref<Enemy>& e) { return e.get() == &enemy; });
    return enemyTutorialList.size() != before;
}

// The target is chosen before the display is tested, so it becomes hurtable even without a HUD.
// The marker gets the screen point of this moment only.
void EnemyManager::ShowTutorial() {
    Enemy* target = GetCurrentEnemy();
    GameRunEnemyUI* display = enemyDisplay();
    if (!target || !display) return;
    display->Show({enemy_road::screenPoint(target->object().position())});
}

void EnemyManager::HideTutorial() {
    if (GameRunEnemyUI* display = enemyDisplay()) display->Hide();
}

Enemy* EnemyManager::GetCurrentEnemy() {
    prune();
    const PlayerControl* player = PlayerControl::Instance();
    Enemy* best = nullptr;
    float bestOffset = 0;
    for (const Ref<Enemy>& entry : enemyTutorialList) {
        Enemy* enemy = entry.get();
        // Signed distance along the player's right axis, negative to the left: of enemies at -3, 0
        // and 3 the one at -3 wins. Without a player all offsets are 0 and the first entry is
        // kept.
        const float offset = player ? glm::dot(player->object().right(),
                                               enemy->object().position() - player->object().position())
                                    : 0;
        if (!best || offset < bestOffset) best = enemy, bestOffset = offset;
    }
    if (best) best->canUseTutorial = true;
    return best;
}

bool EnemyManager::CheckTutorialEnemyFull() {
    if (tutorialIndex < 0 || tutorialIndex >= int(enemyTutorialCount.size())) return false;
    if (isEnemyTutorialFull.size() < enemyTutorialCount.size())
        isEnemyTutorialFull.resize(enemyTutorialCount.size(), false);
    // The flag latches. With a count of 2 it is set once two enemies are listed and stays set as
    // they leave, which tells a beaten wave from one that has not filled yet.
    if (int(enemyTutorialList.size()) >= enemyTutorialCount[size_t(tutorialIndex)])
        isEnemyTutorialFull[size_t(tutorialIndex)] = true;
    return isEnemyTutorialFull[size_t(tutorialIndex)];
}

bool EnemyManager::CheckTutorialEnemyEmpty() {
    prune();
    if (tutorialIndex < 0 || tutorialIndex >= int(isEnemyTutorialFull.size())) return false;
    // Moving the index on makes a second call for the same wave return false, so a wave ends just
    // once.
    if (isEnemyTutorialFull[size_t(tutorialIndex)] && enemyTutorialList.empty()) {
        ++tutorialIndex;
        return true;
    }
    return false;
}

void EnemyManager::AfterTutorialEnemyGone() {
    HideTutorial();
    // When the wave is not over, the marker moves to the next leftmost enemy; with none listed it
    // stays hidden.
    if (CheckTutorialEnemyEmpty()) {
        if (PlayerControl* player = PlayerControl::Instance()) player->RestRun();
    } else {
        ShowTutorial();
    }
    // Tested after the index may have moved: with counts {2, 3}, beating the second wave makes it
    // 2, which equals the list's size and ends the tutorial.
    if (CheckTutorialEnd()) {
        // The tutorial's own test reads the level: only the level's flag needs clearing.
        if (LevelModelManager* level = LevelModelManager::Instance.get()) level->isEnemyTutorial = false;
    }
}
