/*
 * Fills a pooled dialog with one gift offer and hands the gift over once a rewarded video was
 * watched. `Show` brings the panel up and passes the offer to `prepare`, which sets the kind, the
 * item list and the visible parts. A press on confirm requests the video, and the answer either
 * leads to `grant` or leaves the dialog ready for another try. `grant` reads `type` and `awards`
 * as they stand at that moment, so the two must describe the same offer. Cancel and close hide the
 * panel and grant nothing.
 */
#include "ui/shop/adverts/recommon_awards_panel.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/music_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_panel.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/pages/treasure_box_context.h"
#include "ui/pages/treasure_box_panel.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/store/award_item.h"

namespace {
// Key looked up in `UIManager::PanelsPool`, so it must match the name the treasure box screen is
// pooled under.
constexpr const char* kTreasureBoxScreen = "TreasureBoxPanel_new";
// Only displayed, on the luxury offer; nothing in this panel charges it.
constexpr int kLuxuryPrice = 888;

// These helpers skip an unset reference, so one missing part does not stop the rest of the setup.
void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}
void setActive(const Ref<AwardItem>& cell, bool active) {
    if (AwardItem* c = cell.get()) c->object().setActive(active);
}

/// Whether a screen has been made and is showing.
bool screenShown(const std::string& name) {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return false;
    auto it = ui->PanelsPool.find(name);
    return it != ui->PanelsPool.end() && it->second && it->second->activeInHierarchy();
}

// A kind without a text of its own gives an empty string, which clears what a reused panel still
// shows from its previous offer.
std::string offerText(AwardRecommonGifts kind) {
    switch (kind) {
        case AwardRecommonGifts::COMMON_MATERIAL_GIFT:
            return "冒险时意外找到一个神秘礼包,是否立即打开？";
        case AwardRecommonGifts::LUXURY_MATERIAL_GIFT:
            return "恭喜您收到一份海洋馈赠,是否立即打开？";
        case AwardRecommonGifts::TREASURE_BOX:
            return "立即获得1个神秘宝箱";
        case AwardRecommonGifts::COLLECT_CARDS:
            return "立即获得1张随机海洋报告";
        default:
            return "";
    }
}
}  // namespace

void describe(Enum<AwardRecommonGifts>& e) {
    e.value("NONE", AwardRecommonGifts::NONE);
    e.value("COMMON_MATERIAL_GIFT", AwardRecommonGifts::COMMON_MATERIAL_GIFT);
    e.value("LUXURY_MATERIAL_GIFT", AwardRecommonGifts::LUXURY_MATERIAL_GIFT);
    e.value("TREASURE_BOX", AwardRecommonGifts::TREASURE_BOX);
    e.value("COLLECT_CARDS", AwardRecommonGifts::COLLECT_CARDS);
}

void RecommonAwardsPanel::describe(Type<RecommonAwardsPanel>& type) {
    type.field("Description", &RecommonAwardsPanel::Description);
    type.field("CancelButton", &RecommonAwardsPanel::CancelButton);
    type.field("CloseButton", &RecommonAwardsPanel::CloseButton);
    type.field("MultipleAwardRoot", &RecommonAwardsPanel::MultipleAwardRoot);
    type.field("Items", &RecommonAwardsPanel::Items);
    type.field("SingleAward", &RecommonAwardsPanel::SingleAward);
    type.field("CardModule", &RecommonAwardsPanel::CardModule);
    type.field("TreasureModule", &RecommonAwardsPanel::TreasureModule);
    type.field("PriceRoot", &RecommonAwardsPanel::PriceRoot);
    type.field("PriceCount", &RecommonAwardsPanel::PriceCount);
    type.method("ClickOnConfirm", &RecommonAwardsPanel::ClickOnConfirm);
    type.method("ClickOnCancel", &RecommonAwardsPanel::ClickOnCancel);
    type.method("OnClose", &RecommonAwardsPanel::OnClose);
}
RIPPLE_TYPE(RecommonAwardsPanel);

