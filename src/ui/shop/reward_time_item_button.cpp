/*
 * Runs one timed-reward button: a slider fills while the wait of reward group `m_version` lasts,
 * and a set of objects appears once it is over. Enabling registers a listener with
 * `RewardTimeManager` and binds at once; each notification runs `init` again, which either hides
 * the whole object or redraws time, tint and reward. Between notifications `onUpdate` keeps the
 * slider and those objects in step with the clock. A press on the reward hands the claim to the
 * manager, while the other click handlers lead to package popups that are so far marked with
 * `pending`.
 */
#include "ui/shop/reward_time_item_button.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "ui/rewards/time_manager.h"
#include "ui/shop/reward_time_manager.h"

void RewardTimeItemButton::describe(Type<RewardTimeItemButton>& type) {
    type.field("m_version", &RewardTimeItemButton::m_version);
    type.field("m_slider", &RewardTimeItemButton::m_slider);
    type.field("m_rewardButton", &RewardTimeItemButton::m_rewardButton);
    type.field("m_listNotShow", &RewardTimeItemButton::m_listNotShow);
    type.field("m_FoffsetX", &RewardTimeItemButton::m_FoffsetX);
    type.field("m_payPos", &RewardTimeItemButton::m_payPos);
    type.method("OnClickGetReward", &RewardTimeItemButton::OnClickGetReward);
    type.method("OnClickActivity", &RewardTimeItemButton::OnClickActivity);
    type.method("OnClickPackageCompanion", &RewardTimeItemButton::OnClickPackageCompanion);
    type.method("OnClickPackagePet", &RewardTimeItemButton::OnClickPackagePet);
    type.method("OnClickPackageRole", &RewardTimeItemButton::OnClickPackageRole);
}
RIPPLE_TYPE(RewardTimeItemButton);

void RewardTimeItemButton::onEnabled() {
    Ref<RewardTimeItemButton> self(this);
    // The callback tests its Ref before use, so a notification that finds the component gone does
    // nothing.
    listener_ = RewardTimeManager::instance().addListener([self] {
        if (self) self->init(nullptr);
    });
    init(nullptr);
}

void RewardTimeItemButton::onDisabled() { RewardTimeManager::instance().removeListener(listener_); }

void RewardTimeItemButton::init(const RewardTimeItem* reward) {
    // Null keeps the version already bound, which is how enabling and the listener rebind the same
    // group.
    if (reward) m_version = reward->version;
    if (!RewardTimeManager::instance().getRewardTimeItemByVersion(m_version)) {
        // The table has no such group (any more): nothing to offer.
        object().setActive(false);
        return;
    }
    m_isNotShow = true;  // so that the hiding below reaches every object
    showNotShown(false);
    Refresh();
}

void RewardTimeItemButton::Refresh() {
    RefreshTime();
    RefreshRewardButton();
    RefreshReward();
}

bool RewardTimeItemButton::m_isGet() const { return RewardTimeManager::instance().isReady(m_version); }

void RewardTimeItemButton::showNotShown(bool shown) {
    // `onUpdate` comes through here with each update, so the objects are touched only when the
    // state changes. `m_isNotShow` holds the last state applied, and true means shown.
    if (shown == m_isNotShow) return;
    m_isNotShow = shown;
    for (const Ref<SceneObject>& item : m_listNotShow)
        if (item) item->setActive(shown);
}

void RewardTimeItemButton::RefreshTime() {
    // The count-down text and the end-of-wait animations belong to the timer widget.
    pending("UITimer::init");
    // Runs the update step once now, so the slider and the hidden objects are right without
    // waiting for the next update.
    onUpdate();
}

void RewardTimeItemButton::onUpdate() {
    // Looked up anew rather than kept, so a group that has left the table just ends the step here.
    const RewardTimeItem* entry = RewardTimeManager::instance().getRewardTimeItemByVersion(m_version);
    if (!entry) return;
    // Time still to wait; zero or less means the reward is due. With `time` 600 and 150 left the
    // slider stands at 450 of 600, and the hidden objects appear when `left` reaches 0.
    const int64_t left =
        RewardTimeManager::instance().getDateTimeByVersion(m_version) - TimeManager::NowTime();
    if (Slider* slider = m_slider.get()) {
        slider->maxValue = static_cast<float>(entry->time);
        slider->value = static_cast<float>(entry->time - left);
    }
    showNotShown(left < 1);
}

void RewardTimeItemButton::RefreshRewardButton() {
    SceneObject* button = m_rewardButton.get();
    if (!button) return;
    const glm::vec4 tint = m_isGet() ? glm::vec4(1) : glm::vec4(0.5f, 0.5f, 0.5f, 1);
    // Inactive children are tinted too, so a graphic that is hidden now has the right colour when
    // it is shown.
    for (Graphic* graphic : button->getComponentsInChildren<Graphic>(Inactive::Include))
        graphic->color = tint;
}

void RewardTimeItemButton::RefreshReward() { pending("RewardItemUI::init"); }

void RewardTimeItemButton::OnClickGetReward() {
    // Emptied first, so a claim that writes no tip cannot leave the text of the previous press.
    lastTip_.clear();
    RewardTimeManager::instance().collect(m_version, &lastTip_);
    pending("UIManager::showAlertTip");
}

void RewardTimeItemButton::OnClickActivity() {
    // Candidates: the companion popup while package 121 is not owned, the pet
    // popup while 122 is not; ownership is the package manager's.
    pending("PackageManager::instance");
    if (Random::range(0, 2) == 0) {
        OnClickPackageCompanion();
    } else {
        OnClickPackagePet();
    }
}

void RewardTimeItemButton::OnClickPackageCompanion() { pending("UIPackageCompanion::Show"); }

void RewardTimeItemButton::OnClickPackagePet() { pending("UIPackagePet::Show"); }

void RewardTimeItemButton::OnClickPackageRole() { pending("UIPackageRole::Show"); }
