/*
 * Runs the role screen: it pages through the roles by a position counted from 1, draws the shown
 * role with its stage, lock and skill lines, and handles buying, selecting and trying it. Show and
 * onEnabled both lead to init, which sets the position, slides the detail panel in and calls
 * RefreshAll; paging changes m_roleIndex and leaves the rest to afterPaging. shownRole turns the
 * position into a role and caches it. Lasting changes such as a purchase or a level end in a
 * redraw, and callbacks that need the page hold a Ref and test it, since they may outlast it.
 */
#include "ui/pages/roles_attribute_panel.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/role_stage/ui_model_show.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_panel.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/pages/role_attr_ui.h"
#include "ui/pages/role_audio_manager.h"
#include "ui/pages/role_purchase.h"
#include "ui/pages/watch_video_to_get_role_config.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/gifts/gift_role_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/tip_pay_panel.h"
#include "ui/shop/store/shop_panel.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
constexpr float kFoldTime = 0.2f;    ///< s
constexpr float kEnterDrop = -1000;  ///< design units below its place the detail panel starts
constexpr int kHomeHintBelow = 105;  ///< roles below this item id are unlocked by building a home
/// The running special-idle routine, stopped and started afresh by every refresh of the stage.
constexpr const char* kSpecialIdleRoutine = "delayShowSpecialIE";

void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

// Without an item manager every role counts as not owned.
bool owns(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() > 0;
}

std::string itemName(int itemId) { return ItemManager::CloneItem(itemId, 0).name; }

void toast(const std::string& text) {
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(text);
}

/// The position after `index` among `count`, wrapping from the last to 1.
int nextIndex(int index, int count) { return index % count + 1; }
// Of 5 positions, 3 goes back to 2, and 1 to (5 + 1 - 2) % 5 + 1 = 5. Adding the count first keeps
// the left side from going negative. Here and in nextIndex the count must be at least 1, or the
// remainder divides by zero; the callers clamp it.
int previousIndex(int index, int count) { return (count + index - 2) % count + 1; }
}  // namespace

void RolesAttributePanel::describe(Type<RolesAttributePanel>& type) {
    type.field("m_labelRoleName", &RolesAttributePanel::m_labelRoleName);
    type.field("m_roleNameImage", &RolesAttributePanel::m_roleNameImage);
    type.field("m_labelTip", &RolesAttributePanel::m_labelTip);
    type.field("lockShadowm", &RolesAttributePanel::lockShadowm);
    type.field("btnSelect", &RolesAttributePanel::btnSelect);
    type.field("hasSelect", &RolesAttributePanel::hasSelect);
    type.field("m_objectUnlock", &RolesAttributePanel::m_objectUnlock);
    type.field("unLockCost", &RolesAttributePanel::unLockCost);
    type.field("roleAttrUIList", &RolesAttributePanel::roleAttrUIList).required();
    type.field("skillTimeText", &RolesAttributePanel::skillTimeText);
    type.field("freeReliveSkill", &RolesAttributePanel::freeReliveSkill);
    type.field("bottomContentTF", &RolesAttributePanel::bottomContentTF);
    type.field("contentHidePosTF", &RolesAttributePanel::contentHidePosTF);
    type.field("contentShowPosTF", &RolesAttributePanel::contentShowPosTF);
    type.field("changeFlag", &RolesAttributePanel::changeFlag);
    type.field("changeHideAngle", &RolesAttributePanel::changeHideAngle);
    type.field("changeShowAngle", &RolesAttributePanel::changeShowAngle);
    type.field("bottomAppearTime", &RolesAttributePanel::bottomAppearTime);
    type.field("bottomAppearDelayTime", &RolesAttributePanel::bottomAppearDelayTime);
    type.field("delaySpecialIdle", &RolesAttributePanel::delaySpecialIdle);
    type.field("btnVideoTryRole", &RolesAttributePanel::btnVideoTryRole);
    type.field("watchVideoToGetRole", &RolesAttributePanel::watchVideoToGetRole);
    type.field("watchVideoProgress", &RolesAttributePanel::watchVideoProgress);
    type.field("watchVideoTimes", &RolesAttributePanel::watchVideoTimes);
    type.field("rolePictures", &RolesAttributePanel::rolePictures);
    type.field("m_postionPoint", &RolesAttributePanel::m_postionPoint);
    type.method("OnClickToPre", &RolesAttributePanel::OnClickToPre);
    type.method("OnClickToNext", &RolesAttributePanel::OnClickToNext);
    type.method("OnClickToChangeFlage", &RolesAttributePanel::OnClickToChangeFlage);
    type.method("OnClickUnlock", &RolesAttributePanel::OnClickUnlock);
    type.method("OnClickToSelect", &RolesAttributePanel::OnClickToSelect);
    type.method("OnClickToWatchVideoTryRole", &RolesAttributePanel::OnClickToWatchVideoTryRole);
    type.method("OnClickToWatchVideoGetRole", &RolesAttributePanel::OnClickToWatchVideoGetRole);
    type.method("OnClickToBack", &RolesAttributePanel::OnClickToBack);
    // A second name for the same handler, so closing and going back leave the page alike.
    type.method("OnClose", &RolesAttributePanel::OnClickToBack);
}
RIPPLE_TYPE(RolesAttributePanel);

