/*
 * Turns game events into sound: each play call picks a clip, checks the switch and hands the clip
 * to one of a few audio sources. Short effects go out as one-shots over whatever the source holds,
 * while background tracks and jingles take over the music source's clip. Clip lists are indexed by
 * role, skin or item id through byRole() and family(), which clamp, or through stricter lookups
 * that refuse unknown ids. One fade routine at a time moves the music volume, and onStart() must
 * have found the sources before the interface calls can sound.
 */
#include "meta/music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/screen_sounds.h"

void AddCoinPitchConfig::describe(Type<AddCoinPitchConfig>& type) {
    type.field("changyPitchByCoinNum", &AddCoinPitchConfig::changyPitchByCoinNum);
}
RIPPLE_TYPE(AddCoinPitchConfig);

void SelectRoleSound::describe(Type<SelectRoleSound>& type) {
    type.field("selectSound", &SelectRoleSound::selectSound);
}
RIPPLE_TYPE(SelectRoleSound);

// The names stand in the order of the enum's values, from StartGame at 0 to EnterRainbow at 11, so
// a new value has to take the same place in both.
void describe(Enum<MusicType>& e) {
    e.sequence({"StartGame", "ScrollLeft", "ScrollRight", "ScrollUp", "ScrollDown", "Hurt", "GiftBag",
                "Resurrect", "Die", "Upgrade", "UpgradeMax", "EnterRainbow"});
}

namespace {

bool isSet(const AssetPath& clip) { return !clip.path.empty(); }

// A missing source or an unset clip is passed over silently; callers that want a missing clip
// reported test it themselves.
void oneShot(AudioSource* source, const AssetPath& clip) {
    if (source && isSet(clip)) source->playOneShot(clip);
}

// Lives at namespace scope because the lookups below return clips by reference and need something
// lasting to refer to when there is no entry.
const AssetPath kNoClip;

}  // namespace

// ---------------------------------------------------------------- life

void MusicManager::onCreated() {
    SorvikLog::Log("MusicManager created");
    instance = this;
}

void MusicManager::onStart() {
    object().keepAcrossLoads();
    // A source set beforehand stays in place when the screens offer none.
    if (AudioSource* ui = ScreenSounds::interfaceSource()) uiAduio = ui;
    // Skill sounds share the music source, so setVolumes(), Pause() and Resume() cover them
    // without naming skillAduio.
    skillAduio = musicSource();
    if (AudioSource* wheel = ScreenSounds::bigWheelSource()) uiBigWheelAudio = wheel;
    // Comes last because it sets volumes on the sources found above.
    Initialize();
}

void MusicManager::onDestroyed() {
    // Clears the reference only if it is still this object, so a manager created in the meantime
    // stays reachable.
    if (instance.get() == this) instance = nullptr;
}

void MusicManager::Initialize() {
    SorvikLog::Log("MusicManager Initialize");
    isMusic = true;
    SorvikLog::Log("isMusic :", isMusic);
    TurnVolumeOn();
}

AudioSource* MusicManager::musicSource() {
    if (!_audio) _audio = getComponent<AudioSource>();
    return _audio.get();
}

// ---------------------------------------------------------------- switch, volume, pause

void MusicManager::setVolumes(float volume) {
    for (AudioSource* source : {musicSource(), uiAduio.get(), coinAudioScource.get()})
        if (source) source->volume = volume;
}

void MusicManager::Toogle() {
    isMusic = !isMusic;
    if (!isMusic) {
        // Routines end before the volume drops: a running fade would write its own level on the
        // next frame and make the music audible again. This also cancels delayed music starts.
        stopAllRoutines();
        TurnVolumeOff();
        return;
    }
    TurnVolumeOn();
    // A menu track that kept running silently is left where it is, since PlayMenuBGM() returns
    // while the source plays; one that had stopped starts again.
    if (isMenuBGM()) PlayMenuBGM();
}

void MusicManager::TurnVolumeOn() {
    if (!isMusic) return;
    setVolumes(1);
    ScreenSounds::voices(ScreenSounds::Voices::Play);
}

void MusicManager::TurnVolumeOff() {
    setVolumes(0);
    ScreenSounds::voices(ScreenSounds::Voices::Stop);
}

void MusicManager::Pause() {
    for (AudioSource* source : {musicSource(), uiAduio.get(), coinAudioScource.get()})
        if (source) source->pause();
    ScreenSounds::voices(ScreenSounds::Voices::Pause);
}

