/*
 * Plays one round of the card page as a chain of callbacks. RefreshPage clears the round and deals
 * the cards; a click binds and flips one card, and the end of that flip either pays a VIP card or
 * opens the level-over page, whose closing starts reveal. Cards turned there run checkCards, which
 * brings back the buttons for collecting and leaving. The lists, counters and flags of the page
 * carry the state between these steps. The callbacks hold references and test them, as the page or
 * a card may be gone by the time they run.
 */
#include "ui/levels/card_ui.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_path.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/levels/card_item_ui.h"
#include "ui/levels/card_manager.h"
#include "ui/levels/level_over_reward_ui.h"
#include "ui/levels/ui_game_result.h"

namespace {

constexpr int kPrice = 50, kVipCoins = 1000;

// The result may be null, so callers test it and fall back to a default.
ModelLevelInterface* levelMode() { return ModelLevelUIController::ModelLevelImpl(); }

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string itemName(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(id).name : std::string();
}

}  // namespace

void CardUI::describe(Type<CardUI>& type) {
    type.field("cards", &CardUI::cards).required();
    type.field("rlButton", &CardUI::rlButton).required();
    type.field("rlVIP", &CardUI::rlVIP);
    type.field("spVipRewardLogo", &CardUI::spVipRewardLogo);
    type.field("labVipRewardPrice", &CardUI::labVipRewardPrice);
    type.field("rlPay", &CardUI::rlPay);
    type.field("spCurrentyLogo", &CardUI::spCurrentyLogo);
    type.field("labDiamond", &CardUI::labDiamond);
    type.field("labButton", &CardUI::labButton);
    type.field("rlFinger", &CardUI::rlFinger);
    type.field("m_buttonClose", &CardUI::m_buttonClose).required();
    type.field("m_labelInfo", &CardUI::m_labelInfo);
    type.field("rlButtonSingle", &CardUI::rlButtonSingle);
    type.field("rlButtonDouble", &CardUI::rlButtonDouble);
    type.field("showVipAtEnd", &CardUI::showVipAtEnd);
    type.method("CollectionAll", &CardUI::CollectionAll);
    type.method("OnVIP", &CardUI::OnVIP);
    type.method("OnClose", &CardUI::OnClose);
    type.method("Test", &CardUI::Test);
}
RIPPLE_TYPE(CardUI);

void CardUI::onCreated() {
    instance = this;
    GameUtil::SaveEnterPage(Name);
}

void CardUI::onDestroyed() {
    // Clears the shared reference only while it still points here, so a page that has taken it
    // over keeps it.
    if (instance == this) instance = nullptr;
}

void CardUI::Show(int depth) {
    // With the top panel at depth 200, a negative request opens the page at 1200.
    if (depth < 0) depth = pooled_panels::topDepth() + kAboveTop;
    CardManager::Initilize();
    // Without a row to draw, no card could be bound: the page stays shut.
    if (CardManager::items.empty()) return;
    pooled_panels::show(Name, depth);
    // The refresh has to follow the show, because `instance` is set when the page is created.
    if (CardUI* page = instance.get()) page->RefreshPage();
}

void CardUI::Test() {
    CardManager::Initilize();
    RefreshPage();
}

Item CardUI::GetCardCollectionAllPrice() const {
    const bool firstLevel = GameDataManager::getVali(G_DataType::Game_Level) == 1 &&
                            GameDataManager::getVali(G_DataType::Game_Mode) == 1;
    return ItemManager::CloneItem(int(ItemID::Diamond), firstLevel ? 0 : kPrice);
}

