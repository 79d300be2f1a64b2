// The interface sounds the pages play; each is silent without a music manager.
#pragma once

namespace page_sounds {
void click();
void back();
void panelOpen();
void panelClose();
void roleBuy();
void boxDown();
void boxOpen();
void luckTick();
}  // namespace page_sounds
