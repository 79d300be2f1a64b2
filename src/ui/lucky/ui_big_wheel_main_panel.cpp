/*
 * Runs the wheel screen: it spends the stake, draws a segment, turns the wheel to it and shows the
 * stars won or lost. A tap goes through DoBigWheelStartClick, where decide works out the whole
 * result and keep stores it before DoBigWheel starts to move anything. The animation therefore
 * only displays what is already saved. bigWheelState is the shared gate: a spin or a paid refresh
 * starts only in Wheelstart, and the routines set that state again when they end. init rebuilds
 * the screen from the current wheel's config and is run on start, after a refresh and after a win
 * is confirmed.
 */
#include "ui/lucky/ui_big_wheel_main_panel.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/player_utils.h"
#include "meta/music_manager.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/lucky/guess_parts.h"
#include "ui/lucky/ui_big_wheel_effects.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/lucky/ui_guess_manager.h"

namespace {
constexpr int kNoHint = -1;
// Degrees. The first two marks are added to the angle at which a spin starts, while kLandingTurns
// is an absolute angle of four whole turns, to which the slot's own rest angle is added.
constexpr float kFirstMark = 720, kSecondMark = 1080, kLandingTurns = 1440;
// Applied once a frame to the slowdown itself, so the braking grows weaker while the wheel coasts.
constexpr float kCoastFactor = 0.99f;
constexpr float kStarStep = 45;     ///< design units between two star slots
constexpr float kStarDelay = 0.2f;  ///< s between two flying stars
constexpr float kFlySeconds = 1;
constexpr float kRevealAfter = 1.1f;  ///< s after a star's delay before it lights
constexpr float kResultSeconds = 2;
constexpr float kFadeStep = 0.03f;
// Must differ from each star change a wheel can list, because GetWheelResultIndex takes other
// values as the change to look for.
constexpr int kResultDrawn = -100;  ///< a spin drawn from the odds
constexpr int kLampFastBlink = 2;   ///< frames
constexpr int kGuessVersion = 2;

// An unset reference is skipped, so callers can pass optional template fields without testing
// them.
void show(const Ref<SceneObject>& object, bool visible) {
    if (SceneObject* o = object.get()) o->setActive(visible);
}
// Switches the whole scene object that carries the graphic, so its children go with it.
template <class G>
void show(const Ref<G>& graphic, bool visible) {
    if (G* g = graphic.get()) g->object().setActive(visible);
}
bool shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }
void setText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}
}  // namespace

void describe(Enum<BigWheelState>& e) { e.sequence({"Wheelstart", "Wheeling", "Wheelend", "Refreshing"}); }

void Wheel::describe(Type<Wheel>& type) {
    type.field("starsprite", &Wheel::starsprite).required();
    type.field("signsprite", &Wheel::signsprite).required();
    type.field("numsprite", &Wheel::numsprite).required();
}

void RewardInfo::describe(Type<RewardInfo>& type) {
    type.field("RewardItem", &RewardInfo::RewardItem).required();
    type.field("RewardName", &RewardInfo::RewardName).required();
    type.field("NumLabel", &RewardInfo::NumLabel).required();
    type.field("Effects", &RewardInfo::Effects);
}

void CostInfo::describe(Type<CostInfo>& type) {
    type.field("daibi_num", &CostInfo::daibi_num);
    type.field("daibi_sprite", &CostInfo::daibi_sprite);
    type.field("FreeLabel", &CostInfo::FreeLabel);
    type.field("CostLabel", &CostInfo::CostLabel);
}

void BigWinPanel::describe(Type<BigWinPanel>& type) {
    type.field("BigWinPanelObj", &BigWinPanel::BigWinPanelObj).required();
    type.field("rewardItemSprite", &BigWinPanel::rewardItemSprite).required();
    type.field("rewardItemName", &BigWinPanel::rewardItemName).required();
    type.field("HintLabel", &BigWinPanel::HintLabel);
}

void BigWheelHintPanel::describe(Type<BigWheelHintPanel>& type) {
    type.field("HintPanelObj", &BigWheelHintPanel::HintPanelObj).required();
    type.field("FreeItemName1", &BigWheelHintPanel::FreeItemName1);
    type.field("FreeItemName2", &BigWheelHintPanel::FreeItemName2);
    type.field("FreeItemSprite1", &BigWheelHintPanel::FreeItemSprite1);
    type.field("FreeItemSprite2", &BigWheelHintPanel::FreeItemSprite2);
}

void RefreshLine::describe(Type<RefreshLine>& type) {
    type.field("RefreshLineObj", &RefreshLine::RefreshLineObj);
    type.field("refreshNum", &RefreshLine::refreshNum);
}

