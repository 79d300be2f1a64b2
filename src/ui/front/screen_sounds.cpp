/*
 * Gives the meta code access to audio sources and role voices that belong to UI objects, and to a
 * rider's top level. Each owner is looked up anew on every call, and an absent one yields null, no
 * action or no value.
 */
#include "meta/screen_sounds.h"

#include "engine/audio/audio_source.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/pages/role_audio_manager.h"

AudioSource* ScreenSounds::interfaceSource() {
    return UIManager::instance ? UIManager::instance->getComponent<AudioSource>() : nullptr;
}

AudioSource* ScreenSounds::bigWheelSource() {
    UIBigWheelManager* wheel = UIBigWheelManager::instance.get();
    return wheel ? wheel->getComponent<AudioSource>() : nullptr;
}

void ScreenSounds::voices(Voices change) {
    RoleAudioManager* voices = RoleAudioManager::Instance.get();
    if (!voices) return;
    switch (change) {
        case Voices::Play:
            voices->SetPlay();
            break;
        case Voices::Stop:
            voices->SetStop();
            break;
        case Voices::Pause:
            voices->Pause();
            break;
        case Voices::Resume:
            voices->Resume();
            break;
    }
}

// An unknown rider gives no value rather than a number, so the caller can tell it from a real top
// level.
std::optional<int> ScreenSounds::riderMaxLevel(int id) {
    std::shared_ptr<Rider> rider = RiderManager::instance().getRider(id);
    if (!rider) return std::nullopt;
    return rider->maxLevel;
}