void CardUI::RefreshPage() {
    mCost = GetCardCollectionAllPrice();
    animationCount = addCount = 0;
    getItems.clear();
    showItems.clear();
    hasGetVipReward = false;
    ModelLevelInterface* mode = levelMode();
    setActive(rlFinger, mode && mode->ShowFingerInButton());
    canBack = false;
    setActive(m_labelInfo, true);
    // A zero price switches the page to its free form: the price is hidden, the caption changes
    // and the finger is shown.
    const bool free = mCost.Count() == 0;
    if (labDiamond) {
        setActive(rlPay, !free);
        if (!free) {
            ItemManager* items = ItemManager::instance.get();
            GameHelper::SetSpriteCustom(spCurrentyLogo.get(),
                                        items ? items->GetItem(mCost.itemId).spriteName : "");
            labDiamond->setText("x" + std::to_string(mCost.Count()));
        }
    }
    if (Text* caption = labButton.get()) caption->setText(free ? "免费领取" : "全部领取");
    // Comes after the mode's own answer about the finger and overrides it when collecting is free.
    if (free) setActive(rlFinger, true);
    mType = mode ? mode->GetRewardShowType(CardType::最后一张VIP卡牌) : CardType::最后一张VIP卡牌;
    // Needs `mType`, so it runs after the line above. Both layouts hide the collect and close
    // buttons, which leaves the cards as the way forward until one has been turned.
    TryShowVip();
    // Every opening deals the cards face down again.
    for (size_t i = 0; i < cards.size(); ++i) {
        CardItemUI* card = cards[i].get();
        if (!card) continue;
        // Reset does not touch the index, which is set just below. Activating the card undoes the
        // hiding done in an earlier round when the table had too few rows.
        card->Reset();
        card->object().setActive(true);
        card->bindIndex = int(i);
        // This layout offers its VIP reward beside the cards, so none of them may count as a VIP
        // card.
        if (mType == CardType::全普通卡牌) card->isVipItem = false;
    }
}

void CardUI::TryShowVip() {
    if (mType == CardType::全普通卡牌) {
        setActive(rlVIP, true);
        if (SceneObject* button = rlButton.get()) button->setLocalPosition(rlButtonDouble);
        setActive(rlButton, false);
        setActive(m_buttonClose, false);
        vipRewardItem = levelMode() ? levelMode()->GetCardVipReward() : Item();
        // An item id of 0 means that the mode names no reward; OnVIP then pays coins instead.
        if (vipRewardItem.itemId != 0) {
            ItemManager* items = ItemManager::instance.get();
            GameHelper::SetSpriteCustom(spVipRewardLogo.get(),
                                        items ? items->GetItem(vipRewardItem.itemId).spriteName : "");
            if (Text* price = labVipRewardPrice.get())
                price->setText("x" + std::to_string(vipRewardItem.Count()));
        }
    } else if (mType == CardType::最后一张VIP卡牌) {
        setActive(rlVIP, false);
        if (SceneObject* button = rlButton.get()) button->setLocalPosition(rlButtonSingle);
        setActive(rlButton, false);
        setActive(m_buttonClose, false);
    }
}

bool CardUI::isVipCard(const CardItemUI& card) const { return card.isVipItem; }

void CardUI::OnClickItem(CardItemUI& card) {
    // One card is the player's to choose; the rest turn by themselves. A VIP card left face down
    // for a player without VIP stays so.
    if (animationCount >= 1 || !showItems.empty()) return;
    std::optional<CardItem> drawn = CardManager::GetRandomCard();
    if (!drawn) return;
    card.Bind(*drawn, false);
    showItems.push_back(drawn->id);
    // When the chosen card is the VIP card, the others stay unbound, and so reveal and
    // CollectionAll would both pass over them.
    if (!isVipCard(card)) {
        // The first card's id is already listed, which both lowers the number asked for by one and
        // keeps its row from being drawn again. With nine cards and a table of six rows with
        // different ids, eight are asked for and five come back, so three cards are hidden.
        const std::vector<CardItem> others =
            CardManager::GetRandomCard(int(cards.size()) - int(showItems.size()), showItems);
        size_t next = 0;
        for (const Ref<CardItemUI>& ref : cards) {
            CardItemUI* other = ref.get();
            if (!other || other == &card || other->isShowContent) continue;
            if (next < others.size()) {
                other->Bind(others[next++], false);
            } else {
                other->object().setActive(false);  // the table ran out of rows for it
            }
        }
    }
    ShowCard(card, true);
}

