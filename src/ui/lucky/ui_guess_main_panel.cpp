/*
 * Runs the big-or-small guessing game, in which a paid press lights one more star on a right guess
 * and a full row wins the configured prize. init() takes the configuration chosen by
 * UIGuessManager and fills the screen; OnStartClick() moves to Choosing, where a press pays, draws
 * and settles the outcome in one go. The resolve() routine then plays the sounds, opens the alert
 * or big-win panel and returns the state to Choosing. Both panels set gamePause, which the press
 * check reads, so no guess counts while one is open. refresh() moves on to another configuration
 * and starts again at ChooseStart.
 */
#include "ui/lucky/ui_guess_main_panel.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/lucky/guess_parts.h"
#include "ui/lucky/ui_guess_manager.h"
#include "ui/pages/reward_strip.h"

namespace {
constexpr float kStarStep = 40;  ///< design units between two stars
constexpr int kDraws = 100;      ///< a press draws 0..99
constexpr float kHalf = 0.5f;
constexpr float kHitWaveSeconds = 0.6f;
constexpr float kVibrateSeconds = 0.15f;
const char* const kMarkClip = "fanbeiorqingling";
const char* const kLose = "Lose";

// The helpers below skip an unset reference, so a template may leave optional parts out.
void show(const Ref<SceneObject>& o, bool visible) {
    if (SceneObject* s = o.get()) s->setActive(visible);
}
template <class G>
void show(const Ref<G>& g, bool visible) {
    if (G* s = g.get()) s->object().setActive(visible);
}
void setText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get()) t->setText(std::move(text));
}
void setIcon(const Ref<UiImage>& image, int itemId) {
    if (UiImage* i = image.get()) reward_strip::setIcon(*i, itemId);
}
void showCount(GuessDaiBiInfo& info, int itemId, int count) {
    setText(info.daibi_num, std::to_string(count));
    setIcon(info.daibi_sprite, itemId);
}
// Overwrites the picture's whole colour with white at the given alpha, so a tint set elsewhere is
// lost.
void face(BigOrSmallButton& b, bool visible, float alpha) {
    if (UiImage* m = b.MainSprite.get()) {
        m->object().setActive(visible);
        m->color = glm::vec4(1, 1, 1, alpha);
    }
}
// Takes a pointer to member so that callers can name a clip even while there is no audio manager;
// the path is then empty.
AssetPath clipOf(AssetPath GuessTheSizeAudioManager::*clip) {
    GuessTheSizeAudioManager* a = GuessTheSizeAudioManager::instance.get();
    return a ? a->*clip : AssetPath{};
}
void play(AssetPath GuessTheSizeAudioManager::*clip) {
    if (GuessTheSizeAudioManager* a = GuessTheSizeAudioManager::instance.get()) a->playAudio(a->*clip);
}
}  // namespace

void describe(Enum<GuessState>& e) { e.sequence({"ChooseStart", "Choosing", "Choosed", "Refreshing"}); }
void describe(Enum<GuessResult>& e) { e.sequence({"Win", "Lose", "BigWin"}); }

