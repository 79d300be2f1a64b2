/*
 * Draws a home's build groups as rows of slots and runs a build from the click to the end of its
 * score effect. `Show` stores the home id, and `Init` and `Refresh` fill rows and slots from the
 * `SceneDataManager` lists, cloning templates when a home needs more. A slot click travels through
 * the row's callback to `SetStartBuild`, which asks `SetBuide` to pay and advance, then slides the
 * screen out and hands over to the room. `SetScoreAddChange` resumes the flow and either slides
 * the screen back or opens the hub, depending on `unlockScreenID`. Progress lives in the manager,
 * so the widgets can be refilled at any time.
 */
#include "ui/home/scene_build_panel.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/data_controller.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/home/scene_data_manager.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/hud/counters/add_score_label.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_tip_panel.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/show_cost_label.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {

void playClick() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
}

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

/// The stem's sprite, else the fallback when the stem leaves the image blank.
void setSlotSprite(UiImage* image, const std::string& stem, const std::string& fallback) {
    if (!image) return;
    if (!stem.empty()) GameHelper::SetSpriteCustom(image, stem);
    if (stem.empty() || image->sprite.empty()) GameHelper::SetSpriteCustom(image, fallback);
}

/// Entry `i` of a list whose entry 0 is the template, cloning entry 0 beside it when short.
template <class T>
T* entryOrClone(std::vector<Ref<T>>& list, size_t i) {
    // Callers ask for i = 0, 1, 2 … in turn, so a call adds at most one clone: with 2 entries, i =
    // 2 appends the third. Without a template there is nothing to copy and the result is null,
    // which callers take as the end of their loop.
    while (list.size() <= i) {
        if (list.empty() || !list.front()) return nullptr;
        SceneObject& first = list.front()->object();
        SceneObject& copy = clone(first, first.parent());
        // The copy takes the template's local scale explicitly, so its size does not depend on how
        // it was attached to the parent.
        copy.setLocalScale(first.localScale());
        list.emplace_back(copy.getComponent<T>());
    }
    return list[i].get();
}

/// Entries from `used` on are hidden: another home's content must not show.
template <class T>
void hideFrom(std::vector<Ref<T>>& list, size_t used) {
    // With `used` 0 the template itself is hidden too, so callers set each entry active again
    // before filling it.
    for (size_t i = used; i < list.size(); ++i)
        if (T* entry = list[i].get()) entry->object().setActive(false);
}

}  // namespace

// ---------------------------------------------------------------- slot

void BuildShowUI::describe(Type<BuildShowUI>& type) {
    type.field("buildContext", &BuildShowUI::buildContext);
    type.field("buildIcon", &BuildShowUI::buildIcon);
    type.field("buildBG", &BuildShowUI::buildBG);
    type.field("hasBuild", &BuildShowUI::hasBuild);
    type.field("limitBuild", &BuildShowUI::limitBuild);
    type.field("btnBuild", &BuildShowUI::btnBuild).required();
    type.field("btnVideo", &BuildShowUI::btnVideo);
    type.field("buildCost", &BuildShowUI::buildCost);
    type.method("OnClick", &BuildShowUI::OnClick);
    type.method("OnClickToBuild", &BuildShowUI::OnClickToBuild);
    type.method("OnClickToWatchVideo", &BuildShowUI::OnClickToWatchVideo);
}
RIPPLE_TYPE(BuildShowUI);

// The slot's state follows from comparing its index with the group's build index. With a build
// index of 2, slots 0 and 1 are built, slot 2 is current and slot 3 onwards waits. In a finished
// group of 3 the build index is 3, so no slot is current and neither button shows.
void BuildShowUI::Refresh(const BuildData& data, int index, int groupBuildIndex, BuildClick click, int site) {
    // Holds the group's index, not this slot's own; the two are equal on the current slot, the
    // only one whose buttons are active.
    buildIndex = groupBuildIndex;
    clickAC = std::move(click);
    _videoSite = site;
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    const bool built = index < groupBuildIndex;
    const bool current = index == groupBuildIndex;
    const bool video = site == kSiteFreeBuild1 || site == kSiteFreeBuild2;
    setActive(hasBuild, built);
    setActive(limitBuild, index > groupBuildIndex);
    // The two buttons exclude each other, and `OnClick` relies on that to tell which action the
    // slot offers.
    setActive(btnVideo, current && video);
    setActive(btnBuild, current && !video);
    if (current && !video)
        if (ShowCostLabel* cost = buildCost.get()) cost->RefreshCost(data.buildCost, SPayReason::购买, false);
    const char* suffix = built ? "1" : current ? "2" : "3";
    const std::string& fallback = built     ? data.hasBuildIcon
                                  : current ? data.canBuildIcon
                                            : data.waitBuildIcon;
    // An empty stem must stay empty: with the suffix added it would become "1", "2" or "3" and be
    // tried as a sprite name. A stem "sofa" on the current slot gives "sofa2", with `canBuildIcon`
    // as the fallback.
    setSlotSprite(buildIcon.get(), data._buildIcon.empty() ? std::string() : data._buildIcon + suffix,
                  fallback);
    // A home without slot backgrounds keeps the template's.
    if (homes)
        if (UiImage* bg = buildBG.get()) {
            const std::string& sprite = built     ? homes->hasBuildBGSprite
                                        : current ? homes->canBuildingBGSprite
                                                  : homes->waitBuildBGSprite;
            if (!sprite.empty()) GameHelper::SetSpriteCustom(bg, sprite);
        }
}