void CardUI::ShowCard(CardItemUI& card, bool giveReward) {
    // Raised before the flip starts, because a flip without a clip reports its end inside Flip and
    // would otherwise lower the counter first.
    ++animationCount;
    Ref<CardUI> self = this;
    Ref<CardItemUI> flipped = &card;
    // Called twice: the half turn swaps the back for the face while the card is edge-on, and the
    // end settles the reward.
    card.Show(
        [self, flipped, giveReward](bool end) {
            CardUI* page = self.get();
            CardItemUI* c = flipped.get();
            if (!page || !c) return;
            if (!end) {
                c->ShowContent(giveReward);
                return;
            }
            // The clicked card's id was already listed when it was bound, so it now stands there
            // twice. That does no harm, as the list is then used for whether it is empty and which
            // ids it holds, not for its length.
            page->showItems.push_back(c->bindCard.id);
            const bool vip = page->isVipCard(*c);
            if (giveReward) {
                // A card that leads to the level-over page is paid there, by its collect, and only
                // there; the VIP card opens no page and pays at once.
                c->GiveReward(false, vip);
                ++page->addCount;
                // Marks the place as taken even though an ordinary card is paid on the level-over
                // page; this is what keeps CollectionAll from paying it again.
                page->getItems.push_back(c->bindIndex);
                if (vip) page->hasGetVipReward = true;
                page->canBack = true;
                setActive(page->m_labelInfo, false);
                if (page->addCount > kMostRewards) page->OnClose();
                if (!vip) {
                    LevelOverRewardUI::Show(
                        {c->bindItem},
                        [self] {
                            if (CardUI* p = self.get()) p->reveal();
                        },
                        false, 1, 0, 0, true);
                } else {
                    // No page follows and no card turns: the page can be left at once.
                    setActive(page->m_buttonClose, true);
                }
            }
            // Reached only at the end of the turn, as the half turn has returned above, so each
            // flip lowers the counter once.
            --page->animationCount;
        },
        0);
    card.Flip();
}

void CardUI::reveal() {
    const bool vipPlayer = VIPManager::isVip();
    for (const Ref<CardItemUI>& ref : cards) {
        CardItemUI* card = ref.get();
        // Passes over the card the player chose, cards without a row and cards hidden for lack of
        // one.
        if (!card || card->isShowContent || !card->bound || !card->object().activeSelf()) continue;
        if (isVipCard(*card) && !vipPlayer && !showVipAtEnd) continue;
        ++animationCount;
        Ref<CardUI> self = this;
        Ref<CardItemUI> turned = card;
        card->Show(
            [self, turned](bool end) {
                CardUI* page = self.get();
                CardItemUI* c = turned.get();
                if (!page || !c) return;
                // The content was dealt with at the half turn, so the end only gives back the
                // count.
                if (end) {
                    --page->animationCount;
                    return;
                }
                // A VIP player's VIP card gets its item here, once a round. The evenly drawn row
                // it was dealt is replaced by one drawn by rate, and this happens at the half
                // turn, before the face is shown, so the old item is never seen. The new draw does
                // not look at the ids on show and may repeat one of them.
                if (page->isVipCard(*c) && VIPManager::isVip() && !page->hasGetVipReward) {
                    // The replaced row leaves the list; the id of the row that is really shown is
                    // added below.
                    std::erase(page->showItems, c->bindCard.id);
                    if (std::optional<CardItem> drawn = CardManager::GetRandomCard()) c->Bind(*drawn, false);
                    c->GiveReward(true, true);
                    ++page->addCount;
                    page->getItems.push_back(c->bindIndex);
                    page->hasGetVipReward = true;
                    c->ShowContent(true);
                    if (page->addCount > kMostRewards) page->OnClose();
                } else {
                    c->ShowContent(false);
                }
                page->showItems.push_back(c->bindCard.id);
                // Runs after each card's half turn, so the buttons come back with the last card to
                // show its face.
                page->checkCards();
            },
            0);
        card->Flip();
    }
}