void BigOrSmallButton::describe(Type<BigOrSmallButton>& type) {
    type.field("ButtonObj", &BigOrSmallButton::ButtonObj).required();
    type.field("MainSprite", &BigOrSmallButton::MainSprite).required();
    type.field("EdgeSprite", &BigOrSmallButton::EdgeSprite).required();
}
void GuessRewardInfo::describe(Type<GuessRewardInfo>& type) {
    type.field("RewardItem", &GuessRewardInfo::RewardItem);
    type.field("RewardName", &GuessRewardInfo::RewardName);
    type.field("NumLabel", &GuessRewardInfo::NumLabel);
}
void GuessDaiBiInfo::describe(Type<GuessDaiBiInfo>& type) { type.base<DaiBiInfo>(); }
void GuessTopInfo::describe(Type<GuessTopInfo>& type) {
    type.field("daibiInfo_1", &GuessTopInfo::daibiInfo_1);
    type.field("daibiInfo_2", &GuessTopInfo::daibiInfo_2);
}
void AlertPanel_FirstLine::describe(Type<AlertPanel_FirstLine>& type) {
    type.field("NeedStarNum", &AlertPanel_FirstLine::NeedStarNum);
    type.field("RewardItemName", &AlertPanel_FirstLine::RewardItemName);
}
void AlertPanel_HintLine::describe(Type<AlertPanel_HintLine>& type) {
    type.field("NotSaveLabel", &AlertPanel_HintLine::NotSaveLabel);
    type.field("SaveLabel", &AlertPanel_HintLine::SaveLabel);
}
void AlertPanel_SecondLine_Lose::describe(Type<AlertPanel_SecondLine_Lose>& type) {
    type.field("SecondLine_LoseObj", &AlertPanel_SecondLine_Lose::SecondLine_LoseObj).required();
    type.field("ContinueNum", &AlertPanel_SecondLine_Lose::ContinueNum);
    type.field("daibi_Sprite", &AlertPanel_SecondLine_Lose::daibi_Sprite);
}
void GuessAlertPanel::describe(Type<GuessAlertPanel>& type) {
    type.field("AlertPanelObj", &GuessAlertPanel::AlertPanelObj).required();
    type.field("FirstLine", &GuessAlertPanel::FirstLine);
    type.field("HintLine", &GuessAlertPanel::HintLine);
    type.field("SecondLine_Exit", &GuessAlertPanel::SecondLine_Exit).required();
    type.field("SecondLine_Lose", &GuessAlertPanel::SecondLine_Lose);
}
void GuessWinPanel::describe(Type<GuessWinPanel>& type) {
    type.field("BigWinPanelObj", &GuessWinPanel::BigWinPanelObj).required();
    type.field("RewardItem_sprite", &GuessWinPanel::RewardItem_sprite);
    type.field("RewardItemName", &GuessWinPanel::RewardItemName);
}
RIPPLE_TYPE(BigOrSmallButton);
RIPPLE_TYPE(GuessRewardInfo);
RIPPLE_TYPE(GuessDaiBiInfo);
RIPPLE_TYPE(GuessTopInfo);
RIPPLE_TYPE(AlertPanel_FirstLine);
RIPPLE_TYPE(AlertPanel_HintLine);
RIPPLE_TYPE(AlertPanel_SecondLine_Lose);
RIPPLE_TYPE(GuessAlertPanel);
RIPPLE_TYPE(GuessWinPanel);

void UIGuessMainPanel::describe(Type<UIGuessMainPanel>& type) {
    using P = UIGuessMainPanel;
    type.field("fivestarObj", &P::fivestarObj).required();
    type.field("fivestarsDir", &P::fivestarsDir);
    type.field("m_BigButton", &P::m_BigButton);
    type.field("m_SmallButton", &P::m_SmallButton);
    type.field("StartButtonObj", &P::StartButtonObj).required();
    type.field("EdgeFlashSpeed", &P::EdgeFlashSpeed);
    type.field("JiangLiFanBeiObj", &P::JiangLiFanBeiObj).required();
    type.field("DeFenQingLingObj", &P::DeFenQingLingObj).required();
    type.field("m_RewardInfo", &P::m_RewardInfo);
    type.field("m_CostInfo", &P::m_CostInfo);
    type.field("m_TopInfo", &P::m_TopInfo);
    type.field("m_AlertPanel", &P::m_AlertPanel);
    type.field("m_BigWinPanel", &P::m_BigWinPanel);
    type.field("m_RefreshLine", &P::m_RefreshLine);
    type.field("m_BroadCastPanel", &P::m_BroadCastPanel);
    type.field("rewarditemshowimgsize", &P::rewarditemshowimgsize);
    type.field("RefreshCostNum", &P::RefreshCostNum);
    type.field("PaoMaDengSpeed", &P::PaoMaDengSpeed);
    type.field("PuKePaiSpeed", &P::PuKePaiSpeed);
    type.field("UseHitwave", &P::UseHitwave);
    type.field("useShakeScreen", &P::useShakeScreen);
    type.field("ShakeScreenConfig_x", &P::ShakeScreenConfig_x);
    type.field("ShakeScreenConfig_y", &P::ShakeScreenConfig_y);
    type.field("ShakeScreenConfig_time", &P::ShakeScreenConfig_time);
    type.method("OnStartClick", &P::OnStartClick);
    type.method("OnBigClick", &P::OnBigClick);
    type.method("OnSmallClick", &P::OnSmallClick);
    type.method("OnRefreshClick", &P::OnRefreshClick);
    type.method("OnCloseClick", &P::OnCloseClick);
    type.method("OnClose", &P::OnClose);
    type.method("OnAlertExitClick", &P::OnAlertExitClick);
    type.method("OnAlertContinueClick", &P::OnAlertContinueClick);
    type.method("OnBigWinOKClick", &P::OnBigWinOKClick);
}
RIPPLE_TYPE(UIGuessMainPanel);

