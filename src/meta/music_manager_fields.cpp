// The music manager's fields for the start-up scene: its sources and the
// clips the screens and the run play through it.
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"
#include "meta/music_manager.h"

// Ties text keys to members of the music manager, so that engine code holding the type description
// can reach a member by its name. The work is done on the class, through pointers to members: no
// sound is played here and no object's value is read or set. The compiler checks the pointer in a
// pair but not the text beside it, so renaming a member leaves its old key in place until the
// string is changed too. A new member stays out of the description until it gets a line of its
// own.
void MusicManager::describe(Type<MusicManager>& type) {
    // The key repeats the member's spelling letter for letter, "Scource" included; correcting one
    // side alone would leave key and member with different names.
    type.field("coinAudioScource", &MusicManager::coinAudioScource);
    type.field("coin", &MusicManager::coin);
    type.field("coinAudioControlTime", &MusicManager::coinAudioControlTime);
    type.field("addPitchByCoinAudio", &MusicManager::addPitchByCoinAudio);
    type.field("MaxPitchByCoinAudio", &MusicManager::MaxPitchByCoinAudio);
    type.field("addCoinChangePitchList", &MusicManager::addCoinChangePitchList);
    // Keys keep the members' mixed styles: some start with a capital, some with "m_ui", some with
    // a small letter. C++ strings compare by case, so "BGM" and "bgm" would be two keys.
    type.field("BGM", &MusicManager::BGM);
    type.field("MenuBGM", &MusicManager::MenuBGM);
    type.field("slogan", &MusicManager::slogan);
    type.field("bomb", &MusicManager::bomb);
    type.field("Alert", &MusicManager::Alert);
    type.field("startGame1", &MusicManager::startGame1);
    type.field("hurt", &MusicManager::hurt);
    type.field("fly", &MusicManager::fly);
    type.field("resurrect", &MusicManager::resurrect);
    type.field("die", &MusicManager::die);
    type.field("upgrade", &MusicManager::upgrade);
    type.field("unlock", &MusicManager::unlock);
    type.field("jumpSound", &MusicManager::jumpSound);
    type.field("shiftSound", &MusicManager::shiftSound);
    type.field("slideSound", &MusicManager::slideSound);
    type.field("winResult", &MusicManager::winResult);
    type.field("defaultResult", &MusicManager::defaultResult);
    type.field("m_uiStartBtn", &MusicManager::m_uiStartBtn);
    type.field("m_uiGuanDao", &MusicManager::m_uiGuanDao);
    type.field("m_uiPanelOpen", &MusicManager::m_uiPanelOpen);
    // The small "c" in "close" is part of the key, unlike the capital in "m_uiPanelOpen" above.
    type.field("m_uiPanelclose", &MusicManager::m_uiPanelclose);
    type.field("m_uiItemGet", &MusicManager::m_uiItemGet);
    type.field("m_uiRewardOpen", &MusicManager::m_uiRewardOpen);
    type.field("m_uiRelive", &MusicManager::m_uiRelive);
    type.field("m_uiSeareport", &MusicManager::m_uiSeareport);
    type.field("m_buildBtn", &MusicManager::m_buildBtn);
    type.field("m_uiRoleBuyAndOpen", &MusicManager::m_uiRoleBuyAndOpen);
    type.field("m_uiScoreAddScale", &MusicManager::m_uiScoreAddScale);
    type.field("m_uiTreasureBoxDown", &MusicManager::m_uiTreasureBoxDown);
    type.field("m_uiTreasureBoxOpen", &MusicManager::m_uiTreasureBoxOpen);
    type.field("m_uiLuckGround", &MusicManager::m_uiLuckGround);
    type.field("m_uiSettle", &MusicManager::m_uiSettle);
    type.field("m_uiShopOpen", &MusicManager::m_uiShopOpen);
    type.field("buttonClick", &MusicManager::buttonClick);
    type.field("backButtonClick", &MusicManager::backButtonClick);
    type.field("gameoverClip", &MusicManager::gameoverClip);
    type.field("changePageClip", &MusicManager::changePageClip);
    type.field("getRewardClip", &MusicManager::getRewardClip);
    type.field("clipMenuStart", &MusicManager::clipMenuStart);
    type.field("GameFail", &MusicManager::GameFail);
    type.field("BigWheelAudios", &MusicManager::BigWheelAudios);
    type.field("PackageRole", &MusicManager::PackageRole);
    type.field("PackagePet", &MusicManager::PackagePet);
    type.field("PackageCompanion", &MusicManager::PackageCompanion);
    type.field("BossDie", &MusicManager::BossDie);
}
// Stands at namespace scope, outside the function, and names the class that `describe` above fills
// in.
RIPPLE_TYPE(MusicManager);
