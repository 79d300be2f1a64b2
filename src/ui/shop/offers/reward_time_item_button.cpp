/*
 * Keeps a reward button in step with its group in RewardTimeManager, which holds the group's
 * position and ready moment; the button keeps only the group number and view state. Enabling
 * registers a listener and calls init, which hides the object if the group is unknown and
 * otherwise resets the ready-only objects and redraws timer, tint and cells through Refresh. From
 * then on onUpdate compares the ready moment with the clock and flips the ready state, while the
 * timer's end callback starts the ready tweens. A click collects through the manager, whose
 * listeners lead back to init for the next entry.
 */
#include "ui/shop/offers/reward_time_item_button.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "meta/time_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/ui_timer.h"
#include "ui/shop/offers/reward_time_manager.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/packages/ui_package_offer.h"

// m_animation is not registered, because onCreated fills it from the children of
// m_objectAnimation.
void RewardTimeItemButton::describe(Type<RewardTimeItemButton>& type) {
    type.field("m_version", &RewardTimeItemButton::m_version);
    type.field("m_timer", &RewardTimeItemButton::m_timer);
    type.field("m_slider", &RewardTimeItemButton::m_slider);
    type.field("m_listReward", &RewardTimeItemButton::m_listReward);
    type.field("m_rewardButton", &RewardTimeItemButton::m_rewardButton);
    type.field("m_listNotShow", &RewardTimeItemButton::m_listNotShow);
    type.field("m_objectAnimation", &RewardTimeItemButton::m_objectAnimation);
    type.field("m_tweenAnimation", &RewardTimeItemButton::m_tweenAnimation);
    type.field("m_FoffsetX", &RewardTimeItemButton::m_FoffsetX);
    type.field("m_payPos", &RewardTimeItemButton::m_payPos);
    type.method("OnClickGetReward", &RewardTimeItemButton::OnClickGetReward);
    type.method("OnClickActivity", &RewardTimeItemButton::OnClickActivity);
    type.method("OnClickPackageCompanion", &RewardTimeItemButton::OnClickPackageCompanion);
    type.method("OnClickPackagePet", &RewardTimeItemButton::OnClickPackagePet);
    type.method("OnClickPackageRole", &RewardTimeItemButton::OnClickPackageRole);
}
RIPPLE_TYPE(RewardTimeItemButton);

// The first cell's place is read before RefreshReward lays out any cell, since all positions are
// measured from it. Inactive children are searched too, so tweens on objects hidden at this point
// are not missed.
void RewardTimeItemButton::onCreated() {
    if (!m_listReward.empty() && m_listReward.front())
        m_vec3Start = m_listReward.front()->object().localPosition();
    if (SceneObject* holder = m_objectAnimation.get())
        for (TweenPlayer* tween : holder->getComponentsInChildren<TweenPlayer>(Inactive::Include))
            m_animation.emplace_back(tween);
}

void RewardTimeItemButton::onEnabled() {
    Ref<RewardTimeItemButton> self(this);
    // Registered before init, which may deactivate this object: listener_ must already hold the id
    // that onDisabled removes. The manager calls its listeners whichever group moves, so this
    // button also redraws after another group's reward.
    listener_ = RewardTimeManager::instance().addListener([self] {
        if (self) self->init(nullptr);
    });
    init(nullptr);
}

void RewardTimeItemButton::onDisabled() { RewardTimeManager::instance().removeListener(listener_); }

void RewardTimeItemButton::init(const RewardTimeItem* reward) {
    // The passed entry only selects the group; what gets shown is that group's current entry,
    // looked up again by version.
    if (reward) m_version = reward->version;
    if (!RewardTimeManager::instance().getRewardTimeItemByVersion(m_version)) {
        // The table has no such group (any more): nothing to offer.
        object().setActive(false);
        return;
    }
    m_isNotShow = true;  // so that the hiding below reaches every object
    showNotShown(false);
    if (TweenPlayer* tween = m_tweenAnimation.get()) {
        tween->rewind();
        tween->restart();
    }
    Refresh();
}

void RewardTimeItemButton::Refresh() {
    RefreshTime();
    RefreshRewardButton();
    RefreshReward();
}

bool RewardTimeItemButton::m_isGet() const { return RewardTimeManager::instance().isReady(m_version); }

// An unchanged state returns at once, so onUpdate can call this each time and the objects and tint
// are touched only on a flip.
void RewardTimeItemButton::showNotShown(bool shown) {
    if (shown == m_isNotShow) return;
    m_isNotShow = shown;
    for (const Ref<SceneObject>& item : m_listNotShow)
        if (item) item->setActive(shown);
    // The wait ran out (or began): the collect button is white while ready, grey otherwise.
    RefreshRewardButton();
}

void RewardTimeItemButton::RefreshTime() {
    if (UITimer* timer = m_timer.get()) {
        timer->object().setActive(true);
        rewindReady();
        // Tweens under this object start on their own enable, after this one's: again once they have.
        Ref<RewardTimeItemButton> again(this);
        after(0, [again] {
            if (again) again->rewindReady();
        });
        showNotShown(false);
        Ref<UITimer> text(timer);
        Ref<RewardTimeItemButton> self(this);
        timer->init(
            [self] {
                if (self) self->playReady();
            },
            [text](int secondsLeft) {
                if (secondsLeft < 1 && text && text->m_textTime) text->m_textTime->setText("");
            },
            RewardTimeManager::instance().getDateTimeByVersion(m_version), TypeTimer::Minuts_Seconds, true);
    }
    // Sets slider and ready state now instead of at the next update; if the moment has already
    // passed, this undoes the hiding above.
    onUpdate();
}

