/*
 * Fills and shows a single panel for a native advert, then adds its picture when the download
 * ends. Show opens the panel through UIManager, finds it through the shared Instance, sets the
 * texts and starts the showPicture routine. Both buttons end in hide, and neither reports back to
 * the opener.
 */
#include "ui/shop/adverts/ad_my_game_panel.h"

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "foundation/logs/log.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/file_loader.h"

void ADMyGamePanel::describe(Type<ADMyGamePanel>& type) {
    type.field("m_title", &ADMyGamePanel::m_title);
    type.field("m_content", &ADMyGamePanel::m_content);
    type.field("m_targetTitle", &ADMyGamePanel::m_targetTitle);
    type.field("m_image", &ADMyGamePanel::m_image);
    type.method("OnClickAD", &ADMyGamePanel::OnClickAD);
    type.method("OnClickCancel", &ADMyGamePanel::OnClickCancel);
}
RIPPLE_TYPE(ADMyGamePanel);

void ADMyGamePanel::onCreated() { Instance = this; }

// Clears Instance only if it still points here, so a panel created later keeps its own
// registration.
void ADMyGamePanel::onDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void ADMyGamePanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiShopOpen);
}

void ADMyGamePanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void ADMyGamePanel::Show(const NativeData& nativeData, const std::string& advId) {
    // Must come before Instance is read: onCreated sets Instance, so a panel made by this call can
    // be found on the next line.
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(std::string(PanelName), kDepth);
    ADMyGamePanel* panel = Instance.get();
    if (!panel) {
        Log::w("ADMyGamePanel: no panel for advert " + advId);
        return;
    }
    panel->_advID = advId;
    if (Text* t = panel->m_title.get()) t->setText(nativeData.title);
    if (Text* t = panel->m_content.get()) t->setText(nativeData.desc);
    if (Text* t = panel->m_targetTitle.get()) t->setText(nativeData.targetTitle);
    // Hidden first, so the previous advert's picture doesn't appear under the new texts. With an
    // empty url no download starts and it stays hidden.
    if (UiImage* image = panel->m_image.get()) image->object().setActive(false);
    // An advert's picture is fetched each time it shows, and not kept.
    panel->stop("showPicture");
    if (!nativeData.url.empty()) panel->start(panel->showPicture(nativeData.url), "showPicture");
}

Routine ADMyGamePanel::showPicture(std::string url) {
    auto picture = std::make_shared<std::shared_ptr<Texture>>();
    co_await Wait::routine(start(FileLoader::download(url, picture)));
    // Read after the wait, because the image may have gone while the download ran.
    UiImage* image = m_image.get();
    if (!*picture || !image) co_return;
    // The name carries the advert's id, so id 42 registers its picture as advert/42 and two
    // adverts with different ids don't share a name.
    const std::string name = "advert/" + _advID;
    Sprites::addPicture(name, *picture);
    image->setSprite(name);
    image->object().setActive(true);
}

void ADMyGamePanel::hide() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->HidePanel(std::string(PanelName), false);
    } else {
        // Without a UIManager the panel switches off its own object, so the buttons still close
        // it.
        object().setActive(false);
    }
}

void ADMyGamePanel::OnClickAD() { hide(); }

void ADMyGamePanel::OnClickCancel() { hide(); }