void UIBigWheelMainPanel::describe(Type<UIBigWheelMainPanel>& type) {
    using P = UIBigWheelMainPanel;
    type.field("fivestarObj", &P::fivestarObj).required();
    type.field("fivestarsDir", &P::fivestarsDir);
    type.field("HadThisItemLabel", &P::HadThisItemLabel).required();
    type.field("StartButtonObj", &P::StartButtonObj).required();
    type.field("m_RewardInfo", &P::m_RewardInfo);
    type.field("m_CostInfo", &P::m_CostInfo);
    type.field("m_TopInfo", &P::m_TopInfo);
    type.field("m_BigWinPanel", &P::m_BigWinPanel);
    type.field("m_RefreshLine", &P::m_RefreshLine);
    type.field("m_BigWheelHintPanel", &P::m_BigWheelHintPanel);
    type.field("m_BroadCastPanel", &P::m_BroadCastPanel);
    type.field("rewarditemshowimgsize", &P::rewarditemshowimgsize);
    type.field("isUseRefresh", &P::isUseRefresh);
    type.field("RefreshCostNum", &P::RefreshCostNum);
    type.field("WheelList", &P::WheelList);
    type.field("WheelsObj", &P::WheelsObj).required();
    type.field("BigWheelObj", &P::BigWheelObj);
    type.field("RotMaxSpeed", &P::RotMaxSpeed);
    type.field("deltaTime", &P::deltaTime);
    type.field("useShakeScreen", &P::useShakeScreen);
    type.field("ShakeScreenConfig_x", &P::ShakeScreenConfig_x);
    type.field("ShakeScreenConfig_y", &P::ShakeScreenConfig_y);
    type.field("ShakeScreenConfig_time", &P::ShakeScreenConfig_time);
    type.field("BigWheelDengSpeed", &P::BigWheelDengSpeed);
    type.field("FlyStarEffectPanel", &P::FlyStarEffectPanel);
    type.field("buyStarChance", &P::buyStarChance);
    type.field("SetShowChanceNeedPlayTimes", &P::SetShowChanceNeedPlayTimes);
    type.field("BuyStarPanelObj", &P::BuyStarPanelObj);
    type.field("ChanceComeEffectObj", &P::ChanceComeEffectObj);
    type.field("BuyStarFiveStarsObj", &P::BuyStarFiveStarsObj);
    type.field("AlertTipLabel", &P::AlertTipLabel);
    type.field("HintButtonObj", &P::HintButtonObj);
    type.field("guideFinger", &P::guideFinger);
    type.field("starpath", &P::starpath);
    type.method("TweenFinished", &P::TweenFinished);
    type.method("OnBigWheelStartClick", &P::OnBigWheelStartClick);
    type.method("OnRefreshClick", &P::OnRefreshClick);
    type.method("OnBackClick", &P::OnBackClick);
    type.method("OnClose", &P::OnClose);
    type.method("OnBigWinOKClick", &P::OnBigWinOKClick);
    type.method("OnBuyStarCancelClick", &P::OnBuyStarCancelClick);
    type.method("OnBuyStarOKClick", &P::OnBuyStarOKClick);
    type.method("OnHintButtonClick", &P::OnHintButtonClick);
    type.method("OnHintOKClick", &P::OnHintOKClick);
    // DoBigWheelStartClick reaches this through invoke with the same string, so the two names must
    // change together.
    type.method("HideAlertTip", &P::HideAlertTip);
    type.method("OnGuessClick", &P::OnGuessClick);
    type.method("OnGetEmail", &P::OnGetEmail);
    type.method("ShakeScreen", &P::ShakeScreen);
}
RIPPLE_TYPE(UIBigWheelMainPanel);
RIPPLE_TYPE(Wheel);
RIPPLE_TYPE(RewardInfo);
RIPPLE_TYPE(CostInfo);
RIPPLE_TYPE(BigWinPanel);
RIPPLE_TYPE(BigWheelHintPanel);
RIPPLE_TYPE(RefreshLine);

// ---------------------------------------------------------------- life

void UIBigWheelMainPanel::onCreated() { instance = this; }

// The test keeps a newer panel registered if it was created before this one is destroyed.
void UIBigWheelMainPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

UIBigWheelManager* UIBigWheelMainPanel::manager() const { return UIBigWheelManager::instance.get(); }

// Null without a manager or for an unknown wheel id. The helpers below turn that into prize 0 and
// "not a server wheel, not a single prize", so callers need no test of their own.
const BigWheelConfig* UIBigWheelMainPanel::config() const {
    UIBigWheelManager* m = manager();
    return m ? m->wheel(bigWheelConfigId) : nullptr;
}

int UIBigWheelMainPanel::prizeId() const {
    const BigWheelConfig* c = config();
    return c ? c->rewarditem_id() : 0;
}
bool UIBigWheelMainPanel::fromServer() const { return config() && config()->fromserver == "Y"; }
bool UIBigWheelMainPanel::singlePrize() const { return config() && config()->ifsingle == "Y"; }

// Gives one key per competition version: version 7 with ".Free" makes "BigWheelManager.7.Free". A
// new version therefore starts with its free spin and its hint unused.
std::string UIBigWheelMainPanel::versionKey(const char* suffix) const {
    UIBigWheelManager* m = manager();
    return "BigWheelManager." + std::to_string(m ? m->curCompetition_version : 0) + suffix;
}

