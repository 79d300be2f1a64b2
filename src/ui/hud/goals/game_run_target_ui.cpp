/*
 * Shows a level's goal during a run: an introduction with icon and description, then a counter at
 * the top that follows the player's progress. `init` copies the level's goal and resets the
 * display, `callback_showTops` swaps the introduction for the counter, and `changeUIShow` feeds it
 * new values. Counter text from the enemy stretch, the rank or the plain value is chosen in
 * `RefreshTopFormat`. Coin bursts, flying icons and the end of the run are handled here too.
 */
#include "ui/hud/goals/game_run_target_ui.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/effects/bezier.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_state.h"
#include "ui/levels/ui_game_result.h"

namespace {
// With this value in `Game_Level`, `init` still resets the display but leaves the start animations
// alone.
constexpr int kOutsideLevelMode = -1;
constexpr float kBurstRise = 200;  ///< Design units the coin burst sits above the flight start.
constexpr std::string_view kStartState = "Start";

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

/// A short sprite name goes through the sprite cache; the level table may also name a sprite in full.
void setIcon(UiImage* image, const std::string& name) {
    // A name with a slash is handed to the image unchanged. The image is enabled here because this
    // path does not pass through `SetSpriteCustom`.
    if (image && name.find('/') != std::string::npos) {
        image->setEnabled(true);
        image->setSprite(name);
        return;
    }
    GameHelper::SetSpriteCustom(image, name);
}
}  // namespace

void TargetLevelMessage::describe(Type<TargetLevelMessage>& type) {
    type.field("iconSpriteName", &TargetLevelMessage::iconSpriteName);
    type.field("targetDescription", &TargetLevelMessage::targetDescription);
    type.field("gameTweenIconSprite", &TargetLevelMessage::gameTweenIconSprite);
    type.field("Unit", &TargetLevelMessage::Unit);
    type.field("minNumber", &TargetLevelMessage::minNumber);
    type.field("startConditions", &TargetLevelMessage::startConditions);
}
RIPPLE_TYPE(TargetLevelMessage);

void GameRunTargetUI::describe(Type<GameRunTargetUI>& type) {
    type.field("m_objectTips", &GameRunTargetUI::m_objectTips);
    type.field("m_imageTargetTips", &GameRunTargetUI::m_imageTargetTips);
    type.field("m_textTargetTips", &GameRunTargetUI::m_textTargetTips);
    type.field("m_objectTop", &GameRunTargetUI::m_objectTop);
    type.field("m_imageTargetTop", &GameRunTargetUI::m_imageTargetTop);
    type.field("m_textTargetTop", &GameRunTargetUI::m_textTargetTop);
    type.field("m_listObjectsTop", &GameRunTargetUI::m_listObjectsTop);
    type.field("m_listStartAnimtor", &GameRunTargetUI::m_listStartAnimtor);
    type.field("m_timeMove", &GameRunTargetUI::m_timeMove);
    type.field("m_objectBezier", &GameRunTargetUI::m_objectBezier);
    type.field("m_vec3Bezier", &GameRunTargetUI::m_vec3Bezier);
    type.field("Gold100Particle", &GameRunTargetUI::Gold100Particle);
    type.field("Gold50Particle", &GameRunTargetUI::Gold50Particle);
    type.field("m_imageBingGan", &GameRunTargetUI::m_imageBingGan);
    type.field("m_levelMessage", &GameRunTargetUI::m_levelMessage);
    type.field("m_objectTime", &GameRunTargetUI::m_objectTime);
    type.field("m_textTime", &GameRunTargetUI::m_textTime);
    type.field("m_unitEnemyStretch", &GameRunTargetUI::m_unitEnemyStretch);
    type.method("callback_showTops", &GameRunTargetUI::callback_showTops);
    type.method("PlayBingan", &GameRunTargetUI::PlayBingan);
    type.method("changeUIShow", &GameRunTargetUI::changeUIShow);
}
RIPPLE_TYPE(GameRunTargetUI);