// A click anywhere on the slot acts as a click on whichever button `Refresh` left active. Built
// and waiting slots have both hidden, so the click does nothing there.
void BuildShowUI::OnClick() {
    if (SceneObject* build = btnBuild.get(); build && build->activeSelf())
        OnClickToBuild();
    else if (SceneObject* watch = btnVideo.get(); watch && watch->activeSelf())
        OnClickToWatchVideo();
}

void BuildShowUI::OnClickToBuild() {
    // Ends the first-build teaching on the click itself, before it is known whether the build gets
    // paid.
    TeachPanel::SetEndTeach(TeachType::第一次建造);
    if (clickAC) clickAC(buildIndex, false);
}

void BuildShowUI::OnClickToWatchVideo() {
    playClick();
    // The prompt and the video both answer later, so the callbacks hold a `Ref` and test it again
    // at each stage instead of using `this`.
    Ref<BuildShowUI> self = this;
    ADTipPanel::Show("是否观看广告免费建造？", [self](bool yes) {
        if (!yes || !self) return;
        IAPRequest::SendActionLog("广告_激励_免费建造");
        ADManager* adverts = ADManager::Instance.get();
        if (!adverts) return;
        adverts->SetShowWatchVideo(static_cast<VideoSite>(self->_videoSite), false, [self] {
            if (!self) return;
            if (GameTipManager* tips = GameTipManager::Instance.get())
                tips->ShowTip("观看视频成功，免费建造了一个装饰物！");
            // `buildIndex` is read when the video has ended, not when it was asked for, so a
            // refresh in between is taken into account. The `true` makes `SetBuide` skip the
            // payment.
            if (self->clickAC) self->clickAC(self->buildIndex, true);
        });
    });
}

// ---------------------------------------------------------------- row

void BuildGroupShowUI::describe(Type<BuildGroupShowUI>& type) {
    type.field("buidlList", &BuildGroupShowUI::buidlList).required();
}
RIPPLE_TYPE(BuildGroupShowUI);

void BuildGroupShowUI::Refresh(int scene, int group, const SceneBuildData& dataList) {
    sceneID = scene;
    index = group;
    const size_t count = dataList.buildDataList.size();
    // One callback serves the whole row: it captures the group by value and receives the item
    // index from the slot. The panel is looked up at click time, so the callback holds no pointer
    // that could go stale.
    BuildClick click = [group](int itemIndex, bool beFree) {
        playClick();
        if (SceneBuildPanel* panel = SceneBuildPanel::Instance.get())
            panel->SetStartBuild(group, itemIndex, beFree);
    };
    for (size_t i = 0; i < count; ++i) {
        BuildShowUI* slot = entryOrClone(buidlList, i);
        if (!slot) break;
        slot->object().setActive(true);
        // `kSiteNull` is neither of the two free-build sites, so the current slot shows the priced
        // button.
        slot->Refresh(dataList.buildDataList[i], static_cast<int>(i), dataList.buildIndex, click,
                      BuildShowUI::kSiteNull);
    }
    hideFrom(buidlList, count);
}

// ---------------------------------------------------------------- screen