void MusicManager::Resume() {
    for (AudioSource* source : {musicSource(), uiAduio.get(), coinAudioScource.get()})
        if (source) source->unPause();
    ScreenSounds::voices(ScreenSounds::Voices::Resume);
}

// ---------------------------------------------------------------- music

void MusicManager::PlayMenuBGM() {
    AudioSource* music = musicSource();
    if (!isMusic || !music || !isSet(MenuBGM) || music->isPlaying()) return;
    music->stop();
    music->clip = MenuBGM;
    music->loop = true;
    music->play();
}

bool MusicManager::isMenuBGM() {
    AudioSource* music = musicSource();
    return music && isSet(MenuBGM) && music->clip == MenuBGM;
}

// Records the track in curBGM, which PlayBGM() later uses to bring it back after a jingle or a
// resurrection. Until curBGM is set, PlayBGM() does nothing.
void MusicManager::PlayBGM1() {
    AudioSource* music = musicSource();
    if (!isMusic || !music || !isSet(BGM)) return;
    curBGM = BGM;
    music->clip = BGM;
    music->loop = true;
    music->play();
}

void MusicManager::PlayBGM() {
    AudioSource* music = musicSource();
    if (!isMusic || !music || !isSet(curBGM)) return;
    music->clip = curBGM;
    music->loop = true;
    music->play();
}

void MusicManager::PauseBGM() {
    SorvikLog::Log("PauseBGM");
    if (AudioSource* music = musicSource()) music->pause();
}

void MusicManager::StopBGM() {
    if (AudioSource* music = musicSource()) music->stop();
}

// The old fade is stopped first, as two of them would write the volume in turn. The new one starts
// from whatever level the old one had reached.
void MusicManager::FadeOffAndIn(float outTime, float inTime, float volume) {
    stop(fade_);
    fade_ = start(FadeOffAndInVolume(FadeVolume(outTime, inTime, volume)), "FadeOffAndInVolume");
}

// `fade` is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine MusicManager::FadeOffAndInVolume(FadeVolume fade) {
    SorvikLog::Log("FadeOffAndInVolume");
    AudioSource* music = musicSource();
    if (!music) co_return;
    // Down from the current level to `fade.volume` over `outTime`, then up to 1
    // over `inTime`, in game time; each leg ends exactly on its level.
    float from = music->volume;
    // From 1 to 0.5 over 0.1 s, the volume at 0.05 s is 1 + (0.5 - 1) * 0.5 = 0.75. A leg of zero
    // length skips the loop, so the division never sees 0.
    for (double begun = Time::now(); Time::now() - begun < fade.outTime;) {
        float share = static_cast<float>((Time::now() - begun) / fade.outTime);
        music->volume = from + (fade.volume - from) * share;
        co_await nextFrame();
        // The source is fetched again after each wait, since it may have been destroyed during the
        // frame.
        if (!(music = musicSource())) co_return;
    }
    music->volume = fade.volume;
    from = music->volume;
    for (double begun = Time::now(); Time::now() - begun < fade.inTime;) {
        float share = static_cast<float>((Time::now() - begun) / fade.inTime);
        music->volume = from + (1 - from) * share;
        co_await nextFrame();
        if (!(music = musicSource())) co_return;
    }
    // The dip ends at full volume, whatever level it started from.
    music->volume = 1;
}

// The switch is checked when the wait is over, inside PlayMenuBGM(), not when the delay begins.
Routine MusicManager::PlaySlogenDelay(float duration) {
    co_await seconds(duration);
    PlayMenuBGM();
}

Routine MusicManager::PlayResurrectDelay(float duration) {
    co_await seconds(duration);
    PlayBGM();
}

// ---------------------------------------------------------------- interface sounds

void MusicManager::PlayButtonClick() {
    AudioSource* ui = uiAduio.get();
    if (!isMusic || !ui || !isSet(buttonClick)) return;
    ui->stop();
    ui->clip = buttonClick;
    ui->play();
}

void MusicManager::PlayBackButtonClick() {
    AudioSource* ui = uiAduio.get();
    if (!isMusic || !ui || !isSet(backButtonClick)) return;
    ui->stop();
    ui->clip = backButtonClick;
    ui->play();
}