// ---------------------------------------------------------------- life

void UIGuessMainPanel::onCreated() { instance = this; }

void UIGuessMainPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

const GuessConfig* UIGuessMainPanel::config() const {
    UIGuessManager* m = UIGuessManager::instance.get();
    return m ? m->config(guessConfigId) : nullptr;
}

// True only for an exact "Y", and false without a configuration.
bool UIGuessMainPanel::saves() const { return config() && config()->ifsavestars == "Y"; }
// Configuration 3 keeps its stars under GuessManager.3 and a loss at two stars under
// GuessManager.3.2.
std::string UIGuessMainPanel::starsKey() const { return "GuessManager." + std::to_string(guessConfigId); }
std::string UIGuessMainPanel::loseKey(int star) const { return starsKey() + "." + std::to_string(star); }

void UIGuessMainPanel::onStart() {
    // Set before init(), whose ReSetButtons() brings up the start button only in this state.
    ChangeGuessState(GuessState::ChooseStart);
    init();
    const GuessConfig* c = config();
    // A prize that can be won once and is already held is replaced straight away, at no cost.
    if (c && c->ifsingle == "Y" && lucky::held(c->rewarditem_id) >= 1) RefreshRewardItem();
    UIGuessManager* m = UIGuessManager::instance.get();
    BroadCastDaoJiShi =
        m && m->BroadCast_MaxTime > 0 ? static_cast<float>(Random::range(0, m->BroadCast_MaxTime)) : 0;
}

void UIGuessMainPanel::init() {
    ReSetButtons();
    paomadengcount = pukepaicount = 0;
    gamePause = false;
    // Has to come before the lines below: config(), saves() and starsKey() all depend on
    // guessConfigId.
    if (UIGuessManager* m = UIGuessManager::instance.get()) guessConfigId = m->guessCfgId;
    const GuessConfig* c = config();
    guesschanceList = c ? lucky::numbersOrEmpty(c->chances, "chances") : std::vector<int>{};
    CreateFiveStars(thresholds(), fivestarsDir);
    // A missing key reads as -1, which the clamp turns into 0; the upper bound caps a stored count
    // at the present thresholds(). A configuration that does not save its stars starts from 0 at
    // each init().
    curlevel = saves() ? std::clamp(PlayerUtils::GetInt(starsKey(), -1), 0, thresholds()) : 0;
    RefreshFiveStars(curlevel);
    RefreshRewardInfo();
    if (c) {
        showCount(m_CostInfo, c->use_itemid, c->use_itemnum);
        setText(m_AlertPanel.SecondLine_Lose.ContinueNum, std::to_string(c->coutinue_itemnum));
        setIcon(m_AlertPanel.SecondLine_Lose.daibi_Sprite, c->continue_itemid);
        if (UiImage* s = m_BigWinPanel.RewardItem_sprite.get())
            lucky::showPrize(*s, c->rewarditem_id, rewarditemshowimgsize);
        setText(m_BigWinPanel.RewardItemName, lucky::itemName(c->rewarditem_id));
    }
    RefreshTopInfo();
    showCount(m_RefreshLine, kCoin, RefreshCostNum);
    show(m_AlertPanel.AlertPanelObj, false);
    show(m_BigWinPanel.BigWinPanelObj, false);
}

