/*
 * Runs the album, its cards and the detail screen a card opens. Showing the album selects the
 * small-fish family, and Refresh fills the grid from the card manager, whose records decide
 * whether a card appears owned or as a shadow. Clicking a cell passes its card id to the detail
 * screen, which looks the record up again for each action instead of keeping a pointer. From there
 * the player collects the reward, watches the report or leaves to find the card. Both screens are
 * reached through a static Instance, set on creation, so Show has to open the panel before it uses
 * Instance.
 */
#include "ui/cards/sea_report_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "meta/music_manager.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_types.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_scene.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/data_controller.h"
#include "ui/home/scene_data_manager.h"
#include "ui/pages/treasure_box_panel.h"
#include "ui/result/rewards/reward_show_label.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/recommon_awards_panel.h"
#include "ui/shop/host/iap_request.h"

namespace {

// The level a search for a card starts in, and the level id recorded when no level manager exists.
constexpr int kFirstLevel = 1;
// Goes into Game_Mode and into the task progress alike, so the two agree on what was started.
constexpr int kLevelMode = 1;
/// A card not found yet shows as a deep-sea shadow of itself.
constexpr glm::vec4 kUnfoundTint{0.16f, 0.22f, 0.36f, 0.85f};

void playClick() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
}

void playBack() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
}