// The level and index of the wheel on screen, kept in the player's values. The lasting star count
// of each wheel is stored under its config's starsKey(), and init copies that one into here.
int UIBigWheelMainPanel::curlevel() const { return PlayerUtils::GetInt("BigWheel.curlevel", 0); }
void UIBigWheelMainPanel::setCurlevel(int level) const { PlayerUtils::Save("BigWheel.curlevel", level); }
int UIBigWheelMainPanel::curIndex() const { return PlayerUtils::GetInt("BigWheel.curIndex", 0); }
void UIBigWheelMainPanel::setCurIndex(int index) const { PlayerUtils::Save("BigWheel.curIndex", index); }

// The order matters: the config id must be set before singlePrize and prizeId read the config, and
// thisTimeNeedFree and hadThisSingleItem must be known before init, whose RefreshCostInfo shows or
// hides the price by them.
void UIBigWheelMainPanel::onStart() {
    rotAngle = 0;
    setWheelAngle();
    hadThisSingleItem = dontComeChance = tweenFinished = false;
    show(HadThisItemLabel, false);
    thisTimeNeedFree = PlayerUtils::GetInt(versionKey(".Free"), 0) == 0;
    ChangeState(BigWheelState::Wheelstart);
    if (UIBigWheelManager* m = manager()) bigWheelConfigId = m->bigWheelCfgId;
    hadThisSingleItem = singlePrize() && lucky::held(prizeId()) >= 1;
    init();
    show(m_RefreshLine.RefreshLineObj, isUseRefresh);
    // The player already owns this one-time prize. With refresh enabled the next wheel is fetched
    // without charge, otherwise the "had this" label replaces the stars and the button.
    if (hadThisSingleItem) {
        if (isUseRefresh) {
            start(RefreshReward(false), "RefreshReward");
            showOwned(false);
        } else {
            showOwned(true);
        }
    }
    show(m_BigWheelHintPanel.HintPanelObj, false);
}

// The count runs from 0 up to and including curBigWheelDengSpeed: with a speed of 2 it goes 0, 1,
// 2, 0, a cycle of three frames. It stands still during a refresh.
void UIBigWheelMainPanel::onUpdate() {
    if (bigWheelState == BigWheelState::Refreshing) return;
    if (++bigwheeldengcount > curBigWheelDengSpeed) bigwheeldengcount = 0;
}

// The state is set before the glow is looked up, so a panel without the effect still changes
// state. Wheeling and Wheelend leave the glow as it is.
void UIBigWheelMainPanel::ChangeState(BigWheelState state) {
    bigWheelState = state;
    SceneObject* glow = m_RewardInfo.Effects.get();
    UIBigWheelRewardEffect* effect = glow ? glow->getComponent<UIBigWheelRewardEffect>() : nullptr;
    if (!effect) return;
    if (state == BigWheelState::Wheelstart) effect->Play();
    if (state == BigWheelState::Refreshing) effect->Stop();
}

// The label and the pair of stars and start button exclude each other.
void UIBigWheelMainPanel::showOwned(bool owned) {
    show(HadThisItemLabel, owned);
    show(fivestarObj, !owned);
    show(StartButtonObj, !owned);
}

// ---------------------------------------------------------------- full refresh

void UIBigWheelMainPanel::init() {
    // Only the speeds are reset. rotAngle is kept, so the wheel stays on the segment where it
    // landed.
    rotSpeed = 0;
    rotAccSpeed = kRestSpeedChange;
    show(guideFinger, false);
    show(AlertTipLabel, false);
    if (UIBigWheelManager* m = manager()) bigWheelConfigId = m->bigWheelCfgId;
    const BigWheelConfig* c = config();
    bigWheelResultList = c ? lucky::numbersOrEmpty(c->results, "results") : std::vector<int>{};
    bigWheelChanceIdList = c ? lucky::numbersOrEmpty(c->chancesid, "chancesid") : std::vector<int>{};
    usepaycfgidList = c ? lucky::numbersOrEmpty(c->use_payconfigs, "use_payconfigs") : std::vector<int>{};
    // A stored count is a star level: outside 0 .. n - 1 it is no level of this wheel.
    const int stored = c ? PlayerUtils::GetInt(c->starsKey(), -1) : 0;
    // With five stars a stored 7 becomes 4 and a missing value, read as -1, becomes 0. The inner
    // max keeps the upper bound from falling below the lower one when the wheel has no stars,
    // which std::clamp does not allow.
    const int level = std::clamp(stored, 0, std::max(0, starCount() - 1));
    setCurlevel(level);
    shownLevel = level;
    // Needs bigWheelChanceIdList, so it must follow the parsing above.
    ResetChances(level);
    CreateFiveStars(fivestarObj.get());
    CreateBuyStarPanelFiveStars();
    // Comes after the rows are created, because it finds the slots by name, and without flight,
    // since nothing has been won yet.
    RefreshFiveStars(level, false);

    UIBigWheelManager* m = manager();
    const int prize = prizeId();
    setText(m_RewardInfo.NumLabel, "X" + std::to_string(m ? m->RewardNums : 1));
    setText(m_RewardInfo.RewardName, lucky::itemName(prize));
    if (UiImage* picture = m_RewardInfo.RewardItem.get()) {
        lucky::showPrize(*picture, prize, rewarditemshowimgsize);
        // Set after showPrize so that this sprite is the one that remains for the exchange ticket.
        if (prize == kExchangeTicket) ImageUtil::SetSprite(*picture, "exchange1_icon");
    }
    RefreshCostInfo();
    if (UiImage* picture = m_BigWinPanel.rewardItemSprite.get())
        lucky::showPrize(*picture, prize, rewarditemshowimgsize);
    setText(m_BigWinPanel.rewardItemName, lucky::itemName(prize));
    show(m_BigWinPanel.BigWinPanelObj, false);
    setText(m_RefreshLine.refreshNum, std::to_string(RefreshCostNum));
    RefreshResults();
    ChanceCome = false;
    show(ChanceComeEffectObj, false);
    show(BuyStarPanelObj, false);
    // Spins are counted from here for the star offer, so a new prize or a confirmed win starts the
    // wait again.
    playtimes = 0;
}