// Brings both buttons back to full white with their edges dark. Outside ChooseStart the start
// button is left alone, which lets resolve() call this between two guesses without bringing it
// back.
void UIGuessMainPanel::ReSetButtons() {
    for (BigOrSmallButton* b : {&m_BigButton, &m_SmallButton}) {
        face(*b, true, 1);
        show(b->ButtonObj, true);
        show(b->EdgeSprite, false);
    }
    if (guessState == GuessState::ChooseStart) {
        show(StartButtonObj, true);
        show(m_BigButton.ButtonObj, false);
        show(m_SmallButton.ButtonObj, false);
    }
}

void UIGuessMainPanel::CreateFiveStars(int fCount, FivestarsDir dir) {
    if (SceneObject* row = fivestarObj.get()) lucky::createStars(*row, "FiveStar", fCount, dir, kStarStep);
}

void UIGuessMainPanel::RefreshFiveStars(int clevel) {
    if (SceneObject* row = fivestarObj.get()) lucky::lightStars(*row, clevel);
}

void UIGuessMainPanel::RefreshRewardInfo() {
    const GuessConfig* c = config();
    setText(m_RewardInfo.NumLabel, std::to_string(thresholds()));
    setText(m_RewardInfo.RewardName, c ? lucky::itemName(c->rewarditem_id) : std::string());
    if (UiImage* picture = m_RewardInfo.RewardItem.get(); picture && c)
        lucky::showPrize(*picture, c->rewarditem_id, rewarditemshowimgsize);
}

void UIGuessMainPanel::RefreshTopInfo() {
    showCount(m_TopInfo.daibiInfo_1, kCoin, lucky::held(kCoin));
    const GuessConfig* c = config();
    // A stake of coins is counted by the coin display already: one pill, not the same one twice.
    const bool ownStake = c && c->use_itemid != kCoin;
    if (ownStake) showCount(m_TopInfo.daibiInfo_2, c->use_itemid, lucky::held(c->use_itemid));
    // The count label's parent is the whole pill, which is hidden when the stake is coins or there
    // is no configuration.
    if (Text* count = m_TopInfo.daibiInfo_2.daibi_num.get())
        if (SceneObject* pill = count->object().parent()) pill->setActive(ownStake);
}

// ---------------------------------------------------------------- states

void UIGuessMainPanel::ChangeGuessState(GuessState newState) {
    guessState = newState;
    pukepaicount = 0;
    if (newState == GuessState::Choosing) {
        show(JiangLiFanBeiObj, false);
        show(DeFenQingLingObj, false);
    }
    // Choosed reads guessResult and pressedBig below, so both must be set before this state is
    // entered.
    if (newState != GuessState::Choosed) return;
    // The card is big when a big guess won or a small guess lost. A lost press on small gives
    // false == false, hence big, 6 to 10; a won press on small gives true == false, hence 1 to 5.
    const bool big = (guessResult != GuessResult::Lose) == pressedBig;
    randNumber = big ? Random::range(6, 11) : Random::range(1, 6);
    // The card turns up the decided value.
    if (PuKePai* card = object().getComponentInChildren<PuKePai>()) {
        const int suit = Random::range(0, 4);
        card->ShowHuaSe(suit);
        card->ShowNum(randNumber, PuKePai::GetHuaSeColor(suit));
    }
}

void UIGuessMainPanel::advanceCounters() {
    // A speed of 4 makes the counter run from 0 to 4, so it returns to 0 every five frames.
    if (++paomadengcount > PaoMaDengSpeed) paomadengcount = 0;
    if (++pukepaicount > PuKePaiSpeed) pukepaicount = 0;
}

// While gamePause is set, the counters and the edge flash stand still and keep their values.
// Choosed and Refreshing count nothing either.
void UIGuessMainPanel::onUpdate() {
    if (gamePause) return;
    if (guessState == GuessState::ChooseStart) advanceCounters();
    if (guessState == GuessState::Choosing) {
        advanceCounters();
        DoEdgeFlash();
    }
}

