/*
 * Plays the interface sounds through the shared music manager: the two button clicks have methods
 * of their own there, the others pass one of its members to Play.
 */
#include "ui/pages/page_sounds.h"

#include "meta/music_manager.h"

namespace {
// Fetched anew at each call, so a manager that appears or goes away between sounds is noticed.
MusicManager* music() { return MusicManager::instance.get(); }
}  // namespace

void page_sounds::click() {
    if (MusicManager* m = music()) m->PlayButtonClick();
}
void page_sounds::back() {
    if (MusicManager* m = music()) m->PlayBackButtonClick();
}
void page_sounds::panelOpen() {
    if (MusicManager* m = music()) m->Play(m->m_uiPanelOpen);
}
void page_sounds::panelClose() {
    if (MusicManager* m = music()) m->Play(m->m_uiPanelclose);
}
void page_sounds::roleBuy() {
    if (MusicManager* m = music()) m->Play(m->m_uiRoleBuyAndOpen);
}
void page_sounds::boxDown() {
    if (MusicManager* m = music()) m->Play(m->m_uiTreasureBoxDown);
}
void page_sounds::boxOpen() {
    if (MusicManager* m = music()) m->Play(m->m_uiTreasureBoxOpen);
}
void page_sounds::luckTick() {
    if (MusicManager* m = music()) m->Play(m->m_uiLuckGround);
}