void RecommonAwardsPanel::onCreated() { Instance = this; }

void RecommonAwardsPanel::onDestroyed() {
    // A newer panel may have taken over `Instance` by now; only the panel still registered there
    // clears it.
    if (Instance == this) Instance = nullptr;
}

void RecommonAwardsPanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void RecommonAwardsPanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void RecommonAwardsPanel::Show(AwardRecommonGifts kind, const std::vector<std::string>& rewards) {
    // Must come first: showing may create the panel, and `onCreated` is what sets `Instance`. With
    // no panel the offer is dropped.
    pooled_panels::show(PanelName, kDepth);
    if (RecommonAwardsPanel* panel = Instance.get()) panel->prepare(kind, rewards);
}

// Swaps the items of the current panel and leaves `type`, the texts and `waiting_` as they are.
void RecommonAwardsPanel::SetRewards(const std::vector<std::string>& rewards) {
    if (RecommonAwardsPanel* panel = Instance.get()) panel->fillRewards(rewards);
}

// The panel is reused between offers, so whatever an earlier kind switched on has to be switched
// off here.
void RecommonAwardsPanel::prepare(AwardRecommonGifts kind, const std::vector<std::string>& rewards) {
    type = kind;
    waiting_ = false;
    // Every kind starts empty: a box or card offer must not grant the items of
    // a material offer shown before it.
    awards.clear();
    const bool material =
        kind == AwardRecommonGifts::COMMON_MATERIAL_GIFT || kind == AwardRecommonGifts::LUXURY_MATERIAL_GIFT;
    if (material) {
        fillRewards(rewards);
        setActive(CardModule, false);
        setActive(TreasureModule, false);
    } else if (kind == AwardRecommonGifts::TREASURE_BOX || kind == AwardRecommonGifts::COLLECT_CARDS) {
        // `fillRewards` does not run for these kinds, so both item layouts are hidden here, and
        // exactly one of the two modules is turned on.
        setActive(SingleAward, false);
        setActive(MultipleAwardRoot, false);
        setActive(TreasureModule, kind == AwardRecommonGifts::TREASURE_BOX);
        setActive(CardModule, kind == AwardRecommonGifts::COLLECT_CARDS);
    }
    setText(Description, offerText(kind));
    const bool luxury = kind == AwardRecommonGifts::LUXURY_MATERIAL_GIFT;
    setActive(PriceRoot, luxury);
    // Reads "888" for the luxury gift and "0" otherwise, where `PriceRoot` is hidden anyway.
    setText(PriceCount, std::to_string(luxury ? kLuxuryPrice : 0));
    setActive(CancelButton, false);
    setActive(CloseButton, true);
}

void RecommonAwardsPanel::fillRewards(const std::vector<std::string>& rewards) {
    awards.clear();
    for (const std::string& entry : rewards) {
        if (auto award = ItemData::parse(entry)) {
            awards.push_back(*award);
        } else {
            Log::w(fmt::format("RecommonAwardsPanel: reward '{}' is not 'id_count'; left out", entry));
        }
    }
    // Counts the entries that parsed, not those passed in: two rewards of which one is unreadable
    // give one award and the single layout.
    const bool several = awards.size() > 1;
    if (several) {
        for (size_t i = 0; i < Items.size(); ++i) {
            AwardItem* cell = Items[i].get();
            if (!cell) continue;
            // Cells past the last award are switched off, as they may still show an earlier offer.
            // With 3 awards and 6 cells, cells 0 to 2 are filled and 3 to 5 hidden.
            cell->object().setActive(i < awards.size());
            if (i < awards.size()) cell->Refresh(awards[i].itemID, awards[i].count);
        }
    } else if (AwardItem* single = SingleAward.get(); single && !awards.empty()) {
        single->Refresh(awards.front().itemID, awards.front().count);
    }
    setActive(MultipleAwardRoot, several);
    setActive(SingleAward, !several);
}