// Null stands for two cases, no card manager and no record for the id, so callers need one test
// for both.
SeaCardData* cardById(int id) {
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    return cards ? cards->GetCardData(id) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- cell

void CardItemLabel::describe(Type<CardItemLabel>& type) {
    type.field("cardName", &CardItemLabel::cardName);
    type.field("cardIcon", &CardItemLabel::cardIcon);
    type.method("OnClickToSelect", &CardItemLabel::OnClickToSelect);
}
RIPPLE_TYPE(CardItemLabel);

// One number serves as card id and item id: the name comes from the item catalogue under it, the
// picture from the card record. Without a catalogue or an item the name is blanked, since a reused
// cell would otherwise keep the name of the card it showed before.
void CardItemLabel::Refresh(const SeaCardData& _cardData) {
    cardId = _cardData.itemID;
    if (Text* name = cardName.get()) {
        const ItemManager* items = ItemManager::instance.get();
        const Item* item = items ? items->find(cardId) : nullptr;
        name->setText(item ? item->name : std::string());
    }
    if (UiImage* icon = cardIcon.get()) {
        const bool found = _cardData.Count() > 0;
        GameHelper::SetSpriteCustom(icon, found ? _cardData.Icon : _cardData.IconBlack);
        // Set in both cases because cells are reused: a cell that last showed an unfound card
        // would otherwise draw an owned one in the shadow tint.
        icon->color = found ? glm::vec4(1) : kUnfoundTint;
    }
}

void CardItemLabel::OnClickToSelect() {
    playClick();
    // A cell that was never refreshed still has id 0 and opens nothing, though the click sounds.
    if (cardId != 0) CardDetailPanel::Show(cardId);
}

// ---------------------------------------------------------------- album

void CardTypeUI::describe(Type<CardTypeUI>& type) {
    type.field("type", &CardTypeUI::type);
    type.field("selectList", &CardTypeUI::selectList);
    type.field("unSelectList", &CardTypeUI::unSelectList);
}
RIPPLE_TYPE(CardTypeUI);

void SeaReportPanel::describe(Type<SeaReportPanel>& type) {
    type.field("itemParentTF", &SeaReportPanel::itemParentTF).required();
    type.field("cardItemLabel", &SeaReportPanel::cardItemLabel).required();
    type.field("cardItemLabelList", &SeaReportPanel::cardItemLabelList);
    type.field("cardUiList", &SeaReportPanel::cardUiList);
    type.method("OnClickToChangeType", &SeaReportPanel::OnClickToChangeType);
    type.method("OnClickToExit", &SeaReportPanel::OnClickToExit);
    type.method("OnClickToTestAddCard", &SeaReportPanel::OnClickToTestAddCard);
    type.method("OnClose", &SeaReportPanel::OnClose);
}
RIPPLE_TYPE(SeaReportPanel);

void SeaReportPanel::onCreated() { Instance = this; }

void SeaReportPanel::onDestroyed() {
    // Cleared only by the panel it points to, so destroying an older copy cannot unhook a newer
    // one.
    if (Instance == this) Instance = nullptr;
}

// ShowPanel comes first because the first opening may be what creates the panel and sets Instance.
// The family is then reset, and the grid filled again, as the refresh in onEnabled may have used
// the family left from the last visit.
void SeaReportPanel::Show() {
    if (UIManager* panels = UIManager::instance.get()) panels->ShowPanel(PanelName, 0);
    if (SeaReportPanel* album = Instance.get()) {
        album->curCardType = static_cast<int>(CardDataType::小型鱼);
        album->Refresh();
    }
    // With kOfferChance 30, draws of 0 to 29 go on to an offer and 30 to 99 leave the album alone.
    // An offer is one thing or the other: the card gift when the manager allows it, else the
    // advert.
    if (Random::range(0, 100) >= kOfferChance) return;
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    if (cards && cards->CheckVedioRewardCard()) {
        RecommonAwardsPanel::Show(AwardRecommonGifts::COLLECT_CARDS, {});
        return;
    }
    IAPRequest::SendActionLog("广告_主推_海洋报告");
    if (ADManager* adverts = ADManager::Instance.get()) adverts->ShowAD(ADSite::AD_SeaReportPanel);
}

// The album shows what is owned now whenever it shows, however it was opened.
void SeaReportPanel::onEnabled() { Refresh(); }

// Tabs are switched first, then the cards of the chosen family are laid into cells by position.
// Cells are kept and only added to: with 5 cells and a family of 8, three are cloned; a later
// family of 3 fills cells 0 to 2 and hides 3 to 7. Without a card manager the family counts as
// empty and the whole grid is hidden.
void SeaReportPanel::Refresh() {
    for (CardTypeUI& tab : cardUiList) {
        const bool chosen = tab.type == curCardType;
        for (const Ref<SceneObject>& o : tab.selectList)
            if (SceneObject* shown = o.get()) shown->setActive(chosen);
        for (const Ref<SceneObject>& o : tab.unSelectList)
            if (SceneObject* shown = o.get()) shown->setActive(!chosen);
    }
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    std::vector<SeaCardData*> shown =
        cards ? cards->GetCardsByType(static_cast<CardDataType>(curCardType)) : std::vector<SeaCardData*>{};
    for (size_t i = 0; i < shown.size(); ++i) {
        // The list grows by one cell at a time, so index i is valid below. Without a model to
        // clone, the loop stops and the remaining cards are not shown.
        if (cardItemLabelList.size() < i + 1) {
            CardItemLabel* model = cardItemLabel.get();
            if (!model) break;
            SceneObject& copy = clone(model->object(), itemParentTF.get());
            copy.setActive(true);
            cardItemLabelList.emplace_back(copy.getComponent<CardItemLabel>());
        }
        if (CardItemLabel* cell = cardItemLabelList[i].get()) {
            cell->Refresh(*shown[i]);
            cell->object().setActive(true);
        }
    }
    for (size_t i = shown.size(); i < cardItemLabelList.size(); ++i)
        if (CardItemLabel* cell = cardItemLabelList[i].get()) cell->object().setActive(false);
}

void SeaReportPanel::OnClickToChangeType(int index) {
    // A click on the chosen tab does nothing, not even sound.
    if (index == curCardType) return;
    curCardType = index;
    playClick();
    Refresh();
}

void SeaReportPanel::OnClickToTestAddCard() {
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    if (!cards || cards->cardDatasList.empty()) return;
    // The upper bound is left out of the draw, so the result is a valid index; the empty table was
    // turned away above.
    const int drawn = Random::range(0, static_cast<int>(cards->cardDatasList.size()));
    cards->AddSeaCard(cards->cardDatasList[static_cast<size_t>(drawn)].itemID, false);
    Refresh();
}

void SeaReportPanel::OnClickToExit() {
    playBack();
    OnClose();
}

void SeaReportPanel::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) panels->HidePanel(PanelName, false);
}

// ---------------------------------------------------------------- detail

void CardDetailPanel::describe(Type<CardDetailPanel>& type) {
    type.field("cardItem", &CardDetailPanel::cardItem).required();
    type.field("cardDescribe", &CardDetailPanel::cardDescribe);
    type.field("getPath", &CardDetailPanel::getPath);
    type.field("btnPath", &CardDetailPanel::btnPath);
    type.field("rewardList", &CardDetailPanel::rewardList);
    type.field("btnGet", &CardDetailPanel::btnGet);
    type.field("hasGet", &CardDetailPanel::hasGet);
    type.method("OnClickToGetReward", &CardDetailPanel::OnClickToGetReward);
    type.method("OnClickToWatch", &CardDetailPanel::OnClickToWatch);
    type.method("OnClickToGoPath", &CardDetailPanel::OnClickToGoPath);
    type.method("OnClickToExit", &CardDetailPanel::OnClickToExit);
    type.method("OnClose", &CardDetailPanel::OnClose);
}
RIPPLE_TYPE(CardDetailPanel);