void GameRunTargetUI::init() {
    initObject();
    if (GameDataManager::getVali(G_DataType::Game_Level) == kOutsideLevelMode) return;
    for (const Ref<SceneObject>& animation : m_listStartAnimtor) {
        setActive(animation, true);
        hud_state::play(animation.get(), kStartState);
    }
}

void GameRunTargetUI::initObject() {
    // Must come first: the icons, the description and the flying-icon switch below are all taken
    // from `m_levelMessage`.
    readLevel();
    m_tempPoint = 0;
    m_rank = 0;
    m_isEnemyStretch = false;
    m_timeShown = -1;
    setActive(m_objectTop, false);
    setActive(m_objectTime, false);
    if (UiImage* pop = m_imageBingGan.get()) pop->object().setActive(false);
    setActive(m_objectTips, true);
    setIcon(m_imageTargetTop.get(), m_levelMessage.iconSpriteName);
    setIcon(m_imageTargetTips.get(), m_levelMessage.iconSpriteName);
    if (Text* tips = m_textTargetTips.get()) tips->setText(m_levelMessage.targetDescription);
    // The model is only a template for `flyIcon`, which clones it, so it stays hidden itself.
    if (Bezier* model = m_objectBezier.get()) model->object().setActive(false);
    // A level without a tween sprite has no flying icons; its counter still updates.
    m_isShowChange = !m_levelMessage.gameTweenIconSprite.empty();
    if (m_isShowChange && m_objectBezier)
        setIcon(m_objectBezier->getComponent<UiImage>(), m_levelMessage.gameTweenIconSprite);
    // The counter speaks this level's unit from the start, not the last level's until it moves.
    RefreshTopFormat(m_lastPoint);
}

// False as well when the tips are switched on but one of their parents is hidden, since the whole
// hierarchy is asked.
bool GameRunTargetUI::isIntroShown() const {
    const SceneObject* tips = m_objectTips.get();
    return tips && tips->activeInHierarchy();
}

// Replaces the introduction with the counter: the top icon starts where the tips icon was and
// moves to its own place in `m_timeMove`. The other top parts stay hidden until it lands. If
// either icon is missing there is nothing to move, and the parts show at once.
void GameRunTargetUI::callback_showTops() {
    setActive(m_objectTips, false);
    setActive(m_objectTop, true);
    for (const Ref<SceneObject>& part : m_listObjectsTop) setActive(part, false);
    UiImage* top = m_imageTargetTop.get();
    UiImage* tips = m_imageTargetTips.get();
    if (!top || !tips) {
        for (const Ref<SceneObject>& part : m_listObjectsTop) setActive(part, true);
        return;
    }
    Ref<SceneObject> icon(top->object());
    // The bar was hidden until now: lay it out, so the icon's place is where it will be drawn.
    Canvas::layoutAll();
    // The destination has to be read before the next line moves the icon away from it.
    const glm::vec3 to = icon->position();
    icon->setPosition(tips->object().position());
    // The tween can end after this component is gone, so the callback holds a `Ref` and checks it
    // instead of capturing `this`.
    Ref<GameRunTargetUI> self(*this);
    tween::move(icon, to, m_timeMove).onComplete([self] {
        if (GameRunTargetUI* ui = self.get())
            for (const Ref<SceneObject>& part : ui->m_listObjectsTop) setActive(part, true);
    });
}

// `m_tempPoint` is the highest whole value reached, and an icon flies only when it is passed.
// Going from 3.2 to 3.9 flies none, from 3 to 7 flies one, and falling to 5 and returning to 7
// flies none. The value is also kept in `m_lastPoint`, which `initObject` uses to redraw the
// counter.
void GameRunTargetUI::changeUIShow(float point) {
    m_lastPoint = point;
    if (m_isShowChange && m_tempPoint < static_cast<int>(point)) {
        m_tempPoint = static_cast<int>(point);
        playBezierIcon();
    }
    RefreshTopFormat(point);
}

