/*
 * Passes music switch calls to callbacks when they are set; otherwise the call is noted as pending
 * and IsMusicOn answers false.
 */
#include "ui/shop/ad_types.h"

#include "engine/core/pending.h"

bool GameSound::IsMusicOn() {
    if (isMusicOn) return isMusicOn();
    pending("MusicManager::IsMusicOn");
    return false;
}

void GameSound::Toogle() {
    if (toggle) return toggle();
    pending("MusicManager::Toogle");
}

void GameSound::Pause() {
    if (pause) return pause();
    pending("MusicManager::Pause");
}

void GameSound::Resume() {
    if (resume) return resume();
    pending("MusicManager::Resume");
}
