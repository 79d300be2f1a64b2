/*
 * Offers a bonus for a rewarded video in a pooled dialog and pays it out inside the video's
 * callback. `Show` stores the kind and resets the dialog, and confirm lets one request run at a
 * time. For the turntable kind the spins go to `LuckyDataManager`, and the turntable screen then
 * redraws its cost. A failed video leaves the dialog open for another try.
 */
#include "ui/shop/adverts/recommon_extra_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/pages/game_lucky_panel.h"
#include "ui/pages/lucky_data_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/host/iap_request.h"

namespace {
constexpr const char* kTurntableScreen = "GameLuckyPanel";
// The offer text in `Show` spells out the same 3, so the two must change together.
constexpr int kTurntableVideoSpins = 3;  // free spins the advert wins

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
bool screenShown(const std::string& name) {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return false;
    // A name that was never pooled, an empty entry and a hidden screen all count as not shown.
    auto it = ui->PanelsPool.find(name);
    return it != ui->PanelsPool.end() && it->second && it->second->activeInHierarchy();
}
}  // namespace

void describe(Enum<RecommonExtraGifts>& e) {
    e.value("NONE", RecommonExtraGifts::NONE);
    e.value("TURNTABLE", RecommonExtraGifts::TURNTABLE);
    e.value("SPEED_UP", RecommonExtraGifts::SPEED_UP);
}

void RecommonExtraPanel::describe(Type<RecommonExtraPanel>& type) {
    type.field("Description", &RecommonExtraPanel::Description);
    type.field("CancelButton", &RecommonExtraPanel::CancelButton);
    type.field("CloseButton", &RecommonExtraPanel::CloseButton);
    type.method("ClickOnConfirm", &RecommonExtraPanel::ClickOnConfirm);
    type.method("ClickOnCancel", &RecommonExtraPanel::ClickOnCancel);
    type.method("OnClose", &RecommonExtraPanel::OnClose);
}
RIPPLE_TYPE(RecommonExtraPanel);

void RecommonExtraPanel::onCreated() { Instance = this; }

void RecommonExtraPanel::onDestroyed() {
    // Leaves `Instance` alone when a newer panel has already replaced this one.
    if (Instance == this) Instance = nullptr;
}

void RecommonExtraPanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void RecommonExtraPanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void RecommonExtraPanel::Show(RecommonExtraGifts kind) {
    pooled_panels::show(PanelName, kDepth);
    // Read only after the pool has shown the panel, because a panel created by that call registers
    // itself in `onCreated`.
    RecommonExtraPanel* panel = Instance.get();
    if (!panel) return;
    panel->type = kind;
    // A pooled panel keeps its fields while hidden, so a wait left from an earlier offer would
    // block confirm.
    panel->waiting_ = false;
    if (Text* text = panel->Description.get())
        text->setText(kind == RecommonExtraGifts::TURNTABLE
                          ? "恭喜您触发幸运奖励获得3次免费抽奖机会，请问是否领取？"
                          : "");
    setActive(panel->CancelButton, false);
    setActive(panel->CloseButton, true);
}

void RecommonExtraPanel::ClickOnConfirm() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    ADManager* ads = ADManager::Instance.get();
    // While a request is unanswered further presses end here, so one offer cannot start two
    // videos.
    if (!ads || waiting_) return;
    waiting_ = true;
    IAPRequest::SendActionLog("通用广告弹窗——激励广告");
    Ref<RecommonExtraPanel> self(*this);
    ads->ShowWatchVideo(VideoSite::AdModalPanel, [self](bool watched) {
        // The panel may be destroyed while the video plays; the answer is then ignored.
        RecommonExtraPanel* panel = self.get();
        if (!panel) return;
        panel->waiting_ = false;
        if (!watched) return;
        if (panel->type == RecommonExtraGifts::TURNTABLE && screenShown(kTurntableScreen)) {
            LuckyDataManager& lucky = LuckyDataManager::Get();
            // Adds to the spins still unused: with 2 left, the new value is 5.
            lucky.setVideoFreeTimes(lucky.VideoFreeTimes() + kTurntableVideoSpins);
            if (GameLuckyPanel* turntable = GameLuckyPanel::Instance.get()) turntable->RefreshCost();
        }
        // Reached only after a watched video, whatever the kind.
        panel->OnClose();
    });
}

void RecommonExtraPanel::ClickOnCancel() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    OnClose();
}

void RecommonExtraPanel::OnClose() { pooled_panels::hide(PanelName, false); }