void MusicManager::Play(const Clip& clip) {
    if (isMusic) oneShot(uiAduio.get(), clip);
}

void MusicManager::PlaySlogen() { oneShot(uiAduio.get(), slogan); }

void MusicManager::StopUIAudio() {
    if (AudioSource* ui = uiAduio.get()) ui->stop();
}

void MusicManager::PlayBigWheelAudio(const Clip& clip) {
    AudioSource* wheel = uiBigWheelAudio.get();
    if (!isMusic || !wheel) return;
    wheel->stop();
    oneShot(wheel, clip);
}

// Cuts the running interface sound so that a new one replaces it. An unset clip still silences the
// old sound.
void MusicManager::stopThenUi(const Clip& clip) {
    if (!isMusic) return;
    StopUIAudio();
    oneShot(uiAduio.get(), clip);
}

// Sounds over the background track as a one-shot, leaving the source's clip alone; jingle() is the
// path that replaces it.
void MusicManager::musicChecked(const Clip& clip) {
    if (isMusic) oneShot(musicSource(), clip);
}

// An unset clip reaches the source and sounds nothing; the same as not playing.
void MusicManager::musicUnchecked(const Clip& clip) { musicChecked(clip); }

// ---------------------------------------------------------------- single clips

void MusicManager::PlayAlert() { Play(Alert); }
void MusicManager::PlayGameShipUpgrade() { Play(gameShipUnpgrade); }
void MusicManager::PlayFishSuccess() { stopThenUi(fishSuccess); }

void MusicManager::PlayDropCalls() {
    if (!isMusic) return;
    SorvikLog::Log("PlayDropCalls");
    Play(clipDropCalls);
}

void MusicManager::PlayDownloadPet() {
    if (!isMusic) return;
    // Tested before stopThenUi(), so a missing clip is logged and the sound already running goes
    // on.
    if (!isSet(downloadPet)) {
        SorvikLog::Error("缺少宠物下载音效");
        return;
    }
    stopThenUi(downloadPet);
}

void MusicManager::PlayRideShark() {
    if (!isMusic) return;
    Play(rideShark);
    // The music dips to half within 0.1 s and is back at 1 after another 0.2 s, leaving room for
    // the effect.
    FadeOffAndIn(0.1f, 0.2f, 0.5f);
}

void MusicManager::PlayGiftBag() {
    if (!isMusic) return;
    Play(giftBag);
    FadeOffAndIn(0.6f, 2, 0.3f);
}

void MusicManager::PlayEnterRainbow() {
    if (!isMusic) return;
    Play(enterRainbow);
    FadeOffAndIn(0.6f, 3, 0.3f);
}

void MusicManager::PlayShipUpgrade() {
    if (isMusic) oneShot(skillAduio.get(), shipUpgradeButton);
}

void MusicManager::PlayRoleGift() {
    if (!isMusic) return;
    if (!isSet(roleGiftClip)) SorvikLog::Error("缺少人物大礼包音效");
    musicChecked(roleGiftClip);
}

// ---------------------------------------------------------------- run sounds by role

const MusicManager::Clip& MusicManager::byRole(const Clips& list) const {
    if (list.empty()) return kNoClip;
    int index = std::clamp(GameDataManager::getCurrentRoleIndex(), 0, static_cast<int>(list.size()) - 1);
    return list[index];
}

void MusicManager::PlayResurrect() {
    musicChecked(byRole(resurrect));
    // Brings the track in curBGM back after 1.8 s. PlayBGM() checks the switch again at that
    // moment.
    start(PlayResurrectDelay(1.8f), "PlayResurrectDelay");
}

void MusicManager::PlayWin() {
    if (!isMusic) return;
    // The result clip goes to the interface source, so the dip of 0.1 s down and 2.9 s up affects
    // the music alone.
    Play(byRole(winResult));
    FadeOffAndIn(0.1f, 2.9f, 0.1f);
}

void MusicManager::PlayDefalt() {
    if (!isMusic) return;
    SorvikLog::Log("PlayDefalt");
    Play(byRole(defaultResult));
    FadeOffAndIn(0.1f, 2.9f, 0.1f);
}