void UIGuessMainPanel::lightEdges(bool bigLit) {
    show(m_BigButton.EdgeSprite, bigLit);
    show(m_SmallButton.EdgeSprite, !bigLit);
}

// Lights the two edges by turns. With EdgeFlashSpeed 20 the big edge is lit for counts 0 to 9 and
// the small one for 10 to 20; the sound plays at 10 and again when 21 wraps to 0, so a cycle lasts
// 21 frames.
void UIGuessMainPanel::DoEdgeFlash() {
    ++flashcount;
    const int half = EdgeFlashSpeed / 2;
    if (flashcount == half) play(&GuessTheSizeAudioManager::mGuessButtonOgg);
    if (flashcount > EdgeFlashSpeed) {
        play(&GuessTheSizeAudioManager::mGuessButtonOgg);
        flashcount = 0;
    }
    lightEdges(flashcount < half);
}

// ---------------------------------------------------------------- play

void UIGuessMainPanel::OnStartClick() {
    show(StartButtonObj, false);
    show(m_BigButton.ButtonObj, true);
    show(m_SmallButton.ButtonObj, true);
    ChangeGuessState(GuessState::Choosing);
    // A loss saved at this star count brings the lose alert up again on the next start, so leaving
    // the panel does not skip it.
    if (saves() && PlayerUtils::GetString(loseKey(curlevel), "-1") == kLose) ShowAlertPanelObj(kLose);
}

// Plays one guess: pays, draws, settles the outcome and only then starts the routine that shows
// it. Where stars are saved, the outcome is stored before the first sound, so closing the panel
// during the show changes nothing.
void UIGuessMainPanel::OnBigOrSmallClick(bool big) {
    const GuessConfig* c = config();
    // Behind an alert or the big-win panel, or with every star lit, a press counts for nothing.
    if (!c || guessState != GuessState::Choosing || gamePause || curlevel >= thresholds()) return;
    // Checked before paying, so that a press during the ring's opening run costs nothing.
    if (PaoMaDengsBegin* ring = PaoMaDengsBegin::instance.get(); ring && ring->doingPaoMaDengsBegin) return;
    // The stake is taken whole before the draw; a player short of it never plays.
    if (!PayPath::pay(c->use_itemid, c->use_itemnum)) return;
    pressedBig = big;
    // The chance belongs to the star being tried for: with two stars lit, entry 2, the third one,
    // is used.
    const int t = guesschanceList[static_cast<size_t>(curlevel)];
    const int r = Random::range(0, kDraws);
    Input::vibrate(kVibrateSeconds);
    if (UseHitwave) start(hitWave(), "hitWave");
    // The draw wins up to and including the entry: 30 wins on 0 to 30 and loses on 31 to 99.
    if (r > t) {
        // A loss does not lower the star count; it only leaves a mark for this count.
        if (saves()) PlayerUtils::Save(loseKey(curlevel), kLose);
        guessResult = GuessResult::Lose;
        show(DeFenQingLingObj, true);
        lucky::playClip(DeFenQingLingObj.get(), kMarkClip);
        lucky::stopClip(JiangLiFanBeiObj.get(), kMarkClip);
        // A loss dims the pressed button to half and leaves the other with only its lit edge, its
        // main picture being hidden.
        show(pressed().EdgeSprite, false);
        face(pressed(), true, kHalf);
        show(other().EdgeSprite, true);
        face(other(), false, 1);
        ShutDownAllPaoMaDeng();
    } else {
        ++curlevel;
        RefreshFiveStars(curlevel);
        if (saves()) PlayerUtils::Save(starsKey(), curlevel);
        show(pressed().EdgeSprite, true);
        show(other().ButtonObj, false);
        show(JiangLiFanBeiObj, true);
        lucky::playClip(JiangLiFanBeiObj.get(), kMarkClip);
        if (curlevel == thresholds()) {
            guessResult = GuessResult::BigWin;
            // Replaces the full count saved just above as the prize is granted, so the next init()
            // starts from an empty row. curlevel itself stays full until then, which makes further
            // presses return early.
            PlayerUtils::Save(starsKey(), 0);
            if (ItemManager* items = ItemManager::instance.get()) items->AddItem(c->rewarditem_id, 1);
        } else {
            guessResult = GuessResult::Win;
        }
    }
    start(resolve(guessResult), "resolve");
    // Comes after the outcome is known, since the card is derived from it. resolve() waits at
    // least one step, so its change back to Choosing comes later than this one.
    ChangeGuessState(GuessState::Choosed);
    // Placed after the stake and the prize, so the counts include both.
    RefreshTopInfo();
}