void CardUI::checkCards() {
    const bool vipPlayer = VIPManager::isVip();
    bool allShown = true;
    for (const Ref<CardItemUI>& ref : cards) {
        const CardItemUI* card = ref.get();
        if (!card || !card->object().activeSelf() || card->isShowContent) continue;
        // A VIP card that stays face down must not count as unfinished, or a player without VIP
        // would never get the buttons back. With nine cards, one of them VIP, eight faces are
        // enough for such a player.
        const bool vipLeft =
            mType == CardType::最后一张VIP卡牌 && isVipCard(*card) && !vipPlayer && !showVipAtEnd;
        if (!vipLeft) allShown = false;
    }
    if (allShown) {
        showButtons(true);
        canBack = true;
        setActive(m_labelInfo, false);
    }
    if (getItems.size() >= cards.size()) showButtons(false);
}

void CardUI::showButtons(bool shown) {
    setActive(rlButton, shown);
    setActive(m_buttonClose, shown);
}

void CardUI::CollectionAll() {
    // Payment comes first: when it is refused nothing has changed, and the button stays for
    // another try.
    if (!PayPath::pay(mCost.itemId, mCost.Count())) return;
    const bool vipPlayer = VIPManager::isVip();
    std::string tip;
    for (const Ref<CardItemUI>& ref : cards) {
        CardItemUI* card = ref.get();
        // `getItems` holds places in the row, not item ids, so two cards hiding the same item are
        // still told apart.
        if (!card || !card->bound || !card->object().activeSelf() || contains(getItems, card->bindIndex))
            continue;
        if (isVipCard(*card) && !vipPlayer) continue;
        // The card's own tip is turned off because the items are gathered into a single tip, one
        // line each.
        card->GiveReward(false, true);
        card->ShowContent(true);
        ++addCount;
        getItems.push_back(card->bindIndex);
        tip += itemName(card->bindItem.itemId) + " x " + std::to_string(card->bindCard.count) + "\n";
    }
    if (!tip.empty())
        if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip("获得" + tip);
    // Hiding the button keeps the player from paying again for cards that are already collected.
    setActive(rlButton, false);
    setActive(m_buttonClose, true);
}

void CardUI::OnBuyResult(bool result, int, int) {
    if (result) CollectionAll();
}

void CardUI::OnVIP() {
    if (!VIPManager::isVip()) {
        Ref<CardUI> self = this;
        NoticeBuyVip([self](bool ok, int a, int b) {
            if (CardUI* page = self.get()) page->onBuyVipResult(ok, a, b);
        });
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    // The reward stored when the page was dealt is paid if there is one; otherwise the player gets
    // 1000 coins.
    if (vipRewardItem.itemId != 0) {
        if (items) items->AddItem(vipRewardItem.itemId, vipRewardItem.Count());
        if (ui)
            ui->showAlertTip("获取 " + std::to_string(vipRewardItem.Count()) + " " +
                             itemName(vipRewardItem.itemId));
        ++addCount;
    } else {
        if (items) items->AddItem(ItemID::Coin, kVipCoins);
        if (ui) ui->showAlertTip("获取 1000 金币");
    }
    // Hidden on both paths once paid, so the reward is not offered again until the page is dealt
    // anew.
    setActive(rlVIP, false);
}

void CardUI::onBuyVipResult(bool result, int, int) {
    // Goes back through OnVIP, which reads the VIP state again before it pays.
    if (result) OnVIP();
}

void CardUI::OnClose() {
    SceneObject* close = m_buttonClose.get();
    // Both conditions are needed. After an ordinary first card `canBack` is already true, but the
    // close button stays hidden until the other cards are turned, so a request to close in between
    // does nothing.
    if (!canBack || !close || !close->activeSelf()) return;
    if (UIGameResult* result = UIGameResult::instance.get()) result->Refresh();
    pooled_panels::hide(Name, false);
}