void SceneBuildPanel::describe(Type<SceneBuildPanel>& type) {
    type.field("m_objectTop", &SceneBuildPanel::m_objectTop).required();
    type.field("m_objectBottom", &SceneBuildPanel::m_objectBottom).required();
    type.field("hightScoreText", &SceneBuildPanel::hightScoreText);
    type.field("scoreLabel", &SceneBuildPanel::scoreLabel);
    type.field("scoreAddLabel", &SceneBuildPanel::scoreAddLabel);
    type.field("buildName", &SceneBuildPanel::buildName);
    type.field("buildNameImage", &SceneBuildPanel::buildNameImage);
    type.field("buildGroupList", &SceneBuildPanel::buildGroupList).required();
    type.method("OnClose", &SceneBuildPanel::OnClose);
    type.method("OnClickToClose", &SceneBuildPanel::OnClickToClose);
}
RIPPLE_TYPE(SceneBuildPanel);

void SceneBuildPanel::onCreated() {
    Instance = this;
    // The resting positions are taken once, before any slide moves the two parts. `SetInitAppear`
    // computes both ends from them, so repeated slides cannot drift.
    if (SceneObject* top = m_objectTop.get()) initTopPos = top->localPosition();
    if (SceneObject* bottom = m_objectBottom.get()) initBottomPos = bottom->localPosition();
}

void SceneBuildPanel::onDestroyed() {
    // A newer panel may already have taken over `Instance`; only the panel that still holds it
    // clears it.
    if (Instance == this) Instance = nullptr;
}

void SceneBuildPanel::Show(int sceneId) {
    // The panel is shown first because `Instance` is set in `onCreated`; read earlier, it could
    // still be null on a first opening.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, PanelName, 0);
    if (SceneBuildPanel* panel = Instance.get()) {
        // The id must be stored before `Init`, whose `Refresh` looks the home up by it.
        panel->m_SceneId = sceneId;
        panel->Init();
    }
    const ControlManager* switches = ControlManager::Instance();
    // The advert waits until the first-build teaching is over, so it cannot cover the lesson.
    if (TeachManager::isOver(TeachType::第一次建造) && switches &&
        switches->CheckADPopIntersitial(ADPop::进入建造)) {
        IAPRequest::SendActionLog("广告_主推_建造");
        if (ADManager* adverts = ADManager::Instance.get()) adverts->ShowAD(ADSite::AD_SceneBuildPanel);
    }
}

// Looked up afresh on each call. The pointer leads into the manager's `sceneAttrs`, so it must not
// be kept across a change of that vector.
SceneAttr* SceneBuildPanel::m_SceneAttr() const {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    return homes ? homes->GetScreenAttr(m_SceneId) : nullptr;
}

void SceneBuildPanel::Init() {
    if (Text* best = hightScoreText.get())
        best->setText(std::to_string(DataController::ScoreHighestHistory()));
    setActive(scoreLabel, false);
    if (AddScoreLabel* bonus = scoreAddLabel.get()) bonus->Init(SceneDataManager::ScoreAddRate());
    SetInitAppear(true);
    Refresh();
}

// Also called by `SceneDataManager::SaveData` after a build, so it must stay free of slides and
// other one-time effects; those belong in `Init`.
void SceneBuildPanel::Refresh() {
    SceneAttr* attr = m_SceneAttr();
    if (!attr) {
        // Without a home the rows still hold the previous one's content, so all of them are
        // hidden, the template included.
        hideFrom(buildGroupList, 0);
        return;
    }
    if (Text* name = buildName.get()) name->setText(attr->sceneName);
    if (UiImage* image = buildNameImage.get())
        if (ItemManager* items = ItemManager::instance.get())
            if (const Item* item = items->find(attr->sceneID))
                GameHelper::SetSpriteCustom(image, item->spriteName);
    const size_t count = attr->sceneBuildList.size();
    for (size_t g = 0; g < count; ++g) {
        BuildGroupShowUI* row = entryOrClone(buildGroupList, g);
        if (!row) break;
        row->object().setActive(true);
        row->Refresh(m_SceneId, static_cast<int>(g), attr->sceneBuildList[g]);
    }
    hideFrom(buildGroupList, count);
}