void UIBigWheelMainPanel::OnGetEmail(bool) { SorvikLog::Log("getEmail"); }

bool UIBigWheelMainPanel::dealPay(const PayConfigItem&) const { return false; }

void UIBigWheelMainPanel::CreateFiveStars(SceneObject* row) {
    if (row) lucky::createStars(*row, starpath + "FiveStar2", starCount(), fivestarsDir, kStarStep);
}

// Loads the odds for one star level. The level picks an entry of the wheel's chance ids, and that
// entry is used as a position in the manager's chance list: with ids {0, 1, 2, 2}, level 3 reads
// record 2. It must run again whenever the level changes.
void UIBigWheelMainPanel::ResetChances(int level) {
    UIBigWheelManager* m = manager();
    const int position = lucky::at(bigWheelChanceIdList, level, -1);
    // A missing chance record leaves no odds: every draw lands on segment 0.
    if (!m || position < 0 || position >= static_cast<int>(m->bigWheelChanceConfigList.size())) {
        bigWheelchanceList.clear();
        return;
    }
    bigWheelchanceList =
        lucky::numbersOrEmpty(m->bigWheelChanceConfigList[static_cast<size_t>(position)].chances, "chances");
}

// Paints each segment's sign and number from the result list. A change of -2 uses the green "-"
// and "2" sprites, while 0 counts as a gain and gets the red "+". Segments beyond the list show 0.
void UIBigWheelMainPanel::RefreshResults() {
    for (size_t i = 0; i < WheelList.size(); ++i) {
        const int r = lucky::at(bigWheelResultList, static_cast<int>(i), 0);
        const Wheel& w = WheelList[i];
        const bool loss = r < 0;
        const std::string colour = loss ? "zhuanpan_font_green_" : "zhuanpan_font_red_";
        if (UiImage* sign = w.signsprite.get()) ImageUtil::SetSprite(*sign, colour + (loss ? "-" : "+"));
        if (UiImage* number = w.numsprite.get())
            ImageUtil::SetSprite(*number, colour + std::to_string(loss ? -r : r));
    }
}

// Brings the star row to clevel. Without flight each slot is simply set. With flight only slots
// that differ are touched: going from 2 to 4 stars sends stars to slots 2 and 3 with delays of 0
// and 0.2 s. The flights start or end at the segment in curIndex, so keep must have stored it
// first.
void UIBigWheelMainPanel::RefreshFiveStars(int clevel, bool useFlyAnim) {
    shownLevel = clevel;
    SceneObject* row = fivestarObj.get();
    if (!row) return;
    const int index = curIndex();
    // Stays null for an index outside the wheel or a segment without a star sprite. Gained stars
    // then light up without a flight, and lost ones just go out.
    SceneObject* segment = index >= 0 && index < static_cast<int>(WheelList.size()) &&
                                   WheelList[static_cast<size_t>(index)].starsprite
                               ? &WheelList[static_cast<size_t>(index)].starsprite->object()
                               : nullptr;
    float delay = 0;
    for (int i = 0; i < starCount(); ++i) {
        SceneObject* slot = row->findChild("FiveStar_" + std::to_string(i));
        SceneObject* yellow = slot ? slot->findChild("YellowFiveStar") : nullptr;
        if (!yellow) continue;
        if (i < clevel) {
            if (!useFlyAnim) {
                yellow->setActive(true);
            } else if (!yellow->activeSelf()) {
                start(DoFlyStarAnim(Ref<SceneObject>(segment), Ref<SceneObject>(yellow), delay));
                delay += kStarDelay;
            }
        } else if (!useFlyAnim) {
            yellow->setActive(false);
        } else if (yellow->activeSelf()) {
            // A lost star goes dark at once and its flying copy travels back to the segment,
            // whereas a gained star lights only after the copy has arrived.
            yellow->setActive(false);
            if (segment) flyStar(*yellow, *segment, delay, glm::vec3(1));
            delay += kStarDelay;
        }
    }
    // Uses the stored level rather than clevel. After a win they differ: clevel is the full row
    // for display, but the stored level is already 0.
    if (SceneObject* buyRow = BuyStarFiveStarsObj.get()) lucky::lightStars(*buyRow, curlevel());
}