void GameRunTargetUI::readLevel() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> row = levels ? levels->getModelLevelMessage() : nullptr;
    if (!row) return;  // no level: the template's goal stands
    m_levelMessage.iconSpriteName = row->iconSpriteName;
    // The table marks the first star's threshold with "X"; a player should read the number.
    m_levelMessage.targetDescription = row->getTargetDescription(0);
    m_levelMessage.gameTweenIconSprite = row->gameTweenIconSprite;
    m_levelMessage.Unit = row->Unit;
    m_levelMessage.minNumber = row->minNumber;
    // Stars count from 1 and the array from 0, so star 3 fills entry 2.
    for (int star = 1; star <= 3; ++star)
        m_levelMessage.startConditions[star - 1] = row->getStartCondition(star);
}

// Builds the counter from the value, cut to a whole number. Arguments for a unit with
// placeholders, counted from 0: 0 the value, 1 to 3 the star conditions, 4 what is left to
// `minNumber`, 5 and 6 that remainder as minutes and seconds, 7 and 8 the value likewise. With
// `minNumber` 100 and 25.8 passed, the value is 25, the remainder 75, shown as 1 and 15. Minutes
// wrap at 60: 3700 gives 1 and 40.
std::string GameRunTargetUI::counterText(const TargetLevelMessage& level, float xx) {
    const int v = static_cast<int>(xx);
    const int r = level.minNumber - v;
    // A unit without placeholders ("分") follows the value.
    if (level.Unit.find('{') == std::string::npos) return std::to_string(v) + level.Unit;
    // Minutes and seconds of a signed duration keep its sign (-75 s is -1 and -15).
    return text::format(level.Unit, v, level.startConditions[0], level.startConditions[1],
                        level.startConditions[2], r, r / 60 % 60, r % 60, v / 60 % 60, v % 60);
}

// With placeholders the rank takes the value's place in `counterText`, so the remainder is counted
// from the rank. Otherwise rank 3 gives "第3" followed by the unit.
std::string GameRunTargetUI::rankText(const TargetLevelMessage& level, int rank) {
    if (level.Unit.find('{') != std::string::npos) return counterText(level, float(rank));
    return "第" + std::to_string(rank) + level.Unit;
}

// The enemy stretch wins over a rank, and a rank above 0 wins over the plain value `xx`. A rank
// therefore stays on the counter through later `changeUIShow` calls, until `initObject` sets it
// back to 0.
void GameRunTargetUI::RefreshTopFormat(float xx) {
    Text* counter = m_textTargetTop.get();
    if (!counter) return;
    if (m_isEnemyStretch) {
        // Works on a copy, so the level's own unit is still there when the stretch ends.
        TargetLevelMessage stretch = m_levelMessage;
        stretch.Unit = m_unitEnemyStretch;
        counter->setText(counterText(stretch, xx));
        return;
    }
    counter->setText(m_rank > 0 ? rankText(m_levelMessage, m_rank) : counterText(m_levelMessage, xx));
}

std::string GameRunTargetUI::timeText(int seconds) { return "剩余" + std::to_string(seconds) + "秒"; }

// The time group is hidden by `initObject` and appears with the first call here.
void GameRunTargetUI::ShowTimeRemain(int seconds) {
    m_timeShown = seconds;
    setActive(m_objectTime, true);
    if (Text* time = m_textTime.get()) time->setText(timeText(seconds));
}

// Only sets the flag; the counter's text changes with the next `RefreshTopFormat`, for instance
// from `changeUIShow`.
void GameRunTargetUI::ShowEnemyStretch(bool on) { m_isEnemyStretch = on; }

void GameRunTargetUI::ShowRank(int rank) {
    m_rank = rank;
    if (Text* counter = m_textTargetTop.get()) counter->setText(rankText(m_levelMessage, rank));
}

void GameRunTargetUI::playBezierIcon() { start(flyIcon()); }

// Flies a copy of the model icon to the top icon. The references are read after the frame's wait,
// because either object may have gone in the meantime.
Routine GameRunTargetUI::flyIcon() {
    co_await nextFrame();
    Bezier* model = m_objectBezier.get();
    UiImage* top = m_imageTargetTop.get();
    if (!model || !top) co_return;
    SceneObject* space = model->object().parent();
    SceneObject& copy = clone(model->object(), space);
    // The model is kept inactive, so its copy has to be switched on.
    copy.setActive(true);
    copy.setLocalScale(model->object().localScale());
    // The flight starts from a local position, so its end is converted into the same parent's
    // space; without a parent the world position serves as it is.
    const glm::vec3 end =
        space ? space->inverseTransformPoint(top->object().position()) : top->object().position();
    if (Bezier* flight = copy.getComponent<Bezier>())
        flight->initWithVec3(model->object().localPosition(), m_vec3Bezier, end);
}

