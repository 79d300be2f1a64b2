// The rivals of a level. In a catch level one rival shows up ahead of the
// player once the run has covered a set distance, taunts and runs off; the
// goal is to overtake it. In a race three rivals start beside the player and
// every racer is ranked each tenth of a second. The same manager decides
// which buff a racer gets from a buff prop and carries out every buff's
// effect (missile, shield, peel, accelerator, bubble, UFO), and in a
// red-packet race moves money between racers and has rivals fire at the
// richest. It removes the rivals at the end of the level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/obstacles/race/buff_prop_config.h"
#include "run/rivals/reward_item.h"

class CharacterControl;
class Material;
class NPCControl;
class NpcLevelInfo;
class PlayerControl;
struct BuffPropInfo;
template <class T>
class Type;

class CharacterManager : public Component {
public:
    static void describe(Type<CharacterManager>& type);

    /// Rivals of a race, always this many slots.
    static constexpr int kRivalSlots = 3;
    /// Race rivals start this far ahead of the player, units.
    static constexpr float kStartLead = 5;
    /// The physics layer of a race's rivals, whose bodies do not meet one another.
    static constexpr const char* kRacerLayer = "Racer";
    /// Seconds between rank updates.
    static constexpr float kRankStep = 0.1f;
    /// Ground probes start this far above a point and reach this far down.
    static constexpr float kGroundProbeHeight = 100, kGroundProbeLength = 1000;
    /// A racer's label stands this high above it.
    static constexpr float kLabelHeight = 3.4f;
    /// A rival's bubble suds show only while the rival is more than this far ahead of the player.
    static constexpr float kLabelHideLead = 0.5f;

    /// The scene's manager: the one created last, else the one on "Managers/CharacterManager".
    static CharacterManager* Instance();
    /// The ground below `point` (from `kGroundProbeHeight` above it); nothing off the road.
    static std::optional<glm::vec3> groundBelow(glm::vec3 point);

    TemplateRef NPCPrefab;
    float NPCshowDistance = 200;
    std::vector<BuffPropConfig> buffPropConfigs;
    TemplateRef buffPropBombPrefab, buffPropShildPrefab, buffPropBananaPrefab, buffPropBigPopPrefab,
        buffPropUFOPrefab, buffPropSeekHitedBombPrefab, buffPropPophhitedPrefab, buffPropHitMarkPrefab;
    /// Racers of a race, in rank order after each update (index 0 leads).
    std::vector<Ref<CharacterControl>> characters;
    Ref<SceneObject> npcObj;
    Ref<NPCControl> npcControl;
    Ref<NpcLevelInfo> catachNPCLevelInfo;
    bool isNpcScoffed = false;
    bool isShow = false;
    std::vector<Ref<NpcLevelInfo>> levelInfos;
    Ref<PlayerControl> playerCtl;
    /// The suds over racers caught in a bubble, with their racers: hidden once the player passes.
    std::vector<std::pair<Ref<SceneObject>, Ref<CharacterControl>>> popHits;
    /// Tints given to the buff props' material in turn (the props' models have no textures).
    std::vector<glm::vec4> propTextures;
    bool isUpdate = false;
    std::vector<std::vector<int>> uiRankInfo;
    bool isNpcSeekerBomb = false;
    float updateRankStep = 0;
    float curShotTime = 0, maxShotTime = 0;
    std::optional<RewardShotItemInfo> shotInfo;
    glm::vec3 pos{0};
    double lastChangeTime = 0;

    // Set-up and the level's course.
    void Init(NpcLevelInfo* levelInfo);
    void Init(const std::vector<NpcLevelInfo*>& levelInfo);
    void Logic();
    /// The taunt is over: the run distance goes back to 0 when `isResetRundis`, and the level
    /// goal starts counting.
    void endNpcScoff(bool isResetRundis);
    void clearNpc();
    void clearAllNpc();
    std::vector<std::vector<int>> getUIRankInfo() const { return uiRankInfo; }
    int getCharacterRank() const { return 0; }
    /// The player's place in the race; 1 when no race runs.
    int getPlayerRank() const;
    void checkCharacterRank();
    /// Whether the player has passed the racer, which then runs between the player and the camera.
    bool passed(const CharacterControl& racer) const;
    void update() { checkCharacterRank(); }
    /// A race's start shown before it runs: the labels, a jump of every racer and its run equipment.
    void characterStartRun();
    /// A label over every racer (not the player in a red-packet race): the money label in a
    /// red-packet race, else the rank label; green over the player, red over a rival.
    void createCharacterRankLabel();
    /// Every racer strikes its role's choice pose, rivals in the equipment the screens show.
    void PlayNPCSelectAni();
    /// What the player's model is sent for its choice pose: role number, no gun, no bag, variant −1.
    static std::string playerSelectText(int roleIndex);

    // Buffs and money between racers.
    void characterGotBuffProp(CharacterControl* character, std::shared_ptr<BuffPropInfo> info, bool isReward,
                              const std::string& money);
    const BuffPropConfig* getConfigById(int id) const;
    std::string getPropSpriteName(int id) const;
    void changePropTexture(Material& mat);
    void shotSeekerBomb(std::shared_ptr<BuffPropInfo> info);
    void useBuffShild(std::shared_ptr<BuffPropInfo> info);
    void throwBananaBuff(std::shared_ptr<BuffPropInfo> info);
    void useAccBuff(std::shared_ptr<BuffPropInfo> info);
    void throwBigPopBuff(std::shared_ptr<BuffPropInfo> info);
    void throwUFO(std::shared_ptr<BuffPropInfo> info);
    void seekerBombHitCharacter(std::shared_ptr<BuffPropInfo> info);
    void bigPopHitCharacter(std::shared_ptr<BuffPropInfo> info);
    void bananaTriggerCharacter(std::shared_ptr<BuffPropInfo> info);
    void UFOHitCharacter(std::shared_ptr<BuffPropInfo> info);
    CharacterControl* GetCharacterReward(int rank) const;
    /// A shot rule beside the one the race uses: a rival drawn uniformly from those ranked behind
    /// the first racer with money fires a seeker bomb.
    void OtherShotBombItem();
    std::shared_ptr<BuffPropInfo> resetSeekerTarget(std::shared_ptr<BuffPropInfo> info) const;
    /// The racer ranked just ahead of `rank`; null for the leader.
    CharacterControl* racerAhead(int rank) const;
    /// A racer's money: its key of game value 55.
    static int moneyOf(const CharacterControl& racer);

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;

private:
    void createCharacters();
    Routine createOnRoad();
    void SortCharactersReward();
    void NpcShotLogic();
    int GetMaxMoneyCharacter(int& money) const;
    bool CheckMaxMoneyGreaterThan0(int from, int to) const;
    Routine doUseBuffShield(std::shared_ptr<BuffPropInfo> info);
    Routine doUFO(std::shared_ptr<BuffPropInfo> info);
    static inline Ref<CharacterManager> instance_;
};
