/*
 * Fills one market row from a fish kind and hands its buy and sell clicks to the trade dialog. The
 * row keeps the item id and looks the kind up through m_fish() at each use, so price and weight
 * come from the manager's current table. init stores the id and calls Refresh, which checks the
 * lookup once and then runs the smaller refresh steps. Those steps dereference m_fish() without a
 * check, so they must be reached through Refresh.
 */
#include "ui/fish/ui_button_fish.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "meta/fishing/fish_manager.h"
#include "ui/fish/ui_fish_buy_sell.h"
#include "ui/framework/sprites/image_util.h"

void UIButtonFish::describe(Type<UIButtonFish>& type) {
    type.field("m_labelName", &UIButtonFish::m_labelName).required();
    type.field("m_labelPrice", &UIButtonFish::m_labelPrice).required();
    type.field("m_spriteItem", &UIButtonFish::m_spriteItem);
    type.field("m_listUp", &UIButtonFish::m_listUp);
    type.field("m_listOff", &UIButtonFish::m_listOff);
    type.field("m_listSpread", &UIButtonFish::m_listSpread);
    type.field("m_listQuality", &UIButtonFish::m_listQuality);
    type.field("m_qualityInterval", &UIButtonFish::m_qualityInterval);
    type.method("OnClickBuy", &UIButtonFish::OnClickBuy);
    type.method("OnClickSell", &UIButtonFish::OnClickSell);
}
RIPPLE_TYPE(UIButtonFish);

std::string UIButtonFish::spreadText(int change) {
    return change > 0 ? "+" + std::to_string(change) : std::to_string(change);
}

// A null kind is stored as id 0. If the table has no kind with that id, Refresh returns early and
// the row keeps what it showed before.
void UIButtonFish::init(const FishConfig* fc) {
    m_fishItemID = fc ? fc->itemID : 0;
    Refresh();
}

const FishConfig* UIButtonFish::m_fish() const {
    return FishManager::instance().getFishConfigByItemID(m_fishItemID);
}

// Current minus previous price: 12 after 15 gives -3. The id must be in the table, since the
// lookup is not checked here.
int UIButtonFish::change() const { return m_fish()->getCurrentPrice() - m_fish()->getPreviousPrice(); }

void UIButtonFish::Refresh() {
    if (!m_fish()) return;
    RefreshName();
    RefreshUpOff();
    RefreshPrice();
    RefreshStar();
    RefreshItem();
    RefreshSpread();
}

void UIButtonFish::RefreshName() {
    m_labelName->setText(text::format("{0} {1:N1}斤", m_fish()->Iitem().name, m_fish()->weight()));
}

// An unchanged price counts with the falls: the change is a whole number, so c < 1 and c > 0
// exclude each other and one group of marks shows at a time.
void UIButtonFish::RefreshUpOff() {
    const int c = change();
    for (const Ref<SceneObject>& o : m_listOff)
        if (o) o->setActive(c < 1);
    for (const Ref<SceneObject>& o : m_listUp)
        if (o) o->setActive(c > 0);
}

void UIButtonFish::RefreshPrice() { m_labelPrice->setText(std::to_string(m_fish()->getCurrentPrice())); }

void UIButtonFish::RefreshStar() {
    const int q = m_fish()->Quality;
    if (q <= 0 || m_listQuality.empty() || !m_listQuality.front()) return;
    SceneObject& first = m_listQuality.front()->object();
    for (int i = 0; i < q; ++i) {
        // Copies stay in the list, so a later refresh reuses them and clones only for an index not
        // yet reached.
        if (static_cast<int>(m_listQuality.size()) <= i) {
            SceneObject& copy = clone(first, first.parent());
            copy.setLocalScale(first.localScale());
            m_listQuality.emplace_back(copy.getComponent<UiImage>());
        }
        UiImage* star = m_listQuality[static_cast<size_t>(i)].get();
        if (!star) continue;
        star->object().setActive(true);
        const glm::vec3 at = star->object().localPosition();
        // The stars are centred on x = 0: at an interval of 40, three stand at -40, 0 and 40, two
        // at -20 and 20.
        star->object().setLocalPosition(
            {m_qualityInterval * static_cast<float>(i) - m_qualityInterval * static_cast<float>(q - 1) * 0.5f,
             0, at.z});
    }
    // Surplus stars from an earlier, higher quality are hidden, not destroyed.
    for (size_t i = static_cast<size_t>(q); i < m_listQuality.size(); ++i)
        if (UiImage* star = m_listQuality[i].get()) star->object().setActive(false);
}

void UIButtonFish::RefreshItem() {
    if (UiImage* picture = m_spriteItem.get()) ImageUtil::SetSprite(*picture, m_fish()->Iitem().spriteName);
}

void UIButtonFish::RefreshSpread() {
    const std::string shown = spreadText(change());
    for (const Ref<Text>& t : m_listSpread)
        if (t) t->setText(shown);
}

void UIButtonFish::OnClickBuy() {
    if (m_fish()) UIFishBuySell::Show(m_fishItemID, TypeFishBuySell::Buy);
}

void UIButtonFish::OnClickSell() {
    if (m_fish()) UIFishBuySell::Show(m_fishItemID, TypeFishBuySell::Sell);
}