// The listeners stay registered from creation to destruction, also while the page is disabled,
// which is why the two event handlers test isOnEnable themselves.
void RolesAttributePanel::onCreated() {
    instance = this;
    GameEventDispatcher::addListener<ItemUpgradeEvent>(
        OnGameEvent(this, &RolesAttributePanel::onItemUpgrade));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &RolesAttributePanel::onItemCount));
    Ref<RolesAttributePanel> self = this;
    GameHelper::addTouchListener(
        *this,
        [self] {
            if (self) self->PreRole();
        },
        [self] {
            if (self) self->NextRole();
        });
}

void RolesAttributePanel::onDestroyed() {
    if (instance == this) instance = nullptr;
    // Each removal names the same object and method as its registration in onCreated; a listener
    // added there needs its counterpart here, or events would still be sent to a destroyed page.
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(
        OnGameEvent(this, &RolesAttributePanel::onItemUpgrade));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &RolesAttributePanel::onItemCount));
}

void RolesAttributePanel::onItemUpgrade(const EventSender&, ItemUpgradeEvent& upgrade) {
    if (!GameHelper::isOnEnable(*this)) return;
    // An event for the shown role's own item redraws the whole page; for other items the skill
    // lines are enough. _roleAttr is null until init has run.
    if (_roleAttr && upgrade.itemId == _roleAttr->itemID) RefreshAll();
    RefreshSkills();
}

// Does not look at which item changed: any of them may be the currency of a line's price, so all
// lines weigh their prices again.
void RolesAttributePanel::onItemCount(const EventSender&, const ItemCountChangeEvent&) {
    if (GameHelper::isOnEnable(*this)) RefreshSkills();
}

void RolesAttributePanel::Show(int selectID, int type) {
    // The stage comes up before the page, because init already places figures on it.
    UIModelShow::Show();
    // Tells onEnabled that this call does the initialising. Otherwise enabling the page would
    // first set enterType to 0 and run init(-1), which also resets the game mode, even when `type`
    // says that a run is still going.
    opening = true;
    pooled_panels::show(c_name, kDepth);
    opening = false;
    if (RolesAttributePanel* panel = instance.get()) {
        panel->enterType = type;
        panel->init(selectID);
    }
}

// Reached without Show, the page counts as a plain entry (type 0) and opens on the current role.
void RolesAttributePanel::onEnabled() {
    if (opening) return;
    enterType = 0;
    init(-1);
}

// The cached role holds as long as its showIndex matches m_roleIndex, so paging only has to change
// the index. The result is null when no role has that position, and callers must test for it.
std::shared_ptr<RoleAttr> RolesAttributePanel::shownRole() {
    if (!_roleAttr || _roleAttr->showIndex != m_roleIndex)
        _roleAttr = RoleManager::instance().getRoleAttrsByItemIDByIndex(m_roleIndex);
    return _roleAttr;
}