// Sends one star on its way and forgets it, as the star destroys itself on arrival. Without an
// effect panel there is no flight.
void UIBigWheelMainPanel::flyStar(SceneObject& from, SceneObject& to, float delay, glm::vec3 scale) {
    SceneObject* parent = FlyStarEffectPanel.get();
    if (!parent) return;
    SceneObject& star = content::instantiate(starpath + "FlyStar", parent);
    star.setPosition(from.position());
    star.setLocalScale(glm::vec3(1));
    if (UIFlyStar* fly = star.getComponent<UIFlyStar>())
        fly->SetParams(to.position(), Ease::InCubic, kFlySeconds, delay, scale);
    // Activated last, so that a template stored inactive gets its onEnabled with target, time and
    // delay already set.
    star.setActive(true);
}

Routine UIBigWheelMainPanel::DoFlyStarAnim(Ref<SceneObject> from, Ref<SceneObject> to, float delay) {
    if (from && to) flyStar(*from, *to, delay, glm::vec3(1.2f, 1.2f, 1));
    // The flight takes 1 s after the delay, so the slot lights 0.1 s after arrival: with a delay
    // of 0.2 s the star lands at 1.2 s and the slot lights at 1.3 s.
    co_await seconds(delay + kRevealAfter);
    // Tested again because the slot may have gone during the wait.
    if (!to) co_return;
    to->setActive(true);
    lucky::playClip(to.get(), "Get");
}

void UIBigWheelMainPanel::RefreshCostInfo() {
    // No spin is possible on an owned single prize, so neither a price nor the finger is shown.
    if (hadThisSingleItem) {
        show(m_CostInfo.daibi_sprite, false);
        show(m_CostInfo.daibi_num, false);
        show(m_CostInfo.FreeLabel, false);
        show(m_CostInfo.CostLabel, false);
        show(guideFinger, false);
        return;
    }
    show(guideFinger, thisTimeNeedFree);
    show(m_CostInfo.FreeLabel, thisTimeNeedFree);
    show(m_CostInfo.daibi_num, !thisTimeNeedFree);
    show(m_CostInfo.daibi_sprite, !thisTimeNeedFree);
    show(m_CostInfo.CostLabel, !thisTimeNeedFree);
    if (thisTimeNeedFree) {
        curCostItemId = kCoin;
        curCostItemNum = 0;
    }
}

// ---------------------------------------------------------------- a spin

void UIBigWheelMainPanel::OnBigWheelStartClick() {
    // Taps do nothing until TweenFinished has been called.
    if (tweenFinished) DoBigWheelStartClick(kResultDrawn, true);
}

// Turns a request into a segment index. For a drawn spin the odds are added up until they pass r:
// with {10, 30, 60} and r = 25 the sums 10 and 40 give index 1.
int UIBigWheelMainPanel::GetWheelResultIndex(int setResult) const {
    if (setResult == kResultDrawn) {
        const int r = Random::range(0, 100);
        int sum = 0;
        for (size_t j = 0; j < bigWheelResultList.size(); ++j) {
            sum += lucky::at(bigWheelchanceList, static_cast<int>(j), 0);
            if (r < sum) return static_cast<int>(j);
        }
        // Reached when the odds add up to no more than r, for example a total of 90 with r = 95,
        // or no odds at all.
        return 0;
    }
    // A fixed result lands on the first segment with exactly that star change, or on segment 0 if
    // the wheel has none.
    for (size_t j = 0; j < bigWheelResultList.size(); ++j)
        if (bigWheelResultList[j] == setResult) return static_cast<int>(j);
    return 0;
}

// Works out the landing segment, its star change and the level after it, without touching the
// stars or items. Where a server wheel's gain would fill the row, the landing is moved so that the
// spin is not a win.
UIBigWheelMainPanel::Spin UIBigWheelMainPanel::decide(int setResult) {
    Spin spin;
    spin.index = GetWheelResultIndex(setResult);
    const int n = starCount();
    const int level = curlevel();
    spin.change = lucky::at(bigWheelResultList, spin.index, 0);
    bool holdBelow = false;
    if (spin.change > 0 && level + spin.change >= n && fromServer()) {
        const std::string grant = "BigWheelReward." + std::to_string(prizeId());
        PlayerUtils::Save(grant, "false");
        // The grant never comes here: the landing moves on, at most one lap, to a
        // segment that keeps the stars below n; without one the stars stop at n - 1.
        holdBelow = true;
        const int segments = static_cast<int>(bigWheelResultList.size());
        // Starts at 1 because the drawn segment has just failed the test, and wraps past the end.
        // With n = 5, level 3, results {2, 1, -1} and index 0, the next segment gives 3 + 1 = 4,
        // so index 1 is taken.
        for (int k = 1; k < segments; ++k) {
            const int j = (spin.index + k) % segments;
            if (level + bigWheelResultList[static_cast<size_t>(j)] < n) {
                spin.index = j;
                spin.change = bigWheelResultList[static_cast<size_t>(j)];
                holdBelow = false;
                break;
            }
        }
    }
    // Stars neither fall below 0 nor pass n: level 1 with -2 gives 0, and level 4 with +3 of 5
    // gives 5, which is a win.
    spin.level = holdBelow ? n - 1 : std::clamp(level + spin.change, 0, n);
    spin.won = n > 0 && spin.level == n;
    return spin;
}

