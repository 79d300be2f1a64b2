/*
 * Plays one role voice at a time on a single audio source. The component publishes itself through
 * Instance for as long as it exists, and PlayRoleSelectAudio finds the clips through entryOf.
 * Pause and Resume halt and continue the clip, while SetStop and SetPlay only change the volume,
 * so a muted voice runs on unheard.
 */
#include "ui/pages/role_audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "meta/music_manager.h"

void RoleSelectAudio::describe(Type<RoleSelectAudio>& type) {
    type.field("selectAudios", &RoleSelectAudio::selectAudios);
}

void RoleAudioManager::describe(Type<RoleAudioManager>& type) {
    type.field("_audioSource", &RoleAudioManager::_audioSource);
    type.field("_roleSelectAudios", &RoleAudioManager::_roleSelectAudios);
}
RIPPLE_TYPE(RoleAudioManager);

void RoleAudioManager::onCreated() { Instance = this; }
void RoleAudioManager::onDestroyed() {
    // Another manager may have taken Instance meanwhile; only its own entry is cleared.
    if (Instance == this) Instance = nullptr;
}

// With three entries, role 101 gets entry 1 and role 107 the last one, 2. An empty list gives -1,
// which the caller must refuse.
int RoleAudioManager::entryOf(int roleId) const {
    const int index = roleId >= 100 ? roleId - 100 : roleId;
    return std::min(index, static_cast<int>(_roleSelectAudios.size()) - 1);
}

void RoleAudioManager::PlayRoleSelectAudio(int roleId) {
    MusicManager* music = MusicManager::instance.get();
    if (music && !music->IsMusicOn()) return;
    AudioSource* source = _audioSource.get();
    if (!source) return;
    // Stopped before the lookup, so that a role without voices still cuts off the previous role's
    // clip.
    source->stop();
    const int entry = entryOf(roleId);
    if (entry < 0) return;
    const std::vector<AssetPath>& voices = _roleSelectAudios[entry].selectAudios;
    if (voices.empty()) return;
    source->clip = voices[Random::sideRange(0, static_cast<int>(voices.size()))];
    source->loop = false;
    source->play();
}

void RoleAudioManager::Pause() {
    if (AudioSource* source = _audioSource.get()) source->pause();
}
void RoleAudioManager::Resume() {
    if (AudioSource* source = _audioSource.get()) source->unPause();
}
void RoleAudioManager::SetStop() {
    if (AudioSource* source = _audioSource.get()) source->volume = 0;
}
void RoleAudioManager::SetPlay() {
    if (AudioSource* source = _audioSource.get()) source->volume = 1;
}
