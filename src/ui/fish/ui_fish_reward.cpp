/*
 * Shows the catches of the run as a stack of buttons that unfold into rows. UIFishReward::Refresh
 * walks the catches by kind, reuses or clones a button for each and links it to the one before.
 * Each button fills its own rows from its list of fish. A click flips the button's fold state and
 * has the summary work out the content height again. The visible motion is separate: onUpdate
 * moves each button towards its fold state frame by frame and places it relative to the one above.
 */
#include "ui/fish/ui_fish_reward.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/sprites/image_util.h"

namespace {
/// Copy `list[i]` from the first entry when missing (same parent, scale and rotation).
template <class T>
T* nth(std::vector<Ref<T>>& list, size_t i) {
    // The first entry is the source of every copy, so without it there is nothing to return, and
    // callers stop their loop on null.
    if (list.empty() || !list.front()) return nullptr;
    while (list.size() <= i) {
        // This reference is to the scene object, not to the list element, so it stays valid when
        // emplace_back moves the list's storage.
        SceneObject& first = list.front()->object();
        SceneObject& copy = clone(first, first.parent());
        copy.setLocalScale(first.localScale());
        copy.setLocalRotation(first.localRotation());
        list.emplace_back(copy.getComponent<T>());
    }
    return list[i].get();
}

template <class T>
void hideFrom(const std::vector<Ref<T>>& list, size_t from) {
    // A start at or past the end hides nothing. Hidden entries stay in the list for nth to hand
    // out again.
    for (size_t i = from; i < list.size(); ++i)
        if (T* t = list[i].get()) t->object().setActive(false);
}
}  // namespace

void UIFishRewardButtonItem::describe(Type<UIFishRewardButtonItem>& type) {
    type.field("m_labelWeight", &UIFishRewardButtonItem::m_labelWeight);
    type.field("m_labelHeight", &UIFishRewardButtonItem::m_labelHeight);
}
RIPPLE_TYPE(UIFishRewardButtonItem);

void UIFishRewardButtonItem::init(const FishData& data) {
    m_fish = data;
    if (Text* t = m_labelWeight.get()) t->setText(text::format("重量:{0:N2}kg", data.weight));
    if (Text* t = m_labelHeight.get()) t->setText(text::format("长度:{0:N2}cm", data.length));
}

void UIFishRewardButton::describe(Type<UIFishRewardButton>& type) {
    type.field("m_listItem", &UIFishRewardButton::m_listItem);
    type.field("m_fishInterval", &UIFishRewardButton::m_fishInterval);
    type.field("m_spriteItem", &UIFishRewardButton::m_spriteItem);
    type.field("m_labelName", &UIFishRewardButton::m_labelName);
    type.field("m_labelCount", &UIFishRewardButton::m_labelCount);
    type.field("m_duration", &UIFishRewardButton::m_duration);
    type.field("m_objectArrow", &UIFishRewardButton::m_objectArrow);
    type.field("m_itemScale", &UIFishRewardButton::m_itemScale);
    type.method("OnClickDrop", &UIFishRewardButton::OnClickDrop);
}
RIPPLE_TYPE(UIFishRewardButton);

// A reused button starts folded again, whatever state its former kind was left in. The button
// passed in is the one above, null for the first.
void UIFishRewardButton::init(const std::vector<FishData>& fd, UIFishRewardButton* button) {
    m_fish = fd;
    m_buttonPrevious = button;
    m_scale = 0;
    m_isDrop = false;
    Refresh();
}

void UIFishRewardButton::Refresh() {
    // All fish of one button share a kind, so the first one supplies picture and name. With an
    // empty list or an unknown kind these two are left alone, while count and rows are still
    // updated.
    const FishConfig* kind = m_fish.empty() ? nullptr : m_fish.front().FfishConfig();
    if (kind) {
        const Item item = kind->Iitem();
        if (UiImage* picture = m_spriteItem.get()) ImageUtil::SetSprite(*picture, item.spriteName);
        if (Text* name = m_labelName.get()) name->setText(item.name);
    }
    if (Text* count = m_labelCount.get())
        count->setText(text::format("{0}条", static_cast<int>(m_fish.size())));
    for (size_t i = 0; i < m_fish.size(); ++i) {
        UIFishRewardButtonItem* row = nth(m_listItem, i);
        if (!row) break;
        row->object().setActive(true);
        // Each row sits in the middle of its slot below the button: at a height of 60 the first is
        // at -30, the second at -90.
        row->object().setLocalPosition({0, -(static_cast<float>(i) + 0.5f) * m_fishInterval, 0});
        row->init(m_fish[i]);
    }
    hideFrom(m_listItem, m_fish.size());
}

