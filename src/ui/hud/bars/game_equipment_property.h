// The run's weapon statistics, shared by the run display and the player who
// shoots with them: one object for the life of the game.
#pragma once

class Game_EquipmentProperty {
public:
    float attack = 100;
    float attackDistance = 100;  ///< Range, road units.
    float attackSpeed = 150;
    float critAdd = 0.2f;  ///< Critical bonus, a share.
    int bulletType = 1;    ///< Bullet kind of the weapon; 0 without one.
    int bulletNumber = 0;  ///< Bullets per shot.

    /// Recomputes every field from the bonuses and the current weapon.
    void init();
    /// Gives a player without a weapon the first one, then asks the player to re-read.
    void initFreeWeapon();
};