void RolesAttributePanel::init(int selectID) {
    RoleManager& roles = RoleManager::instance();
    // A negative id stands for the current role. If no role is found, the page keeps the position
    // it had.
    std::shared_ptr<RoleAttr> role = roles.getRoleAttr(selectID < 0 ? roles.curRoleID() : selectID);
    if (role) m_roleIndex = role->showIndex;
    // From the resurrection offer the run is still going: its mode must stay.
    if (enterType == 0) GameDataManager::SetGameMode(0);
    // Dropped so that shownRole fetches the role afresh even when the position has not changed
    // since the last visit.
    _roleAttr = nullptr;
    role = shownRole();
    // A role that is not owned opens with its details folded away, an owned one with them open.
    beDetailContentHide = !role || !owns(role->itemID);
    SetBottomContent(true, beDetailContentHide);
    if (role && !roleAttrUIList.empty() && roleAttrUIList.front()) {
        // Adds lines until the role's skills fit, cloned from the first under the same parent.
        // Lines are not removed again; RefreshSkills hides the surplus.
        while (roleAttrUIList.size() < role->skillInfos.size()) {
            SceneObject& pattern = roleAttrUIList.front()->object();
            roleAttrUIList.emplace_back(clone(pattern, pattern.parent()).getComponent<RoleAttrUI>());
        }
    }
    // Zero stands for no role drawn yet, which keeps RefreshAll from playing the change of role on
    // opening.
    lastRoleId = 0;
    RefreshAll();
}

// Draws everything that depends on the shown role and on whether it is owned. It can be called at
// any time and as often as needed; without a role it leaves the page as it is.
void RolesAttributePanel::RefreshAll() {
    RoleManager& roles = RoleManager::instance();
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!role) return;
    const int id = role->itemID;
    const bool owned = owns(id);
    const Item item = ItemManager::CloneItem(id, 0);
    if (Text* name = m_labelRoleName.get()) name->setText(item.name);
    if (UiImage* picture = m_roleNameImage.get()) reward_strip::setIcon(*picture, id);
    ADManager* adverts = ADManager::Instance.get();
    show(btnVideoTryRole, adverts && !owned && adverts->CheckCanTryRole(id));

    // The stage: the previous, the shown and the next role by position.
    const int count = std::max(roles.getRoleCount(), 1);
    // At position 1 of 6 these are 6, 1 and 2. With only two roles the previous and the next are
    // the same one.
    const int positions[3] = {previousIndex(m_roleIndex, count), m_roleIndex, nextIndex(m_roleIndex, count)};
    for (size_t i = 0; i < rolePictures.size() && i < 3; ++i)
        if (UiImage* picture = rolePictures[i].get())
            if (auto neighbour = roles.getRoleAttrsByItemIDByIndex(positions[i]))
                reward_strip::setIcon(*picture, neighbour->itemID);
    if (UIModelShow* stage = UIModelShow::instance()) {
        // A position without a role is skipped, so fewer than three figures may reach the stage.
        std::vector<int> figures;
        for (int position : positions)
            if (auto neighbour = roles.getRoleAttrsByItemIDByIndex(position))
                figures.push_back(neighbour->itemID);
        stage->ShowModelInRoleAttr(figures);
        // Plays only when another role was drawn before, so redrawing the same role after an
        // upgrade or a purchase does not repeat it.
        if (id != lastRoleId && lastRoleId != 0) stage->RefreshAnima(AniState::ChangeSpecialIdle, 0);
    }
    lastRoleId = id;
    // Stopping first keeps a single loop running; without it each refresh would add one more. The
    // wait for the special idle also begins anew.
    stop(kSpecialIdleRoutine);
    start(specialIdle(), kSpecialIdleRoutine);

    RefreshSkills();
    show(lockShadowm, !owned);
    if (std::shared_ptr<SkillV2> special = SkillConfigManager::getSkill(role->SpecialSkillIndex()))
        if (Text* time = skillTimeText.get())
            time->setText(fmt::format("海浪冲刺{}秒", special->getDurationByLevel(0)));
    show(freeReliveSkill, role->BeFreeRelive());

    show(m_objectUnlock, !owned);
    if (!owned) {
        // Without a buy row the price block keeps whatever it showed last.
        if (PaymentManager* payments = PaymentManager::Instance.get())
            if (const PaymentData* price = payments->GetPaymentConfigBuy(id, 1))
                cost_view::show(unLockCost.get(), ItemData(price->costId, price->costCount));
        // The home named is that of the item one id below the role: for role 103 the tip names
        // item 102.
        if (Text* tip = m_labelTip.get())
            tip->setText(fmt::format("建造{}的家可解{}", itemName(id - 1), item.name));
    }
    // Ids up to 104 show the hint while not owned; from 105 on it stays hidden.
    if (Text* tip = m_labelTip.get()) tip->object().setActive(!owned && id < kHomeHintBelow);
    const bool current = roles.curRoleID() == id;
    // The button needs an owned role that is not current, while the mark depends on the current
    // role alone. A role that is neither owned nor current shows neither of them.
    show(btnSelect, owned && !current);
    show(hasSelect, current);
    // The dots count from 0, the positions from 1.
    if (UIPositionPoint* dots = m_postionPoint.get()) dots->init(m_roleIndex - 1, roles.getRoleCount());
    show(watchVideoToGetRole, false);
}