// Everything here goes to the music source, without a dip. GiftBag and EnterRainbow therefore
// differ from PlayGiftBag() and PlayEnterRainbow(), which use the interface source and lower the
// music.
void MusicManager::PlayerSound(MusicType type) {
    SorvikLog::Log("PlayerSound");
    switch (type) {
        case MusicType::StartGame:
            musicChecked(startGame1);
            break;
        case MusicType::ScrollLeft:
            musicChecked(scrollLeft);
            break;
        case MusicType::ScrollRight:
            musicChecked(scrollRight);
            break;
        case MusicType::ScrollUp:
            musicChecked(scrollUp);
            break;
        case MusicType::ScrollDown:
            musicChecked(scrollDown);
            break;
        case MusicType::Hurt:
            musicChecked(byRole(hurt));
            break;
        case MusicType::GiftBag:
            musicChecked(giftBag);
            break;
        case MusicType::Resurrect:
            musicChecked(byRole(resurrect));
            break;
        case MusicType::Die:
            musicChecked(byRole(die));
            break;
        case MusicType::EnterRainbow:
            musicChecked(enterRainbow);
            break;
        // These two are accepted but make no sound here.
        case MusicType::Upgrade:
        case MusicType::UpgradeMax:
            break;
    }
}

// ---------------------------------------------------------------- sounds by item

const MusicManager::Clip& MusicManager::family(const Clips& list, int value, int base) {
    if (list.empty()) return kNoClip;
    if (base >= 0 && value >= base) value -= base;
    return list[std::clamp(value, 0, static_cast<int>(list.size()) - 1)];
}

void MusicManager::PlayUpgradePet(int petId) {
    if (!isMusic) return;
    // Id 33 gives index 2, as in family(), but an index outside the list is logged and refused
    // where family() would clamp it.
    int index = petId >= kPet ? petId - kPet : petId;
    if (index < 0 || index >= static_cast<int>(petUpgrade.size()) || !isSet(petUpgrade[index])) {
        SorvikLog::Error("缺少宠物音效");
        return;
    }
    stopThenUi(petUpgrade[index]);
}

void MusicManager::PlaySkillSound(int skillID) {
    if (isMusic) oneShot(uiAduio.get(), family(skillAudio, skillID, kSkill));
}

// An id outside the list leaves the running interface sound alone, because the test comes before
// stopThenUi().
void MusicManager::PlaySpeak(int id) {
    if (id >= 0 && id < static_cast<int>(speak.size())) stopThenUi(speak[id]);
}

void MusicManager::PlayRoleEnter(int roleId) {
    if (!isMusic) return;
    int index = roleId >= kRole ? roleId - kRole : roleId;
    // An unknown role or unset clip returns before the fade, so the music does not dip for a sound
    // that never comes.
    if (index < 0 || index >= static_cast<int>(roleEnter.size()) || !isSet(roleEnter[index])) return;
    oneShot(uiAduio.get(), roleEnter[index]);
    FadeOffAndIn(0.2f, 0.8f, 0.2f);
}

void MusicManager::PlayEnemyEnterByIndex(int index) { stopThenUi(family(enemyEnter, index, -1)); }

void MusicManager::PlayerRoleSound(int roleId, int skinId) {
    // Cancelled before the switch is checked, so a pending delayed menu track is dropped even with
    // the sound off.
    stop("PlaySlogenDelay");
    if (!isMusic) return;
    StopUIAudio();
    if (roles.empty()) return;
    // Role first, then skin, both clamped: role 101 with skin 3, where that role has two clips,
    // plays the second clip of roles[1].
    int role = std::clamp(roleId >= kRole ? roleId - kRole : roleId, 0, static_cast<int>(roles.size()) - 1);
    oneShot(uiAduio.get(), family(roles[role].selectSound, skinId, -1));
}

// ---------------------------------------------------------------- jingles

void MusicManager::jingle(const Clip& clip, const char* missing) {
    AudioSource* music = musicSource();
    if (!isMusic || !music) return;
    if (!isSet(clip)) {
        SorvikLog::Error(missing);
        return;
    }
    StopUIAudio();
    FadeOffAndIn(0.6f, 2, 0.3f);
    music->clip = clip;
    music->loop = false;
    music->play();
    FadeOffAndIn(0.6f, 2, 0.3f);
}

void MusicManager::PlayUpgradeRider(int riderId) {
    int index = riderId >= kRider ? riderId - kRider : riderId;
    // An id outside the list becomes the empty clip, which makes jingle() log the message instead
    // of reading past the end.
    bool known = index >= 0 && index < static_cast<int>(riderUpgrade.size());
    jingle(known ? riderUpgrade[index] : kNoClip, "缺少坐骑音效");
}