// Presents an outcome that is already settled: the touch sound, a wait as long as that clip, then
// the result's sound and panel.
Routine UIGuessMainPanel::resolve(GuessResult result) {
    play(&GuessTheSizeAudioManager::mGuessTouchDownOgg);
    const AssetPath touch = clipOf(&GuessTheSizeAudioManager::mGuessTouchDownOgg);
    // With no audio manager or no clip the wait is 0 s, and the result follows at the next step.
    const auto clip = touch.path.empty() ? nullptr : AudioClip::load(touch.path);
    co_await seconds(clip ? clip->length() : 0.0);
    play(result == GuessResult::Lose ? &GuessTheSizeAudioManager::mGuessLoseOgg
                                     : &GuessTheSizeAudioManager::mGuessWinOgg);
    if (result == GuessResult::BigWin) ShowBigWinPanelObj();
    if (result == GuessResult::Lose) ShowAlertPanelObj(kLose);
    // The state is still Choosed here, so the start button stays hidden. The return to Choosing
    // then hides the result marks, while a panel opened above keeps presses out through gamePause.
    ReSetButtons();
    ChangeGuessState(GuessState::Choosing);
}

Routine UIGuessMainPanel::hitWave() {
    SceneObject& wave = content::instantiate("Hitwave1", &object());
    wave.setLocalScale(glm::vec3(1));
    wave.setLocalPosition(glm::vec3(0));
    // The wave may be destroyed along with the panel during the wait; the Ref then reads null and
    // nothing is destroyed twice.
    Ref<SceneObject> held(&wave);
    co_await seconds(kHitWaveSeconds);
    if (held) destroy(*held);
    co_await nextFrame();
}

void UIGuessMainPanel::ShutDownAllPaoMaDeng() {
    if (PaoMaDengsBegin* ring = PaoMaDengsBegin::instance.get())
        for (auto& [i, lamp] : ring->PaoMaDengs)
            if (lamp) lamp->ResetColor();
}

// ---------------------------------------------------------------- alerts

void UIGuessMainPanel::ShowAlertPanelObj(const std::string& type) {
    // Freezes the counters and shuts out guesses until the alert is answered.
    gamePause = true;
    const GuessConfig* c = config();
    // With five stars needed and three lit, the line says 2.
    setText(m_AlertPanel.FirstLine.NeedStarNum, std::to_string(thresholds() - curlevel));
    setText(m_AlertPanel.FirstLine.RewardItemName, c ? lucky::itemName(c->rewarditem_id) : std::string());
    const bool lose = type == kLose;
    // Remembers that continuing has a price; any type other than kLose gives the exit alert, which
    // can be dismissed for nothing.
    continueLineShown = lose;
    show(m_AlertPanel.SecondLine_Lose.SecondLine_LoseObj, lose);
    show(m_AlertPanel.SecondLine_Exit, !lose);
    show(m_AlertPanel.HintLine.SaveLabel, saves());
    show(m_AlertPanel.HintLine.NotSaveLabel, !saves());
    show(m_AlertPanel.AlertPanelObj, true);
}

void UIGuessMainPanel::ShowBigWinPanelObj() {
    gamePause = true;
    show(m_BigWinPanel.BigWinPanelObj, true);
}