// Slides both parts in or out over 0.2 seconds. With a resting y of 300 the top part enters from
// 800 and leaves to 800; a bottom part resting at -200 uses -1200. Each slide first snaps to its
// starting end, wherever an earlier one left off.
void SceneBuildPanel::SetInitAppear(bool appear) {
    const glm::vec3 topOut = initTopPos + glm::vec3(0, kTopSlide, 0);
    const glm::vec3 bottomOut = initBottomPos - glm::vec3(0, kBottomSlide, 0);
    SceneObject* top = m_objectTop.get();
    SceneObject* bottom = m_objectBottom.get();
    if (!top || !bottom) return;
    top->setLocalPosition(appear ? topOut : initTopPos);
    bottom->setLocalPosition(appear ? bottomOut : initBottomPos);
    tween::moveLocal(m_objectTop, appear ? initTopPos : topOut, kSlideSeconds);
    Ref<SceneBuildPanel> self = this;
    // Both slides last equally long, so one completion handler on the bottom part is enough and
    // `appearEnded` runs once per appearance.
    tween::moveLocal(m_objectBottom, appear ? initBottomPos : bottomOut, kSlideSeconds)
        .onComplete([self, appear] {
            // A page closed while it slid in (back at once) starts no teaching over the hub.
            if (self && appear && self->object().activeInHierarchy()) self->appearEnded();
        });
    if (appear) setActive(scoreLabel, false);
}

// Runs after every slide in, including the return after a build, and does nothing once the
// first-build teaching is over.
void SceneBuildPanel::appearEnded() {
    TeachManager* teach = TeachManager::Instance.get();
    if (!teach || teach->GetTeachOver(TeachType::第一次建造)) return;
    // The coins are added before the lesson opens, so the player can pay for the build it asks
    // for.
    if (teach->HasRewardBuildCoin())
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(2, kTeachBuildCoins);
    SceneObject* finger = nullptr;
    // The finger points at the first slot of the first row; if any link on the way is missing it
    // stays null and the lesson is shown without a target.
    if (!buildGroupList.empty() && buildGroupList.front() && !buildGroupList.front()->buidlList.empty())
        if (BuildShowUI* first = buildGroupList.front()->buidlList.front().get())
            finger = first->buildContext.get();
    TeachPanel::Show(TeachType::第一次建造, finger, nullptr);
}

// By the time `SetBuide` returns true the item is paid, counted and saved, the rows are refreshed
// and `unlockScreenID` is settled. What follows is only presentation, so a refused build leaves
// the screen as it was.
void SceneBuildPanel::SetStartBuild(int buildIndex, int buildItemIndex, bool beFree) {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    if (!homes || !homes->SetBuide(m_SceneId, buildIndex, buildItemIndex, beFree)) return;
    SetInitAppear(false);
    // The bonus shows before the build plays: a room with nobody to build in it
    // reports at once, and the bonus's count must be able to run then.
    setActive(scoreLabel, true);
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get())
        rooms->SetSceneBuildRoom(m_SceneId, buildIndex, buildItemIndex);
    else
        SetScoreAddChange(glm::vec3(0));  // no room to play the build in: go straight on
}

// Second half of a build, entered when the room is done or directly when there is none. `end` then
// decides between the hub and sliding back in.
void SceneBuildPanel::SetScoreAddChange(glm::vec3 initPos) {
    Ref<SceneBuildPanel> self = this;
    auto end = [self] {
        if (!self) return;
        const SceneDataManager* homes = SceneDataManager::Instance.get();
        // `SetBuide` set this id during the same build; 0 means that no home was unlocked.
        if (homes && homes->unlockScreenID != 0)
            self->OnUnlockSceneTip();
        else
            self->SetInitAppear(true);
    };
    AddScoreLabel* bonus = scoreAddLabel.get();
    if (!bonus) {
        // Without the label nothing would call `end` later, and the screen would stay slid out.
        end();
        return;
    }
    // The new rate and the callback are handed over before the effect starts, so they are in place
    // when it arrives.
    bonus->Refresh(SceneDataManager::ScoreAddRate(), end);
    bonus->SetScoreEffectMove(initPos);
}

// Ignored while a room plays its build, since the end of that build still has to bring this screen
// back or open the hub. `OnClickToClose` makes no such check.
void SceneBuildPanel::OnClose() {
    const BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get();
    if (rooms && rooms->beBuildingRoomAni) return;
    OnClickToClose();
}

void SceneBuildPanel::OnClickToClose() {
    if (UIManager* panels = UIManager::instance.get()) panels->HidePanel(PanelName, false);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    SelectScreenPanel::Show(0, false);
}

void SceneBuildPanel::OnUnlockSceneTip() {
    if (UIManager* panels = UIManager::instance.get()) panels->HidePanel(PanelName, false);
    playClick();
    SceneDataManager* homes = SceneDataManager::Instance.get();
    // The id is copied for the hub and cleared afterwards, so one unlock is announced once.
    const int unlocked = homes ? homes->unlockScreenID : 0;
    SelectScreenPanel::Show(unlocked, true);
    if (homes) homes->unlockScreenID = 0;
}