void MusicManager::PlaySelectRider(int riderId) {
    if (!isMusic) return;
    // The inventory needs the full id and the clip lists need the index, so both are derived: 2
    // and 932 each give id 932 and index 2.
    int id = riderId < kRider ? riderId + kRider : riderId;
    int index = id - kRider;
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the addresses taken below would not be those of the list entries.
    auto entry = [index](const Clips& list) -> const Clip& {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNoClip;
    };
    const Clip& idle = entry(riderIdles);
    const Clip* choice = &idle;
    bool owned = ItemManager::instance && ItemManager::instance->GetItem(id).Count() >= 1;
    const Clips* other = &riderNoBuy;
    if (owned) {
        std::optional<int> top = ScreenSounds::riderMaxLevel(id);
        // Without a known top level the rider is treated as still upgradable.
        if (top && ItemManager::instance->GetItem(id).Level() >= *top) {
            // At its top a rider always plays its idle clip.
            jingle(idle, "缺少宠物音效");
            return;
        }
        other = &riderNoUpgrade;
    }
    const Clip& alternative = entry(*other);
    // A draw above 49 prefers the idle clip, any other the "no buy" or "no upgrade" one. If the
    // preferred clip is unset the other is used; if both are, jingle() logs the message.
    const Clip& first = Random::range(0, 100) > 49 ? idle : alternative;
    const Clip& fallback = &first == &idle ? alternative : idle;
    choice = isSet(first) ? &first : &fallback;
    jingle(*choice, "缺少宠物音效");
}

// ---------------------------------------------------------------- coins

void MusicManager::PlayCoin() {
    AudioSource* source = coinAudioScource.get();
    if (!isMusic || !source) return;
    float now = static_cast<float>(Time::realNow());
    // The time compared is that of the last reset or pitch step, not of the last coin, so a long
    // run of coins without a step also falls back to pitch 1.
    if (now - coinAudioTime > coinAudioControlTime) {
        coinAudioTime = now;
        source->pitch = 1;
        changePitchByCoinIndex = 0;
        coinAudioPlayTimes = 0;
    }
    // Played before the step below, so a raised pitch is first heard on the next coin.
    oneShot(source, coin);
    ++coinAudioPlayTimes;
    // Guards the index below, which has no valid value in an empty list.
    if (addCoinChangePitchList.empty()) return;
    // With entries 3 and 5, the third coin raises the pitch and five more raise it again. The
    // index then stays on the last entry, so each further step also takes five, up to
    // MaxPitchByCoinAudio.
    if (coinAudioPlayTimes < addCoinChangePitchList[changePitchByCoinIndex].changyPitchByCoinNum) return;
    source->pitch = std::min(source->pitch + addPitchByCoinAudio, MaxPitchByCoinAudio);
    coinAudioPlayTimes = 0;
    coinAudioTime = now;
    changePitchByCoinIndex =
        std::min(changePitchByCoinIndex + 1, static_cast<int>(addCoinChangePitchList.size()) - 1);
}

void MusicManager::PlayCoin(glm::vec3 pos) {
    AudioSource* music = musicSource();
    // The temporary source has a volume of its own, so the music source's level is tested here to
    // keep the coin quiet while the sound is turned down to 0.
    if (isMusic && music && music->volume > 0) PlayAudioClip(coin, pos, 1);
}

void MusicManager::PlayAudioClip(const Clip& clip, glm::vec3 position, float volume) {
    SceneObject& holder = SceneObject::create("One shot audio");
    holder.setPosition(position);
    AudioSource& source = holder.addComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.spatial = true;
    source.maxDistance = 20;
    source.play();
    // The delayed destroy ends the object's life, so callers have nothing to keep or release.
    destroy(holder, static_cast<float>(source.length()));
}

// This and the three calls below write a log line and play nothing; the scroll clips sound through
// PlayerSound().
void MusicManager::PlayerScrollLeft() { SorvikLog::Log("PlayerScrollLeft"); }
void MusicManager::PlayerScrollRight() { SorvikLog::Log("PlayerScrollRight"); }
void MusicManager::PlayerScrollUp() { SorvikLog::Log("PlayerScrollUp"); }
void MusicManager::PlayerScrollDown() { SorvikLog::Log("PlayerScrollDown"); }