// Stores the result before the wheel turns, so closing the screen during the spin neither loses a
// prize nor allows a second draw. On a win the item is added and the stars go back to 0, while
// spin.level keeps the full row for the animation.
void UIBigWheelMainPanel::keep(const Spin& spin) {
    const BigWheelConfig* c = config();
    setCurIndex(spin.index);
    if (spin.won) {
        UIBigWheelManager* m = manager();
        if (ItemManager* items = ItemManager::instance.get())
            items->AddItem(prizeId(), m ? m->RewardNums : 1);
        if (c) PlayerUtils::Save(c->starsKey(), 0);
        setCurlevel(0);
        return;
    }
    if (c) PlayerUtils::Save(c->starsKey(), spin.level);
    setCurlevel(spin.level);
}

void UIBigWheelMainPanel::DoBigWheelStartClick(int setResult, bool CostItem) {
    // Tested before payment, so a tap during a spin or on an owned prize costs nothing.
    if (bigWheelState != BigWheelState::Wheelstart || hadThisSingleItem) return;
    // The stake is taken whole before the wheel turns; a player short of it never spins.
    if (CostItem && !PayPath::pay(curCostItemId, curCostItemNum)) return;
    if (thisTimeNeedFree) {
        thisTimeNeedFree = false;
        // Saved before the wheel moves, so leaving and coming back does not bring the free spin
        // back.
        PlayerUtils::Save(versionKey(".Free"), "1");
    }
    show(StartButtonObj, false);
    show(guideFinger, false);
    lucky::playClip(BigWheelObj.get(), "bigWheelClick");
    const Spin spin = decide(setResult);
    ++playtimes;
    keep(spin);
    // The notice of what was spent appears only if something was: not for a price of 0 and not for
    // a spin run with CostItem false.
    if (curCostItemNum != 0 && CostItem && AlertTipLabel) {
        AlertTipLabel->setText("消耗" + lucky::itemName(curCostItemId) + "x" +
                               std::to_string(curCostItemNum));
        AlertTipLabel->object().setActive(true);
        invoke("HideAlertTip", 1);
    }
    // Set before the routine is started, so from here on a second tap is refused.
    ChangeState(BigWheelState::Wheeling);
    start(DoBigWheel(spin), "DoBigWheel");
}

// rotAngle counts upwards while the object's z angle goes down, hence the minus sign.
void UIBigWheelMainPanel::setWheelAngle() {
    if (SceneObject* w = WheelsObj.get()) w->setLocalEulerAngles({0, 0, -rotAngle});
}

// Stays silent unless the manager has an AudioSource, the music manager exists and the clip index
// is in its list.
void UIBigWheelMainPanel::playAudio(int clip) {
    UIBigWheelManager* m = manager();
    MusicManager* music = MusicManager::instance.get();
    if (!m || !music || !m->getComponent<AudioSource>()) return;
    if (clip >= 0 && clip < static_cast<int>(music->BigWheelAudios.size()))
        music->PlayBigWheelAudio(music->BigWheelAudios[static_cast<size_t>(clip)]);
}