// Redraws only the skill lines. Item events and upgrades use it on its own, which leaves the
// stage's figures and the special idle's timer alone.
void RolesAttributePanel::RefreshSkills() {
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!role || roleAttrUIList.empty()) return;
    const bool owned = owns(role->itemID);
    Ref<RolesAttributePanel> self = this;
    for (size_t i = 0; i < roleAttrUIList.size(); ++i) {
        RoleAttrUI* line = roleAttrUIList[i].get();
        if (!line) continue;
        // A role with fewer skills must not show (and let pay for) another role's line.
        const bool used = i < role->skillInfos.size();
        line->object().setActive(used);
        if (!used) continue;
        // Set before Refresh, which chooses the line's buttons by it.
        line->owned = owned;
        // Runs after the line has stored its new level. It shows the upgrade on the stage, puts
        // the next special idle a full delay away, and redraws all lines, because the items just
        // spent may have made another line's price too high. The line's index is not needed for
        // that.
        line->Refresh(static_cast<int>(i), role->skillInfos[i], false, [self](int) {
            RolesAttributePanel* panel = self.get();
            if (!panel) return;
            if (UIModelShow* stage = UIModelShow::instance()) {
                stage->SetShowUpLvAni();
                stage->RefreshAnima(AniState::IdleSpecial, 0);
            }
            panel->stop(kSpecialIdleRoutine);
            panel->start(panel->specialIdle(), kSpecialIdleRoutine);
            panel->RefreshSkills();
        });
        const int kind = RoleAttrUI::kindItem(role->skillInfos[i]);
        for (size_t j = 0; j < role->skillInfos.size(); ++j)
            if (j != i && RoleAttrUI::kindItem(role->skillInfos[j]) == kind) line->NameBySkill();
    }
}

// Waits before it plays, so every restart gives a full delay without a special idle. The loop has
// no end of its own and relies on being stopped by its routine name.
Routine RolesAttributePanel::specialIdle() {
    while (true) {
        co_await realSeconds(delaySpecialIdle);
        if (UIModelShow* stage = UIModelShow::instance()) stage->RefreshAnima(AniState::IdleSpecial, 1);
    }
}

