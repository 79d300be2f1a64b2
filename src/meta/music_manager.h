// The one audio component: background music, interface sounds, run sounds
// and collection sounds, and the game's single sound switch. It lives on an
// object of the first scene, survives scene loads and is reached through
// `instance`. Every clip and list is set in the scene.
//
// Outputs: the music source (the first AudioSource on this object; music,
// run sounds and jingles), the interface source (the AudioSource on the panel
// manager's object; clicks and most effects), the coin source (set in the
// scene; coins with rising pitch) and the big-wheel source.
//
// With the switch off nothing new plays (bar the operations marked "whatever
// the switch") and the sources sit at volume 0; what was playing keeps
// running silently. The switch is on at every launch.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class AudioSource;
template <class T>
class Type;

/// How many coins must sound before the next pitch step while this entry is current.
struct AddCoinPitchConfig {
    static void describe(Type<AddCoinPitchConfig>& type);
    int changyPitchByCoinNum = 1;
};

/// A dip of the music: down to `volume` over `outTime` seconds, back to 1 over `inTime`.
struct FadeVolume {
    FadeVolume(float out, float in, float level) : volume(level), outTime(out), inTime(in) {}
    float volume;
    float outTime;
    float inTime;
};

/// One clip per skin of a role.
struct SelectRoleSound {
    static void describe(Type<SelectRoleSound>& type);
    std::vector<AssetPath> selectSound;
};

enum class MusicType : int {
    StartGame = 0,
    ScrollLeft = 1,
    ScrollRight = 2,
    ScrollUp = 3,
    ScrollDown = 4,
    Hurt = 5,
    GiftBag = 6,
    Resurrect = 7,
    Die = 8,
    Upgrade = 9,
    UpgradeMax = 10,
    EnterRainbow = 11,
};
void describe(Enum<MusicType>& e);

class MusicManager : public Component {
public:
    static void describe(Type<MusicManager>& type);

    static inline Ref<MusicManager> instance;
    using Clip = AssetPath;
    using Clips = std::vector<AssetPath>;

    // Coin pitch.
    Ref<AudioSource> coinAudioScource;
    Clip coin;
    float coinAudioControlTime = 0;  ///< real seconds after the last step at which the pitch falls back
    float addPitchByCoinAudio = 0;
    float MaxPitchByCoinAudio = 1;
    std::vector<AddCoinPitchConfig> addCoinChangePitchList;  ///< at least one entry
    int changePitchByCoinIndex = 0;
    int coinAudioPlayTimes = 0;
    float coinAudioTime = 0;  ///< real seconds of the last reset or step

    Clip bomb, slogan, BGM, MenuBGM, SharkOutoffWater, rideShark, scrollLeft, scrollRight, scrollUp,
        scrollDown, duck, SpringboardStart, SpringboardEnd, Alert, startGame1;
    Clips hurt, fly;  ///< by role
    Clip giftBag;
    Clips resurrect, die, upgrade, unlock;
    Clip m_uiSeareport, m_uiStartBtn, m_buildBtn, m_uiRelive, m_uiRewardOpen;
    Clips m_uiItemGet;
    Clip m_uiRoleBuyAndOpen, m_uiScoreAddScale, m_uiLoadingAppear, m_uiTreasureBoxDown, m_uiTreasureBoxOpen,
        m_uiLuckGround, m_uiSettle, m_uiGuanDao, m_uiPanelOpen, m_uiPanelclose, m_uiShopOpen;
    Clips equipmentUpgrade, equipmentUnlock, equipmentSelect, backpackUpgrade, backpackUnlock, backpackSelect,
        companionUpgrade, companionUnlock, companionSelect, speak;
    Clip gameShipUnpgrade;
    Clips skillAudio;
    Clip petJump, enterRainbow, downloadPet, collection, fishSuccess;
    Clips petSelect, petUpgrade, petUnlock, riderIdles, riderUpgrade, riderNoBuy, riderNoUpgrade, roleEnter;
    Clip roleGiftClip, petGiftClip, riderGiftCliip, buttonClick, backButtonClick, gameoverClip,
        changePageClip, getRewardClip;
    bool isMusic = true;  ///< the switch
    std::vector<SelectRoleSound> roles;
    Ref<AudioSource> uiAduio, uiBigWheelAudio, skillAduio;
    Clip curBGM, shiftSound, slideSound;
    Clips winResult, defaultResult, jumpSound;  ///< by role
    Clip CGSound;
    Clips BigWheelAudios;
    Clip clipXASkin, clipZLXSkin, clipDropCalls, clipMenuStart, fishCoin;
    Clips enemyEnter;
    Clip GameFail, GameGroundBomd, GameShootFly, GameShootEnemy, GameAshcan, GameSnivel, GameBullet, bossTips,
        shipUpgradeButton, PackageRole, PackagePet, PackageCompanion, treasureBox, BossDie;