void UIGuessMainPanel::OnAlertContinueClick() {
    const GuessConfig* c = config();
    if (continueLineShown && c) {
        // A player who cannot pay keeps the alert open and the game paused.
        if (!PayPath::pay(c->continue_itemid, c->coutinue_itemnum)) return;
        RefreshTopInfo();
    }
    gamePause = false;
    continueLineShown = false;
    show(m_AlertPanel.AlertPanelObj, false);
}

void UIGuessMainPanel::OnCloseClick() { ShowAlertPanelObj("Exit"); }

void UIGuessMainPanel::OnClose() {
    // The back key: the open alert's way out, else the exit alert.
    if (m_BigWinPanel.BigWinPanelObj && m_BigWinPanel.BigWinPanelObj->activeSelf())
        OnBigWinOKClick();
    else if (m_AlertPanel.AlertPanelObj && m_AlertPanel.AlertPanelObj->activeSelf())
        OnAlertExitClick();
    else
        OnCloseClick();
}

void UIGuessMainPanel::OnAlertExitClick() { pooled_panels::hide(Name, true); }

// A prize that can be won once leads on to another configuration. A repeatable one goes back to
// ChooseStart, where init() reads the star count that the win reset to 0.
void UIGuessMainPanel::OnBigWinOKClick() {
    gamePause = false;
    const GuessConfig* c = config();
    if (c && c->ifsingle == "Y") {
        RefreshRewardItem();
    } else {
        ChangeGuessState(GuessState::ChooseStart);
        init();
    }
    show(m_BigWinPanel.BigWinPanelObj, false);
}

void UIGuessMainPanel::ShakeScreen() {
    if (!useShakeScreen) return;
    tween::shakePosition(Ref<SceneObject>(&object()), ShakeScreenConfig_time,
                         {ShakeScreenConfig_x, ShakeScreenConfig_y, 0});
}

// ---------------------------------------------------------------- refresh

void UIGuessMainPanel::OnRefreshClick() {
    // A refresh under way has been paid for: a second tap pays nothing.
    if (guessState == GuessState::Choosed || guessState == GuessState::Refreshing) return;
    // Paid before the routine starts; a player short of coins keeps the current prize.
    if (!PayPath::pay(kCoin, RefreshCostNum)) return;
    RefreshRewardItem();
}

void UIGuessMainPanel::RefreshRewardItem() { start(refresh(), "refresh"); }

// The manager moves to the new configuration at once, while guessConfigId follows only in init()
// after the fade, so the old prize stays on screen until then.
Routine UIGuessMainPanel::refresh() {
    UIGuessManager* m = UIGuessManager::instance.get();
    // The next configuration is chosen and saved at once; the fade only shows it.
    if (m) {
        // A candidate must differ from the configuration on screen and be repeatable or not yet
        // held. The list holds positions, which are turned back into an id below.
        std::vector<int> candidates;
        const auto& list = m->curcompetition_version_guessconfigList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].id != guessConfigId &&
                (list[i].ifsingle != "Y" || lucky::held(list[i].rewarditem_id) < 1))
                candidates.push_back(static_cast<int>(i));
        // Without another candidate the current configuration stays.
        const int next = candidates.empty()
                             ? guessConfigId
                             : list[static_cast<size_t>(candidates[static_cast<size_t>(
                                        Random::range(0, static_cast<int>(candidates.size())))])]
                                   .id;
        PlayerUtils::Save(UIGuessManager::versionKey(m->curCompetition_version), next);
        m->init(m->curCompetition_version);
    }
    pukepaicount = 0;
    // Guesses and further refresh taps are refused in this state.
    guessState = GuessState::Refreshing;
    co_await nextFrame();
    // From a full alpha of 1 the loop takes 33 steps of 0.03 and stops at about 0.01; a missing
    // picture skips the fade.
    while (m_RewardInfo.RewardItem && m_RewardInfo.RewardItem->color.w > 0.03f) {
        m_RewardInfo.RewardItem->color.w -= 0.03f;
        co_await nextFrame();
    }
    // The state changes first, as in onStart(), so that init() brings the start button back.
    ChangeGuessState(GuessState::ChooseStart);
    pukepaicount = 0;
    init();
    co_await nextFrame();
}