// Moves the detail panel to its hidden or shown place. With `beInit` the flag turns at once and
// the panel slides in from below after a delay; otherwise both move over kFoldTime. It does not
// record the state: callers must keep beDetailContentHide equal to `beHide`. If the panel or the
// place is missing, nothing moves, the stage included.
void RolesAttributePanel::SetBottomContent(bool beInit, bool beHide) {
    SceneObject* panel = bottomContentTF.get();
    SceneObject* place = (beHide ? contentHidePosTF : contentShowPosTF).get();
    if (!panel || !place) return;
    // A panel built this step is not laid out yet, and its places would read
    // without their anchors: the first opening would end elsewhere than a fold.
    Canvas::layoutAll();
    // Read only after the layout pass above, since the place's position depends on it.
    const glm::vec3 target = place->localPosition();
    const glm::vec3 angle = beHide ? changeHideAngle : changeShowAngle;
    if (UIModelShow* stage = UIModelShow::instance()) stage->SetModelMove(beInit, beInit ? false : beHide);
    if (beInit) {
        if (SceneObject* flag = changeFlag.get()) flag->setLocalEulerAngles(angle);
        panel->setLocalPosition({0, kEnterDrop, 0});
        Ref<RolesAttributePanel> self = this;
        tween::moveLocal(bottomContentTF, target, bottomAppearTime)
            .delay(bottomAppearDelayTime)
            .link(*panel)
            .onComplete([self] {
                RolesAttributePanel* screen = self.get();
                // A page closed while it slid in (back at once) starts no teaching over the hub.
                if (!screen || !screen->object().activeInHierarchy() ||
                    TeachManager::isOver(TeachType::头盔升级) || screen->roleAttrUIList.empty())
                    return;
                // Nor one for a role paged to meanwhile that is not owned: its
                // lines have no upgrade to press, and nothing would end the teaching.
                if (RoleAttrUI* first = screen->roleAttrUIList.front().get(); first && first->owned)
                    TeachPanel::Show(TeachType::头盔升级, first->contextTF.get(), nullptr);
            });
        return;
    }
    if (SceneObject* flag = changeFlag.get()) {
        // A second press within the fold time would otherwise leave two rotations pulling the flag
        // to different angles.
        tween::kill(*flag);
        tween::rotateLocal(changeFlag, angle, kFoldTime).link(*flag);
    }
    tween::moveLocal(bottomContentTF, target, kFoldTime).link(*panel);
}

// To be called once m_roleIndex has changed. The panel folds only if its state differs from what
// the new role calls for, so paging between two owned roles does not move it. A fold made by hand
// does not carry over: paging on to an owned role opens the details again.
void RolesAttributePanel::afterPaging() {
    std::shared_ptr<RoleAttr> role = shownRole();
    const bool hide = !role || !owns(role->itemID);
    if (hide != beDetailContentHide) {
        beDetailContentHide = hide;
        SetBottomContent(false, hide);
    }
    RefreshAll();
    if (RoleAudioManager* voices = RoleAudioManager::Instance.get(); voices && role)
        voices->PlayRoleSelectAudio(role->itemID);
}

void RolesAttributePanel::PreRole() {
    page_sounds::click();
    // Position 1 goes back to the last role. The lower bound of 1 keeps the remainder defined when
    // there are no roles.
    m_roleIndex = previousIndex(m_roleIndex, std::max(RoleManager::instance().getRoleCount(), 1));
    if (MusicManager* music = MusicManager::instance.get()) music->PlayChangePage();
    afterPaging();
}

void RolesAttributePanel::NextRole() {
    page_sounds::click();
    m_roleIndex = nextIndex(m_roleIndex, std::max(RoleManager::instance().getRoleCount(), 1));
    afterPaging();
}

void RolesAttributePanel::OnClickToChangeFlage() {
    page_sounds::click();
    // The flag follows the player's choice too, so that afterPaging compares with what is really
    // on screen.
    beDetailContentHide = !beDetailContentHide;
    SetBottomContent(false, beDetailContentHide);
}