// Places a coin burst above the point where the icons start; the argument is not used. With a
// start of (100, 300) and a design size of 720 by 1280, the burst lands at (-260, -140): 100 -
// 360, and 300 - 640 + 200.
void GameRunTargetUI::ShowGold50(SceneObject*) {
    glm::vec3 from(0);
    if (Bezier* model = m_objectBezier.get()) from = model->object().localPosition();
    // The flight start counts from the screen's corner; the burst from its centre.
    const glm::vec2 screen = Canvas::designSize();
    const glm::vec3 at{from.x - screen.x / 2, from.y - screen.y / 2 + kBurstRise, 0};
    KqUIInterface* facade = KqUIInterface::instance.get();
    // Without the interface object the coins count as single, which picks `Gold50Particle`.
    const bool doubleCoins = facade && facade->inf().isDoubleCoin();
    const TemplateRef& burst = doubleCoins ? Gold100Particle : Gold50Particle;
    if (!burst) return;
    SceneObject& copy = burst.instantiate(&object());
    copy.setLocalPosition(at);
}

void GameRunTargetUI::PlayBingan() { start(popBingGan()); }

// Shows the picture for as long as its pop takes: a delay of 0.2 and a duration of 0.5 keep it for
// 0.7 seconds. Without a `TweenPop` the wait is 0.
Routine GameRunTargetUI::popBingGan() {
    UiImage* image = m_imageBingGan.get();
    if (!image) co_return;
    image->object().setActive(true);
    float wait = 0;
    if (TweenPop* pop = image->getComponent<TweenPop>()) {
        pop->init();
        wait = pop->delay + pop->duration;
    }
    co_await seconds(wait);
    // Looked up again, since the image may have been destroyed during the wait.
    if (UiImage* still = m_imageBingGan.get()) still->object().setActive(false);
}

// Ends the level as finished: the result is worked out first, then the run display closes and the
// result screen opens with it. The time loses its fraction, 83.9 counting as 83. Without a level
// manager nothing is closed or shown, and without a run display the mode counts as not adventure.
void GameRunTargetUI::GameFinish(float time) {
    SorvikLog::Log("GameFinish");
    GameRunUI* run = GameRunUI::instance.get();
    const bool adventure = run && run->m_type == GameModel::冒险模式;
    ModelLevelManager* levels = ModelLevelManager::instance();
    if (!levels) return;
    const GameOverMessage result =
        levels->gameOverAndGetReward(static_cast<int>(time), adventure, true, true);
    GameRunUI::Hide();
    UIGameResult::Show(result, true);
}

void GameRunTargetUI::PlayGameEndAni() {
    SorvikLog::Log("PlayGameEndAni");
    if (GameRunUI* run = GameRunUI::instance.get()) run->HideAllUI();
    // Comes after `HideAllUI`, so this object ends up active whatever that call hid; the
    // introduction and the counter are then switched off one by one.
    object().setActive(true);
    setActive(m_objectTips, false);
    setActive(m_objectTop, false);
}

void GameRunTargetUI::GameTimeOver(float) {
    // Only a note: the level-goal manager that calls this goes on to end the level as a failure.
    SorvikLog::Log("GameTimeOver");
}

void GameRunTargetUI::GameDead(float) { SorvikLog::Log("GameDead"); }

void GameRunTargetUI::RefreshLeftAsNPCDistance(int) { SorvikLog::Log("RefreshLeftAsNPCDistance"); }

// Switches off the whole object, not just its groups; `PlayGameEndAni` is one call that switches
// it on again.
void GameRunTargetUI::HideUIElements() {
    SorvikLog::Log("HideUIElements");
    object().setActive(false);
}
