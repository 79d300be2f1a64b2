// What the player's shots, the skills and the bosses talk to: a shootable
// thing on the road. `EnemyBase` answers whether it can be shot, takes a hit,
// says whether it is dead and can be sent away; the road minion, the walking
// treasure box and the bosses build on it. Beside it the small records of
// what enemies drop and how tough a boss's minions are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "run/paths/movement_behaviour.h"

class Ground;
class SceneObject;
template <class T>
class Type;

/// Coins an enemy of `level` drops: a whole number from `minCount` to `maxCount`, both included.
struct EnemyLostCoin {
    static void describe(Type<EnemyLostCoin>& type);
    int level = 0;
    int minCount = 0;
    int maxCount = 0;
};

/// Hit points of one enemy id.
struct EnemyHP {
    static void describe(Type<EnemyHP>& type);
    int enemyID = 0;
    int HP = 0;
};

/// The hit points per enemy id of the minions a boss throws or calls, by boss tier.
struct EnemyAttributeBase {
    static void describe(Type<EnemyAttributeBase>& type);
    int level = 0;
    std::vector<EnemyHP> HP;
};

class EnemyBase : public MovementBehaviour {
public:
    static void describe(Type<EnemyBase>& type);

    /// Units behind the player (along its forward axis) at which a road enemy is put away.
    static constexpr float kBehindPlayer = 20;

    bool isFirstShoot = false;
    bool isSkillShoot = false;  ///< a skill has already aimed at this one

    virtual bool CanShoot() { return true; }
    virtual void OnHurt() {}
    virtual bool CheckDead() { return false; }
    virtual void SetEscapeState() {}

    /// Switches `effect` on, restarts every particle system in it and returns
    /// the longest of their durations (0 for none). Null does nothing.
    static float PlayEffect(SceneObject* effect);

    /// The entry of `table` for `level`; none (and a line in the log, once per
    /// level) when the table has no such entry, so such an enemy drops nothing.
    static std::optional<EnemyLostCoin> LostCoinFor(const std::vector<EnemyLostCoin>& table, int level);
    /// Drops the coins of `entry` one unit above `at`: pooled coins that fly to the player.
    static void DropCoins(const std::optional<EnemyLostCoin>& entry, glm::vec3 at);

    /// Puts `cursor` on the first node path of `ground` at `point`. False (and
    /// the cursor left without a piece) when the piece has no such segment.
    static bool PlaceCursor(EnemyTrackInfo& cursor, Ground* ground, TrackIndexAndOffset point);
    /// The cursor has left the laid road.
    static bool OffRoad(const std::optional<EnemyTrackInfo>& cursor);
    /// The object lies `kBehindPlayer` or more behind the player.
    bool FarBehindPlayer() const;
    /// The right axis of a rotation looking along `direction` (flattened).
    static glm::vec3 SideOf(glm::vec3 direction);
    /// Turns the object to look along `direction`; a zero direction keeps its facing.
    void Face(glm::vec3 direction);
    /// Puts every collider of the enemy on the layer "Enemy", where taps and blasts look.
    void JoinEnemyLayer();
};
