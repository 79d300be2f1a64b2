#include "ui/shop/adverts/ad_types.h"

#include "meta/music_manager.h"

// Each call takes the hook a test or another front end set, else the music manager.

bool GameSound::IsMusicOn() {
    if (isMusicOn) return isMusicOn();
    MusicManager* music = MusicManager::instance.get();
    return music && music->IsMusicOn();
}

void GameSound::Toogle() {
    if (toggle) return toggle();
    if (MusicManager* music = MusicManager::instance.get()) music->Toogle();
}

void GameSound::Pause() {
    if (pause) return pause();
    if (MusicManager* music = MusicManager::instance.get()) music->Pause();
}

void GameSound::Resume() {
    if (resume) return resume();
    if (MusicManager* music = MusicManager::instance.get()) music->Resume();
}