// Plays a decided spin in three stretches: speed up, coast, then brake exactly onto the slot. The
// Spin is taken by value because the routine outlives its caller across the waits, and a reference
// would dangle.
Routine UIBigWheelMainPanel::DoBigWheel(Spin spin) {
    curBigWheelDengSpeed = BigWheelDengSpeed;
    const float firstMark = rotAngle + kFirstMark;
    const float secondMark = rotAngle + kSecondMark;
    UIBigWheelManager* m = manager();
    MusicManager* music = MusicManager::instance.get();
    if (m && music && m->getComponent<AudioSource>() && music->BigWheelAudios.size() > BigWheelClickStart) {
        playAudio(BigWheelClickStart);
        const auto clip = AudioClip::load(music->BigWheelAudios[BigWheelClickStart].path);
        // The wheel starts to turn when the click sound has ended, or without a wait if the clip
        // can't be loaded.
        co_await seconds(clip ? clip->length() : 0.0);
    }
    playAudio(BigWheelWheeling);
    // Two turns of speeding up. deltaTime is a template field and not the measured frame time, so
    // the motion is the same frame by frame whatever the frame rate.
    while (rotAngle < firstMark) {
        if (rotSpeed < RotMaxSpeed) rotSpeed += rotAccSpeed;
        rotAngle += rotSpeed * deltaTime;
        setWheelAngle();
        co_await nextFrame();
    }
    // One more turn with weakening braking. The factors 0.99, 0.99² and so on add up to less than
    // 99, so the speed drops by less than 99 times the rotAccSpeed at the start of this loop. When
    // tuning RotMaxSpeed or the speed step, leave enough speed to reach the mark.
    while (rotAngle < secondMark) {
        rotAccSpeed *= kCoastFactor;
        rotSpeed -= rotAccSpeed;
        rotAngle += rotSpeed * deltaTime;
        setWheelAngle();
        co_await nextFrame();
    }
    // An absolute angle. After an earlier landing on slot p, about 360 + kSlotDegrees * (p -
    // index) degrees remain for the braking.
    const auto target = static_cast<float>(kLandingTurns + kRestAngle - kSlotDegrees * spin.index);
    const float v = rotSpeed * deltaTime;
    // With an even slowdown to zero the wheel covers v * steps / 2, which gives the number of
    // frames. For 360 degrees left and v = 12 that is 60 frames, with 1/59 of the speed taken off
    // after each.
    const float steps = v > 0 ? 2 * (target - rotAngle) / v : 0;
    // With one step or fewer the division would fail or turn negative, so the whole speed is taken
    // off after one frame.
    rotAccSpeed = steps > 1 ? rotSpeed / (steps - 1) : rotSpeed;
    SorvikLog::Log("index:", spin.index, ",targetAngle:", target);
    co_await nextFrame();
    // Ends at the target or at standstill, whichever comes first, because rounding can leave the
    // sum slightly short or over.
    while (rotAngle < target && rotSpeed != 0) {
        rotAngle += rotSpeed * deltaTime;
        rotSpeed = std::max(0.0f, rotSpeed - rotAccSpeed);
        setWheelAngle();
        co_await nextFrame();
    }
    rotSpeed = 0;
    rotAccSpeed = kRestSpeedChange;
    // Removes the rounding error and the four whole turns, which leaves the picture in place. The
    // next spin needs this small angle, as its target is absolute again.
    rotAngle = static_cast<float>(kRestAngle - kSlotDegrees * spin.index);
    setWheelAngle();
    co_await nextFrame();

    // The result, stored when the spin was tapped, is shown.
    curResult = spin.change;
    if (spin.change >= 0)
        curBigWheelDengSpeed = kLampFastBlink;
    else
        playAudio(BigWheelReduceStar);
    const int n = starCount();
    // The offer needs at least three missing stars: with n = 5 it comes at levels 0 to 2, so a
    // bought +2 does not fill the row. It also needs enough spins since init and a lucky draw, and
    // it stops once a star purchase has succeeded.
    if (!dontComeChance && spin.level < n - 2 && playtimes >= SetShowChanceNeedPlayTimes &&
        Random::range(0, 100) < buyStarChance) {
        ChanceCome = true;
        show(ChanceComeEffectObj, true);
    }
    RefreshFiveStars(spin.level, true);
    ChangeState(BigWheelState::Wheelend);
    if (spin.won) show(m_BigWinPanel.HintLabel, fromServer());
    // Leaves time for the stars: five in a row light up by 0.8 + 1.1 = 1.9 s, just before a panel
    // covers them.
    co_await seconds(kResultSeconds);
    if (spin.won) {
        show(m_BigWinPanel.BigWinPanelObj, true);
        playAudio(BigWheelShowReward);
        shownLevel = 0;
    } else if (ChanceCome) {
        show(ChanceComeEffectObj, false);
        show(BuyStarPanelObj, true);
        ChanceCome = false;
    }
    show(StartButtonObj, true);
    // The odds depend on the star level, which keep has changed, so they are loaded before the
    // next spin is allowed.
    ResetChances(curlevel());
    RefreshCostInfo();
    // Comes last, once button, odds and price are ready, since this state lets the next spin
    // start.
    ChangeState(BigWheelState::Wheelstart);
    co_await nextFrame();
}

// ---------------------------------------------------------------- prize refresh

void UIBigWheelMainPanel::OnRefreshClick() {
    // A refresh running already has been paid for: a second tap pays nothing.
    if (bigWheelState != BigWheelState::Wheelstart) return;
    if (!PayPath::pay(kCoin, RefreshCostNum)) return;
    if (isUseRefresh) start(RefreshReward(true), "RefreshReward");
}

// Fades the old prize out and rebuilds the screen for the next wheel. paid tells whether coins
// were taken, so an unpaid refresh that finds no wheel returns nothing.
Routine UIBigWheelMainPanel::RefreshReward(bool paid) {
    // The next wheel is chosen (and a refresh that finds none paid back) at
    // once; the fade only shows it, so leaving meanwhile loses nothing.
    UIBigWheelManager* m = manager();
    const bool chosen = m && m->init(m->curCompetition_version, 1, false);
    if (!chosen && paid)
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(kCoin, RefreshCostNum);
    ChangeState(BigWheelState::Refreshing);
    co_await nextFrame();
    // From full opacity this takes 33 frames and stops near 0.01, so the alpha does not go below
    // zero. The picture is tested on each pass because it may disappear between frames.
    while (m_RewardInfo.RewardItem && m_RewardInfo.RewardItem->color.w > kFadeStep) {
        m_RewardInfo.RewardItem->color.w -= kFadeStep;
        co_await nextFrame();
    }
    ChangeState(BigWheelState::Wheelstart);
    // The manager is fetched again, as it may have gone during the fade.
    if ((m = manager())) bigWheelConfigId = m->bigWheelCfgId;
    // Must precede init, which hides the price for an owned prize.
    hadThisSingleItem = singlePrize() && lucky::held(prizeId()) >= 1;
    init();
    showOwned(hadThisSingleItem);
}