void RewardTimeItemButton::rewindReady() {
    for (const Ref<TweenPlayer>& tween : m_animation)
        if (tween) tween->rewind();
}

void RewardTimeItemButton::playReady() {
    // A missing first tween, or one with its own onStart handler, keeps the whole ready animation
    // from starting here. The objects in m_listNotShow still appear, since onUpdate shows them by
    // itself.
    if (m_animation.empty() || !m_animation.front() || !m_animation.front()->onStart.empty()) return;
    // The timer reports its end every second after it: the tweens start once.
    if (m_animation.front()->tween().isPlaying()) return;
    showNotShown(true);
    for (const Ref<TweenPlayer>& tween : m_animation)
        if (tween) tween->restart();
}

void RewardTimeItemButton::onUpdate() {
    const RewardTimeItem* entry = RewardTimeManager::instance().getRewardTimeItemByVersion(m_version);
    if (!entry) return;
    // Negative once the moment has passed. With a wait of 60 and 45 s left, the slider stands at
    // 15 of 60.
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
    for (Graphic* graphic : button->getComponentsInChildren<Graphic>(Inactive::Include))
        graphic->color = tint;
}

void RewardTimeItemButton::RefreshReward() {
    if (m_listReward.empty() || !m_listReward.front()) return;
    const RewardTimeItem* entry = RewardTimeManager::instance().getRewardTimeItemByVersion(m_version);
    const std::vector<Item> empty;
    const std::vector<Item>& items = entry ? entry->rewardItems() : empty;
    // A reference to the scene object, not to the list element, so it stays valid when push_back
    // below reallocates m_listReward.
    SceneObject& first = m_listReward.front()->object();
    for (size_t i = 0; i < items.size(); ++i) {
        // An empty slot inside the list is filled in place and a missing one is appended, so later
        // refreshes reuse the copies.
        if (i >= m_listReward.size() || !m_listReward[i]) {
            SceneObject& copy = clone(first, first.parent());
            copy.setLocalScale(first.localScale());
            copy.setLocalRotation(first.localRotation());
            Ref<RewardItemUI> cell(copy.getComponent<RewardItemUI>());
            if (i < m_listReward.size()) {
                m_listReward[i] = cell;
            } else {
                m_listReward.push_back(cell);
            }
        }
        RewardItemUI* cell = m_listReward[i].get();
        if (!cell) continue;
        cell->object().setActive(true);
        cell->init(items[i].itemId, items[i].Count(), "X{0}", false);
        // With a start x of 10 and m_FoffsetX of 120, three items stand at x = 10, 130 and 250.
        cell->object().setLocalPosition(m_vec3Start + glm::vec3(m_FoffsetX * static_cast<float>(i), 0, 0));
    }
    // Cells left over from an entry with more items are hidden, not destroyed; the loop above
    // shows them again when needed.
    for (size_t i = items.size(); i < m_listReward.size(); ++i)
        if (m_listReward[i]) m_listReward[i]->object().setActive(false);
}

void RewardTimeItemButton::OnClickGetReward() {
    // collect leaves the tip untouched when the table lacks the group, so the previous click's
    // text has to go first.
    lastTip_.clear();
    // On success the manager's listeners run inside this call, so an enabled button has already
    // been set up for the next entry when the tip appears.
    RewardTimeManager::instance().collect(m_version, &lastTip_);
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(lastTip_);
}

void RewardTimeItemButton::OnClickActivity() {
    // Candidates: the companion popup while package 121 is not owned, the pet
    // popup while 122 is not; both when both are owned.
    auto owned = [](int id) {
        // A package that is not found counts as not owned, so its popup stays a candidate.
        PayDataPtr package = GameHelper::getDataByItemID(PackageManager::instance(), id);
        return package && package->isGet();
    };
    bool companion = !owned(121);
    bool pet = !owned(122);
    if (!companion && !pet) companion = pet = true;
    // With only 121 owned the pet popup opens, with only 122 owned the companion popup; the random
    // draw is reached only while both are candidates.
    if (companion && (!pet || Random::range(0, 2) == 0)) {
        OnClickPackageCompanion();
    } else {
        OnClickPackagePet();
    }
}

namespace {
// Null when the table lacks the group. The pointer leads into the manager's table, which a reload
// clears, so it is fetched anew for each popup and not kept.
const RewardTimeItem* entryOf(int version) {
    return RewardTimeManager::instance().getRewardTimeItemByVersion(version);
}
}  // namespace

void RewardTimeItemButton::OnClickPackageCompanion() {
    UIPackageCompanion::Show(static_cast<PayPosCustom>(m_payPos), entryOf(m_version));
}

void RewardTimeItemButton::OnClickPackagePet() {
    UIPackagePet::Show(static_cast<PayPosCustom>(m_payPos), entryOf(m_version));
}

void RewardTimeItemButton::OnClickPackageRole() {
    UIPackageRole::Show(static_cast<PayPosCustom>(m_payPos), entryOf(m_version));
}