void UIFishRewardButton::OnClickDrop() {
    m_isDrop = !m_isDrop;
    // The fold state must be flipped before this call, since setPosition reads it through
    // getHeight.
    if (UIFishReward* summary = UIFishReward::instance.get()) summary->setPosition();
}

// Gives the height the rows will take once the motion is over, since it looks at m_isDrop and not
// at m_scale: three rows of 60 give 180 right after the click.
float UIFishRewardButton::getHeight() const {
    if (!m_isDrop) return 0;
    float h = 0;
    for (const Ref<UIFishRewardButtonItem>& row : m_listItem) {
        // Refresh activates rows from the front without gaps, so the first inactive one ends the
        // count.
        if (!row || !row->object().activeSelf()) break;
        h += m_fishInterval;
    }
    return h;
}

void UIFishRewardButton::onUpdate() {
    // The share of the remaining way covered in this frame, so the motion slows towards its end: a
    // frame of 0.03 s at a duration of 0.3 s gives 0.1, and m_scale goes 0, 0.1, 0.19. A duration
    // of 0 or less jumps straight to the end.
    const float t = m_duration > 0 ? Time::delta() / m_duration : 1;
    m_scale = math::lerp(m_scale, m_isDrop ? 1.0f : 0.0f, t);
    // The first button has none above it and keeps the place that setPosition gave it.
    if (UIFishRewardButton* above = m_buttonPrevious.get())
        object().setLocalPosition(above->object().localPosition() +
                                  glm::vec3(0, m_buttonInterval * above->getScalePosition(), 0));
    if (SceneObject* arrow = m_objectArrow.get())
        arrow->setLocalRotation(
            math::slerp(arrow->localRotation(), math::euler(0, 0, m_isDrop ? 90.0f : -90.0f), t));
    // Folding squeezes the rows to zero height and leaves them active, which getHeight relies on
    // when it counts them after the next click.
    if (SceneObject* rows = m_itemScale.get())
        rows->setLocalScale(math::lerp(rows->localScale(), m_isDrop ? glm::vec3(1) : glm::vec3(1, 0, 1), t));
}

void UIFishReward::describe(Type<UIFishReward>& type) {
    type.field("m_listButton", &UIFishReward::m_listButton);
    type.field("m_buttonInterval", &UIFishReward::m_buttonInterval);
    type.field("m_transformContent", &UIFishReward::m_transformContent);
    type.method("OnClose", &UIFishReward::OnClose);
}
RIPPLE_TYPE(UIFishReward);

void UIFishReward::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIFishReward::Show() {
    pooled_panels::show(c_name, 0);
    if (UIFishReward* summary = instance.get()) summary->init();
}

void UIFishReward::OnClose() { pooled_panels::hide(c_name, false); }

void UIFishReward::Refresh() {
    setPosition();
    size_t j = 0;
    UIFishRewardButton* previous = nullptr;
    for (const auto& [itemID, catches] : FishManager::instance().getFishDataData()) {
        UIFishRewardButton* button = nth(m_listButton, j);
        if (!button) break;
        button->object().setActive(true);
        // Handed down on each refresh, because a button's own value would otherwise stay at its
        // default.
        button->m_buttonInterval = m_buttonInterval;
        button->init(catches, previous);
        previous = button;
        ++j;
    }
    // j is now the number of buttons in use; those left from a run with more kinds are hidden.
    hideFrom(m_listButton, j);
}

void UIFishReward::setPosition() {
    float s = 0;
    for (const Ref<UIFishRewardButton>& b : m_listButton) {
        if (!b || !b->object().activeSelf()) break;
        s += b->getHeight();
    }
    const float kinds = static_cast<float>(FishManager::instance().getFishDataData().size());
    // Two kinds at a spacing of 100 with one unfolded to three rows of 60 give 180 + 200 = 380,
    // which puts the first button at y = 190.
    const float total = s + m_buttonInterval * kinds;
    if (SceneObject* content = m_transformContent.get())
        if (RectTransform* rect = content->getComponent<RectTransform>()) rect->size.y = total;
    if (!m_listButton.empty() && m_listButton.front()) {
        SceneObject& first = m_listButton.front()->object();
        const glm::vec3 at = first.localPosition();
        first.setLocalPosition({at.x, total * 0.5f, at.z});
    }
}
