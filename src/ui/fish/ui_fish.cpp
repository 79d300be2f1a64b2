/*
 * Keeps the market's rows in step with the fish table and runs the clock of the price draws.
 * onCreated registers the instance that Show needs and draws the first prices. onEnabled
 * subscribes to FishManager, lays the rows out and starts the timer; onDisabled ends the
 * subscription and the timer. A layout first copies the item ids into m_fish, then hands each row
 * its kind by id. drawPrices sets m_time, and priceTimer counts down to it.
 */
#include "ui/fish/ui_fish.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/fishing/fish_manager.h"
#include "ui/fish/ui_button_fish.h"
#include "ui/framework/dialogs/pooled_panels.h"

void UIFish::describe(Type<UIFish>& type) {
    type.field("m_buttonfish", &UIFish::m_buttonfish);
    type.field("m_buttonInterval", &UIFish::m_buttonInterval);
    type.field("m_labelTime", &UIFish::m_labelTime).required();
    type.field("m_second", &UIFish::m_second);
    type.method("OnClose", &UIFish::OnClose);
}
RIPPLE_TYPE(UIFish);

// A time already past shows as 00:00:00. Hours are not wrapped at a day: 90000 seconds give
// 25:00:00.
std::string UIFish::timeText(int64_t seconds) {
    const int64_t left = std::max<int64_t>(seconds, 0);
    return text::format("{0:D2}:{1:D2}:{2:D2}", left / 3600, left / 60 % 60, left % 60);
}

void UIFish::onCreated() {
    s_instance = this;
    drawPrices();
}

void UIFish::onDestroyed() {
    if (s_instance == this) s_instance = nullptr;
}

// The next draw is counted from now, not from the old deadline, so a long time closed leads to one
// draw on reopening and not to a series of missed ones.
void UIFish::drawPrices() {
    m_time = Time::calendarSeconds() + static_cast<int64_t>(m_second);
    FishManager::instance().randomFishPrice();
}

void UIFish::onEnabled() {
    // The listener holds a Ref and tests it before use, so a call that comes after the screen is
    // gone does nothing.
    Ref<UIFish> self(this);
    listener_ = FishManager::instance().addListener([self] {
        if (self) self->init();
    });
    init();
    start(priceTimer(), "priceTimer");
}

void UIFish::onDisabled() {
    FishManager::instance().removeListener(listener_);
    listener_ = 0;
    stop("priceTimer");
}

Routine UIFish::priceTimer() {
    while (true) {
        // Checked before the label is written, so a deadline that has passed is replaced first and
        // the count-down starts again from the full interval.
        if (Time::calendarSeconds() >= m_time) {
            drawPrices();
            for (const Ref<UIButtonFish>& row : m_buttonfish)
                if (row && row->object().activeSelf()) row->Refresh();
        }
        m_labelTime->setText(timeText(m_time - Time::calendarSeconds()));
        co_await realSeconds(1);
    }
}

void UIFish::Show() {
    pooled_panels::show(c_name, pooled_panels::topDepth() + 800);
    if (UIFish* market = s_instance.get()) market->init();
}

void UIFish::init() {
    iniFish();
    RefreshFishList();
}

void UIFish::iniFish() {
    m_fish.clear();
    for (const FishConfig* fish : FishManager::instance().getFishConfigList()) m_fish.push_back(fish->itemID);
}

void UIFish::RefreshFishList() {
    if (m_buttonfish.empty() || !m_buttonfish.front()) return;
    SceneObject& first = m_buttonfish.front()->object();
    const size_t n = m_fish.size();
    // Without kinds the loop is skipped, so the unsigned n - 1 is not evaluated at n = 0, where it
    // would wrap round.
    for (size_t i = 0; i < n; ++i) {
        if (m_buttonfish.size() <= i) {
            SceneObject& copy = clone(first, first.parent());
            copy.setLocalScale(first.localScale());
            m_buttonfish.emplace_back(copy.getComponent<UIButtonFish>());
        }
        UIButtonFish* row = m_buttonfish[i].get();
        if (!row) continue;
        row->object().setActive(true);
        // Centred: the rows' middle stands at the column's origin.
        const float y =
            m_buttonInterval * static_cast<float>(i) - m_buttonInterval * static_cast<float>(n - 1) * 0.5f;
        // With three rows at an interval of 130, y is -130, 0 and 130: later kinds stand higher.
        row->object().setLocalPosition({0, y, 0});
        row->init(FishManager::instance().getFishConfigByItemID(m_fish[i]));
    }
    for (size_t i = n; i < m_buttonfish.size(); ++i)
        if (UIButtonFish* row = m_buttonfish[i].get()) row->object().setActive(false);
}

void UIFish::OnClose() { pooled_panels::hide(c_name, false); }