    // Switch, volume, pause (whatever the switch).
    bool IsMusicOn() const { return isMusic; }
    void Toogle();
    void TurnVolumeOn();
    void TurnVolumeOff();
    void TurnOn() { isMusic = true; }
    void TurnOff() { isMusic = false; }
    void Pause();
    void Resume();

    // Music.
    void PlayMenuBGM();
    bool isMenuBGM();
    void PlayBGM1();
    void PlayBGM();
    void PauseBGM();
    void StopBGM();
    void FadeOffAndIn(float outTime, float inTime, float volume);
    Routine PlaySlogenDelay(float duration);

    // Interface sounds.
    void PlayButtonClick();
    void PlayBackButtonClick();
    void Play(const Clip& clip);
    void PlayGameOver() { Play(gameoverClip); }
    void PlayGetReward() { Play(getRewardClip); }
    void PlayChangePage() { Play(changePageClip); }
    void PlayCGSound() { Play(CGSound); }
    void PlaySlogen();
    void StopUIAudio();
    void PlayBigWheelAudio(const Clip& clip);

    // Single clips.
    void PlayAlert();
    void PlayGameShipUpgrade();
    void PlayFail() { Play(GameFail); }
    void PlayFishCoin() { Play(fishCoin); }
    void PlayFishSuccess();
    void PlayDropCalls();
    void PlayMenuStart() { Play(clipMenuStart); }
    void PlayXASkin() { Play(clipXASkin); }
    void PlayZLXSkin() { Play(clipZLXSkin); }
    void PlayGroundBomd() { Play(GameGroundBomd); }
    void PlayShootFly() { Play(GameShootFly); }
    void PlayShootEnemy() { Play(GameShootEnemy); }
    void PlayAshcan() { Play(GameAshcan); }
    void PlaySnivel() { Play(GameSnivel); }
    void PlayBullet() { Play(GameBullet); }
    void PlayPackageRole() { stopThenUi(PackageRole); }
    void PlayPackagePet() { stopThenUi(PackagePet); }
    void PlayPackageCompanon() { stopThenUi(PackageCompanion); }
    void PlayTreasureBoxEffect() { stopThenUi(treasureBox); }
    void PlayDownloadPet();
    void PlayRideShark();
    void PlayGiftBag();
    void PlayEnterRainbow();
    void PlayShipUpgrade();
    void PlayBomb() { musicUnchecked(bomb); }
    void PlayDuck() { musicUnchecked(duck); }
    void PlayCollection() { musicUnchecked(collection); }
    void PlaySharkOutoffWater() { musicUnchecked(SharkOutoffWater); }
    void PlaySpringboardStart() { musicUnchecked(SpringboardStart); }
    void PlaySpringboardEnd() { musicUnchecked(SpringboardEnd); }
    void PlayShift() { musicUnchecked(shiftSound); }
    void PlaySlide() { musicUnchecked(slideSound); }
    void PlayJumpPet() { musicChecked(petJump); }
    void PlayBossTips() { musicChecked(bossTips); }
    void PlayBossDie() { musicChecked(BossDie); }
    void PlayRoleGift();

