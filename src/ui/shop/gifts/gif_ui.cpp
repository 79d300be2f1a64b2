/*
 * Registers the gift screen's two button handlers by name and hides the pooled panel on close.
 */
#include "ui/shop/gifts/gif_ui.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void GifUI::describe(Type<GifUI>& type) {
    type.method("OnClose", &GifUI::OnClose);
    type.method("OnBuyGif", &GifUI::OnBuyGif);
}
RIPPLE_TYPE(GifUI);

void GifUI::OnClose() { pooled_panels::hide(c_name, false); }