void RecommonAwardsPanel::ClickOnConfirm() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    ADManager* ads = ADManager::Instance.get();
    // A second press while the video runs must not ask for a second gift.
    if (!ads || waiting_) return;
    waiting_ = true;
    IAPRequest::SendActionLog("通用广告弹窗——激励广告");
    // The answer may come after the panel is gone, so the callback holds a `Ref` and tests it
    // instead of using `this`.
    Ref<RecommonAwardsPanel> self(*this);
    ads->ShowWatchVideo(VideoSite::AdModalPanel, [self](bool watched) {
        RecommonAwardsPanel* panel = self.get();
        if (!panel) return;
        // Cleared for either answer, before the result is tested; otherwise a failed video would
        // leave the confirm button dead until the next `Show`.
        panel->waiting_ = false;
        if (watched) panel->grant();
    });
}

// Runs only from the callback of a watched video. The items go into the inventory first, then the
// kind decides what is shown or added besides.
void RecommonAwardsPanel::grant() {
    OnClose();
    // The list is moved to a local, so the reward screen still has it while the panel keeps
    // nothing to grant twice. A moved-from vector has no promised content, hence the `clear`.
    const std::vector<ItemData> given = std::move(awards);
    awards.clear();
    // `given` is empty for a box or card offer, so this loop adds nothing for them.
    if (ItemManager* items = ItemManager::instance.get())
        for (const ItemData& award : given) items->AddItem(award.itemID, award.count);
    switch (type) {
        case AwardRecommonGifts::LUXURY_MATERIAL_GIFT:
            SaveStore::current().setInt(kLuxuryKey, 1);
            // The luxury gift records its flag and then shows the same reward screen as the common
            // one.
            [[fallthrough]];
        case AwardRecommonGifts::COMMON_MATERIAL_GIFT:
            UIGetRewardShow::Show(given, false, 0, nullptr, false, AdType::video);
            break;
        case AwardRecommonGifts::TREASURE_BOX:
            grantBox();
            break;
        case AwardRecommonGifts::COLLECT_CARDS:
            if (SeaCardDataManager* cards = SeaCardDataManager::Instance.get())
                cards->ShowSeaCardByGameResult(1, [] {
                    // Runs when the card display calls back; the report is redrawn only if its
                    // panel exists.
                    if (SeaReportPanel* report = SeaReportPanel::Instance.get()) report->Refresh();
                });
            break;
        default:
            break;
    }
}

void RecommonAwardsPanel::grantBox() {
    if (!screenShown(kTreasureBoxScreen)) return;
    TreasureBoxManager* boxes = TreasureBoxManager::Instance();
    if (!boxes) return;
    // A reference into the manager's data, not a copy, so later changes to the box show through
    // it.
    BoxData& box = boxes->GetBoxData(TreasureBoxManager::kNormalBoxId);
    // Both conditions are taken before `AddBox`. With 0 boxes held the add makes it 1, and a test
    // made afterwards would no longer see that there were none.
    const bool heldNone = box.Count <= 0;
    const bool idle = box.boxState == BoxOpenState::打开宝箱;
    boxes->AddBox(TreasureBoxManager::kNormalBoxId, 1);
    // A box that was ready, or partly waited, keeps its wait.
    if (heldNone || idle) boxes->SetBoxState(TreasureBoxManager::kNormalBoxId, BoxOpenState::宝箱加速);
    // An open screen does not learn of the new count and state from this code by itself, so its
    // normal box view is redrawn.
    if (TreasureBoxPanel* screen = TreasureBoxPanel::instance.get())
        if (TreasureBoxContext* view = screen->nomalBoxContext.get()) view->Refresh();
}

void RecommonAwardsPanel::ClickOnCancel() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    OnClose();
}

void RecommonAwardsPanel::OnClose() { pooled_panels::hide(PanelName, false); }