// Called once the role has been handed over, so the refresh finds it owned and swaps the lock and
// price for the upgrade and select buttons. The detail panel keeps its fold.
void RolesAttributePanel::completeBuy() {
    RefreshAll();
    page_sounds::roleBuy();
    if (auto role = shownRole()) toast(fmt::format("您购买{}成功", itemName(role->itemID)));
}

void RolesAttributePanel::OnClickUnlock() {
    page_sounds::click();
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!role || owns(role->itemID)) return;
    Ref<RolesAttributePanel> self = this;
    // The purchase may wait on a dialog or a charge, so the page can be gone by the time it
    // completes.
    role_purchase::buy(role->itemID, [self] {
        if (RolesAttributePanel* panel = self.get()) panel->completeBuy();
    });
}

void RolesAttributePanel::OnClickToSelect() {
    page_sounds::click();
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!role || !owns(role->itemID)) return;
    RoleManager::instance().setCurRoleID(role->itemID);
    // Saved only after the current role is set, so that the stored data holds the new choice.
    if (DataController* data = DataController::instance.get()) data->SaveGameData();
    RefreshAll();
    // Played last: RefreshAll sets the stage up again, and for an unchanged role it starts no
    // change animation of its own.
    if (UIModelShow* stage = UIModelShow::instance()) stage->RefreshAnima(AniState::SelectRole, 0);
}

void RolesAttributePanel::OnClickToWatchVideoTryRole() {
    page_sounds::click();
    ADManager* adverts = ADManager::Instance.get();
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!adverts || !role) return;
    const int id = role->itemID;
    // Captures only the id, so the trial goes to the role shown at the press, and the callback
    // does not need the page.
    adverts->ShowWatchVideo(VideoSite::FreeTryRoleVideo, [id](bool watched) {
        if (!watched) return;
        pooled_panels::hide(c_name, false);
        UIModelShow::Hide();
        // The trial is set before EnterGamePanel opens, so the panel comes up with the tried role
        // already known.
        RoleManager::instance().SetTryRoleID(id);
        if (ADManager* ads = ADManager::Instance.get()) ads->SetTryRole(id);
        EnterGamePanel::Show();
    });
}

void RolesAttributePanel::OnClickToWatchVideoGetRole() {
    page_sounds::click();
    // Sent on every press, before it is known whether an advert can be shown.
    IAPRequest::SendActionLog("广告_激励_观看视频获得角色");
    ADManager* adverts = ADManager::Instance.get();
    std::shared_ptr<RoleAttr> role = shownRole();
    if (!adverts || !role) return;
    const int id = role->itemID;
    Ref<RolesAttributePanel> self = this;
    adverts->ShowWatchVideo(VideoSite::FreeGetRoleVideo, [self, id](bool watched) {
        if (!watched) return;
        WatchVideoToGetRoleConfig* config = WatchVideoToGetRoleConfig::Instance.get();
        // SetWatchVideo decides whether this view earns the role. If it does, one is added to the
        // inventory, which is what owns() tests; if not, or without a config, the player only gets
        // a confirmation.
        if (config && config->SetWatchVideo(id)) {
            if (ItemManager* items = ItemManager::instance.get()) items->AddItem(id, 1);
            toast(fmt::format("观看视频成功，恭喜获得{}！", itemName(id)));
        } else {
            toast("观看视频成功！");
        }
        // Refreshed in both cases, as long as the page still exists.
        if (RolesAttributePanel* panel = self.get()) panel->RefreshAll();
    });
}

void RolesAttributePanel::OnClickToBack() {
    page_sounds::back();
    pooled_panels::hide(c_name, false);
    UIModelShow::Hide();
    // enterType is read after the page was hidden, so hiding must put the page away without
    // destroying it. Only a plain entry (type 0) reopens the hub.
    if (enterType == 0) {
        SelectScreenPanel::Show(0, false);
        return;
    }
    // From the resurrection offer the hub is not reopened; one that is up checks its teaching.
    if (SelectScreenPanel* hub = SelectScreenPanel::instance.get(); hub && hub->object().activeInHierarchy())
        hub->CheckSeaReportTeach();
}
