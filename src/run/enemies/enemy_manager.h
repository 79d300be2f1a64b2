// The run's register of living road minions, single ones and formation
// members apart, and the enemy tutorial: waves of minions the player must
// shoot, the leftmost first, while the run stands still.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Enemy;
class EnemyBase;
template <class T>
class Type;

class EnemyManager : public Component {
public:
    static void describe(Type<EnemyManager>& type);
    static inline Ref<EnemyManager> instance;

    std::vector<Ref<EnemyBase>> enemyList;        ///< living single minions
    std::vector<Ref<EnemyBase>> enemySquareList;  ///< living formation members
    std::vector<Ref<Enemy>> enemyTutorialList;
    std::vector<int> enemyTutorialCount;  ///< enemies per tutorial wave
    std::vector<bool> isEnemyTutorialFull;
    int tutorialIndex = 0;

    void AddNormalEnemy(EnemyBase& enemy);
    void RemoveNormalEnemy(EnemyBase& enemy);
    void AddSquareEnemy(EnemyBase& enemy);
    void RemoveSquareEnemy(EnemyBase& enemy);
    /// Always for a single minion; a formation only while no minion lives.
    bool CanCreateEnemy(bool isSquare);
    /// Every formation member escapes; single minions stay.
    void SetEscapeState();

    void AddTutorialEnemy(Enemy& enemy);
    /// Leaves the tutorial list; false when it was not in it.
    bool RemoveTutorialEnemy(Enemy& enemy);
    void ShowTutorial();
    void HideTutorial();
    /// The tutorial enemy farthest to the player's left, marked hurtable; null for none.
    Enemy* GetCurrentEnemy();
    bool CheckTutorialEnemyFull();
    bool CheckTutorialEnemyEmpty();
    bool CheckTutorialEnd() const { return tutorialIndex >= int(enemyTutorialCount.size()); }
    /// After a tutorial enemy left: the next wave, the next target or the tutorial's end.
    void AfterTutorialEnemyGone();

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    void prune();
};