// Confirms a win; keep has already handed over the item. A one-time prize leads to the next wheel,
// or to the "had this" view if refresh is off. Other prizes stay on the same wheel with an empty
// star row.
void UIBigWheelMainPanel::OnBigWinOKClick() {
    if (singlePrize()) {
        if (isUseRefresh) {
            start(RefreshReward(false), "RefreshReward");
            showOwned(false);
        } else {
            ChangeState(BigWheelState::Wheelstart);
            hadThisSingleItem = true;
            init();
            showOwned(true);
        }
    } else {
        ChangeState(BigWheelState::Wheelstart);
        init();
    }
    show(m_BigWinPanel.BigWinPanelObj, false);
}

// ---------------------------------------------------------------- panels

void UIBigWheelMainPanel::TweenFinished() {
    tweenFinished = true;
    TryToShowHintPanel();
}

void UIBigWheelMainPanel::TryToShowHintPanel() {
    show(m_BigWheelHintPanel.HintPanelObj, false);
    UIBigWheelManager* m = manager();
    // No featured list (or an empty one) hints nothing.
    const int id = m && !m->freeitemidList.empty() ? m->freeitemidList.back() : kNoHint;
    SorvikLog::Log("itemid:", id, "cv:", m ? m->curCompetition_version : 0);
    if (id == kNoHint) {
        show(HintButtonObj, false);
        return;
    }
    show(HintButtonObj, true);
    const std::string name = lucky::itemName(id);
    setText(m_BigWheelHintPanel.FreeItemName1, name);
    setText(m_BigWheelHintPanel.FreeItemName2, name);
    if (UiImage* s = m_BigWheelHintPanel.FreeItemSprite1.get())
        lucky::showPrize(*s, id, rewarditemshowimgsize);
    if (UiImage* s = m_BigWheelHintPanel.FreeItemSprite2.get())
        lucky::showPrize(*s, id, rewarditemshowimgsize);
    // The hint opens by itself until OnHintOKClick has stored the flag for this competition
    // version. After that it opens only from the button.
    if (PlayerUtils::GetInt(versionKey(".Hint"), 0) != 1) show(m_BigWheelHintPanel.HintPanelObj, true);
}

void UIBigWheelMainPanel::OnHintButtonClick() { show(m_BigWheelHintPanel.HintPanelObj, true); }

void UIBigWheelMainPanel::OnHintOKClick() {
    show(m_BigWheelHintPanel.HintPanelObj, false);
    PlayerUtils::Save(versionKey(".Hint"), "1");
}

void UIBigWheelMainPanel::OnBuyStarCancelClick() { show(BuyStarPanelObj, false); }

void UIBigWheelMainPanel::OnPayStarResult(bool result, int, int) {
    // A failed payment leaves the offer open for another try.
    if (!result) return;
    show(BuyStarPanelObj, false);
    dontComeChance = true;
    // Asks for the +2 segment and skips the stake, because the payment was made elsewhere. The
    // result still passes through decide and keep like a drawn spin.
    DoBigWheelStartClick(2, false);
}

void UIBigWheelMainPanel::OnGotResult(bool give) {
    PlayerUtils::Save("BigWheelReward." + std::to_string(prizeId()), give ? "true" : "false");
}

void UIBigWheelMainPanel::HideAlertTip() { show(AlertTipLabel, false); }

void UIBigWheelMainPanel::ShakeScreen() {
    if (!useShakeScreen) return;
    tween::shakePosition(Ref<SceneObject>(&object()), ShakeScreenConfig_time,
                         {ShakeScreenConfig_x, ShakeScreenConfig_y, 0});
}

// Closes one layer at a time, in the order win, star offer, hint, screen. Going through the
// panels' own handlers matters: closing the win panel must also run its refresh or init.
void UIBigWheelMainPanel::OnClose() {
    if (shown(m_BigWinPanel.BigWinPanelObj))
        OnBigWinOKClick();
    else if (shown(BuyStarPanelObj))
        OnBuyStarCancelClick();
    else if (shown(m_BigWheelHintPanel.HintPanelObj))
        OnHintOKClick();
    else
        OnBackClick();
}

void UIBigWheelMainPanel::OnBackClick() {
    // Leaving is refused only while the wheel turns. Once it has stopped, the closing wait and the
    // panels may be cut short, as the result is stored.
    if (bigWheelState == BigWheelState::Wheeling) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("还没有转完哦！");
        return;
    }
    pooled_panels::hide(Name, true);
}

void UIBigWheelMainPanel::OnGuessClick() {
    if (bigWheelState == BigWheelState::Wheeling) return;
    // The manager is prepared before the panel is shown.
    if (UIGuessManager* guess = UIGuessManager::instance.get()) guess->init(kGuessVersion);
    GuessBeginPanel::Show();
}
