// The rival manager's level course: the end of the catch rival's taunt, what
// a level's end clears, and the shot rule beside the race's own.
#include <set>
#include <vector>

#include "../core/run_fixture.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_control.h"
#include "run/skills/bodies/ships_control.h"

namespace {

// Fixture with a level and a rival manager. The level instance and the money table are global and
// outlive a test, so the destructor clears both.
struct CharacterManagerTest : RunTest {
    CharacterManagerTest() {
        goal = &SceneObject::create("Level").addComponent<LevelModelManager>();
        LevelModelManager::Instance = goal;
    }
    ~CharacterManagerTest() override {
        LevelModelManager::Instance.reset();
        // Key 0 is the player's money; 2, 3 and 4 are the rivals' in the shot test.
        for (int key : {0, 2, 3, 4}) GameDataManager::setVal(G_DataType::红包, key, 0);
    }
    /// A rival in the race with `money` under its key.
    CharacterControl& racer(int rewardId, int money) {
        CharacterControl& r = SceneObject::create("Rival").addComponent<CharacterControl>();
        r.rewardId = rewardId;
        GameDataManager::setVal(G_DataType::红包, rewardId, money);
        return r;
    }
    // A shot is recognised by the missile left in the racer's buffInfo, so that field must be
    // emptied before each draw or an earlier shot would count again.
    static bool fired(const CharacterControl& r) {
        const auto& held = r.characterData.buffInfo;
        return held && held->type == BuffPropType::跟踪导弹;
    }
    CharacterManager& rivals = SceneObject::create("CharacterManager").addComponent<CharacterManager>();
    LevelModelManager* goal = nullptr;
};

}  // namespace

TEST_F(CharacterManagerTest, TheTauntsEndStartsTheGoalAndResetsTheRunDistanceWhenAsked) {
    for (bool reset : {true, false}) {
        DynamicData::setRunDistance(240);
        // Put back on each pass, as the pass before has already started the level.
        goal->isLevelStart = false;
        rivals.endNpcScoff(reset);
        EXPECT_TRUE(goal->isLevelStart);
        EXPECT_FLOAT_EQ(DynamicData::RunDistance(), reset ? 0 : 240) << reset;
    }
}

TEST_F(CharacterManagerTest, ACatchLevelsEndDestroysOnlyARivalWhoseAssemblyHoldsRoleZero) {
    goal->type = LevelType::CatchNPC;
    struct Case {
        bool assembly;
        int playerId;
        bool destroyed;
    };
    // Only an assembly with role 0 lets the rival go. In the last case the rival has no
    // ShipsControl at all, so its 0 is never set anywhere and the rival must stay.
    for (const Case& c :
         {Case{true, 0, true}, Case{true, 2, false}, Case{true, -1, false}, Case{false, 0, false}}) {
        NPCControl& rival = SceneObject::create("Rival").addComponent<NPCControl>();
        if (c.assembly)
            SceneObject::create("Ships", &rival.object()).addComponent<ShipsControl>().playerId = c.playerId;
        rivals.npcObj = &rival.object();
        rivals.npcControl = &rival;
        // Every pass needs a new label, because clearNpc removes the player's label in each case.
        control->rankLabel = &SceneObject::create("Label", player);
        rivals.clearNpc();
        // The step lets the destruction finish before the references are looked at.
        world.step();
        EXPECT_EQ(!rivals.npcControl, c.destroyed) << c.assembly << " " << c.playerId;
        EXPECT_FALSE(control->rankLabel) << "the player's label goes whatever the rival";
        // A rival that was spared is removed at once, so that the next case starts without it.
        if (NPCControl* kept = rivals.npcControl.get()) destroyImmediate(kept->object());
    }
}

TEST_F(CharacterManagerTest, TheOtherShotRuleFiresFromARivalBehindTheFirstRacerWithMoney) {
    struct Case {
        std::vector<int> money;     ///< per rank: rival, player, rival, rival
        std::set<size_t> shooters;  ///< the ranks that may fire
    };
    // In the first case rank 1, the player, is the first with money, so ranks 2 and 3 may fire. In
    // the second it is rank 0, yet rank 1 stays out because it is the player. In the last one only
    // the hindmost has money and nobody is behind it.
    for (const Case& c : {Case{{0, 5, 0, 3}, {2, 3}}, Case{{4, 0, 0, 0}, {2, 3}}, Case{{0, 0, 0, 0}, {}},
                          Case{{0, 0, 0, 7}, {}}}) {
        std::vector<CharacterControl*> order = {&racer(2, c.money[0]), control, &racer(3, c.money[2]),
                                                &racer(4, c.money[3])};
        GameDataManager::setVal(G_DataType::红包, 0, c.money[1]);
        // The list is filled in rank order, so an index in it is the rank that `shooters` speaks
        // of.
        rivals.characters.clear();
        for (CharacterControl* r : order) rivals.characters.emplace_back(r);
        std::set<size_t> seen;
        // One call shows at most some of those allowed to fire, so the shooters of forty draws are
        // gathered and compared as a set.
        for (int draw = 0; draw < 40; ++draw) {
            for (CharacterControl* r : order) r->characterData.buffInfo.reset();
            rivals.OtherShotBombItem();
            for (size_t i = 0; i < order.size(); ++i)
                if (fired(*order[i])) seen.insert(i);
        }
        EXPECT_EQ(seen, c.shooters) << "money " << c.money[0] << c.money[1] << c.money[2] << c.money[3];
        for (CharacterControl* r : order)
            if (r != control) destroyImmediate(r->object());
    }
}
