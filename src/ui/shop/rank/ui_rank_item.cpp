/*
 * Shows one ranked player: init stores the shared entry and redraws the row, so a row can be given
 * a new player at any time.
 */
#include "ui/shop/rank/ui_rank_item.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void UIRankItem::describe(Type<UIRankItem>& type) {
    type.field("m_imageRankIcon", &UIRankItem::m_imageRankIcon).required();
    type.field("m_listSprite", &UIRankItem::m_listSprite);
    type.field("m_textID", &UIRankItem::m_textID).required();
    type.field("m_textSore", &UIRankItem::m_textSore).required();
    type.field("m_textName", &UIRankItem::m_textName).required();
}
RIPPLE_TYPE(UIRankItem);

void UIRankItem::init(std::shared_ptr<TrelmoUserInfo> info) {
    m_info = std::move(info);
    RefreshIconID();
}

void UIRankItem::RefreshIconID() {
    if (!m_info) return;
    const int rank = m_info->rank;
    // There is one icon per top rank: with three sprites, ranks 1 to 3 use indices 0 to 2. Rank 4,
    // or 0 from an unreadable number, hides the icon.
    const bool medal = rank >= 1 && rank <= static_cast<int>(m_listSprite.size());
    m_imageRankIcon->object().setActive(medal);
    if (medal) m_imageRankIcon->setSprite(m_listSprite[static_cast<size_t>(rank - 1)]);
    m_textID->setText(std::to_string(rank));
    m_textSore->setText(m_info->score);
    m_textName->setText(m_info->nickName);
}