void CardDetailPanel::onCreated() { Instance = this; }

void CardDetailPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void CardDetailPanel::Show(int id) {
    if (UIManager* panels = UIManager::instance.get()) panels->ShowPanel(PanelName, 0);
    if (CardDetailPanel* detail = Instance.get()) {
        // Set before Refresh, which finds the card by this id; the panel is reused from card to
        // card.
        detail->cardId = id;
        detail->Refresh();
    }
}

void CardDetailPanel::Refresh() {
    SeaCardData* card = cardById(cardId);
    // An unknown id leaves the screen showing what it showed before.
    if (!card) return;
    if (CardItemLabel* cell = cardItem.get()) cell->Refresh(*card);
    if (Text* text = cardDescribe.get()) text->setText(card->describeText());
    if (Text* path = getPath.get())
        path->setText(card->Quality == SeaCardData::kRunQuality ? "前往关卡中获取" : "打开宝箱可获取");
    // The way to the card is offered only while none is owned.
    if (SceneObject* go = btnPath.get()) go->setActive(card->Count() <= 0);
    if (RewardShowLabel* rewards = rewardList.get()) rewards->Refresh(card->rewardDatas(), false);
    refreshCollect(*card);
}

// Gives three states: not owned shows neither object, owned but uncollected shows the button,
// collected shows the mark. It is separate from Refresh so that collecting updates just these two.
void CardDetailPanel::refreshCollect(const SeaCardData& card) {
    if (SceneObject* get = btnGet.get()) get->setActive(card.Count() > 0 && !card.beRewardGet);
    if (SceneObject* got = hasGet.get()) got->setActive(card.beRewardGet);
}

void CardDetailPanel::OnClickToGetReward() {
    playClick();
    SeaCardData* card = cardById(cardId);
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    // Checked again here, so a second click after collecting pays nothing more.
    if (!card || !cards || card->beRewardGet || card->Count() <= 0) return;
    cards->AddCardDataReward(*card, false);
    refreshCollect(*card);
}

void CardDetailPanel::OnClickToWatch() {
    playClick();
    SeaCardData* card = cardById(cardId);
    if (!card || card->Count() <= 0) {
        if (GameTipManager* tips = GameTipManager::Instance.get())
            tips->ShowTip("尚未拥有此卡片，无法观看海洋报告！");
        return;
    }
    // No back action is needed, as this screen is not closed for the report.
    SeaReportScenePanel::Show(cardId, nullptr);
}

// A gold card leads to the treasure boxes, any other to a run of the first level. The run's level,
// scene, score bonus and mode are stored before EnterModelLevel, so that they are in place when
// the level starts.
void CardDetailPanel::OnClickToGoPath() {
    playClick();
    const SeaCardData* card = cardById(cardId);
    if (card && card->Quality == SeaCardData::kGoldQuality) {
        OnClose();
        TreasureBoxPanel::Show(true);
        return;
    }
    ModelLevelManager* levels = ModelLevelManager::instance();
    SceneDataManager* homes = SceneDataManager::Instance.get();
    if (levels) {
        levels->setCurLevelID(kFirstLevel);
        levels->setSceneID(homes ? homes->CurSceneIndex() : 0);
    }
    if (homes) GameDataManager::SetUnlockSceneIds(homes->GetUnlockSceneIDIndex());
    GameDataManager::setVal(G_DataType::Game_Level, levels ? levels->getLevelShowMessage().id : kFirstLevel);
    // The run must score with the bonus the page shows, as a run from the hub does.
    GameDataManager::setVal(G_DataType::Score_Add_Rate, DataController::ScoreAddRate());
    ModelLevelInterface* levelMode = ModelLevelUIController::ModelLevelImpl();
    // Fish data of an earlier run is cleared before the new one is entered.
    if (levelMode) levelMode->clearFishData();
    GameDataManager::setVal(G_DataType::Game_Mode, kLevelMode);
    if (levelMode) levelMode->EnterModelLevel();
    if (TaskManager* tasks = TaskManager::instance.get())
        tasks->onTaskProgress(TaskType::开始游戏, 1, kLevelMode);
    if (DataController* root = DataController::instance.get()) root->ReliveNum = 0;
}

void CardDetailPanel::OnClickToExit() {
    playBack();
    if (UIManager* panels = UIManager::instance.get()) panels->HidePanel(PanelName, false);
}

void CardDetailPanel::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
}