    // Run sounds by role.
    void PlayHurt() { musicChecked(byRole(hurt)); }
    void PlayFly() { musicChecked(byRole(fly)); }
    void PlayJump() { musicChecked(byRole(jumpSound)); }
    void PlayDie() { musicChecked(byRole(die)); }
    void PlayResurrect();
    void PlayWin();
    void PlayDefalt();
    void PlayerSound(MusicType type);

    // Sounds by item.
    void PlayRoleUnlock(int role) { stopThenUi(family(unlock, role, 100)); }
    void PlayUpgradeRole(int roleId) { stopThenUi(family(upgrade, roleId, -1)); }
    void PlayEquipmentUnlock(int equipID) { stopThenUi(family(equipmentUnlock, equipID, kEquip)); }
    void PlayEquipmentUpgrade(int quipID) { stopThenUi(family(equipmentUpgrade, quipID, kEquip)); }
    void PlayEquipmentSelect(int equipID) { stopThenUi(family(equipmentSelect, equipID, kEquip)); }
    void PlayBackpackUnlock(int backpackID) { stopThenUi(family(backpackUnlock, backpackID, kBackpack)); }
    void PlayBackpackUpgrade(int backpackID) { stopThenUi(family(backpackUpgrade, backpackID, kBackpack)); }
    void PlayBackpackSelect(int backpackID) { stopThenUi(family(backpackSelect, backpackID, kBackpack)); }
    void PlayCompanionUnlock(int companionID) {
        stopThenUi(family(companionUnlock, companionID, kCompanion));
    }
    void PlayCompanionUpgrade(int companionID) {
        stopThenUi(family(companionUpgrade, companionID, kCompanion));
    }
    void PlayCompanionSelect(int companionID) {
        stopThenUi(family(companionSelect, companionID, kCompanion));
    }
    void PlayPetUnlock(int petID) { stopThenUi(family(petUnlock, petID, kPet)); }
    void PlaySelectPet(int petId) { stopThenUi(family(petSelect, petId, kPet)); }
    void PlayUpgradePet(int petId);
    void PlaySkillSound(int skillID);
    void PlaySpeak(int id);
    void PlayRoleEnter(int roleId);
    void PlayEnemyEnterByIndex(int index);
    void PlayerRoleSound(int roleId, int skinId);

    // Jingles that replace the music.
    void PlayPetGift() { jingle(petGiftClip, "缺少宠物大礼包音效"); }
    void PlayRiderGift() { jingle(riderGiftCliip, "缺少坐骑大礼包音效"); }
    void PlayUpgradeRider(int riderId);
    void PlaySelectRider(int riderId);

    // Coins.
    void PlayCoin();
    void PlayCoin(glm::vec3 pos);
    /// A temporary "One shot audio" object at `position`, gone after the clip.
    static void PlayAudioClip(const Clip& clip, glm::vec3 position, float volume);

    void PlayerScrollLeft();
    void PlayerScrollRight();
    void PlayerScrollUp();
    void PlayerScrollDown();
    void PlayEndTutorial() {}

    /// The music source (cached on first use); null when the object has none.
    AudioSource* musicSource();

private:
    static constexpr int kPet = 31, kBackpack = 500, kEquip = 850, kRider = 930, kCompanion = 1400,
                         kSkill = 150, kRole = 100;

    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
    void Initialize();

    Routine FadeOffAndInVolume(FadeVolume fade);
    Routine PlayResurrectDelay(float duration);

    const Clip& byRole(const Clips& list) const;
    /// The entry for `value` less `base` (when at least `base`), clamped to the list.
    static const Clip& family(const Clips& list, int value, int base);
    void stopThenUi(const Clip& clip);
    void musicChecked(const Clip& clip);
    void musicUnchecked(const Clip& clip);
    void jingle(const Clip& clip, const char* missing);
    void setVolumes(float volume);

    Ref<AudioSource> _audio;
    RoutineHandle fade_;
    RoutineHandle slogan_;
};
